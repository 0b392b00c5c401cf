/*
 * Exercises settings, user folders, the driver's shader cache, web requests and device helpers
 * against a real file system, real processes and a local HTTP server. The settings tests mostly
 * plant files under a temporary home, build a Runtime over it, and then judge the outcome by the
 * Settings calls, the files left behind and the recorded log. Where another account or a sudden
 * death matters, a forked child does the work. Environment variables belong to the whole process,
 * so tests that change them put them back.
 */
#include <pwd.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <climits>

#include "Engine/platform/DriverCache.h"
#include "Engine/platform/LinuxDevice.h"
#include "Engine/platform/Settings.h"
#include "Engine/platform/Web.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HttpServer.h"

namespace Testing {
namespace {

/// The account that owns nothing.
constexpr uid_t nobody = 65534;

// Members are built in this order, and it matters: the options take their folders from the
// temporary home, and the file path is taken from the options.
class SettingsTest : public testing::Test {
protected:
    LogRecorder log;
    TemporaryFolder home;
    Runtime::Options options{.folders = Folders::Inside(home.Path())};
    std::filesystem::path file = options.folders->user / "settings.json";
};

TEST_F(SettingsTest, OutliveTheRunAndKeepTheirTypes) {
    {
        const Runtime first(options);
        Settings::SetInt("count", 7);
        // A whole number on purpose: the level must still be readable as a float after a trip
        // through the file.
        Settings::SetFloat("level", 2);
        Settings::SetString("name", "è \"quoted\"");
        Settings::SetInt("gone", 1);
        Settings::Remove("gone");
    }
    // The block above has destroyed the first runtime, so this one starts anew over the same
    // folders.
    const Runtime second(options);
    EXPECT_EQ(Settings::GetInt("count"), 7);
    EXPECT_EQ(Settings::GetFloat("level"), 2);
    EXPECT_EQ(Settings::GetString("name"), "è \"quoted\"");
    EXPECT_EQ(Settings::GetInt("name", -1), -1);
    EXPECT_FALSE(Settings::Has("gone"));
}

TEST_F(SettingsTest, ADamagedFileIsSetAsideBesideTheOnesBefore) {
    // Valid JSON, but deeper than anything could copy or write without running out of stack.
    const std::string deep =
        R"({"count": 7, "deep": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    // An object cut short, a root that is not an object, an empty file, and the deep nesting. The
    // first and last contain a count of 7, which must not be salvaged.
    const std::string damages[] = {"{\"count\": 7", "[1]", "", deep};
    std::string aside = file.string() + ".damaged";
    // The name expected for the copy moves on each round: .damaged, then .damaged.2, .damaged.3
    // and .damaged.4. Earlier copies stay in place, so each new one needs the next free number.
    for (int number = 2; const std::string& damage : damages) {
        WriteFileAtomically(file, damage);
        const Runtime runtime(options);
        EXPECT_FALSE(Settings::Has("count"));
        Settings::SetInt("written", 1);
        // Checked after a new setting was written, which must not touch the copy. Comparing inside
        // EXPECT_TRUE keeps a failure from printing 200,000 brackets.
        EXPECT_TRUE(ReadFile(aside) == damage) << aside;
        aside = fmt::format("{}.damaged.{}", file.string(), number++);
    }
    EXPECT_EQ(log.Count("damaged"), 4);
}

TEST_F(SettingsTest, AValueOfAnotherTypeIsTheDefaultAndNamedOnce) {
    WriteFileAtomically(file, R"({"volume": true, "level": "high", "count": 7, "name": "a",
                                  "many": 99999999999, "few": -99999999999, "far": 1e300})");
    const Runtime runtime(options);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Settings::GetInt("volume", 1), 1);
        EXPECT_EQ(Settings::GetFloat("level", 0.5f), 0.5f);
        EXPECT_EQ(Settings::GetString("count", "x"), "x");
    }
    EXPECT_EQ(log.Count("\"volume\""), 1);
    EXPECT_EQ(log.Count("\"level\""), 1);
    EXPECT_EQ(log.Count("\"count\""), 1);
    EXPECT_EQ(Settings::GetString("name"), "a");
    // Numbers out of range go to the nearest limit, not to the default: 99999999999 becomes
    // INT_MAX, and 1e300 becomes FLT_MAX.
    EXPECT_EQ(Settings::GetInt("many"), INT_MAX);
    EXPECT_EQ(Settings::GetInt("few"), INT_MIN);
    EXPECT_EQ(Settings::GetFloat("far"), FLT_MAX);
}

TEST_F(SettingsTest, AFileOfTheirsLoadsTheSame) {
    const std::string good = "{\n  \"accensioni\": 3,\n  \"level\": 0.25,\n  \"volume\": 1\n}\n";
    WriteFileAtomically(file, good);
    const Runtime runtime(options);
    EXPECT_EQ(Settings::GetInt("accensioni"), 3);
    EXPECT_EQ(Settings::GetFloat("level"), 0.25f);
    // Changing the volume and putting it back makes the content equal again, so the file must
    // match to the byte, with its key order, indentation and final newline.
    Settings::SetInt("volume", 0);
    Settings::SetInt("volume", 1);
    EXPECT_EQ(ReadFile(file), good);
    EXPECT_EQ(log.Count("setting"), 0);
}

TEST_F(SettingsTest, AnUnwritablePlaceIsToldOnceWithItsCause) {
    // A plain file in place of the folder, then a folder in place of the settings file. Each makes
    // writing fail with a different system error.
    const std::pair<std::filesystem::path, const char*> obstacles[] = {
        {options.folders->user, "Not a directory"}, {file, "Is a directory"}};
    for (const auto& [obstacle, cause] : obstacles) {
        // Hides the fixture's recorder, so that the counts below start from zero for each
        // obstacle.
        const LogRecorder log;
        // Clears the obstacle of the round before. Otherwise the plain file from the first round
        // would stop create_directories in the second.
        std::filesystem::remove_all(options.folders->user);
        if (obstacle == file) {
            std::filesystem::create_directories(file);
        } else {
            WriteFileAtomically(obstacle, "a file where the folder should be");
        }
        const Runtime runtime(options);
        // With the removal and the last set, eight changes in all meet the obstacle, yet one
        // message is expected and the value in memory stays current.
        for (int count = 0; count < 6; ++count) Settings::SetInt("count", count);
        Settings::Remove("count");
        Settings::SetInt("count", 7);
        EXPECT_EQ(Settings::GetInt("count"), 7);
        EXPECT_EQ(log.Count("Cannot write"), 1) << cause;
        EXPECT_EQ(log.Count(cause), 1) << cause;
    }
}

/// Runs `body` in a process of its own, as `user` when the tests run as root, who could write
/// anywhere. False if it failed.
bool InOwnProcessAs(uid_t user, const std::function<void()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        // Permission bits do not hold root back, so root must change account first. Failing to do
        // so exits with 3, which the parent counts as a failure.
        if (geteuid() == 0 && setuid(user) != 0) _exit(3);
        body();
        // Expectations that fail here are recorded in the child's memory alone, so the exit status
        // carries them to the parent. _exit also keeps the child from running on into the
        // remaining tests.
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    // If waitpid fails, -1 stays, which WIFEXITED does not take for a normal exit, so the result
    // is false.
    int status = -1;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(SettingsTest, AReadOnlyHomeIsToldOnceAsSuch) {
    using std::filesystem::perms;
    // The owner loses the write bit too, because without root the child runs as the owner.
    std::filesystem::permissions(home.Path(), perms::owner_read | perms::owner_exec |
                                                  perms::others_read | perms::others_exec);
    EXPECT_TRUE(InOwnProcessAs(nobody, [&] {
        // Built after the change of account, so its file access is that user's. The log is the
        // child's copy and has to be checked here.
        const Runtime runtime(options);
        for (int count = 0; count < 6; ++count) Settings::SetInt("count", count);
        EXPECT_EQ(log.Count("Cannot write"), 1);
        EXPECT_EQ(log.Count("Permission denied"), 1);
    }));
}

/// Sets an environment variable, or unsets it when given none, until it goes.
class Environment {
public:
    // Keeps the pointer to the name, not a copy, so the text must outlive this object. The old
    // value is copied, since setenv may invalidate what getenv returned.
    Environment(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name)) before = old;
        value ? setenv(name, value, true) : unsetenv(name);
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;
    // A variable that was set but empty comes back empty, while one that was not set is unset
    // again.
    ~Environment() { before ? setenv(name, before->c_str(), true) : unsetenv(name); }

private:
    const char* name;
    std::optional<std::string> before;
};

TEST_F(SettingsTest, WithoutAHomeTheyGoToTheAccountsOwnOrNowhere) {
    // A relative cache path counts as none, so the cache is expected under the account's own home.
    const Environment noHome("HOME", nullptr), noData("XDG_DATA_HOME", nullptr),
        relativeCache("XDG_CACHE_HOME", "relative");
    const std::optional<Folders> found = Folders::OfUser("calmora");
    const passwd* account = getpwuid(getuid());
    ASSERT_TRUE(found && account);
    EXPECT_EQ(found->user, std::filesystem::path(account->pw_dir) / ".local/share/calmora");
    EXPECT_EQ(found->cache, std::filesystem::path(account->pw_dir) / ".cache/calmora");

    // An account that the system does not know.
    constexpr uid_t stranger = 54321;
    // Taking on an unknown account needs root, and the number must really be unknown here. The
    // child inherits the missing HOME, so neither source gives a folder.
    if (geteuid() == 0 && !getpwuid(stranger)) {
        EXPECT_TRUE(InOwnProcessAs(stranger, [&] {
            EXPECT_FALSE(Folders::OfUser("calmora"));
            EXPECT_EQ(log.Count("There is no home folder"), 1);
        }));
    }
}

TEST_F(SettingsTest, TheDraftsOfKilledWritersAreSweptAndALiveOneIsKept) {
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    // Until it is reaped, an ended child still holds its process number and could pass for a live
    // writer.
    waitpid(gone, nullptr, 0);
    const auto draft = [&](const auto& writer) {
        return options.folders->user / fmt::format(".draft-{}", writer);
    };
    const std::filesystem::path cached = options.folders->cache / fmt::format(".draft-{}", gone);
    for (const auto& name :
         {draft(gone), draft(getpid()), draft(getppid()), draft(1), draft("x"), cached})
        WriteFileAtomically(name, "draft");
    // Process 1 is running, so age alone must condemn its draft. The parent's draft, just as alive
    // but fresh, is kept.
    std::filesystem::last_write_time(
        draft(1), std::filesystem::file_time_type::clock::now() - std::chrono::hours(2));

    const Runtime runtime(options);
    EXPECT_FALSE(std::filesystem::exists(draft(gone)));
    EXPECT_FALSE(std::filesystem::exists(cached));
    EXPECT_FALSE(std::filesystem::exists(draft(getpid()))) << "a number used again";
    EXPECT_FALSE(std::filesystem::exists(draft(1))) << "untouched for long";
    EXPECT_TRUE(std::filesystem::exists(draft(getppid()))) << "being written";
    EXPECT_TRUE(std::filesystem::exists(draft("x"))) << "not a draft";
}

TEST(DriverCacheTest, ANewFolderStartsWithTheSeedAndOneInUseIsKept) {
    // The value is copied before KeepIn replaces the variable, and restored at the end for the
    // tests that follow.
    const char* before = std::getenv("MESA_SHADER_CACHE_DIR");
    const std::optional<std::string> chosen =
        before ? std::optional<std::string>(before) : std::nullopt;
    const TemporaryFolder work;
    const std::filesystem::path seed = work.Path() / "seed", used = work.Path() / "used";
    WriteFileAtomically(seed / "cache/ab/program", "seeded");
    WriteFileAtomically(used / "cache/cd/program", "compiled here");

    // A new folder with a seed, a folder already in use, no seed at all, and a seed that does not
    // exist.
    for (const auto& [folder, from, program, held] :
         {std::tuple{work.Path() / "new", std::optional(seed), "cache/ab/program", "seeded"},
          {used, std::optional(seed), "cache/cd/program", "compiled here"},
          {work.Path() / "unseeded", std::optional<std::filesystem::path>(), "", ""},
          {work.Path() / "no seed", std::optional(work.Path() / "missing"), "", ""}}) {
        DriverCache::KeepIn(folder, from);
        EXPECT_STREQ(std::getenv("MESA_SHADER_CACHE_DIR"), folder.c_str());
        EXPECT_EQ(ReadFile(folder / program).value_or(""), held) << folder;
        EXPECT_FALSE(std::filesystem::exists(folder.string() + ".new"));
        EXPECT_TRUE(std::filesystem::is_directory(folder)) << "the driver makes none";
    }
    EXPECT_FALSE(std::filesystem::exists(used / "cache/ab")) << "the seed mixed into a used cache";
    EXPECT_TRUE(std::filesystem::is_empty(work.Path() / "unseeded")) << "made for the driver";
    chosen ? setenv("MESA_SHADER_CACHE_DIR", chosen->c_str(), 1)
           : unsetenv("MESA_SHADER_CACHE_DIR");
}

TEST_F(SettingsTest, AKilledWriterLeavesTheOldValueOrTheNew) {
    // The lengths differ as well as the letters, so a value cut short or mixed matches neither.
    const std::string values[] = {std::string(200'000, 'a'), std::string(300'000, 'b')};
    Settings::Open(file);
    Settings::SetString("text", values[0]);
    for (int round = 0; round < 30; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // The child never leaves this loop and alternates between the two values, while in the
        // parent the condition is false at once.
        for (int i = 0; writer == 0; i = 1 - i) Settings::SetString("text", values[i]);
        // The wait grows from 2,000 to 12,730 microseconds over the rounds, so the kill lands at
        // different moments of a write.
        usleep(2000 + round * 370);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        // The parent's memory does not see the child's changes, so the file has to be opened again
        // to read what it left.
        Settings::Open(file);
        const std::string found = Settings::GetString("text");
        ASSERT_TRUE(found == values[0] || found == values[1]) << "round " << round;
    }
}

class WebTest : public EngineTest {
protected:
    // A request that does not end in time is recorded as a failure but still returned, so the
    // caller's checks run too.
    Web::Request Finish(Web::Request request) {
        EXPECT_TRUE(StepUntil([&] { return request.IsDone(); }));
        return request;
    }

    HttpServer server;
};

TEST_F(WebTest, FollowsRedirectsAndEncodesForms) {
    server.Serve("/new", {"ciao"});
    const std::string old = server.Serve("/old", {.status = 302, .headers = "Location: /new\r\n"});
    EXPECT_EQ(Finish(Web::Get(old)).Body(), "ciao");

    EXPECT_TRUE(Finish(Web::Post(server.Url("/new"), {{"a b", "x&y=è"}, {"c", ""}})).Succeeded());
    EXPECT_EQ(server.Requests().back().method, "POST");
    // A space becomes %20 and not a plus, è becomes its two UTF-8 bytes C3 and A8, and an empty
    // value keeps its equals sign.
    EXPECT_EQ(server.Requests().back().body, "a%20b=x%26y%3D%C3%A8&c=");
}

TEST_F(WebTest, EveryKindOfFailureGivesAnError) {
    const std::string secret = Folders::Current().user / "secret";
    WriteFileAtomically(secret, "secret");
    const std::string toFile = "Location: file://" + secret + "\r\n";
    // A missing page, a refused connection, a reply that outlasts the 0.3 seconds, a file address,
    // and a redirect to one. The file exists, so its text in the body would show that it was read.
    for (const std::string& url : {server.Url("/missing"), HttpServer::RefusingUrl(),
                                   server.Serve("/slow", {.stalls = true}), "file://" + secret,
                                   server.Serve("/trap", {.status = 302, .headers = toFile})}) {
        const Web::Request request = Finish(Web::Get(url, 0.3f));
        EXPECT_FALSE(request.Succeeded()) << url;
        EXPECT_NE(request.Error(), "") << url;
        EXPECT_EQ(request.Body(), "") << url;
    }
}

TEST(LinuxDeviceTest, OpensOnlyAddressesAndTellsChineseScriptsApart) {
    const LogRecorder log;
    // An option, a path, nothing, and a colon with no scheme before it: each must be refused with
    // a message.
    for (const char* text : {"--help", "/bin/sh", "", ":x"}) {
        EXPECT_FALSE(LinuxDevice().OpenUrl(text));
    }
    EXPECT_EQ(log.Count("is not an address"), 4);
    // For Chinese the region picks the script, while for Italian a Swiss region changes nothing.
    EXPECT_EQ(LinuxDevice::LanguageOf("zh", "TW"), Language::ChineseTraditional);
    EXPECT_EQ(LinuxDevice::LanguageOf("zh", "CN"), Language::ChineseSimplified);
    EXPECT_EQ(LinuxDevice::LanguageOf("it", "CH"), Language::Italian);
}

}  // namespace
}  // namespace Testing
