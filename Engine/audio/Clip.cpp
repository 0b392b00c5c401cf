#include "Engine/audio/Clip.h"

#include "Engine/platform/Log.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <unistd.h>

namespace Engine {

struct SoundClip::Making {
    enum State { waiting, running, made };

    std::function<std::vector<std::vector<float>>()> make;
    size_t count = 0;
    std::vector<std::vector<float>> results;
    /// What `make` threw, said once by whoever first waits, since the log is the main thread's.
    std::string failure;
    std::atomic<bool> told = false;
    std::atomic<State> state = waiting;
    std::mutex guard;
    std::condition_variable finished;

    /// Makes the samples unless someone else has begun.
    void Run() {
        State expected = waiting;
        if (!state.compare_exchange_strong(expected, running)) return;
        try {
            results = make();
        } catch (const std::exception& error) {
            failure = error.what();
        }
        results.resize(count);
        for (std::vector<float>& result : results) result.shrink_to_fit();
        make = nullptr;
        {
            const std::scoped_lock lock(guard);
            state = made;
        }
        finished.notify_all();
    }

    void Wait() {
        Run();
        if (state != made) {
            std::unique_lock lock(guard);
            finished.wait(lock, [this] { return state == made; });
        }
        if (!failure.empty() && !told.exchange(true))
            Log::Error("A sound could not be made, so it is silent: {}", failure);
    }
};

namespace {

/// A few threads that make clips in the order they were asked for, fewer than the cores, so that
/// the drawing of a scene's first frames keeps most of them.
class Workers {
public:
    static Workers& Instance() {
        static Workers workers;
        return workers;
    }

    void Add(const std::shared_ptr<SoundClip::Making>& making) {
        {
            const std::scoped_lock lock(guard);
            queue.push_back(making);
        }
        wake.notify_one();
    }

    ~Workers() {
        {
            const std::scoped_lock lock(guard);
            stopping = true;
        }
        wake.notify_all();
        // A process forked from the one that started them has no such threads to wait for; there,
        // whoever asks for a clip makes it.
        if (getpid() != owner)
            for (std::jthread& thread : threads) thread.detach();
        // Elsewhere the jthreads join as they go.
    }

private:
    Workers() {
        const unsigned count = std::clamp(std::thread::hardware_concurrency() / 3, 1u, 3u);
        for (unsigned i = 0; i < count; ++i) threads.emplace_back([this] { Work(); });
    }

    void Work() {
        for (;;) {
            std::weak_ptr<SoundClip::Making> next;
            {
                std::unique_lock lock(guard);
                wake.wait(lock, [this] { return stopping || !queue.empty(); });
                if (stopping) return;
                next = std::move(queue.front());
                queue.pop_front();
            }
            // Clips that nobody holds any more are not made.
            if (const std::shared_ptr<SoundClip::Making> making = next.lock()) making->Run();
        }
    }

    std::mutex guard;
    std::condition_variable wake;
    std::deque<std::weak_ptr<SoundClip::Making>> queue;
    bool stopping = false;
    const pid_t owner = getpid();
    std::vector<std::jthread> threads;
};

}  // namespace

SoundClip::SoundClip(std::vector<float> samples) : samples(std::move(samples)) {
    this->samples.shrink_to_fit();
}

SoundClip::SoundClip(std::shared_ptr<Making> making, size_t index)
    : making(std::move(making)), index(index) {}

Clips SoundClip::Later(size_t count, std::function<std::vector<std::vector<float>>()> make) {
    auto making = std::make_shared<Making>();
    making->make = std::move(make);
    making->count = count;
    Clips clips;
    for (size_t i = 0; i < count; ++i)
        clips.push_back(std::shared_ptr<const SoundClip>(new SoundClip(making, i)));
    Workers::Instance().Add(making);
    return clips;
}

std::span<const float> SoundClip::Samples() const {
    if (!making) return samples;
    making->Wait();
    return making->results[index];
}

bool SoundClip::IsReady() const {
    return !making || making->state == Making::made;
}

}  // namespace Engine
