#include "Engine/audio/Speaker.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <cstdlib>

#include "Engine/platform/Asset.h"
#include "Engine/platform/Log.h"

namespace Engine {
namespace {

/// Longer than the library takes to glide to a new gain.
constexpr double cutSeconds = 0.03;
/// Longer than any sound card lags.
constexpr double ringOutSeconds = 0.25;

ALint StateOf(ALuint voice) {
    ALint state = AL_STOPPED;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    return state;
}

/// While it lives, the sound library and the ALSA beneath it print nothing. Finding no sound card,
/// they would fill the terminal with their search for one, which our log says in a line. Setting
/// `ALSOFT_LOGLEVEL` brings the sound library's messages back, and ALSA speaks again once the card
/// is open.
class QuietSearch {
public:
    QuietSearch() {
        // Read at the library's first call, which comes after this.
        setenv("ALSOFT_LOGLEVEL", "0", 0);
        // The sound library loads ALSA itself, so it is not linked here; this is the same copy.
        alsa = dlopen("libasound.so.2", RTLD_LAZY);
        if (alsa)
            setHandler = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
        if (setHandler) setHandler(&Ignore);
    }
    ~QuietSearch() {
        if (setHandler) setHandler(nullptr);
        if (alsa) dlclose(alsa);
    }
    QuietSearch(const QuietSearch&) = delete;
    QuietSearch& operator=(const QuietSearch&) = delete;

private:
    using Handler = void (*)(const char* file, int line, const char* function, int error,
                             const char* format, ...);
    using SetHandler = int (*)(Handler);

    static void Ignore(const char*, int, const char*, int, const char*, ...) {}

    void* alsa = nullptr;
    SetHandler setHandler = nullptr;
};

}  // namespace

struct Speaker::Connection {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;

    ~Connection() {
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }
};

std::unique_ptr<Speaker> Speaker::Open(Audio::Output output) {
    // Not overwritten, so that a user whose card needs larger buffers can ask for them.
    setenv("ALSOFT_CONF", Asset("output.conf").Path().c_str(), 0);

    const bool loopback = output == Audio::Output::Loopback;
    std::vector<ALCint> attributes{ALC_FREQUENCY, sampleRate, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
    if (loopback) {
        attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                             ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    }
    attributes.push_back(0);

    auto connection = std::make_unique<Connection>();
    const QuietSearch quiet;
    connection->device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (connection->device)
        connection->context = alcCreateContext(connection->device, attributes.data());
    if (!connection->context || !alcMakeContextCurrent(connection->context)) {
        Log::Warning("No sound output could be opened; playing in silence");
        return nullptr;
    }
    return std::unique_ptr<Speaker>(new Speaker(std::move(connection)));
}

Speaker::Speaker(std::unique_ptr<Connection> connection) : connection(std::move(connection)) {}

Speaker::~Speaker() {
    for (const auto& [voice, clip] : voices) alDeleteSources(1, &voice);
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer.name);
}

unsigned Speaker::BufferFor(const ClipPtr& clip) {
    const auto known = buffers.find(clip.get());
    if (known != buffers.end() && !known->second.clip.expired()) return known->second.name;

    std::erase_if(buffers, [](const auto& entry) {
        if (!entry.second.clip.expired()) return false;
        alDeleteBuffers(1, &entry.second.name);
        return true;
    });

    // Sent as stereo: a mono buffer would be panned, at a level that depends on the speakers.
    std::vector<float> pairs;
    pairs.reserve(clip->Samples().size() * 2);
    for (const float sample : clip->Samples()) {
        pairs.push_back(sample);
        pairs.push_back(sample);
    }
    ALuint name = 0;
    alGenBuffers(1, &name);
    alBufferData(name, AL_FORMAT_STEREO_FLOAT32, pairs.data(),
                 static_cast<ALsizei>(pairs.size() * sizeof(float)), sampleRate);
    buffers[clip.get()] = {clip, name};
    return name;
}

void Speaker::ForgetSilent() {
    std::erase_if(buffers, [this](const auto& entry) {
        const bool sounding = std::ranges::any_of(
            voices, [&](const auto& voice) { return voice.second.get() == entry.first; });
        if (!sounding) alDeleteBuffers(1, &entry.second.name);
        return !sounding;
    });
}

Speaker::Voice Speaker::Start(const ClipPtr& clip, Controls controls) {
    Voice voice = 0;
    alGenSources(1, &voice);
    if (!voice) return 0;
    voices[voice] = clip;
    alSourcei(voice, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(BufferFor(clip)));
    Steer(voice, controls);
    return voice;
}

void Speaker::Steer(Voice voice, Controls controls) {
    if (!voice) return;
    const bool held = controls.pitch <= 0;
    alSourcef(voice, AL_GAIN, controls.gain);
    alSourcei(voice, AL_LOOPING, controls.loop);
    if (!held) alSourcef(voice, AL_PITCH, controls.pitch);

    const ALint state = StateOf(voice);
    if (held && state == AL_PLAYING) alSourcePause(voice);
    const bool waiting = state == AL_INITIAL || state == AL_PAUSED;
    if (!held && (waiting || (state == AL_STOPPED && controls.loop))) alSourcePlay(voice);
}

void Speaker::Cut(Voice voice) {
    if (!voice) return;
    alSourcef(voice, AL_GAIN, 0);
    dying.push_back({voice, cutSeconds});
}

void Speaker::RingOut(Voice voice) {
    if (voice) dying.push_back({voice, ringOutSeconds});
}

void Speaker::Tidy(double seconds) {
    for (Dying& entry : dying) entry.secondsLeft -= seconds;
    std::erase_if(dying, [this](const Dying& entry) {
        if (entry.secondsLeft > 0 && StateOf(entry.voice) == AL_PLAYING) return false;
        Free(entry.voice);
        return true;
    });
}

void Speaker::Free(Voice voice) {
    alDeleteSources(1, &voice);
    voices.erase(voice);
}

void Speaker::Mix(std::span<float> samples) {
    if (samples.empty()) return;
    stereo.resize(samples.size() * 2);
    alcRenderSamplesSOFT(connection->device, stereo.data(), static_cast<ALCsizei>(samples.size()));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = stereo[i * 2];
}

}  // namespace Engine
