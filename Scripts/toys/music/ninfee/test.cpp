/*
 * Plays the lily pond toy through simulated touches and checks how its pads leave, return, bump
 * and take their looks. The fixture opens the scene, gathers the pads and lets their first growth
 * end, so that a test starts with pads at full size. Sounds are compared with a count taken just
 * before the gesture.
 */
#include "Engine/physics/Body.h"
#include "Scripts/toys/music/ninfee/Ninfea.h"
#include "tests/support/ToyTest.h"

namespace Toys::Ninfee {
namespace {

struct NinfeeTest : Testing::ToyTest {
    std::vector<Handle<Ninfea>> pads;

    void SetUp() override {
        Open("QNinfee");
        pads = FindAll<Ninfea>();
        Wait(0.6);
    }
    Handle<Ninfea> Rightmost() const {
        return *std::ranges::max_element(
            pads, {}, [](const Handle<Ninfea>& pad) { return pad->posIniziale.x; });
    }
};

TEST_F(NinfeeTest, EveryPadBeginsWholeInViewAtEveryShape) {
    ASSERT_GE(pads.size(), 8u);
    for (const Int2& shape : Shapes()) {
        Resize(shape);
        Step(2);
        for (const Handle<Ninfea>& pad : pads)
            EXPECT_TRUE(Within(OnScreen(pad->spriteFoglia->Owner()), Whole()))
                << shape.x << "x" << shape.y;
    }
}

TEST_F(NinfeeTest, APadPushedOutOfViewGrowsInAgainWhereItBegan) {
    const Handle<Ninfea> pad = Rightmost();
    Object& object = pad->Owner();
    const Vec3 start = pad->posIniziale;
    const int sounds = Sounds();
    // A pad's collider reaches at most 3.3 / 2 * 0.92 * 0.7 = 1.06 from its centre and the
    // finger's 0.5 more, so a start 2.2 away lands clear of this pad and then sweeps into it.
    Flick(start - Vec3(2.2f, 0, 0), start + Vec3(6, 0, 0), 0.15);
    ASSERT_TRUE(WaitUntil([&] { return !object.IsActive(); }, 4));
    EXPECT_EQ(Sounds(), sounds + 1) << "the finger dipping in";
    const Vec3 left = object.Position();
    EXPECT_GT(Distance(left, start), 2);

    Wait(0.2);
    EXPECT_FALSE(object.IsActive()) << "it waits 0.3 s out of sight";
    Wait(0.15);
    ASSERT_TRUE(object.IsActive());
    EXPECT_LT(Distance(object.Position(), start), 0.01f);
    // Only about 0.05 s of the 0.5 s growth has passed, so the pad is still below its smallest
    // full scale.
    EXPECT_LT(object.LocalScale().x, 0.45f);
    Wait(0.6);
    EXPECT_GE(object.LocalScale().x, 0.45f);
    EXPECT_LE(object.LocalScale().x, 0.7f);
    EXPECT_LT(object.Get<Body2D>()->Speed(), 0.5f);

    // Pushed out again while it grows in, it comes back all the same.
    Flick(start - Vec3(2.2f, 0, 0), start + Vec3(6, 0, 0), 0.15);
    ASSERT_TRUE(WaitUntil([&] { return !object.IsActive(); }, 4));
    Wait(0.35);
    // The 0.35 s wait outlasts the 0.3 s delay, so this flick meets the pad while it grows.
    // Visibile ignores a pad that is tweening, which leaves it to the check at the end of the
    // growth to send it away.
    Flick(start - Vec3(1.6f, 0, 0), start + Vec3(6, 0, 0), 0.1);
    EXPECT_TRUE(WaitUntil([&] { return !object.IsActive(); }, 4));
    EXPECT_TRUE(WaitUntil([&] { return object.IsActive(); }, 1));
    Wait(0.6);
    EXPECT_LT(Distance(object.Position(), start), 0.6f);
}

TEST_F(NinfeeTest, APadPushedIntoAnotherBumpsWithASoundAndAPulse) {
    const auto nearest = [&](Vec2 point) {
        return *std::ranges::min_element(pads, {}, [&](const Handle<Ninfea>& pad) {
            return Distance(Vec2(pad->posIniziale), point);
        });
    };
    const Vec3 from = nearest({-2.8f, 0.6f})->posIniziale, to = nearest({0.1f, 0.1f})->posIniziale;
    const Vec3 way = Normalized(to - from);
    const int sounds = Sounds();
    Flick(from - way * 1.6f, from + way * 0.6f, 0.08);
    Wait(1);
    EXPECT_GE(Sounds(), sounds + 2) << "the finger dipping in, and a bump";
    EXPECT_GT(Vibrations(), 0);
}

TEST_F(NinfeeTest, MostPadsGrowInWithAFlowerAndTakeTheirColoursFromTheLists) {
    const Handle<Ninfea> pad = pads.front();
    int flowers = 0;
    constexpr int times = 600;
    for (int i = 0; i < times; ++i) {
        pad->Genera();
        flowers += pad->fiore->IsActiveSelf();
        EXPECT_NE(std::ranges::find(pad->coloriNinfea, pad->spriteFoglia->color),
                  pad->coloriNinfea.end());
        if (pad->fiore->IsActiveSelf()) {
            EXPECT_NE(std::ranges::find(pad->coloriFiore, pad->spriteFiore->color),
                      pad->coloriFiore.end());
        }
    }
    // Genera shows the flower unless its draw is above 0.7. Over 600 draws the share has a
    // standard deviation of about 0.019, so 0.06 allows a little over three of them.
    EXPECT_NEAR(flowers / float(times), 0.7f, 0.06f);
}

}  // namespace
}  // namespace Toys::Ninfee
