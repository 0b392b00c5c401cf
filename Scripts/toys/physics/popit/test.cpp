#include "Engine/ui/Ui.h"
#include "Scripts/toys/physics/popit/ControllerPopIt.h"
#include "tests/support/ToyTest.h"

namespace Toys::PopIt {
namespace {

class PopItTest : public Testing::ToyTest {
protected:
    void SetUp() override {
        Open("PopIt", 0);
        toy = Find<ControllerPopIt>();
    }

    void SweepEveryRow() {
        for (size_t i = 0; i < toy->bolleObj.size(); i += 5)
            Drag(toy->bolleObj[i], toy->bolleObj[i + 4]);
        Wait(0.3);
    }

    /// How many bubbles have come to rest on that side, in their record and in their mesh.
    int Bubbles(Direzione side) const {
        const int shape = side == Direzione::Up ? 0 : 1;
        return std::ranges::count_if(toy->bolle, [&](const BollaDaPremere& bubble) {
            return bubble.direzioneBolla == side && bubble.skinnedMesh->BlendWeight(shape) > 99 &&
                   bubble.skinnedMesh->BlendWeight(1 - shape) == 0;
        });
    }

    Handle<ControllerPopIt> toy;
};

TEST_F(PopItTest, EachBubblePopsOnceOnEachFace) {
    Wait(0.6);
    SweepEveryRow();
    EXPECT_EQ(Bubbles(Direzione::Down), 35);
    EXPECT_EQ(Sounds(), 35);
    EXPECT_GT(Vibrations(), 0);
    SweepEveryRow();
    EXPECT_EQ(Sounds(), 35);

    // The second tap falls within the flip.
    Tap(Find<UiButton>());
    Tap(Find<UiButton>());
    Wait(1);
    EXPECT_EQ(toy->direzioneAttuale, Direzione::Down);
    EXPECT_NEAR(toy->container->Up().y, -1, 1e-4f);
    SweepEveryRow();
    EXPECT_EQ(Bubbles(Direzione::Up), 35);
}

TEST_F(PopItTest, FingersOffTheBoardOrHeldThroughAFlipPushNothing) {
    Wait(0.6);
    Drag({0.3f, 0.95f}, {0.5f, 0.95f});
    EXPECT_EQ(Sounds(), 0);

    Down(toy->bolleObj[17]);
    Wait(0.3);
    Tap(Find<UiButton>());
    Wait(1);
    Up();
    EXPECT_EQ(toy->direzioneAttuale, Direzione::Down);
    EXPECT_EQ(Bubbles(Direzione::Down), 1);
}

}  // namespace
}  // namespace Toys::PopIt
