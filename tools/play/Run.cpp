/*
 * Turns a played script into a report and an exit code. Run opens the toy in a Player, performs
 * the script, optionally measures it at rest, then returns to the hub and gathers everything as
 * JSON. An ErrorCounter takes over the log meanwhile, so whatever the player logs as an error ends
 * up in the report. InOwnProcess wraps such work in a forked child and gets the report back
 * through a file, while WriteIcon uses the same player and counter to make a toy's icon.
 */
#include "tools/play/Run.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "Scripts/shell/Catalogo.h"
#include "tools/play/Player.h"

namespace Headless {
namespace fs = std::filesystem;
namespace {

constexpr int mostLinesPrinted = 20;

double ToHundredths(double value) {
    return std::round(value * 100) / 100;
}

void ExpectWritten(bool written, const fs::path& file) {
    if (!written) Log::Error("Cannot write {}", file.string());
}

}  // namespace

// Adds the time spent in the program's own code and in the kernel on its behalf.
double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Info lines are neither counted nor printed. Of the rest the first 20 are printed, and the first
// error even after them: following 20 warnings, one error still shows, while the next is only
// counted. The sink holds `this`, so the counter must stay where it is. The counts are declared
// before `previous` and so are zero before the sink is in place.
ErrorCounter::ErrorCounter()
    : previous(Log::SetSink([this](Log::Level level, std::string_view text) {
          const bool isError = level == Log::Level::Error;
          errors += isError;
          if (level == Log::Level::Info ||
              (++printed > mostLinesPrinted && !(isError && errors == 1)))
              return;
          fmt::print(stderr, "{}: {}\n", isError ? "error" : "warning", text);
      })) {}

Report Run(const std::string& name, const Script& script, const RunOptions& options) {
    const bool writes = !options.out.empty();
    if (writes) fs::create_directories(options.out);
    // Stands before the player, so that it also counts the errors of starting the app and outlives
    // the player.
    const ErrorCounter errors;
    Player player({.screenSize = options.size, .seed = options.seed});
    player.drawsEveryFrame = !options.fast;
    const Script::OnShot save = [&](const std::string& shot, const Image& picture) {
        const fs::path file = options.out / (shot + ".png");
        if (writes) ExpectWritten(picture.SavePng(file), file);
    };

    const bool opened = player.Open(name);
    // Begins after Open, which keeps the sounds of loading out of the file.
    if (writes) Audio::StartRecording();
    if (opened) script.Perform(player, writes || options.fast ? save : nullptr);
    const fs::path sound = options.out / "sound.wav";
    if (writes) ExpectWritten(Audio::WriteWav(sound, Audio::StopRecording()), sound);

    // The figures are of the script alone.
    const Player::Measures measures = player.Measured();
    double restingShare = 0, restingScreens = 0;
    if (opened && options.restSeconds > 0) {
        player.drawsEveryFrame = true;
        player.Wait(options.settlingSeconds);
        // Read from the player and not from the copy above, which no longer changes.
        const double before = ProcessorSeconds(), screensBefore = player.Measured().screensDrawn;
        player.Wait(options.restSeconds);
        // Divides by seconds of play: 0.3 s of processor time over 10 s gives 0.03, reported as 3
        // percent.
        restingShare = (ProcessorSeconds() - before) / options.restSeconds;
        restingScreens = (player.Measured().screensDrawn - screensBefore) / options.restSeconds;
    }
    Report report{{"frames", measures.simulation.size()},
                  {"load_ms", ToHundredths(measures.load)},
                  {"frame_ms_p50", ToHundredths(Percentile(measures.frames, 0.5f))},
                  {"frame_ms_p95", ToHundredths(Percentile(measures.frames, 0.95f))},
                  {"frame_ms_max", ToHundredths(Percentile(measures.frames, 1))},
                  {"sim_ms_p99", ToHundredths(Percentile(measures.simulation, 0.99f))},
                  {"draw_calls_max", measures.mostDrawCalls},
                  {"triangles_max", measures.mostTriangles},
                  {"rest_cpu_pct", ToHundredths(100 * restingShare)},
                  {"rest_screens_per_s", ToHundredths(restingScreens)},
                  {"sounds", player.Sounds()},
                  {"vibrations", player.Vibrations()}};
    // Must come before the errors are counted, because a leak is logged as an error during this
    // return.
    report["leaked_objects"] = player.ReturnToHub()["objects"];
    report["errors"] = errors.Count();
    report["peak_rss_mb"] = ToHundredths(PeakMegabytes());

    const fs::path file = options.out / "report.json";
    if (writes && !WriteFileAtomically(file, report.dump(2) + '\n'))
        report["errors"] = errors.Count() + 1;
    return report;
}

std::optional<Report> InOwnProcess(const std::function<Report()>& work) {
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "report.json";
    // Text still in the buffers would be copied by the fork and printed by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "starting a process");
    if (child == 0) {
        // So that what a crash leaves lying about goes with the folder.
        setenv("TMPDIR", folder.Path().c_str(), true);
        // std::exit does not unwind the stack, so the child leaves `folder` alone and the parent
        // can still read the report in it. It does run the static destructors, so a crash there
        // counts too.
        std::exit(Log::Guard("the player", [&] { WriteFileAtomically(file, work().dump()); })
                      ? passed
                      : failed);
    }

    int status = 0;
    waitpid(child, &status, 0);
    const std::optional<std::string> text = ReadFile(file);
    // The status is zero only after a normal exit with `passed`. A signal, such as that of the
    // alarm which Monkey sets, makes it nonzero and is named below.
    if (status == 0 && text) return Report::parse(*text);
    fmt::print(stderr, "error: The app crashed ({})\n",
               WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "see above");
    return std::nullopt;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this figure in kilobytes: 524288 becomes 512.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

Outcome WriteIcon(const std::string& name) {
    const Script demo = Script::DemoOf(name);
    const Shell::Giocattolo* toy = Shell::Catalogo::Trova(name);
    if (!toy) throw UsageError("the hub has no icon");
    // Moves the icon's path from the data folder to the same place in the source tree.
    const fs::path file =
        CALMORA_SOURCE_DIR / toy->icona.Path().lexically_relative(Asset::DataFolder());

    const ErrorCounter errors;
    Player player;
    // With a sensor, no toy shows its hint of the keys.
    player.Tilt(Input::Acceleration());
    std::optional<Image> icon;
    if (player.Open(name)) {
        demo.Perform(player, [&](const std::string& shot, const Image& picture) {
            if (shot == "icon") icon = picture;
        });
    }
    if (!icon) Log::Error("The demo of {} has no `shot icon`", name);
    // A missing icon has just been logged and so counted, which means that `icon` holds a picture
    // past this line.
    if (errors.Count() > 0) return failed;
    ExpectWritten(icon->SavePng(file), file);
    fmt::print("{}\n", file.string());
    return errors.Result();
}

// Takes the nearest rank and never interpolates: of 10 values, 0.95 gives rank 10 and 0.5 rank 5,
// counted from 1. The clamp makes a fraction of 0 the smallest value.
float Percentile(std::vector<float> values, float fraction) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    const auto rank = static_cast<size_t>(std::ceil(fraction * static_cast<float>(values.size())));
    return values[std::clamp<size_t>(rank, 1, values.size()) - 1];
}

}  // namespace Headless
