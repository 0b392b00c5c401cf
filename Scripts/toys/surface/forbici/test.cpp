#include "Scripts/toys/surface/forbici/ControllerForbici.h"
#include "tests/support/ToyTest.h"

namespace Toys::Forbici {
namespace {

struct ForbiciTest : Testing::ToyTest {
    Handle<ControllerForbici> gioco;

    void SetUp() override {
        Open("Forbici");
        gioco = Find<ControllerForbici>();
    }

    /// A press on the scissors, held long enough for the blades to meet.
    void Taglia() {
        Down(gioco->forbiceSu);
        Wait(0.15);
        Up();
        Wait(0.45);
    }
    int Tagliati() const {
        return static_cast<int>(std::ranges::count_if(
            gioco->capelli, [](const auto& capello) { return capello->tagliato; }));
    }
};

TEST_F(ForbiciTest, TheStrandsStandInARowThatTheOpenBladesClear) {
    ASSERT_EQ(gioco->capelli.front()->Owner().Position().x, 2);
    for (size_t i = 1; i < gioco->capelli.size(); ++i) {
        EXPECT_GT(gioco->capelli[i]->Owner().Position().x,
                  gioco->capelli[i - 1]->Owner().Position().x);
    }
    // Slid open along the whole row, the blades cut nothing.
    Wait(0.6);
    for (const auto& capello : gioco->capelli) {
        const Vec3 prima = gioco->forbici->Position();
        gioco->forbici->SetPosition({capello->Owner().Position().x - 3, prima.y, prima.z});
        Wait(0.1);
    }
    EXPECT_EQ(Tagliati(), 0);
}

TEST_F(ForbiciTest, EachSnipCutsOneStrandAndTheLastBringsTheHairBack) {
    Taglia();  // Within the first half second: nothing.
    EXPECT_EQ(Tagliati(), 0);
    EXPECT_EQ(Sounds(), 0);

    const int quanti = static_cast<int>(gioco->capelli.size());
    for (int i = 0; i < quanti; ++i) {
        const int suoni = Sounds();
        Taglia();
        EXPECT_EQ(Tagliati(), i + 1);
        EXPECT_TRUE(gioco->capelli[i]->tagliato);
        EXPECT_EQ(Sounds(), suoni + 2);
        if (i + 1 < quanti) {
            EXPECT_NEAR(gioco->forbici->Position().x,
                        gioco->capelli[i + 1]->Owner().Position().x - 3, 0.01f);
        }
    }
    // The slide out and back: presses do nothing, then the row is whole and the scissors home.
    EXPECT_FALSE(gioco->canTap);
    Taglia();
    Wait(0.6);
    EXPECT_TRUE(gioco->canTap);
    EXPECT_EQ(Tagliati(), 0);
    EXPECT_NEAR(gioco->forbici->Position().x, -1, 0.01f);
    Taglia();
    EXPECT_EQ(Tagliati(), 1);
}

TEST_F(ForbiciTest, TheCutLockFallsAwayCurlingAndIsPutAway) {
    Wait(0.6);
    const Handle<Capello> capello = gioco->capelli.front();
    const Handle<Object> ciocca = capello->cioccaCaduta->Owner();
    EXPECT_FALSE(ciocca->IsActive());
    Down(gioco->forbiceSu);
    Wait(0.15);
    Up();
    ASSERT_TRUE(ciocca->IsActive());
    Wait(0.5);
    // Below the cut, and bent round: its first and last bones no longer lie along one line.
    const Handle<Object> primo = ciocca->Child(0), ultimo = ciocca->Child(ciocca->ChildCount() - 1);
    EXPECT_LT(primo->Position().y, capello->Owner().Position().y - 0.5f);
    EXPECT_GT(Angle(primo->Up(), ultimo->Up()), 45.0f);
    Wait(3);
    EXPECT_FALSE(ciocca->IsActive());
}

TEST_F(ForbiciTest, ACombingFingerSwaysCutStrandsAndBuzzesOnlyWhileItMoves) {
    Wait(0.6);
    Taglia();
    const Handle<Capello> capello = gioco->capelli.front();
    const Handle<Object> punta = capello->parti[2].front()->Owner();
    const Vec3 prima = punta->Position();
    const Vec3 radice = capello->Owner().Position();
    Down(radice + Vec3(-1.5f, 2, 0));
    const int vibrazioni = Vibrations();
    Wait(0.3);
    EXPECT_EQ(Vibrations(), vibrazioni);
    Move(radice + Vec3(1.5f, 1, 0), 0.3);
    EXPECT_GT(Vibrations(), vibrazioni);
    EXPECT_GT(Distance(punta->Position(), prima), 0.05f);
    Up();
    EXPECT_FALSE(gioco->ditoCollider->IsEnabled());
    // Then it settles and stays still, costing nothing.
    Wait(5);
    const Vec3 ferma = punta->Position();
    Wait(0.5);
    EXPECT_EQ(punta->Position(), ferma);
}

}  // namespace
}  // namespace Toys::Forbici
