#include "tools/play/Bench.h"

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "Engine/platform/DriverCache.h"
#include "Engine/render/Camera.h"
#include "Engine/render/Light.h"
#include "Engine/render/MeshRenderer.h"
#include "Engine/scene/Scene.h"
#include "tools/play/Player.h"

namespace Headless {
namespace {

struct Column {
    const char* heading;
    const char* key;
    float budget = infinity;
};

/// The budgets are for a machine of this many cores.
constexpr int budgetCores = 8;
constexpr float hubMemoryBudget = 180;
constexpr float medianFloorsBudget = 2;
/// From round 2 on, when the caches are full.
constexpr double tourGrowthBudget = 1.02;
/// Megabytes that the hub may hold after a tour above the peak of the largest toy visited alone.
constexpr double tourExcessBudget = 40;
/// A toy left alone after its demo is measured for this long, once it has settled.
constexpr double restSeconds = 5;
constexpr Column columns[] = {{"median ms", "frame_ms_p50"},
                              {"p95 ms", "frame_ms_p95", 16.7f},
                              {"worst ms", "frame_ms_max", 50},
                              {"no drawing p99 ms", "sim_ms_p99", 4},
                              {"load ms", "load_ms", 200},
                              {"first load ms", "first_load_ms", 300},
                              {"first load, no programs ms", "cold_load_ms"},
                              {"draw calls", "draw_calls_max"},
                              {"peak MB", "peak_rss_mb", 300},
                              {"at rest % of a core", "rest_cpu_pct"},
                              {"its rest budget %", "rest_budget_pct"}};
/// What a toy may take at rest, as a share of one core, on top of the cost of what it draws: a
/// toy that stands still draws nothing.
constexpr float stillRestBudget = 5;
/// What a toy may spend on drawing a screen at rest, in empty stages (see `MeasureFloor`). A
/// toy that moves for ever at rest costs in proportion to what it draws again.
constexpr float restScreenFloors = 3;
/// How many times the empty stage is measured.
constexpr int floorMeasurements = 5;

/// The median frame of an empty stage, one lit pass over the whole screen, and the processor time
/// of all the threads that a screen of it takes once it has been left alone, as a toy's rest is
/// measured.
Report MeasureFloor() {
    Player player;
    Build("Floor", [](Object& stage) {
        stage.AddChild("Camera", {0, 0, -10}).Add<Camera>();
        stage.AddChild("Light").Add<Light>();
        stage.AddChild("Wall").SetLocalScale(20).Add<MeshRenderer>(Mesh::UnitQuad(),
                                                                   Material::Lit());
    });
    player.drawsEveryFrame = true;
    int frame = 0;
    const auto steps = [&](int frames) {
        for (const int last = frame + frames; frame < last; ++frame) {
            // A moved camera has the whole screen drawn again, and never from where it was before,
            // which could have the still picture of the frame before the last serve.
            Camera::Main()->Owner().SetPosition({(frame % 2 ? 0.1f : 0) + 0.01f * frame, 0, -10});
            player.Step();
        }
    };
    // The first frames compile what the stage draws.
    steps(20);
    const size_t compiling = player.Measured().frames.size();
    steps(90);
    const std::vector<float> frames(player.Measured().frames.begin() + compiling,
                                    player.Measured().frames.end());
    // Two seconds and more with no finger: left alone.
    steps(90);
    const double before = ProcessorSeconds(), screensBefore = player.Measured().screensDrawn;
    steps(120);
    const double screens = player.Measured().screensDrawn - screensBefore;
    return {{"frame_ms", Percentile(frames, 0.5f)},
            {"cpu_ms_per_screen", 1000 * (ProcessorSeconds() - before) / std::max(screens, 1.0)}};
}

void PrintHeadings() {
    fmt::print("| {:<24} |", "toy");
    for (const Column& column : columns) fmt::print(" {} |", column.heading);
    fmt::print("\n|---|");
    for ([[maybe_unused]] const Column& column : columns) fmt::print("--:|");
    fmt::print("\n");
}

/// False if a figure is over its budget.
bool PrintRow(const std::string& name, const Report& report) {
    bool within = true;
    fmt::print("| {:<24} |", name);
    for (const Column& column : columns) {
        const bool isHubMemory =
            name == Player::hub && column.key == std::string_view("peak_rss_mb");
        const float value = report.at(column.key);
        const bool isRest = column.key == std::string_view("rest_cpu_pct");
        const float budget = isHubMemory ? hubMemoryBudget
                             : isRest    ? report.at("rest_budget_pct").get<float>()
                                         : column.budget;
        const bool over = value > budget;
        fmt::print(" {:>{}} |",
                   fmt::format("{:.{}f}{}", value,
                               value < 100 && value != std::floor(value) ? 1 : 0, over ? "!" : ""),
                   std::string_view(column.heading).size());
        within &= !over;
    }
    fmt::print("\n");
    return within;
}

double ResidentMegabytes() {
    double pages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    return residentPages * getpagesize() / (1 << 20);
}

/// Opens the toy as the first thing after the hub, as in a new home.
Report ColdLoad(const std::string& name) {
    const ErrorCounter errors;
    Player player;
    player.drawsEveryFrame = true;
    player.Open(name);
    return {{"cold_load_ms", player.Measured().load}, {"errors", errors.Count()}};
}

/// One visit of the tour. False if the toy has a fault.
bool Visit(Player& player, const std::string& name, const ErrorCounter& errors) {
    const int errorsBefore = errors.Count();
    player.Open(name);
    player.Screenshot();
    player.ReturnToHub();
    return errors.Count() == errorsBefore;
}

struct Peak {
    std::string name;
    double megabytes = 0;
};

/// The toy whose visit alone, in a process of its own, raises memory the highest. None if one
/// crashed.
std::optional<Peak> LargestAlone(const std::vector<std::string>& names) {
    Peak largest;
    for (const std::string& name : names) {
        const std::optional<Report> report = InOwnProcess([&] {
            const ErrorCounter errors;
            Player player;
            Visit(player, name, errors);
            return Report{{"peak_rss_mb", PeakMegabytes()}, {"errors", errors.Count()}};
        });
        if (!report) return std::nullopt;
        if (report->at("peak_rss_mb") > largest.megabytes)
            largest = {name, report->at("peak_rss_mb")};
    }
    return largest;
}

/// Keeps this process and those that it starts on `budgetCores` of a larger machine, so that the
/// figures are those of the budgets' machine. Returns the number of cores in use.
int KeepToBudgetCores() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return 0;
    cpu_set_t kept;
    CPU_ZERO(&kept);
    for (int cpu = 0, count = 0; cpu < CPU_SETSIZE && count < budgetCores; ++cpu) {
        if (CPU_ISSET(cpu, &allowed)) CPU_SET(cpu, &kept), ++count;
    }
    if (CPU_COUNT(&kept) < CPU_COUNT(&allowed)) sched_setaffinity(0, sizeof kept, &kept);
    // The software renderer starts a thread for each core that the machine has.
    const std::string threads = std::to_string(CPU_COUNT(&kept));
    setenv("LP_NUM_THREADS", threads.c_str(), false);
    return CPU_COUNT(&kept);
}

}  // namespace

Outcome Bench(const std::vector<std::string>& names) {
    const int cores = KeepToBudgetCores();
    // The floor sets every toy's rest budget, so it is the median of a few measurements: one
    // alone moves by a quarter between runs.
    std::vector<float> floorFrames, floorScreens;
    for (int measurement = 0; measurement < floorMeasurements; ++measurement) {
        const std::optional<Report> floor = InOwnProcess(MeasureFloor);
        if (!floor) return failed;
        floorFrames.push_back(floor->at("frame_ms"));
        floorScreens.push_back(floor->at("cpu_ms_per_screen"));
    }
    const float floorMs = Percentile(floorFrames, 0.5f),
                screenCpuMs = Percentile(floorScreens, 0.5f);
    fmt::print("On {} cores. An empty stage's screen takes {:.1f} ms of processor time.\n\n", cores,
               screenCpuMs);
    PrintHeadings();

    if (std::error_code error; !std::filesystem::exists(DriverCache::Seed(), error))
        fmt::print(
            "The app has no programs of its own to give a new home: first loads compile "
            "them all.\n\n");

    Outcome outcome = passed;
    std::vector<float> medians;
    int overBudget = 0;
    for (const std::string& name : names) {
        const Script demo = Script::DemoOf(name);
        // In a new home, which the app gives the programs that came with it.
        const std::optional<Report> first = InOwnProcess([&] {
            const TemporaryFolder home;
            DriverCache::KeepIn(home.Path() / "driver");
            return ColdLoad(name);
        });
        // With nothing in the driver's cache, as for graphics other than the build's.
        const TemporaryFolder shaders;
        const std::optional<Report> cold = InOwnProcess([&] {
            DriverCache::KeepIn(shaders.Path(), std::nullopt);
            return ColdLoad(name);
        });
        // And what the demo draws later on: every frame, since each new state of a draw is
        // compiled when it is first drawn.
        InOwnProcess([&] {
            DriverCache::KeepIn(shaders.Path(), std::nullopt);
            return Run(name, demo, {});
        });
        std::optional<Report> report = InOwnProcess([&] {
            DriverCache::KeepIn(shaders.Path(), std::nullopt);
            return Run(name, demo, {.restSeconds = restSeconds});
        });
        if (!first || !cold || !report || report->at("errors") != 0 || first->at("errors") != 0 ||
            cold->at("errors") != 0) {
            fmt::print("| {:<24} | failed |\n", name);
            outcome = failed;
            continue;
        }
        (*report)["cold_load_ms"] = cold->at("cold_load_ms");
        const float screensPerSecond = report->at("rest_screens_per_s");
        (*report)["rest_budget_pct"] =
            stillRestBudget + restScreenFloors * screenCpuMs / 1000 * screensPerSecond * 100;
        (*report)["first_load_ms"] = first->at("cold_load_ms");
        overBudget += !PrintRow(name, *report);
        if (name != Player::hub) medians.push_back(report->at("frame_ms_p50"));
    }

    const float median = Percentile(medians, 0.5f), floors = median / floorMs;
    fmt::print(
        "\nThe floor is {:.1f} ms. The median toy's median frame is {:.1f} ms, {:.1f}{} times "
        "that.\n",
        floorMs, median, floors, floors > medianFloorsBudget ? "!" : "");
    fmt::print("{} of {} rows are over a budget, marked \"!\".\n", overBudget, names.size());
    return outcome;
}

Outcome Tour(const std::vector<std::string>& names, int rounds) {
    // What the software renderer's threads hold varies with their timing by several megabytes,
    // which would hide the growth that the tour looks for.
    setenv("LP_NUM_THREADS", "0", false);
    const std::optional<Peak> alone = LargestAlone(names);
    if (!alone) return failed;
    fmt::print("Alone, {} peaks at {:.1f} MB.\n", alone->name, alone->megabytes);

    const ErrorCounter errors;
    Player player;
    // The first two rounds fill the caches.
    double settled = infinity, most = 0;
    for (int round = 1; round <= rounds; ++round) {
        for (const std::string& name : names) {
            if (!Visit(player, name, errors)) fmt::print("{} has a fault\n", name);
        }
        const double memory = ResidentMegabytes();
        if (round == 2) settled = memory;
        most = std::max(most, memory);
        fmt::print("round {}: {:.1f} MB\n", round, memory);
        std::fflush(stdout);
    }
    if (most > settled * tourGrowthBudget) {
        Log::Error("Memory has grown by {:.1f}% since round 2, more than {:.0f}%",
                   100 * (most / settled - 1), 100 * (tourGrowthBudget - 1));
    }
    if (most > alone->megabytes + tourExcessBudget) {
        Log::Error("The hub holds {:.0f} MB, {:.0f} MB more than {} alone, more than {:.0f}", most,
                   most - alone->megabytes, alone->name, tourExcessBudget);
    }
    return errors.Result();
}

}  // namespace Headless
