/*
 * Turns a script's text into a list of commands that a `Player` performs later. Each line is cut
 * into words, its verb is matched, and its values are checked and stored in a closure, so a bad
 * line is refused before anything plays. The constructor reads the whole text with one reader,
 * which remembers from line to line which fingers are down. `Perform` then runs the closures in
 * the order of the lines.
 */
#include "tools/play/Script.h"

#include <fmt/core.h>

#include <set>
#include <sstream>

#include "Scripts/shell/Catalogo.h"
#include "tools/play/Player.h"

namespace Headless {

// The verbs are matched in `Reader`, so one added or renamed there has to be changed here by hand.
const char* const Script::help = R"(Scripts (positions are 0..1 from the bottom left):
  down ID X Y              a finger lands
  move ID X Y SECONDS      it moves in a line; with 0 seconds, along with the next command
  up ID, cancel ID         it lifts (a flick, straight after a move), or the system takes it
  tap X Y
  wait SECONDS
  tilt X Y Z               the accelerometer, in g; it rests at 0 -0.8 -0.6
  shake SECONDS
  key NAME                 back, enter, backspace, delete, space, left, right, up, down, home, end
  shot NAME                writes NAME.png
  shot icon [X Y SIZE]     the hub's picture: a square about X Y, SIZE of the screen's width across
  resize WIDTH HEIGHT
  pause SECONDS            the app goes to the background and comes back
  frame SECONDS            one long frame
  open NAME, leave         opens a toy; returns to the hub and checks for leaks
  launch NAME              asks for a toy without waiting for it
  options PLACE            taps the options bar: 0 is its button, 1 home, 2 to 5 the switches
  revisit NAME             opens and leaves a toy a few times, checking for leaked textures and meshes
)";

namespace {

constexpr int iconSize = 256;

/// The words of one line, taken from the left.
class Words {
public:
    explicit Words(const std::string& line) : stream(line.substr(0, line.find('#'))) {}

    bool AreOver() { return (stream >> std::ws).eof(); }

    std::string Name(const char* what) {
        std::string word;
        if (!(stream >> word)) throw UsageError(fmt::format("{} is missing", what));
        return word;
    }

    float Number(const char* what, float lowest, float highest) {
        const std::string word = Name(what);
        char* end = nullptr;
        const float value = std::strtof(word.c_str(), &end);
        // The whole word has to be a number: "2x" stops at the x and is refused, and so is "nan",
        // which fails both comparisons. The limits themselves are accepted.
        if (*end == '\0' && value >= lowest && value <= highest) return value;
        throw UsageError(fmt::format("{} must be a number from {} to {}, not \"{}\"", what, lowest,
                                     highest, word));
    }

    std::string Toy() {
        std::string name = Name("NAME");
        RequireToy(name);
        return name;
    }

    float Seconds() { return Number("SECONDS", 0, 3600); }
    /// A finger may leave the window.
    Vec2 Position() { return {Number("X", -2, 3), Number("Y", -2, 3)}; }

private:
    std::istringstream stream;
};

Key KeyNamed(const std::string& name) {
    static const std::map<std::string, Key> keys{
        {"back", Key::Back},     {"escape", Key::Back}, {"enter", Key::Enter},
        {"delete", Key::Delete}, {"space", Key::Space}, {"backspace", Key::Backspace},
        {"left", Key::Left},     {"right", Key::Right}, {"up", Key::Up},
        {"down", Key::Down},     {"home", Key::Home},   {"end", Key::End}};
    std::string lower = name;
    // `tolower` is undefined for negative values other than EOF, which a plain char may hold,
    // hence the cast to uint8_t.
    for (char& letter : lower)
        letter = static_cast<char>(std::tolower(static_cast<uint8_t>(letter)));
    if (!keys.contains(lower)) throw UsageError(fmt::format("there is no key \"{}\"", name));
    return keys.at(lower);
}

/// Slides the square back in where it would reach beyond the screen.
Image IconFrom(const Image& screen, Vec2 centre, float size) {
    // The side exceeds neither the width, as `size` is at most 1, nor the height, so the upper
    // bound of the clamp below is never negative. On a 1600 by 900 screen, size 1 about the middle
    // gives a side of 900 and a corner at 350, 0.
    const Int2 side(
        std::min(static_cast<int>(size * static_cast<float>(screen.size.x)), screen.size.y));
    const Int2 corner = Int2(centre * Vec2(screen.size)) - side / 2;
    return screen.Cropped(glm::clamp(corner, Int2(0), screen.size - side), side)
        .Resized(Int2(iconSize));
}

/// Reads the commands in order, following the fingers so as to refuse one that is not down.
class Reader {
public:
    // A shot needs the callback as well as the player, so it has its own path; the other commands
    // are wrapped to ignore it. `Action` runs here, in the capture, and only its result waits for
    // the player.
    Script::Command Read(Words& words) {
        const std::string verb = words.Name("the command");
        if (verb == "shot") return Shot(words);
        return [action = Action(verb, words)](Player& player, const Script::OnShot&) {
            action(player);
        };
    }

private:
    std::function<void(Player&)> Action(const std::string& verb, Words& words) {
        if (verb == "down" || verb == "move" || verb == "up" || verb == "cancel") {
            return FingerAction(verb, words);
        }
        if (verb == "tap") return With(&Player::Tap, words.Position());
        if (verb == "wait") return With(&Player::Wait, words.Seconds());
        if (verb == "shake") return With(&Player::Shake, words.Seconds());
        if (verb == "pause") return With(&Player::Suspend, words.Seconds());
        if (verb == "frame") return With(&Player::PlayFrame, words.Seconds());
        if (verb == "key") return With(&Player::Press, KeyNamed(words.Name("NAME")));
        if (verb == "leave") return With(&Player::ReturnToHub);
        if (verb == "tilt") {
            // Braces evaluate their values from left to right, which keeps X, Y and Z in the order
            // of the line; plain function arguments would not promise that.
            return With(&Player::Tilt, Vec3{words.Number("X", -16, 16), words.Number("Y", -16, 16),
                                            words.Number("Z", -16, 16)});
        }
        if (verb == "resize") {
            return With(&Player::Resize,
                        Int2{words.Number("WIDTH", 1, 8192), words.Number("HEIGHT", 1, 8192)});
        }
        if (verb == "options")
            return With(&Player::TapOptions, static_cast<int>(words.Number("PLACE", 0, 5)));
        // A default argument is not applied through a pointer to member, so the second one is
        // passed here.
        if (verb == "open") return With(&Player::Open, words.Toy(), std::nullopt);
        if (verb == "launch") return With(&Player::Launch, words.Toy());
        if (verb == "revisit") return With(&Player::Revisit, words.Toy());
        throw UsageError(fmt::format("there is no command \"{}\"", verb));
    }

    std::function<void(Player&)> FingerAction(const std::string& verb, Words& words) {
        const auto finger = static_cast<int>(words.Number("ID", 0, 99));
        if (verb == "down") {
            down.insert(finger);
            return With(&Player::Down, words.Position(), finger);
        }
        // `up 1` with no earlier `down 1` is refused here, at reading, as is a second `up 1` in a
        // row.
        if (!down.contains(finger)) throw UsageError(fmt::format("finger {} is not down", finger));
        if (verb == "move") {
            // Read in its own statement, since the order in which arguments are evaluated is
            // unspecified and SECONDS might be taken before X.
            const Vec2 to = words.Position();
            return With(&Player::Move, to, words.Seconds(), finger);
        }
        down.erase(finger);
        return With(verb == "up" ? &Player::Up : &Player::Cancel, finger);
    }

    static Script::Command Shot(Words& words) {
        const std::string name = words.Name("NAME");
        if (name.find('/') != name.npos) throw UsageError("the name of a shot cannot hold a '/'");
        // `AreOver` is asked only for an icon: `shot icon` takes the largest central square, `shot
        // icon 0.5 0.5 0.3` a chosen one. Words after another name are left for the constructor to
        // refuse.
        const bool isIcon = name == "icon", isFramed = isIcon && !words.AreOver();
        const Vec2 centre = isFramed ? words.Position() : Vec2(0.5f);
        const float size = isFramed ? words.Number("SIZE", 0.05f, 1) : 1;
        return [=](Player& player, const Script::OnShot& onShot) {
            if (!onShot) return;
            const Image screen = player.Screenshot();
            onShot(name, isIcon ? IconFrom(screen, centre, size) : screen);
        };
    }

    // Keeps copies of the arguments, since the line and its words are gone when the command runs.
    // They are passed on as constants, so the same command can be performed again with the same
    // values.
    template <class Method, class... Args>
    static std::function<void(Player&)> With(Method method, Args... args) {
        return [=](Player& player) { (player.*method)(args...); };
    }

    // The fingers that are down at this point of the text, not of the play.
    std::set<int> down;
};

}  // namespace

Script::Script(const std::string& text, const std::string& fileName) {
    Reader reader;
    std::istringstream lines(text);
    int number = 1;
    // The count goes up in the loop's header, so the lines skipped by `continue` are counted too
    // and the numbers match the text.
    for (std::string line; std::getline(lines, line); ++number) {
        try {
            Words words(line);
            if (words.AreOver()) continue;
            commands.push_back(reader.Read(words));
            if (!words.AreOver()) throw UsageError("there are too many words");
        } catch (const UsageError& error) {
            throw UsageError(fmt::format("{}:{}: {}", fileName, number, error.what()));
        }
    }
}

Script Script::DemoOf(const std::string& name) {
    RequireToy(name);
    // The result of `Trova` can be dereferenced because `RequireToy` has let through only the hub
    // and names that it finds.
    const Asset demo = name == Player::hub ? Asset("hub.play") : Shell::Catalogo::Trova(name)->demo;
    if (!demo.Exists()) throw UsageError(fmt::format("{} has no demo.play", name));
    return {demo.Read(), demo.Path().lexically_relative(Asset::DataFolder())};
}

void Script::Perform(Player& player, const OnShot& onShot) const {
    for (const Command& command : commands) command(player, onShot);
}

void RequireToy(const std::string& name) {
    if (name == Player::hub || Shell::Catalogo::Trova(name)) return;
    throw UsageError(fmt::format("there is no toy \"{}\"; `calmora-play list` names them", name));
}

}  // namespace Headless
