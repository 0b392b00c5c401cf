/*
 * Plays the toy with simulated fingers and checks its trails, bursts, sounds and vibrations. Every
 * test starts from a freshly opened scene whose touch area is already active. It then presses,
 * moves and lifts, and lets a little time pass before it looks, since a trail obeys its command
 * only at the next `UpdateLoop`.
 */
#include "Scripts/toys/music/fuochi/ControllerFireworks.h"
#include "Scripts/toys/music/fuochi/FuocoArtificiale.h"
#include "tests/support/ToyTest.h"

namespace Toys::Fuochi {
namespace {

struct FuochiTest : Testing::ToyTest {
    Handle<ControllerFireworks> fuochi;

    void SetUp() override {
        Open("QFuochi");
        fuochi = Find<ControllerFireworks>();
        ASSERT_TRUE(WaitUntil([&] { return fuochi->touchable->IsActive(); }));
    }

    std::vector<Handle<FuocoArtificiale>> Scoppi() const { return FindAll<FuocoArtificiale>(); }
    // Counts by the sparks, because a pooled trail is never switched off and its object would tell
    // nothing.
    int Accese() const {
        return static_cast<int>(std::ranges::count_if(
            fuochi->scie, [](const auto& scia) { return scia->particella->emitting; }));
    }
};

TEST_F(FuochiTest, ADragLeadsASparklingTrailAndBurstsWhereTheFingerLifts) {
    Down({0.3f, 0.3f});
    Move({0.5f, 0.7f}, 0.4);
    EXPECT_EQ(Accese(), 1);
    // Taken while the finger is down: the list is empty after the lift, and the trail is still
    // needed for the checks below.
    const auto scia = fuochi->listaAssociazioni.front().scia;
    EXPECT_GT(scia->particella->Count(), 5);
    // At 8 per second the default volume of 0.5 is reached in 0.0625 s, well within the drag.
    EXPECT_NEAR(scia->fruscio->volume, scia->volumeFruscio, 0.01f);
    const Vec3 testa = scia->Owner().Position();
    Up();
    Step(2);
    EXPECT_EQ(Accese(), 0);
    EXPECT_TRUE(fuochi->listaAssociazioni.empty());
    Wait(0.2);
    EXPECT_FLOAT_EQ(scia->fruscio->volume, 0);
    ASSERT_EQ(Scoppi().size(), 1u);
    const auto scoppio = Scoppi().front();
    EXPECT_NEAR(Distance(scoppio->Owner().Position(), testa), 0, 0.3f);
    EXPECT_TRUE(scoppio->suono->IsPlaying());
    EXPECT_NEAR(scoppio->suono->pitch, 1, 0.1f);
    EXPECT_EQ(Vibrations(), 1);
    // The burst goes back to its pool once its stars have gone.
    EXPECT_TRUE(WaitUntil([&] { return Scoppi().empty(); }, 4));
}

TEST_F(FuochiTest, ATapBurstsInAPairOfColours) {
    Tap({0.5f, 0.6f});
    Step();
    ASSERT_EQ(Scoppi().size(), 1u);
    const auto& stelle = *Scoppi().front()->particella;
    EXPECT_GT(stelle.Count(), 50);
    const auto& coppie = Scoppi().front()->colori;
    // Both colours must come from the same pair; one from each of two pairs would fail.
    EXPECT_TRUE(std::ranges::any_of(coppie, [&](const auto& coppia) {
        return stelle.startColor == coppia.coloreA && stelle.otherStartColor == coppia.coloreB;
    }));
    EXPECT_EQ(Accese(), 0);
}

TEST_F(FuochiTest, EachFingerLeadsATrailWhileTheyLastAndEveryOneBursts) {
    // Fewer trails than fingers: the last fingers draw none, but still burst.
    fuochi->scie.resize(3);
    const int scie = 3, dita = 5;
    for (int dito = 0; dito < dita; ++dito) Down({0.15f + 0.17f * dito, 0.3f}, dito);
    for (int dito = 0; dito < dita; ++dito) Move({0.15f + 0.17f * dito, 0.6f}, 0.1, dito);
    EXPECT_EQ(Accese(), scie);
    // Two lift together; the others keep their trails.
    Up(0);
    Up(1);
    Step(2);
    // Finger 2 alone still leads a trail: fingers 3 and 4, already down, do not take over the two
    // that were freed.
    EXPECT_EQ(Accese(), scie - 2);
    for (int dito : {2, 3, 4}) Up(dito);
    Step(2);
    EXPECT_EQ(Accese(), 0);
    EXPECT_EQ(Scoppi().size(), static_cast<size_t>(dita));
    // A heavy buzz waits for the last one to end, so bursts close together share it.
    EXPECT_GT(Vibrations(), 0);
}

}  // namespace
}  // namespace Toys::Fuochi
