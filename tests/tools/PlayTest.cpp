/*
 * Runs the player as a separate program through the shell and judges it by its exit status, its
 * printed words and the files it leaves in a temporary folder. Execute replaces `output`, which
 * Said searches, so a check on the words refers to the latest run. Status 0 stands for a pass, 1
 * for a fault of the toy and 2 for a mistake in the command or script.
 */
#include <sys/wait.h>

#include "Engine/audio/Audio.h"
#include "Engine/platform/Asset.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Listening.h"
#include "tools/play/Run.h"

namespace Testing {
namespace {

/// Runs calmora-play as it is built with the toys of planted/.
class PlayTest : public testing::Test {
protected:
    /// Returns the exit status.
    int Execute(const std::string& arguments) {
        const auto program = Asset::DataFolder().parent_path() / "planted-play";
        // The shell first enters the temporary folder, so relative names such as "s.play" and "a"
        // in the arguments are found and made there.
        const int status =
            std::system(fmt::format("cd '{}' && '{}' {} >output 2>&1", folder.Path().string(),
                                    program.string(), arguments)
                            .c_str());
        output = Read("output");
        // When the shell itself did not exit normally there is no status to read; -1 matches none
        // that the tests expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Read(const std::string& file) const {
        // A file that cannot be read makes value() throw, which fails the test.
        return ReadFile(folder.Path() / file).value();
    }
    void Write(const std::string& file, const std::string& text) const {
        WriteFileAtomically(folder.Path() / file, text);
    }
    bool Said(std::string_view text) const { return output.find(text) != output.npos; }

    TemporaryFolder folder;
    std::string output;
};

TEST_F(PlayTest, TheSameSeedAndScriptGiveTheSamePicturesAndAReport) {
    Write("s.play",
          "tap 0.5 0.5  # moves the square\n\nwait 0.2\nshot play\nshot icon 0.5 0.9 0.5\n");
    // Runs a and b differ in --fast, which must not change the picture. Run c differs from b in
    // its seed alone, which must, since the square moves to a random place.
    const std::string run = "run Sound --script s.play --size 90x160 ";
    ASSERT_EQ(Execute(run + "--out a"), 0) << output;
    ASSERT_EQ(Execute(run + "--out b --fast"), 0) << output;
    ASSERT_EQ(Execute(run + "--out c --fast --seed 2"), 0) << output;
    EXPECT_TRUE(Read("a/play.png") == Read("b/play.png"));
    EXPECT_FALSE(Read("a/play.png") == Read("c/play.png"));
    EXPECT_EQ(Image::Decode(Read("a/play.png"))->size, Int2(90, 160));
    EXPECT_EQ(Image::Decode(Read("a/icon.png"))->size, Int2(256));
    EXPECT_GT(PeakOf(Audio::ReadWav(folder.Path() / "a/sound.wav")), 0.05f);

    const auto report = Headless::Report::parse(Read("a/report.json"));
    EXPECT_EQ(report["frames"], 16);
    // The script taps once, so the toy's deed plays one sound and vibrates once.
    EXPECT_EQ(report["sounds"], 1);
    EXPECT_EQ(report["vibrations"], 1);
    EXPECT_GT(report["draw_calls_max"], 0);
}

TEST_F(PlayTest, AMistakeIsNamedWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"jump 1", "there is no command"},  {"tap 0.5", "Y is missing"},
        {"wait nan", "SECONDS must be"},    {"wait 1 2", "there are too many"},
        {"up 3", "finger 3 is not down"},   {"key F13", "there is no key"},
        {"shot ../x", "the name of a shot"}};
    for (const auto& [line, message] : cases) {
        Write("s.play", fmt::format("# first line\n{}\n", line));
        EXPECT_EQ(Execute("run Sound --script s.play --out a"), 2);
        EXPECT_TRUE(Said(fmt::format("s.play:2: {}", message))) << output;
    }
    for (const char* arguments :
         {"run Nothing --out a", "run Sound --out a --size 0x9", "list --all", ""}) {
        EXPECT_EQ(Execute(arguments), 2) << arguments;
    }
    // A plain file where a folder is wanted, for the last two cases. The first two go one past the
    // limits of 3600 and 1000.
    Write("file", "");
    const std::pair<const char*, const char*> options[] = {
        {"monkey Sound --seconds 3601", "--seconds takes a whole number from 0 to 3600"},
        {"tour Sound --rounds 1001", "--rounds takes a whole number from 0 to 1000"},
        {"run Sound --out file/a", "cannot write in --out file/a: Not a directory"},
        {"monkey Sound --out file", "cannot write in --out file: Not a directory"}};
    for (const auto& [arguments, message] : options) {
        EXPECT_EQ(Execute(arguments), 2) << arguments;
        EXPECT_TRUE(Said(message)) << output;
    }
}

TEST_F(PlayTest, MonkeyAndTourPassASoundToy) {
    EXPECT_EQ(Execute("monkey Sound --seconds 10"), 0) << output;
    EXPECT_EQ(Execute("tour Sound Textures --rounds 3"), 0) << output;
    EXPECT_TRUE(Said("Alone, ")) << output;
    // The line for the last round shows that the tour went through to its end.
    EXPECT_TRUE(Said("round 3: ")) << output;
}

// Hoard keeps 24 MB more on each visit: after round 1 that is within the bounds, later it is not.
TEST_F(PlayTest, TheTourFailsOnMemoryThatGrowsWithEveryVisit) {
    // With one round there is no figure from round 2 to compare with, so growth cannot fail the
    // tour.
    EXPECT_EQ(Execute("tour Sound Hoard --rounds 1"), 0) << output;
    // Three visits hold 72 MB, which is 48 more than the one visit measured alone and so past the
    // 40 MB allowed.
    EXPECT_EQ(Execute("tour Sound Hoard --rounds 3"), 1) << output;
    EXPECT_TRUE(Said("grown by")) << output;
    EXPECT_TRUE(Said("more than Hoard alone")) << output;
}

struct Fault {
    const char* toy;
    const char* message;
};

// Each case plays one planted toy, whose name also becomes the name of the test, so it must be
// unique and made of letters or digits.
class MonkeyTest : public PlayTest, public testing::WithParamInterface<Fault> {};

TEST_P(MonkeyTest, CatchesThePlantedFaultAndSavesAScriptThatReplaysIt) {
    const auto [toy, message] = GetParam();
    ASSERT_EQ(Execute(fmt::format("monkey {} --seed 3 --seconds 3", toy)), 1) << output;
    EXPECT_TRUE(Said(message)) << output;

    // The last "run " in the output begins the command that replays the fault. If there is none,
    // substr throws and the test fails.
    const std::string replay = output.substr(output.rfind("run "));
    EXPECT_EQ(Execute(replay.substr(0, replay.find('\n'))), 1);
    EXPECT_TRUE(Said(message)) << output;
}

// The messages with a leading space leave the number before them open, as in "2 objects"; "1
// bodies" fixes it.
constexpr Fault faults[] = {{"Crash", "crashed"},    {"Error", "empty handle"},
                            {"Pose", "not finite"},  {"Blocked", "is blocked"},
                            {"Objects", " objects"}, {"Bodies", "1 bodies"},
                            {"Tweens", " tweens"},   {"Routines", " routines"},
                            {"Sounds", " sounds"},   {"Textures", "graphics device"}};
INSTANTIATE_TEST_SUITE_P(, MonkeyTest, testing::ValuesIn(faults),
                         [](const auto& info) { return info.param.toy; });

}  // namespace
}  // namespace Testing
