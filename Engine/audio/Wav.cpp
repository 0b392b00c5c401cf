/*
 * Saves samples as a fixed 44-byte header and 16-bit words, both copied straight from memory, and
 * reads back only files whose header equals the one it would write for that length.
 */
#include <bit>
#include <fstream>

#include "Engine/audio/Audio.h"
#include "Engine/audio/Clip.h"
#include "Engine/math/Math.h"

namespace Engine::Audio {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are little-endian");

constexpr float fullScale = 32767;

struct Header {
    // 36 is the header without `riff` and `fileBytes`, which the size leaves out: 100 samples give
    // 236 and 200.
    explicit Header(size_t samples)
        : fileBytes(static_cast<uint32_t>(36 + samples * 2)),
          dataBytes(static_cast<uint32_t>(samples * 2)) {}
    bool operator==(const Header&) const = default;

    char riff[4]{'R', 'I', 'F', 'F'};
    uint32_t fileBytes;
    char waveFormat[8]{'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    uint32_t formatBytes = 16;
    uint16_t encoding = 1;
    uint16_t channels = 1;
    uint32_t rate = sampleRate;
    uint32_t bytesPerSecond = sampleRate * 2;
    uint16_t bytesPerSample = 2;
    uint16_t bits = 16;
    char data[4]{'d', 'a', 't', 'a'};
    uint32_t dataBytes;
};
// The struct goes to disk as raw bytes, so padding would break the format.
static_assert(sizeof(Header) == 44);

}  // namespace

bool WriteWav(const std::filesystem::path& file, std::span<const float> samples) {
    std::vector<int16_t> words(samples.size());
    std::ranges::transform(samples, words.begin(), [](float sample) {
        // Clamped before scaling, since 1.5 would become 49151 and not fit 16 bits. -1 gives
        // -32767, so -32768 is never written.
        return static_cast<int16_t>(std::lround(Clamp(sample, -1, 1) * fullScale));
    });
    const Header header(words.size());
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(reinterpret_cast<const char*>(words.data()), header.dataBytes);
    out.close();
    return out.good();
}

std::vector<float> ReadWav(const std::filesystem::path& file) {
    std::error_code error;
    const uintmax_t bytes = std::filesystem::file_size(file, error);
    if (error || bytes < sizeof(Header)) return {};

    // Sized by the file's real length and not by what its header claims.
    std::vector<int16_t> words((bytes - sizeof(Header)) / 2);
    std::ifstream in(file, std::ios::binary);
    Header header(0);
    in.read(reinterpret_cast<char*>(&header), sizeof header);
    // Also ensures that `dataBytes` fits `words`, so the read below cannot run past it.
    if (header != Header(words.size())) return {};
    if (!in.read(reinterpret_cast<char*>(words.data()), header.dataBytes)) return {};

    std::vector<float> samples(words.size());
    std::ranges::transform(words, samples.begin(), [](int16_t word) { return word / fullScale; });
    return samples;
}

}  // namespace Engine::Audio
