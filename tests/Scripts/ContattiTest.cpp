/*
 * Boots the shell against a local HTTP server and goes through the two ways of making contact: a
 * suggestion form that is posted, and a button that opens a mail link. Replies are switched on in
 * mid-test, so one send can fail and its retry succeed. The simulated device records the opened
 * links and can refuse them.
 */
#include "Engine/input/InputFeed.h"
#include "Scripts/shell/contatti/Assistenza.h"
#include "Scripts/shell/contatti/Suggestion.h"
#include "tests/Scripts/ShellFixture.h"
#include "tests/support/HttpServer.h"

namespace Testing {
namespace {

using namespace Shell;

class ContattiTest : public ShellFixture {
protected:
    void SetUp() override {
        // The support address contains characters with a meaning in links, so a missing escape
        // shows up in the mail test.
        Boot({.host = server.Url(), .emailSupporto = "tom&jerry?cc=all@calmora.example"});
    }
    // The frame after typing lets the field take in the text before it is read or sent.
    void Write(const std::string& text) {
        InputFeed::Type(text);
        Step();
    }
    const std::string& Text() const { return Find<TextField>()->Text(); }
    /// Transfers take time by the wall clock, so this allows them a great many frames.
    bool Eventually(const std::function<bool()>& condition) { return WaitUntil(condition, 3000); }

    HttpServer server;
    const std::string form = "/Games/Calmora/SuggerimentiCalmora.php";
};

TEST_F(ContattiTest, ASuggestionIsKeptUntilTheServerHasTakenIt) {
    TapOn("idea");
    Write("è");
    TapOn("Invia");
    // A single letter is not sent. The server's final count of two requests covers just the failed
    // send and its retry.
    EXPECT_FALSE(IsShown("NonInviato"));

    Tap(Find("Campo"));
    Write("&=");
    TapOn("Invia");
    // The form isn't served yet, so the post fails; the text must survive for another try.
    ASSERT_TRUE(Eventually([&] { return IsShown("NonInviato"); }));
    EXPECT_EQ(Text(), "è&=");
    Wait(0.5);
    Shot("not-sent");

    server.Serve(form, {});
    Tap(Find("Invia"));
    ASSERT_TRUE(Eventually([&] { return Text() == "THANK YOU!"; }));
    // Sending again while the thanks are shown must not post a third request with the thanks as
    // its text.
    Find<Suggestion>()->SendCoroutine();
    Wait(1.1);
    EXPECT_FALSE(IsShown("Suggerimento"));
    ASSERT_EQ(server.Requests().size(), 2u);
    // The è becomes its two UTF-8 bytes. A raw & or = would be read as the start of another form
    // field.
    EXPECT_EQ(server.Requests()[1].body, "Suggestion=%C3%A8%26%3D");
}

TEST_F(ContattiTest, BackAbandonsASendAndThePanelOpensAfresh) {
    // The reply stalls, so the send is still under way when Back is pressed.
    server.Serve(form, {.stalls = true});
    TapOn("idea");
    Write("more bells");
    TapOn("Invia");
    Press(Key::Back);
    EXPECT_FALSE(IsShown("Suggerimento"));

    TapOn("idea");
    EXPECT_EQ(Text(), "");
    // The button was left in the middle of a send, so reopening has to reset its scale as well as
    // the text.
    EXPECT_EQ(Find("PulsanteInvia")->LocalScale(), Vec3(1));
    Press(Key::Back);
}

TEST_F(ContattiTest, TheSupportButtonOpensAnEncodedMailLink) {
    Shot("hub");
    TapOn("mail");
    EXPECT_EQ(
        device.openedUrls,
        std::vector<std::string>{
            "mailto:tom%26jerry%3Fcc%3Dall@calmora.example?subject=Calmora%20-%20Help&body="});
}

TEST_F(ContattiTest, TheSupportButtonSaysSoWhenNoMailCanBeWritten) {
    const Handle<Shell::Assistenza> assistenza = Find<Shell::Assistenza>(Search::All);
    const struct {
        const char* why;
        std::string address;
        bool refused;
        const char* says;
    } cases[] = {{"no address", "", false, "no support address"},
                 {"no mail app", "help@calmora.example", true, "Write to help@calmora.example"}};
    // The first case fails for want of an address though the device would accept a link; in the
    // second the address is fine and the device refuses.
    for (const auto& [why, address, refused, says] : cases) {
        SCOPED_TRACE(why);
        assistenza->parametriMail.mail = address;
        device.refusesUrls = refused;
        TapOn("mail");
        EXPECT_TRUE(IsShown("Toast"));
        EXPECT_NE(controller->toast_scritta->text.find(says), std::string::npos);
        EXPECT_TRUE(device.openedUrls.empty());
        Shot(std::string("no-mail-") + (refused ? "app" : "address"));
        // Long enough for the message to vanish, so the next case can't pass on an old one.
        Wait(3);
        EXPECT_FALSE(IsShown("Toast"));
    }
}

}  // namespace
}  // namespace Testing
