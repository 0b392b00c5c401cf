#include "Engine/input/InputFeed.h"
#include "MirvoFramework/tween/MirvoTween.h"
#include "Scripts/toys/music/acquario/Acquario.h"
#include "tests/support/ToyTest.h"

namespace Toys::Acquario {
namespace {

struct AcquarioTest : Testing::ToyTest {
    Handle<Acquario> acquario;

    void SetUp() override {
        Open("QAcquario");
        acquario = Find<Acquario>();
    }

    Object& Pesce(int i) const { return *acquario->pesci[i]; }
    float X(int i) const { return Pesce(i).Position().x; }
    /// A point of the glass beside a fish.
    Vec3 Accanto(int i, float dx) const {
        const Vec3 posto = Pesce(i).Position();
        return {posto.x + dx, posto.y, 0};
    }
    bool Fermo(int i) {
        const float prima = X(i);
        Step(3);
        return std::abs(X(i) - prima) < 1e-4f;
    }
};

TEST_F(AcquarioTest, TheFishCrossAndTurnAtTheWalls) {
    const float parete = acquario->limiteDx->Position().x;
    EXPECT_FLOAT_EQ(acquario->limiteSx->Position().x, -parete);
    const float direzione = Pesce(0).LocalScale().x < 0 ? 1 : -1;
    // Drawn facing left, so flipped to swim right; it turns at the wall.
    const bool aDestra = direzione > 0;
    ASSERT_TRUE(WaitUntil([&] { return (Pesce(0).LocalScale().x < 0) != aDestra; }, 15));
    EXPECT_NEAR(X(0), parete * direzione, 0.01f);
    Wait(2);
    EXPECT_LT(X(0) * direzione, parete - 0.3f);
    EXPECT_NE(acquario->pesciSkin[0]->BlendWeight(0), acquario->pesciSkin[1]->BlendWeight(0));
}

TEST_F(AcquarioTest, AKnockSendsTheNearFishToTheirWallThenTheySwimOn) {
    Wait(0.5);
    const Vec3 colpo = Accanto(0, -0.5f);
    Tap(colpo);
    EXPECT_EQ(Vibrations(), 1);
    EXPECT_EQ(Sounds(), 1);
    for (int i = 0; i < std::ssize(acquario->pesci); ++i) {
        const Vec3 posto = Pesce(i).Position();
        EXPECT_EQ(acquario->isFleeing[i], Distance(posto, Vec3(Vec2(colpo), posto.z)) < 3) << i;
    }
    ASSERT_TRUE(acquario->isFleeing[0]);
    EXPECT_LT(Pesce(0).LocalScale().x, 0);
    // A fish in flight ignores a second knock.
    Tap(Accanto(0, 0.5f));
    Wait(Acquario::fugaMassima);
    EXPECT_NEAR(X(0), acquario->limiteDx->Position().x, 0.01f);
    EXPECT_FALSE(acquario->isFleeing[0]);
    // At the wall already, a second knock sends it off in a short dart, not a frozen one.
    Tap(Accanto(0, -0.5f));
    EXPECT_TRUE(acquario->isFleeing[0]);
    Wait(Acquario::fugaMassima + 0.1);
    EXPECT_FALSE(acquario->isFleeing[0]);
    // It first swims to the wall it is at, for a whole crossing, then turns back.
    Wait(acquario->velocitaPesci[0] - 0.2);
    EXPECT_NEAR(X(0), acquario->limiteDx->Position().x, 0.01f);
    Wait(1.5);
    EXPECT_LT(X(0), acquario->limiteDx->Position().x - 0.5f);
}

TEST_F(AcquarioTest, ASecondFingerDoesNotRepeatTheKnock) {
    Wait(0.3);
    Down(Vec3(0, 0, 0), 0);
    Down(Vec3(1, -1, 0), 1);
    Wait(0.5);
    EXPECT_EQ(Vibrations(), 1);
    Up(1);
    Up(0);
    Wait(0.3);
    EXPECT_EQ(Vibrations(), 1);
}

TEST_F(AcquarioTest, HoldingTheBoxPoursFoodThatHoldsTheFishNearIt) {
    Wait(0.3);
    const Vec3 scatola = acquario->ciboScatola->Position();
    Down(scatola);
    EXPECT_TRUE(acquario->isFeeding);
    EXPECT_TRUE(acquario->ciboParticle->IsPlaying());
    const int pesce = 2;
    const float x = X(pesce);
    Move(Vec3(x, scatola.y, 0), 0.3);
    Wait(0.5);
    EXPECT_NEAR(acquario->ciboTrans->Position().x, x, 0.2f);
    EXPECT_TRUE(Fermo(pesce));
    EXPECT_GT(Sounds(), 0);
    // A second finger lands and both lift together: the feed ends, and the fish swims on.
    Down(Vec3(-2, 0, 0), 1);
    InputFeed::FingerUp(0);
    InputFeed::FingerUp(1);
    Step();
    EXPECT_FALSE(acquario->isFeeding);
    EXPECT_FALSE(acquario->ciboParticle->IsPlaying());
    EXPECT_FALSE(Fermo(pesce));
}

TEST_F(AcquarioTest, AHeldFishTurnsAtTheEndOfItsCrossingAndWaitsAgain) {
    Wait(0.3);
    const int pesce = 0;
    Down(acquario->ciboScatola->Position());
    Move(Vec3(X(pesce), acquario->ciboScatola->Position().y, 0), 0.2);
    Wait(0.3);
    EXPECT_TRUE(Fermo(pesce));
    Wait(acquario->velocitaPesci[pesce]);
    EXPECT_TRUE(Fermo(pesce));
    Up();
    EXPECT_FALSE(Fermo(pesce));
}

}  // namespace
}  // namespace Toys::Acquario
