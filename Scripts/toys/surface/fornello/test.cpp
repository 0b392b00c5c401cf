#include "Scripts/toys/surface/fornello/ControllerGas.h"
#include "Scripts/toys/surface/fornello/Modelli.h"
#include "tests/support/ToyTest.h"

namespace Toys::Fornello {
namespace {

struct FornelloTest : Testing::ToyTest {
    Handle<ControllerGas> gioco;

    void SetUp() override {
        Open("Fornello");
        gioco = Find<ControllerGas>();
        Wait(0.2);
    }
    static Vec3 SulPiano(float x, float z) { return {x, altezzaGriglie, z}; }
    int Mostrato() const { return std::stoi(gioco->scrittaPercentuale->text); }
    float Pulito() const { return gioco->scriptCheDisegna->PercentualeNero(); }
};

TEST_F(FornelloTest, ScrubbingRowByRowCleansTheWholeStoveAndADirtyOneSlidesInReadingZero) {
    std::vector<int> letti;
    // As a person scrubs: to and fro along each row and a little past the edges, down the stove.
    const Vec2 meta = dimensioniPiano / 2.0f + 0.4f;
    Down(SulPiano(-meta.x, meta.y));
    for (int giro = 0; giro < 3 && !gioco->isResettando; ++giro) {
        for (float z = meta.y; z >= -meta.y && !gioco->isResettando; z -= 0.78f) {
            for (const float x : {meta.x, -meta.x}) {
                Move(SulPiano(x, z), 0.9);
                letti.push_back(Mostrato());
                if (gioco->isResettando) break;
            }
        }
    }
    if (!gioco->isResettando) {
        const Image& m = gioco->scriptCheDisegna->CopiaRenderTextureInTextureControllo();
        std::string righe;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) righe += " .:-=+*#%@"[m.At(x, y).r * 9 / 255];
            righe += "\n";
        }
        std::cout << righe;
    }
    ASSERT_TRUE(gioco->isResettando) << "stuck at " << Mostrato();
    EXPECT_EQ(letti.back(), 100);
    EXPECT_TRUE(std::ranges::is_sorted(letti));
    EXPECT_GT(std::ranges::count_if(letti, [](int p) { return p > 2 && p < 100; }), 4);
    EXPECT_FALSE(gioco->trigger->IsActive());

    // The finger is still down through the change, and cleans nothing of the new stove.
    ASSERT_TRUE(WaitUntil([&] { return !gioco->isResettando; }, 3));
    EXPECT_EQ(gioco->scrittaPercentuale->text, "0");
    EXPECT_EQ(gioco->containerSfondo->Position().x, 0);
    // What the burners and knobs hide counts as clean, and nothing else is.
    const float nascosto = Pulito();
    EXPECT_LT(nascosto, 0.2f);
    Move(SulPiano(0, 0), 0.5);
    Up();
    EXPECT_NEAR(Pulito(), nascosto, 0.002f);
    EXPECT_GT(Sounds(), 3);
    EXPECT_GT(Vibrations(), 0);

    Drag(SulPiano(-2, 0), SulPiano(2, 0), 1.5);
    EXPECT_GT(Pulito(), nascosto + 0.05f);
    EXPECT_GT(Mostrato(), 2);
}

TEST_F(FornelloTest, OnlyTheFingerThatPressedTheStoveMovesTheSponge) {
    Down(SulPiano(-2, 1));
    Wait(1.5);
    const Vec3 posto = gioco->spugna->Position();
    EXPECT_NEAR(posto.x, -2, 0.05f);

    // One finger lands on the worktop beside the stove, another on the stove itself.
    Down(Testing::Spot(0.5f, 0.03f), 1);
    Move(Testing::Spot(0.6f, 0.05f), 0.3, 1);
    Down(SulPiano(2, -2), 2);
    Move(SulPiano(1, -1), 0.5, 2);
    EXPECT_LT(glm::distance(gioco->spugna->Position(), posto), 0.05f);
    Up(2);
    Up(1);

    Move(SulPiano(-1, 2), 1.5);
    Wait(0.5);
    EXPECT_NEAR(gioco->spugna->Position().x, -1, 0.05f);

    // A touch that the system takes away lets go of the sponge too.
    Cancel();
    Down(SulPiano(1, 2));
    Wait(1.5);
    EXPECT_NEAR(gioco->spugna->Position().x, 1, 0.05f);
    Up();
}

TEST_F(FornelloTest, DabsShorterThanASecondNeverLookAtTheMask) {
    for (const float x : {-2, -1, 0, 1, 2}) {
        Down(SulPiano(x, 0));
        Wait(0.7);
        Up();
    }
    EXPECT_EQ(gioco->scrittaPercentuale->text, "0");
    EXPECT_GT(Pulito(), 0.02f);
    // An untouched stove reads the two points thrown in.
    Down(SulPiano(0, 2.5f));
    Wait(1.1);
    EXPECT_GE(Mostrato(), 2);
    Up();
}

}  // namespace
}  // namespace Toys::Fornello
