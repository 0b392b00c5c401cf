#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Engine/platform/LinuxDevice.h"
#include "Engine/platform/Settings.h"
#include "Engine/platform/Web.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HttpServer.h"

namespace Testing {
namespace {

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
        Settings::SetFloat("level", 2);
        Settings::SetString("name", "è \"quoted\"");
        Settings::SetInt("gone", 1);
        Settings::Remove("gone");
    }
    const Runtime second(options);
    EXPECT_EQ(Settings::GetInt("count"), 7);
    EXPECT_EQ(Settings::GetFloat("level"), 2);
    EXPECT_EQ(Settings::GetString("name"), "è \"quoted\"");
    EXPECT_EQ(Settings::GetInt("name", -1), -1);
    EXPECT_FALSE(Settings::Has("gone"));
}

TEST_F(SettingsTest, ADamagedFileIsSetAside) {
    for (const char* damage : {"{\"count\": 7", "[1]", ""}) {
        WriteFileAtomically(file, damage);
        const Runtime runtime(options);
        EXPECT_FALSE(Settings::Has("count"));
        EXPECT_EQ(ReadFile(file.string() + ".damaged"), damage);
    }
    EXPECT_EQ(log.Count("damaged"), 3);
}

TEST_F(SettingsTest, AnUnwritableFolderOnlyWarns) {
    WriteFileAtomically(options.folders->user, "a file where the folder should be");
    const Runtime runtime(options);
    Settings::SetInt("count", 7);
    EXPECT_EQ(Settings::GetInt("count"), 7);
    EXPECT_EQ(log.Count("Cannot write"), 1);
}

TEST_F(SettingsTest, AKilledWriterLeavesTheOldValueOrTheNew) {
    const std::string values[] = {std::string(200'000, 'a'), std::string(300'000, 'b')};
    Settings::Open(file);
    Settings::SetString("text", values[0]);
    for (int round = 0; round < 30; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        for (int i = 0; writer == 0; i = 1 - i) Settings::SetString("text", values[i]);
        usleep(2000 + round * 370);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        Settings::Open(file);
        const std::string found = Settings::GetString("text");
        ASSERT_TRUE(found == values[0] || found == values[1]) << "round " << round;
    }
}

class WebTest : public EngineTest {
protected:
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
    EXPECT_EQ(server.Requests().back().body, "a%20b=x%26y%3D%C3%A8&c=");
}

TEST_F(WebTest, EveryKindOfFailureGivesAnError) {
    const std::string secret = Folders::Current().user / "secret";
    WriteFileAtomically(secret, "secret");
    const std::string toFile = "Location: file://" + secret + "\r\n";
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
    for (const char* text : {"--help", "/bin/sh", "", ":x"}) {
        EXPECT_FALSE(LinuxDevice().OpenUrl(text));
    }
    EXPECT_EQ(log.Count("is not an address"), 4);
    EXPECT_EQ(LinuxDevice::LanguageOf("zh", "TW"), Language::ChineseTraditional);
    EXPECT_EQ(LinuxDevice::LanguageOf("zh", "CN"), Language::ChineseSimplified);
    EXPECT_EQ(LinuxDevice::LanguageOf("it", "CH"), Language::Italian);
}

}  // namespace
}  // namespace Testing
