/*
 * Plays the pool table through simulated touches and checks the shot count, aim, camera, pockets
 * and rack. The fixture opens the scene and waits until the table reports itself at rest before a
 * test begins. Tests either shoot by dragging from the cue ball or place and launch balls
 * directly, which skips the shot count. Simulated time then passes through Wait or WaitUntil
 * before the table's public fields are read. The pauses and limits are therefore part of what is
 * checked.
 */
#include "MirvoFramework/core/Vettori.h"
#include "Scripts/toys/physics/pool/Modelli.h"
#include "Scripts/toys/physics/pool/PoolTable.h"
#include "tests/support/ToyTest.h"

namespace Toys::Pool {
namespace {

using Modelli::buche;
using Modelli::raggioPalla;

struct PoolTest : Testing::ToyTest {
    Handle<PoolTable> gioco;
    Vec3 partenza;

    // The starting spot is read before the wait, so later comparisons are with where the scene put
    // the cue ball.
    void SetUp() override {
        Open("Pool");
        gioco = Find<PoolTable>();
        partenza = Bianca();
        ASSERT_TRUE(WaitUntil([&] { return gioco->azioneFerma; }, 1));
    }

    Vec3 Bianca() const { return gioco->pallaBianca->Owner().Position(); }
    // Touches are given on the plane y = 0, while a ball's centre lies above it.
    static Vec3 SulPanno(Vec3 punto) { return {punto.x, 0, punto.z}; }

    /// Draws back from the cue ball by `tirata`, away from `verso`, and lets go.
    void Tira(Vec3 verso, float tirata) {
        // Read once, so that the press and the end of the drag are measured from the same point.
        // With `verso` {0, 0, -1} and `tirata` 0.5 the finger ends 0.5 further along +z, and the
        // ball leaves along -z.
        const Vec3 palla = SulPanno(Bianca());
        Down(palla);
        Move(palla - Normalized(verso) * tirata, 0.3);
        Wait(0.1);
        Up();
    }
    // True once everything is still, false if `secondi` run out first.
    bool AttendiQuiete(double secondi = 20) {
        return WaitUntil(
            [&] {
                return std::ranges::all_of(gioco->listaPalle,
                                           [](const auto& palla) {
                                               // A potted ball is kinematic and counts as still.
                                               // The cue ball has no such exception: while it is
                                               // kinematic after a pot, the wait goes on until it
                                               // is back and asleep.
                                               return palla->IsKinematic() || palla->IsAsleep();
                                           }) &&
                       gioco->pallaBianca->IsAsleep();
            },
            secondi);
    }
    /// Sets an object ball rolling at `velocita` from just before a pocket's mouth, into it.
    void RotolaVersoBuca(Body& palla, const Modelli::Buca& buca, float velocita) {
        // A pocket's centre is a 2D point whose y is the world z.
        const Vec3 bocca(buca.centro.x, raggioPalla, buca.centro.y);
        // Along the pocket's own line: straight in at the sides, at 45 degrees in the corners.
        const Vec3 verso = Normalized(Vec3(Sign(bocca.x), 0, bocca.z == 0 ? 0 : Sign(bocca.z)));
        // In a corner the direction is about 0.71 along both x and z, so the 1.2 units back are
        // about 0.85 on each axis.
        palla.Owner().SetPosition(bocca - verso * 1.2f);
        palla.Wake();
        palla.SetVelocity(verso * velocita);
    }
};

TEST_F(PoolTest, TheBreakCountsAShotScattersTheRackAndTheTableComesToRest) {
    // Kept in the order of `listaPalle`, so that each ball is later compared with its own place.
    std::vector<Vec3> rack;
    for (const auto& palla : gioco->listaPalle) rack.push_back(palla->Owner().Position());
    Down(SulPanno(Bianca()));
    Move(SulPanno(Bianca()) + Vec3(0, 0, -4), 0.4);
    EXPECT_TRUE(gioco->cursore->IsActiveSelf());
    EXPECT_TRUE(gioco->traiettoria->IsActiveSelf());
    EXPECT_NEAR(gioco->traiettoria->Forward().z, 1, 1e-3f);
    // The circle may still be active while it shrinks; only an active one above half size fails.
    EXPECT_FALSE(gioco->cerchioFeedback->IsActive() &&
                 gioco->cerchioFeedback->LocalScale().x > 0.5f);
    Up();
    Wait(0.05);
    EXPECT_EQ(gioco->tiri, 1);
    EXPECT_EQ(gioco->scrittaTiri->text, "1");
    EXPECT_FALSE(gioco->cursore->IsActiveSelf());
    EXPECT_FALSE(gioco->triggerPallaBianca->IsActive());
    Wait(1.5);
    EXPECT_GT(Sounds(), 5);
    // The sum over the whole rack, so a few balls may hardly move as long as the others make up
    // for it.
    float sparse = 0;
    for (size_t i = 0; i < rack.size(); ++i)
        sparse += Length(gioco->listaPalle[i]->Owner().Position() - rack[i]);
    EXPECT_GT(sparse, 10);

    ASSERT_TRUE(AttendiQuiete());
    EXPECT_TRUE(gioco->azioneFerma);
    EXPECT_TRUE(gioco->triggerPallaBianca->IsActive());
    // Gives the circle time to grow back to full size around the cue ball's new place.
    Wait(0.6);
    EXPECT_NEAR(gioco->cerchioFeedback->LocalScale().x, 1, 1e-3f);
    EXPECT_NEAR(gioco->cerchioFeedback->Position().x, Bianca().x, 1e-3f);
}

TEST_F(PoolTest, APressWithoutADragShootsNothing) {
    Tap(SulPanno(Bianca()));
    Wait(0.5);
    EXPECT_EQ(gioco->tiri, 0);
    EXPECT_EQ(Bianca(), partenza);
}

TEST_F(PoolTest, APullBeyondTheMostShootsAsHardAsTheMost) {
    // Both pulls exceed the limit of 6.5, and the speed expected is three times that, 19.5. The
    // second pull starts from wherever the first shot left the ball, hence the wait for rest at
    // the end of each pass.
    for (const float tirata : {7.0f, 9.0f}) {
        Down(SulPanno(Bianca()));
        // Ahead of the ball, where a long pull stays on the screen; the shot goes back.
        Move(SulPanno(Bianca()) + Vec3(0, 0, tirata), 0.3);
        Wait(0.1);
        EXPECT_FLOAT_EQ(gioco->potenza, 6.5f);
        Up();
        EXPECT_NEAR(gioco->pallaBianca->Speed(), 19.5f, 0.6f);
        EXPECT_LT(gioco->pallaBianca->Velocity().z, -19);
        ASSERT_TRUE(WaitUntil([&] { return gioco->azioneFerma; }, 10));
    }
}

TEST_F(PoolTest, ThePullWidensTheViewOnlyAwayFromTheStartAndTheViewComesBack) {
    const Handle<Camera> camera = gioco->telecamera;
    Down(SulPanno(Bianca()));
    Move(SulPanno(Bianca()) + Vec3(0, 0, -3), 0.5);
    EXPECT_NEAR(camera->fieldOfView, 60, 0.01f);
    Up();
    // Lifting the finger has just shot the ball. Stopping and moving it gives the second pull a
    // start away from the opening spot, where the view does widen.
    gioco->pallaBianca->Stop();
    gioco->pallaBianca->Owner().SetPosition({2.5f, raggioPalla, -1});
    ASSERT_TRUE(WaitUntil([&] { return gioco->azioneFerma; }, 1));

    Down(SulPanno(Bianca()));
    Move(SulPanno(Bianca()) + Vec3(-1, 0, -6), 1.5);
    EXPECT_GT(camera->fieldOfView, 80);
    EXPECT_LE(camera->fieldOfView, 95);
    Up();
    Wait(0.6);
    EXPECT_NEAR(camera->fieldOfView, 60, 0.01f);
}

TEST_F(PoolTest, APottedCueBallCostsAShotAndReturnsToWhereItWasShotFrom) {
    // A short way back first, where the view hardly widens as the finger pulls.
    Tira({0, 0, -1}, 0.5f);
    ASSERT_TRUE(WaitUntil([&] { return gioco->azioneFerma; }, 4));
    const Vec3 lancio = Bianca();
    const Vec3 buca(buche[0].centro.x, raggioPalla, buche[0].centro.y);
    // The pull grows with the distance: for a pocket 5 units away it is 1.5.
    Tira(buca - lancio, 0.3f * Length(buca - lancio));
    // Two shots were played, and the potted cue ball adds the third.
    ASSERT_TRUE(WaitUntil([&] { return gioco->tiri == 3; }, 4));
    EXPECT_EQ(gioco->scrittaTiri->text, "3");
    EXPECT_TRUE(gioco->pallaBianca->IsKinematic());
    ASSERT_TRUE(WaitUntil([&] { return !gioco->pallaBianca->IsKinematic(); }, 1));
    EXPECT_LT(Length(Bianca() - lancio), 0.01f);
    // Shows that the check above means something: had the ball returned to the opening spot
    // instead, it would be over 0.3 units off.
    EXPECT_GT(Length(lancio - partenza), 0.3f);
    EXPECT_TRUE(WaitUntil([&] { return gioco->azioneFerma; }, 2));
}

TEST_F(PoolTest, OnlySlowBallsDropAndOnlyIntoPockets) {
    Body& lenta = *gioco->listaPalle[0];
    Body& veloce = *gioco->listaPalle[1];
    RotolaVersoBuca(lenta, buche[4], 2);
    // Sent in along +x at 9, it must be moving along -x again after half a second, while the ball
    // sent at 2 is taken.
    RotolaVersoBuca(veloce, buche[5], 9);
    // The fast one comes back out of the pocket's mouth, still in play.
    Wait(0.5);
    EXPECT_FALSE(veloce.IsKinematic());
    EXPECT_LT(veloce.Owner().Position().x, buche[5].centro.x - 1);
    EXPECT_LT(veloce.Velocity().x, -3);
    EXPECT_EQ(gioco->palleInBuca, 1);
    EXPECT_TRUE(lenta.IsKinematic());
    Wait(0.5);
    EXPECT_LT(lenta.Owner().Position().y, -1.5f);
    EXPECT_EQ(gioco->tiri, 0);

    // A trigger that is no pocket takes nothing.
    Object& trappola = Toy()->AddChild("Trappola", {0, raggioPalla, 0});
    trappola.Add<SphereCollider>(0.5f).SetTrigger();
    Body& terza = *gioco->listaPalle[2];
    terza.Owner().SetPosition({0, raggioPalla, -1.5f});
    terza.Wake();
    // From z = -1.5 the ball meets the trigger's near side, at -0.5, after about a unit of travel,
    // well within the wait.
    terza.SetVelocity({0, 0, 1.5f});
    Wait(1.5);
    EXPECT_FALSE(terza.IsKinematic());
}

TEST_F(PoolTest, AnObjectBallKnockedOffTheTableGoesBackToItsSpot) {
    Body& palla = *gioco->listaPalle[4];
    const Vec3 posto = palla.Owner().Position();
    // Beyond the table and still moving outwards, so it cannot roll back by itself.
    palla.Owner().SetPosition({9, 1, 0});
    palla.Wake();
    palla.SetVelocity({6, 0, 0});
    Wait(0.3);
    EXPECT_LT(Length(palla.Owner().Position() - posto), 0.05f);
    EXPECT_FALSE(palla.IsKinematic());
}

TEST_F(PoolTest, FifteenPottedBringAFanfareAndANewRackWithTheCountAtZero) {
    // One shot first, so that the count has something to lose when the new rack comes.
    Tira({0, 0, 1}, 1);
    ASSERT_EQ(gioco->tiri, 1);
    for (size_t i = 0; i < gioco->listaPalle.size(); ++i) {
        // The balls go round the six pockets in turn, so the same pocket is used again only after
        // six pauses, 1.5 seconds.
        RotolaVersoBuca(*gioco->listaPalle[i], buche[i % 6], 2.2f);
        Wait(0.25);
    }
    ASSERT_TRUE(WaitUntil([&] { return gioco->vinto; }, 3));
    EXPECT_EQ(gioco->palleInBuca, 15);
    // Taken after the win is reported, so that only later sounds can satisfy the check below.
    const int suoni = Sounds();
    Wait(1.3);
    // The old count stays up while the win lasts and is cleared with the new rack.
    EXPECT_EQ(gioco->tiri, 1);
    ASSERT_TRUE(WaitUntil([&] { return !gioco->vinto; }, 1));
    EXPECT_GT(Sounds(), suoni);
    EXPECT_EQ(gioco->tiri, 0);
    EXPECT_EQ(gioco->scrittaTiri->text, "0");
    EXPECT_EQ(gioco->palleInBuca, 0);
    EXPECT_LT(Length(Bianca() - partenza), 0.01f);
    for (const auto& palla : gioco->listaPalle) {
        EXPECT_FALSE(palla->IsKinematic());
        EXPECT_GT(palla->Owner().Position().z, 3);
    }
    EXPECT_TRUE(WaitUntil([&] { return gioco->azioneFerma; }, 1));
}

}  // namespace
}  // namespace Toys::Pool
