/*
 * Drives the toy with a simulated finger and judges it by the ball's state, the score, the sounds
 * and the layout. The fixture opens the scene and puts the finger down behind the ball; Serve and
 * Defend then move it to strike. Some tests write the score or a paddle's position directly, to
 * reach states that play alone would reach slowly or not at all.
 */
#include "Engine/render/Camera.h"
#include "Engine/render/MeshRenderer.h"
#include "Engine/ui/TextRenderer.h"
#include "Scripts/toys/physics/pingpong/PallinaPingPong.h"
#include "tests/support/ToyTest.h"

namespace Toys::PingPong {
namespace {

using enum TipoCollisore;

class PingPongTest : public Testing::ToyTest {
protected:
    void SetUp() override {
        Open("PingPong");
        ball = Find<PallinaPingPong>();
        // Noted before the finger lands, while the ball still rests at its serve. The finger then
        // waits at z -12, well behind the ball at -7.5.
        serve = Ball();
        Down(Vec3(0, 0, -12));
        Wait(0.2);
    }

    Vec3 Ball() const { return ball->Owner().Position(); }
    int Points() const { return ball->puntiSud + ball->puntiNord; }

    // Sweeps the finger forward through the ball and returns once the player's paddle is recorded
    // as the striker.
    void Serve() {
        Move(Vec3(0, 0, serve.z), 0.3);
        ASSERT_TRUE(
            WaitUntil([&] { return ball->racchettaCheHaColpito == ball->racchettaSud; }, 1));
    }

    /// Keeps the finger behind the ball, as far as the screen allows. Returns the strokes made.
    int Defend(double seconds) {
        int strokes = 0;
        for (double time = 0; time < seconds; time += frameSeconds) {
            // No striker is recorded after a reset, so the finger goes to the serve itself; during
            // a rally it holds back at z -8.5 and follows the ball's x.
            const bool waiting = !ball->racchettaCheHaColpito;
            const TipoCollisore before = ball->ultimoCollisoreCheHaColpito;
            const Vec2 spot = Testing::Spot(Ball().x, 0, waiting ? serve.z : -8.5f).position;
            Move(Vec2(Clamp(spot.x, 0.02f, 0.98f), spot.y), frameSeconds);
            // A stroke shows as a change of the last type to the south paddle. The same paddle
            // cannot strike twice running, so comparing before and after the move is enough.
            strokes += before != RacchettaSud && ball->ultimoCollisoreCheHaColpito == RacchettaSud;
        }
        return strokes;
    }

    Handle<PallinaPingPong> ball;
    Vec3 serve;
};

TEST_F(PingPongTest, APlayerWhoFollowsTheBallKeepsUpRalliesAndWins) {
    const int strokes = Defend(120);
    EXPECT_GT(strokes, 3 * Points());
    EXPECT_GT(ball->puntiSud, ball->puntiNord);
    EXPECT_EQ(ball->scrittaPunti->text, fmt::format("{} - {}", ball->puntiSud, ball->puntiNord));
    // A full exchange makes four sounds: the player's stroke, a bounce, the computer's stroke and
    // another bounce. Asking for more than three leaves room for rallies that are cut short.
    EXPECT_GT(Sounds(), 3 * strokes);
    EXPECT_GE(Vibrations(), strokes);
}

TEST_F(PingPongTest, AnUnansweredReturnScoresOnceAndTheBallWaitsToBeServed) {
    Serve();
    // The finger retreats out of reach, so the computer's return bounces and then ends its flight:
    // north struck last and takes the point.
    Move(Vec3(0, 0, -14));
    ASSERT_TRUE(WaitUntil([&] { return Points() > 0; }));
    EXPECT_EQ(ball->scrittaPunti->text, "0 - 1");

    // Even a paddle that could reach the dead ball must not strike it.
    const int sounds = Sounds();
    // The finger is lifted first, or it would draw the paddle away from the ball again.
    Up();
    ball->racchettaSud->Owner().SetPosition(Ball());
    Wait(3);
    EXPECT_EQ(Sounds(), sounds);
    EXPECT_EQ(Points(), 1);
    // Three seconds outlast the half-second pause, and the ball then rests exactly on the serve
    // because no flight starts without a contact.
    EXPECT_EQ(Ball(), serve);
}

TEST_F(PingPongTest, AWildFlickSidewaysMissesTheTable) {
    // The finger goes round the ball on the left and then sweeps across it, so the stroke has much
    // direction and little power.
    Move(Vec3(-5, 0, -12));
    Move(Vec3(-5, 0, serve.z));
    Move(Vec3(5, 0, serve.z), 0.1);
    ASSERT_TRUE(WaitUntil([&] { return Points() > 0; }));
    // The last type is still the paddle, which shows that the ball never met the table; that is
    // why the point goes north.
    EXPECT_EQ(ball->ultimoCollisoreCheHaColpito, RacchettaSud);
    EXPECT_GT(Ball().x, 5);
    EXPECT_EQ(ball->scrittaPunti->text, "0 - 1");
}

// However long the match, each number stands within its card.
TEST_F(PingPongTest, TheCardsHoldTheScoreAtAnySize) {
    const auto cards = Find("Quadro")->GetAllInChildren<MeshRenderer>();
    // Finds the card on one side by the sign of its centre's x: -1 for the player's and 1 for the
    // computer's.
    const auto card = [&](float side) {
        for (const Handle<MeshRenderer>& renderer : cards) {
            const Bounds bounds = renderer->WorldBounds();
            if (renderer->Owner().name == "Carta" && Sign(bounds.Centre().x) == side) return bounds;
        }
        return Bounds{};
    };
    // The number must fit the card across its whole width, while in height its centre alone has to
    // lie on the card.
    const auto within = [](const Bounds& inner, const Bounds& outer) {
        return inner.min.x > outer.min.x && inner.max.x < outer.max.x &&
               inner.Centre().y > outer.min.y && inner.Centre().y < outer.max.y;
    };
    // Each start is one short of a new digit, so north's point takes it from 9 to 10, or from 9999
    // to 10000, while south keeps the shorter number.
    for (const int points : {9, 99, 999, 9999}) {
        SCOPED_TRACE(points);
        ball->puntiSud = ball->puntiNord = points;
        // A flick that sends the ball wide of the table.
        Move(Vec3(-5, 0, -12));
        Move(Vec3(-5, 0, serve.z));
        Move(Vec3(5, 0, serve.z), 0.1);
        ASSERT_TRUE(WaitUntil([&] { return ball->puntiNord > points; }));
        Wait(0.6);
        Shot(std::to_string(points + 1));
        const Handle<TextRenderer> south = Find("Sud")->Get<TextRenderer>();
        const Handle<TextRenderer> north = Find("Nord")->Get<TextRenderer>();
        EXPECT_EQ(south->text, std::to_string(points));
        EXPECT_EQ(north->text, std::to_string(points + 1));
        EXPECT_TRUE(within(south->WorldBounds(), card(-1)));
        EXPECT_TRUE(within(north->WorldBounds(), card(1)));
        // The finger returns behind the serve and the ball must be back there before the next
        // round can flick it.
        Move(Vec3(0, 0, -12));
        ASSERT_TRUE(WaitUntil([&] { return Ball() == serve; }));
    }
    Up();
    // On every screen shape the stand must be wholly in view and clear of the options button.
    for (const Int2& shape : Shapes()) {
        Resize(shape);
        Step(2);
        const Rect stand = OnScreen(*Find("Quadro"));
        EXPECT_TRUE(Within(stand, Whole())) << shape.x << " x " << shape.y;
        EXPECT_FALSE(Overlap(stand, OnScreen(*OptionsButton()))) << shape.x << " x " << shape.y;
    }
}

TEST_F(PingPongTest, FlightsStillTakeTimeLateInALongMatch) {
    // Far beyond the 20 and 30 points over which the ball's pace and the computer's skill are
    // scaled.
    ball->puntiSud = 200;
    Serve();
    ASSERT_TRUE(WaitUntil([&] { return ball->racchettaCheHaColpito == ball->racchettaNord; }));
    Step(3);
    // Shortly after the computer's stroke the ball must still be over the far half, so its flight
    // has not been finished at once.
    EXPECT_GT(Ball().z, 0);
    EXPECT_EQ(Points(), 200);
}

}  // namespace
}  // namespace Toys::PingPong
