#include "Engine/ui/UiButton.h"
#include "Scripts/toys/surface/giardinozen/Rastrello.h"
#include "Scripts/toys/surface/giardinozen/ZenGarden.h"
#include "tests/support/ToyTest.h"

namespace Toys::GiardinoZen {
namespace {

constexpr Vec2 cortile{8, 12.4f};

struct GiardinoZenTest : Testing::ToyTest {
    Handle<ZenGarden> giardino;

    void SetUp() override {
        Open("GiardinoZen");
        giardino = Find<ZenGarden>();
        Wait(0.3);
    }

    static Vec3 Sabbia(float x, float y) { return {x, y, 0}; }
    /// How much a furrow covers the sand there, 0..1.
    float Solcato(float x, float y) const {
        const Image maschera = giardino->superficie->RenderTextureOutput()->Read();
        const Int2 pixel = (Vec2(x, y) / cortile + 0.5f) * Vec2(maschera.size);
        return maschera.At(pixel.x, pixel.y).ToColor().a;
    }
    void Onda() { Tap(FindAll<UiButton>().front()); }
    Vec3 Rastrello() const { return giardino->rastrello->Position(); }
};

TEST_F(GiardinoZenTest, AFingerDrawsAFurrowAndTheWaveWashesItAway) {
    EXPECT_LT(Solcato(0, 0.5f), 0.1f);
    Drag(Sabbia(-1, 0.5f), Sabbia(1.5f, 0.5f), 0.6);
    EXPECT_GT(Solcato(0, 0.5f), 0.9f);
    EXPECT_LT(Solcato(0, 1.5f), 0.1f) << "the furrow is wider than a finger";
    EXPECT_GT(Sounds(), 0);

    // A finger that stays down through the wave draws on from where it is.
    Down(Sabbia(0.5f, -5.2f), 1);
    const int prima = Sounds();
    Onda();
    EXPECT_TRUE(giardino->isAnimating);
    EXPECT_EQ(Sounds(), prima + 1);
    // A second press while the wave runs is not heard and does not start it again.
    Wait(0.3);
    Onda();
    EXPECT_EQ(Sounds(), prima + 1);
    ASSERT_TRUE(WaitUntil([&] { return !giardino->isAnimating; }, 6));
    EXPECT_LT(Solcato(0, 0.5f), 0.1f);
    EXPECT_FALSE(giardino->onda->Owner().IsActive());
    EXPECT_TRUE(giardino->Disegna(0) || giardino->Disegna(1));
    Move(Sabbia(3, -5.2f), 0.4, 1);
    Up(1);
    EXPECT_GT(Solcato(1.75f, -5.2f), 0.9f);
}

TEST_F(GiardinoZenTest, TwoFingersDrawApartAndLiftingEitherLeavesTheOther) {
    Down(Sabbia(-3, -3), 0);
    Down(Sabbia(3, -3), 1);
    Down(Sabbia(0, 4), 2);
    EXPECT_TRUE(giardino->Disegna(0) && giardino->Disegna(1));
    Move(Sabbia(-3, -1), 0, 0);
    Move(Sabbia(3, -1), 0, 1);
    Move(Sabbia(1, 4), 0.4, 2);
    EXPECT_LT(Solcato(0.5f, 4), 0.1f) << "a third finger draws";

    // Lifting the first leaves the second drawing from where it is, with no streak.
    Up(0);
    EXPECT_FALSE(giardino->Disegna(0));
    EXPECT_TRUE(giardino->Disegna(1));
    Move(Sabbia(3, 1), 0.4, 1);
    EXPECT_GT(Solcato(3, 0), 0.9f);
    EXPECT_LT(Solcato(0, -1), 0.1f);
    // The third, which landed when both were taken, is still not drawing.
    Move(Sabbia(2, 4), 0.3, 2);
    EXPECT_LT(Solcato(1.5f, 4), 0.1f);

    // A cancelled touch ends its furrow as a lift does.
    Cancel(1);
    EXPECT_FALSE(giardino->Disegna(1));
    Up(2);
    Drag(Sabbia(-2, 4), Sabbia(-3, 5), 0.3);
    EXPECT_FALSE(giardino->Disegna(0) || giardino->Disegna(1));
}

TEST_F(GiardinoZenTest, TheRakeFollowsAFingerThatTakesItAndRakesBehindIt) {
    const Vec3 testa = Rastrello();
    const Vec3 manico = giardino->rastrello->PointToWorld({0, 3.5f, 0});
    Down(manico);
    EXPECT_FALSE(giardino->Disegna(0)) << "a finger on the rake draws";
    // Pulled up the garden, the head comes after the hand with its tines behind it.
    Move(manico + Vec3(0, 3, 0), 0.8);
    Move(manico + Vec3(-2, 3, 0), 0.5);
    Up();
    EXPECT_GT(Rastrello().y, testa.y + 2);
    EXPECT_GT(Solcato(testa.x - 0.1f, testa.y + 1.2f), 0.9f);
    EXPECT_GT(Dot(giardino->rastrello->Up(), Normalized(Vec3(-2, 0.5f, 0))), 0.5f);

    // However long it is raked it keeps to the garden and within the depth, which the wave resets.
    Down(giardino->rastrello->PointToWorld({0, 4, 0}));
    for (int i = 0; i < 8; ++i) Move(Sabbia(i % 2 ? 6.0f : -6.0f, i % 3 ? 8.0f : -8.0f), 0.5);
    Up();
    const Vec3 qui = Rastrello();
    EXPECT_LE(std::abs(qui.x), cortile.x / 2);
    EXPECT_LE(std::abs(qui.y), cortile.y / 2);
    EXPECT_NEAR(giardino->incremento.z, -ZenGarden::profonditaMassima, 1e-4f);
    EXPECT_NEAR(qui.z - testa.z, -ZenGarden::profonditaMassima, 1e-4f);
    Onda();
    ASSERT_TRUE(WaitUntil([&] { return !giardino->isAnimating; }, 6));
    EXPECT_EQ(giardino->incremento.z, 0);
    EXPECT_NEAR(Rastrello().z, testa.z, 1e-4f);
}

}  // namespace
}  // namespace Toys::GiardinoZen
