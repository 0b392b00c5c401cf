#include "tools/play/Monkey.h"

#include <unistd.h>

#include "Engine/math/Random.h"
#include "tools/play/Player.h"

namespace Headless {
namespace {

constexpr int fingerCount = 5;
constexpr int homePlace = 1;
/// What `Player::Tap` plays: the landing, two frames held, the lift.
constexpr int tapFrames = 4;

/// Writes random play as a script, one gesture at a time.
class Improviser {
public:
    Improviser(std::string name, int seed) : name(std::move(name)), dice(seed) {}

    std::string Write(float seconds) && {
        // Each gesture, and how often it comes in a hundred.
        constexpr std::pair<void (Improviser::*)(), int> gestures[] = {
            {&Improviser::Tap, 20},    {&Improviser::Stroke, 22}, {&Improviser::Fumble, 36},
            {&Improviser::Rest, 7},    {&Improviser::Jolt, 5},    {&Improviser::Interrupt, 5},
            {&Improviser::Options, 2}, {&Improviser::Draw, 1},    {&Improviser::LeaveAndReturn, 2}};
        while (played < seconds) {
            int draw = dice.Range(0, 100);
            for (const auto& [gesture, share] : gestures) {
                if (draw >= 0 && draw < share) (this->*gesture)();
                draw -= share;
            }
        }
        Draw();
        Say("leave\nrevisit {}", name);
        return std::move(script);
    }

private:
    template <class... Args>
    void Say(fmt::format_string<Args...> format, Args&&... args) {
        script += fmt::format(format, std::forward<Args>(args)...) + '\n';
        played += static_cast<float>(Player::frameSeconds);
    }
    /// A line that plays more than the one frame that `Say` counts.
    template <class... Args>
    void SayLonger(int frames, fmt::format_string<Args...> format, Args&&... args) {
        Say(format, std::forward<Args>(args)...);
        played += static_cast<float>((frames - 1) * Player::frameSeconds);
    }

    bool Chance(float probability) { return dice.Value() < probability; }

    /// A duration, which is thereby counted as played.
    float Spend(float shortest, float longest) {
        const float seconds = dice.Range(shortest, longest);
        played += seconds;
        return seconds;
    }

    /// Mostly near the middle, where the toy is.
    std::string Place(bool mayLeaveWindow = false) {
        const float reach = mayLeaveWindow && Chance(0.12f) ? 0.9f : Chance(0.6f) ? 0.3f : 0.5f;
        const Vec2 place = 0.5f + Vec2{dice.Range(-reach, reach), dice.Range(-reach, reach)};
        return fmt::format("{:.3f} {:.3f}", place.x, place.y);
    }

    void Land(int finger) {
        if (!std::exchange(down[finger], true)) Say("down {} {}", finger, Place());
    }
    void Slide(int finger, float shortest, float longest) {
        const std::string place = Place(true);
        Say("move {} {} {:.2f}", finger, place, Spend(shortest, longest));
    }
    void Lift(int finger) {
        if (std::exchange(down[finger], false))
            Say("{} {}", Chance(0.15f) ? "cancel" : "up", finger);
    }

    void Tap() {
        const std::string place = Place();
        for (int taps = Chance(0.2f) ? 3 : 1; taps > 0; --taps)
            SayLonger(tapFrames, "tap {}", place);
    }

    /// One finger alone, as most toys are meant to be played: a drag or a flick.
    void Stroke() {
        for (int finger = 0; finger < fingerCount; ++finger) Lift(finger);
        Land(0);
        const bool flick = Chance(0.4f);
        for (int legs = flick ? 1 : dice.Range(1, 5); legs > 0; --legs)
            Slide(0, 0.03f, flick ? 0.12f : 0.4f);
        Lift(0);
    }

    /// Any finger does the next thing that it can, whatever the others are at.
    void Fumble() {
        const int finger = dice.Range(0, fingerCount);
        if (!down[finger]) return Land(finger);
        if (Chance(0.3f)) return Lift(finger);
        Slide(finger, 0, Chance(0.4f) ? 0 : 0.2f);
    }

    void Rest() { Say("wait {:.2f}", Spend(0.1f, 1.2f)); }

    void Jolt() {
        if (Chance(0.4f)) return Say("shake {:.2f}", Spend(0.1f, 0.8f));
        const Vec3 pull = Chance(0.1f) ? Vec3(0) : dice.OnSphere();
        Say("tilt {:.2f} {:.2f} {:.2f}", pull.x, pull.y, pull.z);
    }

    void Interrupt() {
        constexpr const char* sizes[] = {"540 960", "400 900", "1024 768", "360 840", "97 31"};
        if (Chance(0.35f)) return Say("resize {}", sizes[dice.Range(0, int{std::size(sizes)})]);
        if (Chance(0.5f)) return Say("frame {:.2f}", Spend(0.05f, 2.0f));
        Say("pause {:.1f}", dice.Range(0.1f, 600.0f));
        down = {};
    }

    void Options() {
        SayLonger(tapFrames, "options 0\nwait {:.2f}", Spend(0, 0.8f));
        const int place = dice.Range(0, 6);
        SayLonger(tapFrames, "options {}", place);
        if (place == homePlace) LeaveAndReturn();
    }

    void Draw() { Say("shot monkey"); }

    /// With whatever fingers are down, and sometimes a second time in the middle of loading.
    void LeaveAndReturn() {
        Say("leave");
        down = {};
        if (name == Player::hub) return;
        if (Chance(0.4f)) Say("launch {}\nwait {:.2f}\nkey back\nleave", name, Spend(0, 0.8f));
        Say("open {}", name);
    }

    std::string name;
    Dice dice;
    std::string script;
    float played = 0;
    std::array<bool, fingerCount> down{};
};

}  // namespace

std::string MonkeyScript(const std::string& name, int seed, int seconds) {
    return Improviser(name, seed).Write(static_cast<float>(seconds));
}

Outcome Monkey(const std::string& name, int seed, int seconds, Int2 size,
               const std::filesystem::path& folder) {
    const std::string text = MonkeyScript(name, seed, seconds);
    const std::filesystem::path file = folder / fmt::format("monkey-{}-{}.play", name, seed);
    const Script script(text, file);
    const auto report = InOwnProcess([&] {
        // An endless loop ends as a crash. No sound run is this slow, even under the sanitizers.
        alarm(200 + 20 * seconds);
        return Run(name, script, {.size = size, .seed = static_cast<uint64_t>(seed), .fast = true});
    });
    if (report && report->at("errors") == 0) {
        fmt::print("{}, seed {}: no fault in {} s\n", name, seed, seconds);
        return passed;
    }
    WriteFileAtomically(file, text);
    fmt::print(
        "{0}, seed {1}: FAULT. To replay it:\n"
        "  calmora-play run {0} --seed {1} --size {3}x{4} --fast --script {2} --out replay\n",
        name, seed, file.string(), size.x, size.y);
    return failed;
}

}  // namespace Headless
