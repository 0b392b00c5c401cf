/*
 * Turns a command line into a call and its result into an exit status. Main looks up the first
 * word in a table and hands the rest to that command's function, which reads its options, then the
 * toys' names, and then starts the work. Mistakes travel as a UsageError up to Main, which prints
 * them and returns `misused`; other exceptions end as `failed`.
 */
#include "tools/play/Commands.h"

#include <unistd.h>

#include "Engine/platform/CommandLine.h"
#include "Engine/platform/Files.h"
#include "Scripts/shell/Catalogo.h"
#include "tools/play/Bench.h"
#include "tools/play/Monkey.h"
#include "tools/play/Player.h"

namespace Headless {
namespace {

/// The most that `monkey --seconds` and `tour --rounds` take. The monkey writes its whole script
/// first, which grows with its seconds.
constexpr int mostMonkeySeconds = 3600;
constexpr int mostTourRounds = 1000;

// The limits and defaults here are plain text: a change to 3600, 60 or 10 in the code must be
// repeated by hand.
constexpr const char* usage = R"(Plays Calmora with no window. NAME is a toy, or MENU for the hub.

  calmora-play list
  calmora-play run NAME [--script FILE] [--size 540x960] [--seed N] [--fast] --out DIR
      Plays the script (by default the toy's demo.play) and writes its shots, sound.wav and
      report.json. --fast draws the screen only for the shots.
  calmora-play icons [NAME...]
      Writes the `shot icon` of each demo as icon.png in the toy's source folder.
  calmora-play bench [NAME...]
      Times each demo against the budgets, and what the toy costs in the 5 s after it has been
      left alone for 3, and prints a table.
  calmora-play monkey NAME [--seed N] [--seconds 60] [--size 540x960] [--out DIR]
      Plays at random, for up to 3600 s. On a fault it saves a script that replays it in DIR.
  calmora-play tour [NAME...] [--rounds 10]
      Opens and leaves every toy in one process, printing memory after each round.

Exits with 1 on a fault of the app and with 2 on a mistake in the command or the script.
)";

/// Every toy when none is named.
std::vector<std::string> ToysOrAll(std::vector<std::string> names) {
    // The names are checked before the first toy is played, so a mistake in the last one does not
    // surface halfway through a long run.
    for (const std::string& name : names) RequireToy(name);
    if (!names.empty()) return names;
    for (const Shell::Giocattolo* toy : Shell::Catalogo::Giocattoli())
        names.push_back(toy->scheda.nome);
    return names;
}

std::string OneToy(const CommandLine& line) {
    const std::vector<std::string> names = line.Rest();
    if (names.size() != 1) throw UsageError("name one toy");
    RequireToy(names.front());
    return names.front();
}

/// The folder of `--out`, made if need be. A mistake of the command when nothing can be written
/// there.
std::filesystem::path OutputFolder(const std::string& folder) {
    // With an error code, a failure can be reported below as a mistake of the command; a thrown
    // filesystem error would reach Main as a fault.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // A folder that already exists is no error to create_directories, even when it is read-only,
    // so writing is checked separately.
    if (!error && access(folder.c_str(), W_OK) != 0) error.assign(errno, std::generic_category());
    if (error)
        throw UsageError(fmt::format("cannot write in --out {}: {}", folder, error.message()));
    return folder;
}

Script ScriptIn(const std::string& file) {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) throw UsageError("cannot read " + file);
    // The file's name goes along for messages such as "s.play:2: there is no command".
    return {*text, file};
}

Outcome ListCommand(CommandLine& line) {
    // Words left over are a mistake, so "list --all" exits with 2.
    line.ExpectNoMore();
    for (const std::string& name : ToysOrAll({})) fmt::print("{}\n", name);
    return passed;
}

Outcome RunCommand(CommandLine& line) {
    RunOptions options;
    // An option that is not given keeps the default of RunOptions.
    options.size = line.Size("--size").value_or(options.size);
    options.seed = line.Number("--seed").value_or(options.seed);
    options.fast = line.Flag("--fast");
    const std::optional<std::string> out = line.Text("--out");
    const std::optional<std::string> file = line.Text("--script");
    const std::string name = OneToy(line);
    if (!out || out->empty()) throw UsageError("--out is missing");
    // The folder is made after the name has been checked, so a mistyped toy leaves no folder
    // behind.
    options.out = OutputFolder(*out);

    const Script script = file ? ScriptIn(*file) : Script::DemoOf(name);
    // In a process of its own, a toy that crashes costs its report and not this process; the
    // missing report then counts as failed.
    const std::optional<Report> report = InOwnProcess([&] { return Run(name, script, options); });
    if (report) fmt::print("{}\n", report->dump());
    return report && report->at("errors") == 0 ? passed : failed;
}

Outcome IconsCommand(CommandLine& line) {
    Outcome worst = passed;
    // Goes on after a failure, so the other icons are still written. The largest outcome wins,
    // which relies on `passed` being the smallest.
    for (const std::string& name : ToysOrAll(line.Rest())) worst = std::max(worst, WriteIcon(name));
    return worst;
}

Outcome BenchCommand(CommandLine& line) {
    std::vector<std::string> names = ToysOrAll(line.Rest());
    // The list of all toys does not hold the hub, so it is put in front when no name was given.
    // `names` is already filled by now, hence the second look at the line.
    if (line.Rest().empty()) names.insert(names.begin(), Player::hub);
    return Bench(names);
}

Outcome MonkeyCommand(CommandLine& line) {
    const int seed = line.Number("--seed").value_or(1);
    // A number above the limit is refused, not cut down to it: 3601 exits with 2.
    const int seconds = line.Number("--seconds", mostMonkeySeconds).value_or(60);
    const Int2 size = line.Size("--size").value_or(RunOptions{}.size);
    const std::string folder = line.Text("--out").value_or(".");
    const std::string name = OneToy(line);
    return Monkey(name, seed, seconds, size, OutputFolder(folder));
}

Outcome TourCommand(CommandLine& line) {
    const int rounds = line.Number("--rounds", mostTourRounds).value_or(10);
    return Tour(ToysOrAll(line.Rest()), rounds);
}

}  // namespace

int Main(int count, char** arguments) {
    const std::map<std::string, Outcome (*)(CommandLine&)> commands{
        {"list", ListCommand},   {"run", RunCommand},       {"icons", IconsCommand},
        {"bench", BenchCommand}, {"monkey", MonkeyCommand}, {"tour", TourCommand}};
    // With no command the name is empty, which is not in the table, so the usage is printed.
    const std::string name = count > 1 ? arguments[1] : "";
    if (!commands.contains(name)) {
        const bool asked = name == "--help";
        // Help that was asked for is a result and goes to stdout with status 0; otherwise it is an
        // error message.
        fmt::print(asked ? stdout : stderr, "{}\n{}", usage, Script::help);
        return asked ? passed : misused;
    }
    try {
        // Drops the program's name, so that the line begins with the command.
        CommandLine line(count - 1, arguments + 1);
        return commands.at(name)(line);
    } catch (const std::exception& error) {
        fmt::print(stderr, "calmora-play: {}\n", error.what());
        // The type of the exception decides between a mistake of the user, 2, and a fault, 1.
        return dynamic_cast<const UsageError*>(&error) ? misused : failed;
    }
}

}  // namespace Headless
