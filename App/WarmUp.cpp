#include "App/WarmUp.h"

#include <fmt/core.h>
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "Engine/input/InputFeed.h"
#include "Engine/platform/Log.h"
#include "Engine/platform/Runtime.h"
#include "Scripts/shell/Avvio.h"
#include "Scripts/shell/Catalogo.h"
#include "Scripts/shell/Controller.h"

extern char** environ;

namespace App {
namespace {

using namespace Engine;
using Shell::Controller;

constexpr double frameSeconds = 1.0 / 60;
/// Enough for the renderer to rehearse both of its qualities and draw the first flourishes.
constexpr int framesPerToy = 30;
/// A shell that has not answered in this many frames never will.
constexpr int patience = 60 * 30;

/// Tells one build from another: the version, and when and how large the program was made.
std::string BuildStamp() {
    struct stat program {};
    if (stat("/proc/self/exe", &program) != 0) return Shell::VersioneApp();
    return fmt::format("{}-{}-{}", Shell::VersioneApp(), program.st_mtime, program.st_size);
}

std::filesystem::path Mark(const Folders& folders) {
    return folders.cache / fmt::format("shaders-warm-{}", BuildStamp());
}

bool Until(Runtime& runtime, const std::function<bool()>& condition) {
    for (int frame = 0; !condition(); ++frame) {
        if (frame == patience) return false;
        runtime.Frame(frameSeconds, Runtime::Picture::Always);
    }
    return true;
}

void Draw(Runtime& runtime, int frames) {
    for (int i = 0; i < frames; ++i) runtime.Frame(frameSeconds, Runtime::Picture::Always);
}

/// Out of the player's way: the lowest priority, and gone with the app.
void StepAside() {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    setpriority(PRIO_PROCESS, 0, 19);
    const sched_param idle{};
    sched_setscheduler(0, SCHED_IDLE, &idle);
}

}  // namespace

WarmUp WarmUp::StartIfNeeded(const std::optional<Folders>& folders) {
    if (!folders || std::filesystem::exists(Mark(*folders))) return {};
    char program[] = "calmora", flag[] = "--warm-up";
    char* arguments[] = {program, flag, nullptr};
    // What it has to say is not the player's concern.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    const int failed = posix_spawn(&child, "/proc/self/exe", &quiet, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (failed) {
        Log::Warning("The shaders could not be compiled ahead of the first visits");
        return {};
    }
    return WarmUp(child);
}

WarmUp::~WarmUp() {
    if (child <= 0) return;
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
}

int WarmTheCache(const std::optional<Folders>& folders, const std::vector<std::string>& names) {
    StepAside();
    // Its own settings, saves and silence: the player's are not touched.
    Runtime runtime({.sound = Audio::Output::None});
    Shell::Avvia();
    if (!Until(runtime,
               [] { return Controller::IsCreato() && Controller::Instance()->IsPronto(); }))
        return 1;
    const auto settled = [] { return !Controller::Instance()->isCambiandoScena; };
    std::vector<std::string> toys = names;
    if (names.empty()) {
        for (const Shell::Giocattolo* toy : Shell::Catalogo::Giocattoli())
            toys.push_back(toy->scheda.nome);
    }
    for (const std::string& toy : toys) {
        Controller::Instance()->CreaScena(toy);
        if (!Until(runtime, settled)) return 1;
        Draw(runtime, framesPerToy);
        InputFeed::SetKey(Key::Back, true);
        Draw(runtime, 1);
        InputFeed::SetKey(Key::Back, false);
        if (!Until(runtime, [&] { return settled() && !Controller::Instance()->scenaAttiva; }))
            return 1;
    }
    if (folders && names.empty()) {
        std::filesystem::create_directories(folders->cache);
        std::ofstream(Mark(*folders)) << "The driver's cache holds the programs of this build.\n";
    }
    return 0;
}

}  // namespace App
