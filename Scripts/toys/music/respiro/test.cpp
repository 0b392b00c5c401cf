#include "Engine/ui/UiSlider.h"
#include "Scripts/toys/music/respiro/Breath.h"
#include "tests/support/ToyTest.h"

namespace Toys::Respiro {
namespace {

struct RespiroTest : Testing::ToyTest {
    Handle<Breath> respiro;

    void SetUp() override {
        Open("QRespiro");
        respiro = Find<Breath>();
    }

    float Bolla() const { return respiro->bolla->LocalScale().x; }
    std::string Parola() const { return respiro->meshFilterBreath->text; }
    /// Seconds until the word changes, that is to the end of the phase under way.
    double FinoAlCambio() {
        const std::string parola = Parola();
        int fotogrammi = 0;
        while (Parola() == parola && fotogrammi < 60 * 10) {
            Step();
            ++fotogrammi;
        }
        return fotogrammi / 60.0;
    }
    /// Drags the slider's knob to one of its five stops.
    void Scegli(int valore) {
        const auto slider = Find<UiSlider>();
        const Rect binario = OnScreen(slider->Owner());
        const auto punto = [&](float frazione) {
            return Vec2(Mix(binario.min.x, binario.max.x, frazione), binario.Centre().y) /
                   Vec2(Whole().max);
        };
        Drag(punto(slider->Fraction()), punto(valore / 4.0f));
    }
};

TEST_F(RespiroTest, TheBubbleAndTheWordSwellForAnInhaleAndShrinkForAnExhaleForEver) {
    EXPECT_EQ(Parola(), "Breathe in");
    const float inizio = Bolla();
    Wait(2.5);
    EXPECT_GT(Bolla(), inizio + 0.1f);
    EXPECT_GT(respiro->scrittaBreath->LocalScale().x, respiro->scalaInizialeScritta);
    // The veil is brightest halfway through a phase.
    EXPECT_GT(respiro->materialeTransizione->GetColor().a, 0.1f);
    Wait(2.6);
    EXPECT_EQ(Parola(), "Breathe out");
    EXPECT_NEAR(Bolla(), respiro->scalaFinaleBolla, 0.05f);
    Wait(5);
    EXPECT_EQ(Parola(), "Breathe in");
    EXPECT_NEAR(Bolla(), respiro->scalaInizialeBolla, 0.05f);
    Wait(5);
    EXPECT_EQ(Parola(), "Breathe out");
}

TEST_F(RespiroTest, TheSliderSetsTheLengthFromTheNextPhase) {
    Wait(0.5);
    Scegli(4);
    EXPECT_FLOAT_EQ(respiro->tempoRespiro, 2);
    // The inhale under way keeps its five seconds; the next phases take two.
    EXPECT_GT(FinoAlCambio(), 3.5);
    EXPECT_NEAR(FinoAlCambio(), 2, 0.05);
    Scegli(0);
    EXPECT_FLOAT_EQ(respiro->tempoRespiro, 7);
    EXPECT_LT(FinoAlCambio(), 2);
    EXPECT_NEAR(FinoAlCambio(), 7, 0.05);
    for (const float valore : {0.5f, -1.0f, 5.0f}) {
        respiro->CambiaVelocita(valore);
        EXPECT_FLOAT_EQ(respiro->tempoRespiro, 7) << valore;
    }
}

TEST_F(RespiroTest, TheButtonFadesTheMusicOutAndInFromItsFullStartValue) {
    const auto musica = respiro->myAudioSource;
    EXPECT_TRUE(musica->IsPlaying());
    EXPECT_FLOAT_EQ(musica->volume, 1);
    const auto bottone = Find("music");
    Tap(*bottone);
    Wait(0.15);
    EXPECT_TRUE(respiro->muto);
    EXPECT_LT(musica->volume, 0.9f);
    // A second press at once starts the fade in from silence, not from where the fade out was.
    Tap(*bottone);
    Step();
    EXPECT_FALSE(respiro->muto);
    EXPECT_LT(musica->volume, 0.2f);
    Wait(0.5);
    EXPECT_FLOAT_EQ(musica->volume, 1);
}

}  // namespace
}  // namespace Toys::Respiro
