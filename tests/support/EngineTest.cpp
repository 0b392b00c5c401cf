/*
 * Records the log during a test and drives the engine frame by frame without drawing.
 */
#include "tests/support/EngineTest.h"

#include <chrono>
#include <thread>

namespace Testing {

// The sink writes to lines and errors, which are declared before previous and so already exist
// when it is installed.
LogRecorder::LogRecorder()
    : previous(Log::SetSink([this](Log::Level level, std::string_view text) {
          lines.emplace_back(text);
          if (level == Log::Level::Error) errors.emplace_back(text);
      })) {}

LogRecorder::~LogRecorder() {
    // The old sink goes back first, as the recorder's own one holds a pointer to this object.
    Log::SetSink(std::move(previous));
    if (!errors.empty())
        ADD_FAILURE() << errors.size() << " errors logged; the first: " << errors.front();
}

int LogRecorder::Count(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(
        lines, [text](const std::string& line) { return line.find(text) != line.npos; }));
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) runtime.Frame(frameSeconds, Runtime::Picture::Skip);
}

void EngineTest::Play(double seconds) {
    // Rounds to whole frames: 0.5 seconds are 30 frames, 0.02 seconds are 1.
    Step(static_cast<int>(std::lround(seconds / frameSeconds)));
}

bool EngineTest::StepUntil(const std::function<bool()>& condition) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + 10s;
    // The condition is tested before the first step, so one that already holds costs no frame. The
    // sleep gives other threads real time to work.
    while (!condition()) {
        if (steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
        Step();
    }
    return true;
}

testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance) {
    // A NaN coordinate fails this comparison, and so counts as not near.
    if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << fmt::format("({}, {}, {}) is not near ({}, {}, {})", actual.x, actual.y, actual.z,
                          expected.x, expected.y, expected.z);
}

}  // namespace Testing
