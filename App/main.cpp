/*
 * Reads the command line and ends in one of four ways: the help, the version, a warm-up run
 * without a window, or play in a window. `main` hands the arguments to `Obey` and turns what it
 * throws into one line on stderr and an exit status. Playing and warming both go through
 * `UserFolders` before they make a `Runtime`, so the two settle the driver's cache in the same
 * way.
 */
#include <fmt/core.h>

#include "App/WarmUp.h"
#include "Engine/platform/CommandLine.h"
#include "Engine/platform/DriverCache.h"
#include "Engine/platform/LinuxDevice.h"
#include "Engine/platform/Runtime.h"
#include "Engine/platform/Window.h"
#include "Engine/platform/WindowLoop.h"
#include "Scripts/shell/Avvio.h"
#include "Scripts/shell/Catalogo.h"

namespace {

using namespace Engine;

constexpr const char* help = R"(Calmora: small toys to relax with.

  calmora [--config FILE] [--size WIDTHxHEIGHT]
      --config   the build's settings, as in examples/config.json
      --size     the window's size; by default 540x960, or what fits the display
      --help, --version
  calmora --warm-up [NAME...]
      Opens every toy, or those named, once, offscreen, so that the graphics driver keeps their
      compiled shaders for the first visits. The app does this by itself, in the background,
      after each new build.

The left mouse button is a finger, and with Ctrl it is two. The arrow keys or a drag with the right
button tilt, S shakes, and Escape goes back.
)";

/// The driver keeps the app's programs in the app's cache, which a new home starts with those that
/// came with the app.
std::optional<Folders> UserFolders() {
    std::optional<Folders> folders = Folders::OfUser("calmora");
    // A cache that is already chosen stays as it is, and without folders there is nowhere to put
    // one.
    if (folders && !DriverCache::IsChosen()) DriverCache::KeepIn(folders->cache / "driver");
    return folders;
}

void PlayInWindow(Shell::Configurazione configuration, std::optional<Int2> size) {
    const std::optional<Folders> folders = UserFolders();
    Window& window = Window::Open("Calmora", size);
    Runtime runtime({
        .screenSize = window.PixelSize(),
        .seed = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()),
        .sound = Audio::Output::Device,
        .device = std::make_shared<LinuxDevice>(),
        .folders = folders,
    });
    Shell::Avvia(std::move(configuration));
    // A named local, since its destructor ends and reaps the child: the warm-up may last as long
    // as the loop below. Declared after `runtime`, it is destroyed before it.
    const App::WarmUp warming = App::WarmUp::StartIfNeeded(folders);
    WindowLoop(window, runtime).Run();
}

int Obey(CommandLine line) {
    if (line.Flag("--help")) return fmt::print("{}", help), 0;
    if (line.Flag("--version")) return fmt::print("Calmora {}\n", Shell::VersioneApp()), 0;
    if (line.Flag("--warm-up")) {
        // Names are checked before any toy is opened. With none, the empty list makes
        // `WarmTheCache` open the whole catalogue and note that this build is warm.
        const std::vector<std::string> names = line.Rest();
        for (const std::string& name : names) {
            if (!Shell::Catalogo::Trova(name))
                throw UsageError(fmt::format("no toy is called \"{}\"", name));
        }
        return App::WarmTheCache(UserFolders(), names);
    }
    const std::optional<std::string> file = line.Text("--config");
    const std::optional<Int2> size = line.Size("--size");
    line.ExpectNoMore();
    // The file is loaded before `PlayInWindow` is entered, so a faulty one ends the program before
    // a window opens.
    PlayInWindow(file ? Shell::Configurazione::Carica(*file) : Shell::Configurazione{}, size);
    return 0;
}

int Complain(const std::exception& error, int status) {
    fmt::print(stderr, "calmora: {}\n", error.what());
    return status;
}

}  // namespace

int main(int count, char** arguments) {
    try {
        return Obey({count, arguments});
    } catch (const UsageError& error) {
        // The two narrower types come first: the last handler would take them as well, and give 1
        // instead of 2.
        return Complain(error, 2);
    } catch (const Shell::ErroreConfigurazione& error) {
        return Complain(error, 2);
    } catch (const std::exception& error) {
        return Complain(error, 1);
    }
}
