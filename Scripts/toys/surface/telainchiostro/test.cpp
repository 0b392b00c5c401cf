/*
 * Plays the ink canvas with simulated fingers and checks brush, drops and ink through the
 * `ControllerTela` found in the opened scene. The fixture waits for `IsPronto`, then a test
 * presses, drags or tilts and compares the live drop count with the ink read back from the mask.
 * The coordinates rely on a canvas 5 by 6.6 world units, centred on the origin.
 */
#include "Scripts/toys/surface/telainchiostro/ControllerTela.h"
#include "tests/support/ToyTest.h"

namespace Toys::TelaInchiostro {
namespace {

struct TelaInchiostroTest : Testing::ToyTest {
    Handle<ControllerTela> gioco;

    void SetUp() override {
        Open("TelaInchiostro");
        gioco = Find<ControllerTela>();
        ASSERT_TRUE(WaitUntil([&] { return gioco->IsPronto(); }, 3));
    }
    static Vec3 SullaTela(float x, float y) { return {x, y, 0}; }
    /// How much ink covers a world point, from the mask's 32 by 32 copy.
    int Inchiostro(Vec3 punto) const {
        // World x from -2.5 to 2.5 and y from -3.3 to 3.3 map to 0..32, cut to whole pixels: (0,
        // 2) reads column 16, row 25. Keep points inside those edges, as x = 2.5 gives column 32,
        // one past the last.
        const Image& maschera = gioco->scriptDisegno->CopiaRenderTextureInTextureControllo();
        return maschera
            .At(static_cast<int>((punto.x / 5 + 0.5f) * 32),
                static_cast<int>((punto.y / 6.6f + 0.5f) * 32))
            .a;
    }
};

TEST_F(TelaInchiostroTest, DropsRunWithTheTiltLeaveTheirTrailsAndDieWithinFourSeconds) {
    Tilt({0, -1, 0});
    Drag(SullaTela(-2, 2), SullaTela(2, 2), 1);
    EXPECT_GT(gioco->GocceAttive(), 10);
    Wait(4.5);
    EXPECT_EQ(gioco->GocceAttive(), 0);
    // Below the stroke, where the drops ran.
    EXPECT_GT(Inchiostro(SullaTela(0, 2)), 100);
    EXPECT_GT(Inchiostro(SullaTela(0, 1.6f)) + Inchiostro(SullaTela(1, 1.6f)), 20);
    // Above the stroke: with the tilt pointing down, no ink may climb here.
    EXPECT_EQ(Inchiostro(SullaTela(0, 2.6f)), 0);
    EXPECT_GT(Sounds(), 0);
}

TEST_F(TelaInchiostroTest, ALongStrokeNeverRunsOutOfDrops) {
    Down(SullaTela(-2, -2));
    for (int i = 0; i < 4; ++i) {
        Move(SullaTela(2, -2 + i), 0.4);
        Move(SullaTela(-2, -1.5f + i), 0.4);
    }
    // Taken after 3.2 seconds of unbroken drawing; if the supply had run dry, the next move could
    // not raise the count.
    const int ultime = gioco->GocceAttive();
    Move(SullaTela(2, 2.5f), 0.3);
    EXPECT_GT(gioco->GocceAttive(), ultime);
    Up();
}

TEST_F(TelaInchiostroTest, AFingerThatDidNotPressTheCanvasMovesNothing) {
    Down(SullaTela(1.5f, 2.5f));
    Wait(0.3);
    const Vec3 pennello = gioco->pennello->Position();
    // Below the canvas, on the wall.
    Down(Vec3(0, -3.5f, 0), 1);
    Move(Vec3(1, -3.5f, 0), 0.3, 1);
    // Finger 2 does land on the canvas, but finger 0 is already holding it.
    Down(SullaTela(-1.5f, -2), 2);
    Move(SullaTela(-1, -1), 0.4, 2);
    Wait(0.3);
    EXPECT_LT(glm::distance(gioco->pennello->Position(), pennello), 0.01f);
    EXPECT_EQ(Inchiostro(SullaTela(0, 0)), 0);
    EXPECT_EQ(Inchiostro(SullaTela(-1, -1)), 0);
    Up(2);
    Up(1);
    Up(0);
}

TEST_F(TelaInchiostroTest, AColourStopsTheDropsAndANewCanvasIsClean) {
    Drag(SullaTela(-1, 0), SullaTela(1, 0));
    ASSERT_GT(gioco->GocceAttive(), 0);
    Tap(*Find("drop"));
    EXPECT_EQ(gioco->ColoreAttuale(), 1);
    EXPECT_EQ(gioco->GocceAttive(), 0);
    Wait(0.2);
    EXPECT_GT(Inchiostro(SullaTela(0, 0)), 100);

    // The pots of pure ink take their colour without stepping the list.
    for (const auto& [pot, pure] : {std::pair{"Blu", Colors::blue}, std::pair{"Rosso", Colors::red},
                                    std::pair{"Verde", Colors::green}}) {
        Tap(*Find(pot));
        EXPECT_EQ(gioco->Colore(), pure) << pot;
        EXPECT_EQ(gioco->ColoreAttuale(), 1);
    }

    Tap(*Find("reset"));
    EXPECT_TRUE(gioco->IsChangingTela());
    ASSERT_TRUE(WaitUntil([&] { return gioco->IsPronto(); }, 2));
    EXPECT_EQ(Inchiostro(SullaTela(0, 0)), 0);
    // `Inchiostro` takes the canvas centre as the origin, so the new canvas has to come to rest
    // there.
    EXPECT_LT(glm::distance(gioco->tela->Position(), Vec3(0)), 0.01f);
}

}  // namespace
}  // namespace Toys::TelaInchiostro
