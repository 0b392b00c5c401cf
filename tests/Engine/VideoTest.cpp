/*
 * Plays a short film from disk and over HTTP through one VideoPlayer and judges its progress by
 * pixels. The fixture binds onEnd and onError to counters before a test names a source. The tests
 * then step the engine until a counter, a pixel or the player's state changes, so they depend on
 * no exact frame count.
 */
#include "Engine/render/VideoPlayer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HttpServer.h"

namespace Testing {
namespace {

class VideoTest : public EngineTest {
protected:
    VideoTest() {
        player.onEnd.Bind([this] { ++ends; });
        player.onError.Bind([this] { ++errors; });
    }
    Color Shown(int y) const { return player.Picture()->Pixels().At(16, y).ToColor(); }

    /// Half a second of red under white, then half a second of blue.
    const Asset film{"/tests/support/red-then-blue.mp4"};
    VideoPlayer& player = Object::Create("Screen").Add<VideoPlayer>();
    int ends = 0;
    int errors = 0;
};

TEST_F(VideoTest, AClipWaitsPlaysUprightPausesAndEnds) {
    player.clip = film.Path();
    player.Prepare();
    ASSERT_TRUE(StepUntil([&] { return player.IsPrepared(); }));
    // The film is prepared but not started, so a second later its first half must still show. Row
    // 4 is red and row 28 white, which an upside-down picture would get wrong.
    Play(1);
    EXPECT_GT(Shown(4).r - Shown(4).g, 0.9f);
    EXPECT_GT(Shown(28).g, 0.9f);

    player.Play();
    Play(0.3);
    EXPECT_LT(Shown(4).b, 0.1f);
    ASSERT_TRUE(StepUntil([&] { return Shown(4).b > 0.9f; }));
    player.Pause();
    // Two seconds outlast the whole one-second film, so a pause that did not hold would have
    // raised onEnd.
    Play(2);
    EXPECT_EQ(ends, 0);
    player.Play();
    EXPECT_TRUE(StepUntil([&] { return ends == 1; }));
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(VideoTest, AStreamLoopsAndAStalledOneCanBeLeft) {
    HttpServer server;
    player.url = server.Serve("/film.mp4", {film.Read()});
    player.loops = true;
    player.Play();
    EXPECT_TRUE(StepUntil([&] { return ends == 2; }));

    player.Stop();
    player.url = server.Serve("/stalls.mp4", {.stalls = true});
    player.Play();
    // Stop is timed only once the server has the request, so that there is a stalled transfer to
    // abandon.
    ASSERT_TRUE(StepUntil([&] { return server.Requests().back().path == "/stalls.mp4"; }));
    const auto start = std::chrono::steady_clock::now();
    player.Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
}

TEST_F(VideoTest, BrokenFilmsAndOtherProtocolsAreErrors) {
    HttpServer server;
    const std::string local = "file:" + film.Path().string();
    // In order: a film cut to 300 bytes, a missing page, a redirect to a local file, that file's
    // own address and its bare path.
    for (const std::string& url :
         {server.Serve("/broken.mp4", {film.Read().substr(0, 300)}), server.Url("/missing.mp4"),
          server.Serve("/away.mp4", {"", 302, "Location: " + local + "\r\n"}), local,
          film.Path().string()}) {
        errors = 0;
        player.url = url;
        player.Play();
        EXPECT_TRUE(StepUntil([&] { return errors == 1; })) << url;
    }
    EXPECT_EQ(ends, 0);
}

}  // namespace
}  // namespace Testing
