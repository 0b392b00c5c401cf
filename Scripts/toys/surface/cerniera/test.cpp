/*
 * Plays the finished toy through simulated touches and checks what a player would notice: the
 * slider's height, the opening, the ticks, the counter and the layout. The fixture opens the toy
 * anew and pulls the tab by its real end, so the tests go through the same touch handlers as a
 * finger.
 */
#include "Scripts/toys/surface/cerniera/Zipper.h"
#include "tests/support/ToyTest.h"

namespace Toys::Cerniera {
namespace {

struct CernieraTest : Testing::ToyTest {
    Handle<Zipper> zip;

    void SetUp() override {
        Open("Cerniera");
        zip = Find<Zipper>();
        // Outlasts the 0.8 s drop, so that heights are read from a zipper at rest.
        Wait(1);
    }

    Vec3 Linguetta() const { return zip->fineCatena->Position(); }
    float Cursore() const { return zip->pirulino->Position().y; }
    /// Takes the tab by its end and pulls it by `di`, in world units, over `secondi`.
    void Tira(Vec3 di, double secondi = 0.6, bool lascia = true) {
        // Read afresh for each pull, since the end moves with the slider and swings about it.
        const Vec3 da = Linguetta();
        Down(da);
        Move(da + di, secondi);
        if (lascia) Up();
    }
};

TEST_F(CernieraTest, PullingTheTabDownOpensTheTeethTickingHigherAndAtTheBottomANewZipperComes) {
    const float chiuso = Cursore();
    const Color colore = zip->materiale->GetColor();
    EXPECT_EQ(zip->scrittaPunti->text, "1");
    EXPECT_FLOAT_EQ(zip->range, 0.1f);

    Tira({0, -1.5f, 0}, 0.8, false);
    // The tab first swings taut, then the slider follows the finger.
    EXPECT_LT(Cursore(), chiuso - 1);
    // One unit of the slider's 4.4 already gives 0.1 + 0.49 / 4.4, about 0.21.
    EXPECT_GT(zip->range, 0.2f);
    EXPECT_GT(Sounds(), 5);
    // Takes at least five ticks in one direction: the fourth gives 1.28, the fifth 1.35.
    EXPECT_GT(zip->altoparlante->pitch, 1.3f);
    EXPECT_LE(zip->altoparlante->pitch, 1.9f);
    const float meta = Cursore();
    // Part of this way only swings the tab over, until its end is above catenaSu and can push the
    // slider up.
    Move(Linguetta() + Vec3(0, 2.2f, 0), 0.5);
    EXPECT_GT(Cursore(), meta) << "it closes again";
    Up();

    // Longer than the slider's whole travel of 4.4, so it passes the limit from any height.
    Tira({0, -5, 0}, 0.8);
    ASSERT_TRUE(WaitUntil([&] { return zip->scrittaPunti->text == "2"; }, 2));
    Wait(1);
    EXPECT_FLOAT_EQ(Cursore(), chiuso);
    EXPECT_FLOAT_EQ(zip->range, 0.1f);
    EXPECT_NE(zip->materiale->GetColor(), colore);
    EXPECT_TRUE(zip->canInput);
}

TEST_F(CernieraTest, TheCounterKeepsItsNumberInItsPillWhileTheOpenZipperGoes) {
    Tira({0, -5, 0}, 0.8);
    float minima = 1;
    ASSERT_TRUE(WaitUntil(
        [&] {
            // Sampled at every poll, so a brief shrinking during the ending is caught as well.
            minima = std::min(minima, zip->scrittaPunti->Owner().LocalScale().x);
            return zip->scrittaPunti->text == "2";
        },
        2));
    EXPECT_GT(minima, 0.9f);
}

TEST_F(CernieraTest, SidewaysTheTabTurnsAloneAndAboveTheTopTheSliderStays) {
    const float chiuso = Cursore();
    const Quat appeso = zip->catena->Rotation();
    // The finger ends 0.6 to the side and 0.16 below the pivot. That turns the tab by some 75
    // degrees and leaves its end between the two marks, where it pulls nothing.
    Tira({0.6f, 0.5f, 0}, 0.4, false);
    EXPECT_FLOAT_EQ(Cursore(), chiuso);
    EXPECT_GT(Angle(zip->catena->Rotation(), appeso), 30);
    // Pulled upwards, the slider is already as high as it goes.
    Move(Linguetta() + Vec3(-0.6f, 1.5f, 0), 0.4);
    EXPECT_FLOAT_EQ(Cursore(), chiuso);
    EXPECT_FLOAT_EQ(zip->range, 0.1f);
    Up();
    // Let go, the tab swings back to hanging, and rests.
    Wait(3);
    // At a rate of 3, three seconds leave about 0.02 of even 180 degrees, near enough for the tab
    // to snap to rest.
    EXPECT_LT(Angle(zip->catena->Rotation(), appeso), 0.1f);
    // Only the clink of the tab taken up: no tooth ticked.
    EXPECT_EQ(Sounds(), 1);
}

TEST_F(CernieraTest, AFlickCoastsOnAndASlowReleaseStopsAtOnce) {
    // At sixty frames a second this moves about 0.02 a frame, under the 0.1 that coasting needs.
    Tira({0, -0.9f, 0}, 0.8);
    const float lento = Cursore();
    Wait(0.5);
    EXPECT_NEAR(Cursore(), lento, 0.02f);

    const Vec3 da = Linguetta();
    Down(da);
    Move(da - Vec3(0, 0.2f, 0), 0.2);
    // Some 0.2 a frame at the same rate, enough to coast for about a tenth of a second.
    Flick(Linguetta(), Linguetta() - Vec3(0, 0.6f, 0), 0.05);
    const float lasciato = Cursore();
    Wait(0.5);
    EXPECT_LT(Cursore(), lasciato - 0.1f) << "the slider coasts on down";
    const float fermo = Cursore();
    Wait(0.5);
    EXPECT_FLOAT_EQ(Cursore(), fermo);
}

TEST_F(CernieraTest, TheSliderAndItsTabStayInViewAndClearOfTheControlsAtEveryShape) {
    for (const Int2& forma : Shapes()) {
        Resize(forma);
        Step(2);
        // The two ends of the slider's way, lowest and highest.
        for (const float altezza : {0.0f, 1.0f}) {
            const Vec3 posto =
                Mix(zip->pirulinoAperto->Position(), zip->pirulinoChiuso->Position(), altezza);
            zip->pirulino->SetPosition(posto);
            Step();
            const Rect dove = OnScreen(*zip->pirulino);
            EXPECT_TRUE(Within(dove, Whole())) << forma.x << " x " << forma.y;
            for (const Handle<Object>& controllo : ShownControls())
                EXPECT_FALSE(Overlap(dove, OnScreen(*controllo))) << forma.x << " x " << forma.y;
        }
    }
}

}  // namespace
}  // namespace Toys::Cerniera
