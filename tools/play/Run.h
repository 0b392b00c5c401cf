// One toy played from start to end, and what is reported of it.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>

#include "Engine/platform/Log.h"
#include "tools/play/Script.h"

namespace Headless {

/// The program's exit codes.
enum Outcome { passed = 0, failed = 1, misused = 2 };

using Report = nlohmann::ordered_json;

/// While it lives, counts the log's errors, prints the first few and the warnings, and drops the
/// rest.
class ErrorCounter {
public:
    ErrorCounter();
    ~ErrorCounter() { Log::SetSink(std::move(previous)); }

    int Count() const { return errors; }
    Outcome Result() const { return errors == 0 ? passed : failed; }

private:
    int errors = 0;
    int printed = 0;
    Log::Sink previous;
};

struct RunOptions {
    Int2 size{540, 960};
    uint64_t seed = 1;
    /// Draws the screen only for shots, which leaves the frame times without meaning.
    bool fast = false;
    /// Receives the shots, sound.wav and report.json. Empty writes nothing.
    std::filesystem::path out;
    /// How long the toy is then left alone, drawn as a window would draw it, to measure what it
    /// costs at rest. It is first left for `settlingSeconds`, so that a last flick can end.
    double restSeconds = 0;
    double settlingSeconds = 3;
};

/// Opens the toy, plays the script and returns to the hub. Returns the content of report.json.
Report Run(const std::string& name, const Script& script, const RunOptions& options);

/// Does `work` in a copy of this process, so that a crash spares the caller and peak memory is the
/// work's own. None, with a message, if it crashed. The caller must not have drawn anything yet.
std::optional<Report> InOwnProcess(const std::function<Report()>& work);

/// The most memory that this process has held.
double PeakMegabytes();

/// Plays the toy's demo and writes its `shot icon` into its folder of the source tree.
Outcome WriteIcon(const std::string& name);

/// The processor time of all of this process's threads so far.
double ProcessorSeconds();

/// The value that `fraction` of `values` do not exceed; 0 when there are none.
float Percentile(std::vector<float> values, float fraction);

}  // namespace Headless
