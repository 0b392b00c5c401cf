/*
 * Plays the sequin cloth through simulated strokes, tilts and taps, and reads the results from the
 * Sequin component and its list of sequins. SetUp opens the toy and finds the component before the
 * test body runs. Colonna picks the sequins near an upright line, and Girati counts the flipped
 * ones among them, so a stroke can be checked on its own column or on the whole cloth.
 */
#include "Scripts/toys/surface/paillettesreversibili/Sequin.h"
#include "tests/support/ToyTest.h"

namespace Toys::PailletteReversibili {
namespace {

struct PailletteReversibiliTest : Testing::ToyTest {
    Handle<Sequin> tela;

    void SetUp() override {
        Open("PailletteReversibili");
        tela = Find<Sequin>();
        Wait(0.3);
    }

    /// The sequins within a finger's breadth of the upright line at `x`, from `da` to `a`.
    std::vector<Handle<Object>> Colonna(float x, float da, float a) const {
        std::vector<Handle<Object>> trovati;
        for (const Handle<Object>& sequin : tela->listaSequin) {
            const Vec3 p = sequin->Position();
            if (std::abs(p.x - x) < 0.8f && p.y > da && p.y < a) trovati.push_back(sequin);
        }
        return trovati;
    }
    // IsGirato's true and false add up as 1 and 0.
    static int Girati(const std::vector<Handle<Object>>& sequins) {
        int quanti = 0;
        for (const Handle<Object>& sequin : sequins) quanti += Sequin::IsGirato(*sequin);
        return quanti;
    }
    int TuttiGirati() const { return Girati(tela->listaSequin); }
};

TEST_F(PailletteReversibiliTest, AQuickStrokeUpFlipsTheSequinsUnderItAndAQuickStrokeDownTurnsThemBack) {
    // Each column of sequins, under a quick stroke, from well inside its ends.
    for (const float x : {-4.0f, 5.0f}) {
        // 24 units in 0.2 seconds is 120 units a second, well above the 30 or so that a flip
        // needs.
        Drag(Vec3(x, -12, 0), Vec3(x, 12, 0), 0.2);
        // The turn takes 0.1 seconds and the move in depth 0.15, so both have ended before angles
        // and depths are read.
        Wait(0.5);
        const std::vector<Handle<Object>> colonna = Colonna(x, -8, 8);
        // An empty column would pass the next checks without testing anything.
        ASSERT_GT(colonna.size(), 10u);
        EXPECT_EQ(Girati(colonna), int(colonna.size())) << x;
        for (const Handle<Object>& sequin : colonna)
            EXPECT_NEAR(sequin->Position().z, tela->CoordinataZ(*sequin, true), 1e-3f);
    }
    EXPECT_GT(Vibrations(), 0);
    // Counted over the whole cloth, so that a flip anywhere, not just in the two columns, shows up
    // after the strokes that should do nothing.
    const int flippati = TuttiGirati();

    // Slowly, or sideways, nothing turns and nothing buzzes.
    const int buzz = Vibrations();
    // 24 units in 3 seconds is 8 units a second, too slow to flip. The sideways stroke is fast
    // enough, at 90, but has no vertical part.
    Drag(Vec3(0, -12, 0), Vec3(0, 12, 0), 3);
    Drag(Vec3(-9, 0, 0), Vec3(9, 0, 0), 0.2);
    Wait(0.5);
    EXPECT_EQ(TuttiGirati(), flippati);
    EXPECT_EQ(Vibrations(), buzz);

    // Quickly down, over the first column only.
    Drag(Vec3(-4, 12, 0), Vec3(-4, -12, 0), 0.2);
    Wait(0.5);
    EXPECT_EQ(Girati(Colonna(-4, -8, 8)), 0);
    // The column at 5 must stay flipped, which shows that the stroke down reached no further than
    // its own sequins.
    EXPECT_EQ(Girati(Colonna(5, -8, 8)), int(Colonna(5, -8, 8).size()));
    for (const Handle<Object>& sequin : Colonna(-4, -8, 8))
        EXPECT_NEAR(sequin->Position().z, tela->CoordinataZ(*sequin, false), 1e-3f);
    EXPECT_GT(Vibrations(), buzz);
}

TEST_F(PailletteReversibiliTest, AQuickStrokeDownOverUnflippedSequinsDoesNothing) {
    Drag(Vec3(2, 12, 0), Vec3(2, -12, 0), 0.2);
    Wait(0.6);
    // Unflipped sequins already show the side that a stroke down asks for, so OrientaSequin
    // returns before it buzzes or starts a tween.
    EXPECT_EQ(TuttiGirati(), 0);
    EXPECT_EQ(Vibrations(), 0);
}

TEST_F(PailletteReversibiliTest, TheSheenFollowsTheTilt) {
    Tilt({0, 0, -1});
    // The smoothing closes the gap at a rate of about 3 a second, so after 3 seconds next to
    // nothing of it is left.
    Wait(3);
    EXPECT_NEAR(tela->altezzaRiflesso, 0, 0.05f);
    EXPECT_NEAR(tela->riflessoSprite->color.a, 0.1f, 1e-3f);
    Tilt({0.5f, 0.6f, -0.6f});
    Wait(3);
    EXPECT_NEAR(tela->altezzaRiflesso, 6, 0.1f);
    EXPECT_NEAR(tela->riflesso->Position().y, 6, 0.1f);
    EXPECT_NEAR(tela->riflessoSprite->color.a, 0.05f, 1e-3f);
}

TEST_F(PailletteReversibiliTest, ANewClothIsUnflippedAndTheNextStrokeFindsOnlyItsSequins) {
    Drag(Vec3(0, -12, 0), Vec3(0, 12, 0), 0.2);
    // The finger is held down so that the list of touched sequins has something in it for the new
    // cloth to clear.
    Down(Vec3(0, 0, 0));
    Wait(0.2);
    ASSERT_FALSE(tela->listaSequinToccati.empty());
    Up();
    ASSERT_GT(TuttiGirati(), 0);
    Tap(Vec2(0.5f, 0.06f));
    EXPECT_TRUE(tela->listaSequinToccati.empty());
    EXPECT_EQ(TuttiGirati(), 0);
    // Equal counts mean that the old cloth's sequins have left the container and do not lie under
    // the new ones.
    EXPECT_EQ(int(tela->containerSequin->Children().size()), tela->numeroSequin);
    Drag(Vec3(3, -12, 0), Vec3(3, 12, 0), 0.2);
    Wait(0.5);
    EXPECT_GT(Girati(Colonna(3, -8, 8)), 10);
}

}  // namespace
}  // namespace Toys::PailletteReversibili
