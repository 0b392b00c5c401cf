#include "Scripts/toys/music/finestra/Tuscany.h"
#include "tests/support/ToyTest.h"

namespace Toys::Finestra {
namespace {

using Headless::Spot;

struct FinestraTest : Testing::ToyTest {
    Handle<ControllerTuscany> giorno;

    void SetUp() override {
        Open("QFinestraToscana");
        giorno = Find<ControllerTuscany>();
    }

    Vec3 Orologio() const { return giorno->pernoOrologio->Position(); }
    /// A point on the dial at `gradi` from twelve o'clock, clockwise.
    Spot SulQuadrante(float gradi) const {
        const float r = Radians(gradi);
        return Spot(Orologio() + Vec3(std::sin(r), std::cos(r), 0) * 0.9f);
    }
    /// Takes the hour hand with `dito` and goes round the dial by `gradi`, a little each frame.
    void Gira(float da, float gradi, int passi, int dito = 0) {
        Down(SulQuadrante(da), dito);
        for (int i = 1; i <= passi; ++i) Move(SulQuadrante(da + gradi * i / passi), 1.0 / 60, dito);
    }
    float Angolo(const Handle<Object>& lancetta) const {
        const Vec3 su = lancetta->Up();
        return Degrees(std::atan2(su.x, su.y));
    }
};

TEST_F(FinestraTest, LeftAloneOnlyTheSecondAndMinuteHandsTick) {
    const float ora = giorno->oraDelGiorno;
    EXPECT_TRUE(ora == 0 || ora == 0.5f);
    Step();
    const Vec3 sole = giorno->sole->Position();
    const float ore = Angolo(giorno->lancettaOre);
    const auto Secondi = [&] { return Angolo(giorno->lancettaSecondi); };
    float secondi = Secondi();
    ASSERT_TRUE(WaitUntil([&] { return Secondi() != secondi; }, 1.3));
    const int suoni = Sounds();
    EXPECT_NEAR(std::remainder(Secondi() - secondi, 360.0f), 6, 0.01f);
    // The next tick comes 1.2 s after this one.
    secondi = Secondi();
    Wait(1.1);
    EXPECT_NEAR(Secondi(), secondi, 0.01f);
    Wait(0.15);
    EXPECT_NEAR(std::remainder(Secondi() - secondi, 360.0f), 6, 0.01f);
    EXPECT_GT(Sounds(), suoni);
    EXPECT_EQ(giorno->oraDelGiorno, ora);
    EXPECT_EQ(giorno->sole->Position(), sole);
    EXPECT_NEAR(Angolo(giorno->lancettaOre), ore, 0.01f);
}

TEST_F(FinestraTest, TurningTheHourHandGlidesTheDayAtMostThreeDegreesAFrame) {
    const float ora = giorno->oraDelGiorno;
    const Vec3 sole = giorno->sole->Position();
    // A quarter of the dial in three frames: far faster than the hand may go.
    Gira(0, 90, 3);
    EXPECT_NEAR(std::abs(giorno->rotazioneAccumulata), 9, 0.5f);
    EXPECT_LE(giorno->ingranaggioVolumeDesiderato, 0.15f + 1e-4f);
    EXPECT_LE(giorno->ingranaggioPitchDesiderato, 1.018f + 1e-4f);
    // Slowly, the hand follows the finger and the whole view moves with the time.
    Gira(90, 60, 40);
    Up();
    EXPECT_GT(std::abs(giorno->rotazioneAccumulata), 60);
    EXPECT_NE(giorno->oraDelGiorno, ora);
    EXPECT_NE(giorno->sole->Position(), sole);
    Wait(0.5);
    EXPECT_FLOAT_EQ(giorno->ingranaggioVolumeDesiderato, 0);
    EXPECT_LT(giorno->suonoIngranaggio->volume, 0.01f);
}

TEST_F(FinestraTest, TheDayWrapsBothWays) {
    // Clockwise turns the day on.
    giorno->oraDelGiorno = 0.999f;
    Gira(0, 20, 10);
    Up();
    EXPECT_GT(giorno->oraDelGiorno, 0);
    EXPECT_LT(giorno->oraDelGiorno, 0.1f);
    // Back past the start it lands on the end exactly.
    giorno->oraDelGiorno = 0.001f;
    Down(SulQuadrante(40));
    Move(SulQuadrante(38), 1.0 / 60);
    EXPECT_EQ(giorno->oraDelGiorno, 1);
    Up();
}

TEST_F(FinestraTest, ASecondFingerOnACurtainLeavesTheHandToTheFirst) {
    const auto tenda = Find("TendaSinistra");
    const float x = tenda->Position().x;
    Down(SulQuadrante(0), 0);
    Down(Spot(*tenda) + Vec2(0, -0.1f), 1);
    for (int i = 1; i <= 30; ++i) {
        Move(SulQuadrante(i * 2.0f), 1.0 / 60, 0);
        Move(Spot(*tenda) + Vec2(0.01f, -0.1f), 1.0 / 60, 1);
    }
    EXPECT_LT(giorno->rotazioneAccumulata, -40);
    EXPECT_GT(tenda->Position().x, x + 0.5f);
    Up(0);
    Up(1);
    // Dragged on, the curtain stops at its limit.
    Drag(Spot(*tenda), Spot(*tenda) + Vec2(0.6f, 0));
    EXPECT_NEAR(tenda->Position().x, -0.95f, 1e-4f);
}

TEST_F(FinestraTest, TheCupSipsOnceAPunchAndThePlayerTogglesItsMusic) {
    Tap(giorno->tazza);
    const int suoni = Sounds();
    EXPECT_GT(suoni, 0);
    EXPECT_GT(giorno->tazza->LocalScale().x, 1);
    Tap(giorno->tazza);
    EXPECT_EQ(Sounds(), suoni);
    Wait(0.5);
    EXPECT_FLOAT_EQ(giorno->tazza->LocalScale().x, 1);

    EXPECT_TRUE(giorno->audioIPod->mute);
    Tap(giorno->iPod);
    EXPECT_TRUE(giorno->isSuonando);
    EXPECT_FALSE(giorno->audioIPod->mute);
    Wait(0.5);
    EXPECT_NEAR(giorno->schermoIPod->materials.front()->GetColor().a, 0.7f, 0.01f);
    Tap(giorno->iPod);
    EXPECT_FALSE(giorno->isSuonando);
    EXPECT_TRUE(giorno->audioIPod->mute);
    Wait(1.2);
    EXPECT_FLOAT_EQ(giorno->iPod->LocalScale().x, 1);
    EXPECT_NEAR(giorno->schermoIPod->materials.front()->GetColor().a, 0, 0.01f);
}

TEST_F(FinestraTest, EverythingToTouchIsWholeAndACurtainKeepsUnderTheFingerAtEveryShape) {
    for (const Int2& forma : Shapes()) {
        Resize(forma);
        Step(2);
        for (const char* nome :
             {"Bastone", "TendaSinistra", "TendaDestra", "Orologio", "Tazza", "Lettore"}) {
            const Rect dove = OnScreen(*Find(nome));
            EXPECT_TRUE(Within(dove, Whole())) << nome << " at " << forma.x << " x " << forma.y;
            EXPECT_FALSE(Overlap(dove, OnScreen(*OptionsButton())))
                << nome << " at " << forma.x << " x " << forma.y;
        }
        // Where the width sets the view, a curtain goes as far as the finger that draws it.
        if (forma.x * 16 > forma.y * 9) continue;
        const Handle<Object> tenda = Find("TendaSinistra");
        const Vec3 prima = tenda->Position();
        Down(Spot(prima + Vec3(0, 0.5f, 0)));
        for (int i = 1; i <= 20; ++i) Move(Spot(prima + Vec3(i * 0.1f, 0.5f, 0)), 1.0 / 60);
        Up();
        EXPECT_NEAR(tenda->Position().x - prima.x, 2, 0.05f) << forma.x << " x " << forma.y;
        Drag(Spot(*tenda), Spot(*tenda) + Vec2(-0.6f, 0));
    }
}

}  // namespace
}  // namespace Toys::Finestra
