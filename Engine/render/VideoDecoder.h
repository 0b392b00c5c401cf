#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>
#include <variant>

#include "Engine/render/Image.h"

namespace Engine {

/// Decodes a film on a thread of its own, a few frames ahead. Private to `VideoPlayer`.
class VideoDecoder {
public:
    struct Source {
        std::filesystem::path clip;
        std::string url;
        bool loops = false;
    };

    struct Frame {
        Image image;
        /// How long it stays on show.
        double seconds = 0;
    };
    struct End {};
    struct Failure {
        std::string reason;
    };
    using Output = std::variant<Frame, End, Failure>;

    explicit VideoDecoder(Source source);

    /// What comes next; none if it has not been decoded yet.
    std::optional<Output> Take();

private:
    void Decode(const Source& source, const std::stop_token& stop);
    /// Waits for room. False when the decoder is being destroyed.
    bool Put(Output output, const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any hasRoom;
    std::deque<Output> queue;
    std::jthread thread;
};

}  // namespace Engine
