#include "Scripts/toys/surface/idropulitrice/PressureWashing.h"
#include "tests/support/ToyTest.h"

namespace Toys::Idropulitrice {
namespace {

struct IdropulitriceTest : Testing::ToyTest {
    Handle<PressureWashing> gioco;

    void SetUp() override {
        Open("Idropulitrice");
        gioco = Find<PressureWashing>();
        Wait(0.2);
    }
    /// On the paving, in the middle row's space.
    static Vec3 Sulla(float x, float z) { return {x, 0.08f, z}; }
    float Rosso() const { return gioco->scriptCameraDraw->PercentualeCanaleRGBA().r; }
    bool Avanti() const { return gioco->bottoneAvanti->Owner().IsActiveSelf(); }
};

TEST_F(IdropulitriceTest, SprayingTheMiddleRowCleanOffersTheButtonWhichBringsTheDirtyRowAlong) {
    // A half-hearted pass is not enough, and the button waits for the release.
    Drag(Sulla(-3, 0), Sulla(3, 0), 1);
    EXPECT_FALSE(Avanti());
    EXPECT_LT(Rosso(), 0.7f);
    EXPECT_GT(Rosso(), 0.05f);

    // To and fro across the row, a little past its edges, as a person sweeps it.
    Down(Sulla(-3.6f, 1.9f));
    for (float z = 1.9f; z >= -2.0f; z -= 0.5f) {
        for (const float x : {3.6f, -3.6f}) Move(Sulla(x, z), 0.5);
    }
    EXPECT_GT(gioco->Volume(), 0.4f);
    EXPECT_FALSE(Avanti());
    Up();
    EXPECT_GT(Rosso(), 0.7f);
    ASSERT_TRUE(Avanti());
    Wait(0.5);
    EXPECT_LT(gioco->Volume(), 0.05f);

    const Vec3 inAlto = gioco->tileInAlto->Owner().Position();
    const Handle<TilePathway> sporca = gioco->tileInAlto;
    Tap(gioco->bottoneAvanti);
    EXPECT_TRUE(gioco->isSwapping);
    ASSERT_TRUE(WaitUntil([&] { return !gioco->isSwapping; }, 4));
    EXPECT_EQ(gioco->tileInMezzo, sporca);
    EXPECT_NEAR(glm::distance(sporca->Owner().Position(), inAlto - Vec3(0, 0, 3.4f)), 0, 0.01f);
    EXPECT_NEAR(glm::distance(gioco->tileInAlto->Owner().Position(), inAlto), 0, 0.01f);
    EXPECT_LT(Rosso(), 0.01f);
    EXPECT_FALSE(Avanti());
    EXPECT_EQ(gioco->righePulite, 1);
    EXPECT_GT(Sounds(), 3);
    EXPECT_GT(Vibrations(), 0);

    // The next row cleans in its turn.
    Drag(Sulla(-3, 0.5f), Sulla(3, 0.5f), 1);
    EXPECT_GT(Rosso(), 0.05f);
}

TEST_F(IdropulitriceTest, OnlyTheFingerThatPressedThePathMovesTheLance) {
    Down(Sulla(-2, 1));
    Wait(1);
    const Vec3 posto = gioco->pernoAsta->Position();
    EXPECT_NEAR(posto.x, -2, 0.05f);

    // One finger lands on the grass beside the path, another on the path itself.
    Down(Testing::Spot(0.5f, 0.02f), 1);
    Move(Testing::Spot(0.6f, 0.04f), 0.3, 1);
    Down(Sulla(2, -1), 2);
    Move(Sulla(1, -1.5f), 0.5, 2);
    EXPECT_LT(glm::distance(gioco->pernoAsta->Position(), posto), 0.05f);
    Up(2);
    Up(1);
    EXPECT_TRUE(gioco->isPremuto);

    // Far off the path, the lance stays over it.
    Move(Sulla(9, 9), 1);
    EXPECT_LE(gioco->pernoAsta->Position().x, 3.2f + 0.26f);
    EXPECT_LE(gioco->pernoAsta->Position().z, 1.7f + 0.26f);

    // A touch that the system takes away stops the spray too.
    Cancel();
    EXPECT_FALSE(gioco->isPremuto);
}

}  // namespace
}  // namespace Toys::Idropulitrice
