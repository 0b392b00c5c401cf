#include "Engine/render/Renderer.h"
#include "Scripts/toys/music/campana/SingingBowl.h"
#include "tests/support/ToyTest.h"

namespace Toys::Campana {
namespace {

struct CampanaTest : Testing::ToyTest {
    Handle<SingingBowl> bowl;

    void SetUp() override {
        Open("CampanaTibetana");
        bowl = Find<SingingBowl>();
    }
    /// On the rim, at a heading in degrees round the bowl (0 is its far side).
    Vec3 Bordo(float gradi) const {
        const Vec3 centro = bowl->collisore->Position();
        return {centro.x - 1.8f * std::sin(Radians(gradi)), bowl->pernoMazza->Position().y,
                centro.z - 1.8f * std::cos(Radians(gradi))};
    }
    /// Round the rim, at a turn every `secondi`, from the heading `da`.
    void Gira(float da, float gradi, float secondi = 1.5f) {
        const int passi = static_cast<int>(std::abs(gradi) / 10);
        for (int i = 1; i <= passi; ++i)
            Move(Bordo(da + gradi * i / passi), secondi * std::abs(gradi) / 360 / passi);
    }
    float Tono() const { return bowl->suono->volume; }
    float Mazza() const { return DeltaAngle(0, bowl->mazza->LocalEuler().x); }
};

TEST_F(CampanaTest, AQuickTapSwingsTheMalletToStrikeTheBowl) {
    Tap(Vec2(0.5f, 0.97f));
    EXPECT_FALSE(bowl->suonoDong->IsPlaying());
    EXPECT_EQ(Vibrations(), 0);

    Down(Bordo(90));
    Step();
    EXPECT_LT(Mazza(), -30);
    Up();
    Wait(0.2);
    EXPECT_NEAR(Mazza(), -20, 0.5f);
    EXPECT_TRUE(bowl->suonoDong->IsPlaying());
    EXPECT_EQ(Vibrations(), 1);
    // The mallet turned to the finger's side of the bowl.
    const Vec3 testa = bowl->mazza->Find("Testa")->Get<Renderer>()->WorldBounds().Centre();
    EXPECT_LT(Distance(testa * Vec3(1, 0, 1), Bordo(90) * Vec3(1, 0, 1)), 1.2f);
    EXPECT_FLOAT_EQ(Tono(), 0);
}

TEST_F(CampanaTest, CirclingTheRimSwellsTheToneWhichFadesOnceTheFingerStops) {
    Down(Bordo(0));
    Wait(0.4);
    Gira(0, 360);
    const float cantato = Tono();
    EXPECT_GT(cantato, 0.3f);
    EXPECT_TRUE(bowl->suono->IsPlaying());
    Wait(0.5);
    EXPECT_LT(Tono(), cantato + 0.1f);
    Wait(4);
    EXPECT_LT(Tono(), 0.05f);
    // Held long, it lifts without a strike.
    Up();
    Step(2);
    EXPECT_FALSE(bowl->suonoDong->IsPlaying());
    EXPECT_EQ(Vibrations(), 0);
    Wait(3);
    EXPECT_FLOAT_EQ(Tono(), 0);
}

TEST_F(CampanaTest, ASmallStepAcrossTheSeamSingsNoMoreThanAnyOther) {
    Down(Bordo(350));
    Wait(0.4);
    Gira(350, 20, 3);
    EXPECT_LT(bowl->volume, 0.15f);
    Up();
}

TEST_F(CampanaTest, APressOffTheBowlNeitherStrikesNorSings) {
    Down(Vec2(0.5f, 0.97f));
    Wait(0.4);
    Move(Bordo(0));
    Gira(0, 360);
    Up();
    Step(2);
    EXPECT_FLOAT_EQ(bowl->volume, 0);
    EXPECT_FALSE(bowl->suonoDong->IsPlaying());
}

TEST_F(CampanaTest, ASecondFingerNeitherRepeatsTheStrikeNorLetsTheBowlBeCircled) {
    Down(Bordo(0), 0);
    Step();
    Down(Vec2(0.5f, 0.97f), 1);
    Wait(0.3);
    // The swing ran once, and is not begun again while both fingers stay.
    EXPECT_NEAR(Mazza(), -20, 0.5f);
    Gira(0, 180);
    EXPECT_FLOAT_EQ(bowl->volume, 0);
    Up(1);
    Up(0);
}

}  // namespace
}  // namespace Toys::Campana
