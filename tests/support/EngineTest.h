#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/platform/Log.h"
#include "Engine/platform/RecordingDevice.h"
#include "Engine/platform/Runtime.h"
#include "Engine/scene/Scene.h"

namespace Testing {

using namespace Engine;

/// Collects the log while it lives. An error that no test has taken fails the test.
class LogRecorder {
public:
    LogRecorder();
    ~LogRecorder();

    /// How many lines contain `text`.
    int Count(std::string_view text) const;
    /// The errors so far, which are thereby expected.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

private:
    std::vector<std::string> lines;
    std::vector<std::string> errors;
    Log::Sink previous;
};

/// A fresh engine with an empty scene, on a 60 Hz clock that the test advances.
class EngineTest : public testing::Test {
protected:
    static constexpr double frameSeconds = 1.0 / 60;

    void Step(int frames = 1);
    void Play(double seconds);
    /// Steps until `condition` holds, for what happens off the engine's clock, such as a transfer.
    /// False if it still does not after ten seconds by the wall clock.
    bool StepUntil(const std::function<bool()>& condition);

    LogRecorder log;
    Runtime runtime;
    RecordingDevice& device = dynamic_cast<RecordingDevice&>(Device::Current());
};

/// For `EXPECT_TRUE`; the message shows both vectors.
testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 1e-3f);

}  // namespace Testing
