/*
 * Taps and shakes the carrot toy and checks slices, view, score and feedback. A slice counts as
 * cut once its body is no longer kinematic, which is how Cut follows progress without reading the
 * toy's own counter.
 */
#include "Engine/physics/Body.h"
#include "Scripts/toys/surface/carota/Carota.h"
#include "tests/support/ToyTest.h"

namespace Toys::Carota {
namespace {

class CarotaTest : public Testing::ToyTest {
protected:
    void SetUp() override {
        Open("Carota");
        toy = Find<Carota>();
        startZ = toy->telecamera->Position().z;
    }

    int Cut() const {
        return std::ranges::count_if(toy->scriptCarota->pezziCarota,
                                     [](const auto& slice) { return !slice->IsKinematic(); });
    }

    /// Taps the board in front of the knife and lets the step of the view finish.
    void Chop() {
        Tap({0.5f, 0.4f});
        // Outlasts the 0.1 s in which taps are refused and the 0.1 s step of the view after it.
        Wait(0.3);
    }

    Handle<Carota> toy;
    float startZ = 0;
};

TEST_F(CarotaTest, EachTapFreesOneSliceAndStepsTheViewOn) {
    const Handle<Body> first = toy->scriptCarota->pezziCarota[0];
    const float y = first->Owner().Position().y;
    Chop();
    EXPECT_EQ(Cut(), 1);
    EXPECT_EQ(Sounds(), 1);
    EXPECT_EQ(Vibrations(), 1);
    EXPECT_NEAR(toy->telecamera->Position().z, startZ + 0.62f, 1e-3f);
    // It tumbles away and comes to rest on the board, not through it.
    Wait(1.5);
    EXPECT_GT(first->Owner().Position().y, y - 0.4f);

    Chop();
    EXPECT_EQ(Cut(), 2);
    EXPECT_NEAR(toy->telecamera->Position().z, startZ + 2 * 0.62f, 1e-3f);
}

TEST_F(CarotaTest, TapsDuringACutAreIgnored) {
    Tap({0.5f, 0.4f});
    // Falls within the first cut's 0.1 s, so it must free, sound and buzz nothing.
    Tap({0.5f, 0.4f});
    Wait(0.5);
    EXPECT_EQ(Cut(), 1);
    EXPECT_EQ(Sounds(), 1);
    EXPECT_EQ(Vibrations(), 1);
}

TEST_F(CarotaTest, TheLastCutScoresAndBringsAFreshCarrot) {
    const Handle<Object> old = toy->carota;
    // The leafy end is not cut, so ten pieces take nine taps.
    const int taps = std::ssize(toy->scriptCarota->pezziCarota) - 1;
    for (int i = 0; i < taps; ++i) Chop();
    EXPECT_EQ(toy->scrittaPunti->text, "1");
    // While the new one comes in, taps do nothing.
    const int sounds = Sounds();
    // The change lasts about 0.9 s and the last Chop waited 0.3 s of it, so this tap lands while
    // the new carrot is still awaited.
    Chop();
    EXPECT_EQ(Sounds(), sounds + 0);
    Wait(1);
    EXPECT_TRUE(toy->canSlice);
    EXPECT_NE(toy->carota, old);
    // The fresh carrot's slices are all still fixed.
    EXPECT_EQ(Cut(), 0);
    EXPECT_NEAR(toy->telecamera->Position().z, startZ, 1e-3f);
    EXPECT_NEAR(Distance(toy->carota->Position(), toy->posizioneCarotaSeduta->Position()), 0,
                1e-3f);

    // The score counts carrots, not slices.
    for (int i = 0; i < taps; ++i) Chop();
    Wait(1);
    EXPECT_EQ(toy->scrittaPunti->text, "2");
    EXPECT_EQ(toy->punti, 2);
}

TEST_F(CarotaTest, AShakeThrowsTheCutSlicesAbout) {
    Chop();
    // Lets the slice settle, so that the distance measured below comes from the shake.
    Wait(1.5);
    const Handle<Body> loose = toy->scriptCarota->pezziCarota[0];
    const Vec3 before = loose->Owner().Position();
    Shake(0.5);
    EXPECT_GT(Distance(loose->Owner().Position(), before), 0.3f);
    // The next slice, not yet cut, must stay fixed.
    EXPECT_TRUE(toy->scriptCarota->pezziCarota[1]->IsKinematic());
}

}  // namespace
}  // namespace Toys::Carota
