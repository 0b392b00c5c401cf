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

    /// The mean of red, green and blue, 0..255, over the middle of a bubble as the screen shows it.
    static float Brightness(const Image& shot, const Handle<Object>& bubble) {
        const Vec2 centre = Headless::Spot(*bubble).position * Vec2(shot.size);
        const int reach = shot.size.x / 40;
        float sum = 0;
        int count = 0;
        for (int y = -reach; y <= reach; ++y) {
            for (int x = -reach; x <= reach; ++x) {
                if (x * x + y * y > reach * reach) continue;
                const Pixel pixel = shot.At(int(centre.x) + x, int(centre.y) + y);
                sum += (pixel.r + pixel.g + pixel.b) / 3.0f;
                ++count;
            }
        }
        return sum / count;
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

TEST_F(PopItTest, APushedBubbleHoldsAShadowAtEveryColour) {
    // The rainbow and each plain colour; 12 is in the middle of a row, between two standing.
    for (const int variant : {0, 1, 3, 5, 7}) {
        SCOPED_TRACE(variant);
        Open("PopIt", variant);
        toy = Find<ControllerPopIt>();
        Wait(0.6);
        Tap(toy->bolleObj[12]);
        Wait(0.4);
        ASSERT_EQ(Bubbles(Direzione::Down), 1);
        const Image shot = Shot(fmt::format("variant{}", variant));
        const float pushed = Brightness(shot, toy->bolleObj[12]);
        EXPECT_LT(pushed, 0.85f * Brightness(shot, toy->bolleObj[11]));
        EXPECT_LT(pushed, 0.85f * Brightness(shot, toy->bolleObj[13]));
    }
}

}  // namespace
}  // namespace Toys::PopIt
