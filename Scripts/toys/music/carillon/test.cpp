#include "MirvoFramework/services/AudioManager.h"
#include "Scripts/toys/music/carillon/ControllerCarillon.h"
#include "Scripts/toys/music/carillon/Modelli.h"
#include "tests/support/ToyTest.h"

namespace Toys::Carillon {
namespace {

struct CarillonTest : Testing::ToyTest {
    Handle<ControllerCarillon> gioco;
    /// Where the finger is on its circle, in degrees; it starts on the knob.
    float angolo = 0;
    /// The notes heard from the start, in the figures of a score.
    std::string ascoltate;

    void Apri(int variante = 0) {
        Open("Carillon", variante);
        gioco = Find<ControllerCarillon>();
    }
    Vec3 Dito() const {
        return postoManovella +
               Vec3(Direction(angolo) * Length(Vec2(postoPomello)), postoPomello.z);
    }
    /// At a turn a second; clockwise is positive.
    void Gira(float giri, int dito = 0) {
        for (int i = 0; i < std::abs(giri) * 60; ++i) {
            angolo -= 6 * Sign(giri);
            Move(Dito(), 0, dito);
            Ascolta();
        }
    }
    /// Plays a frame, and notes the clip that a channel takes up in it.
    void Ascolta() {
        const auto& canali = AudioManager::Instance()->canali;
        for (const auto& canale : canali) canale->clip = nullptr;
        Step();
        for (const auto& canale : canali)
            for (size_t i = 0; i < gioco->note.size(); ++i)
                if (canale->clip == gioco->note[i]) ascoltate += char('1' + i);
    }
    float Apertura() const { return DeltaAngle(0, gioco->coperchio->LocalEuler().x); }
    float AltezzaStella() const { return gioco->stelle[0]->bloccoMovente->Position().y; }
};

TEST_F(CarillonTest, TheCrankPlaysTheVariantsTuneAndCoastsToSilence) {
    Apri(6);
    Wait(2);
    EXPECT_EQ(Sounds(), 0);

    Down(Dito());
    Gira(3);
    EXPECT_EQ(ascoltate, "1155665");
    // The rests are felt but not heard.
    EXPECT_EQ(Vibrations(), gioco->battutaAttuale);
    EXPECT_GT(gioco->particellaNote->Count(), 0);
    EXPECT_LT(Distance(gioco->manovellaRigid->Owner().PointToWorld(postoPomello), Dito()), 0.5f);

    const int battuta = gioco->battutaAttuale;
    Up();
    Wait(6);
    EXPECT_GT(gioco->battutaAttuale, battuta);
    const int suoni = Sounds();
    Wait(2);
    EXPECT_EQ(Sounds(), suoni);
}

TEST_F(CarillonTest, BackwardsItSoundsTheCurrentBeatAndWrapsToTheEnd) {
    Apri(1);
    Down(Dito());
    Gira(-3.3f);
    EXPECT_EQ(ascoltate, "112233");
    EXPECT_LT(gioco->stelle[0]->scriptRotazione->velocita, 0);
    Gira(4.5f);
    EXPECT_LT(gioco->battutaAttuale, 10);
}

TEST_F(CarillonTest, TheFirstFingerHoldsTheLidOpenWhileAnotherCranks) {
    Apri();
    EXPECT_EQ(gioco->buio->color.a, 0.5f);
    Down(Vec3(0, yBordo, 0));
    Down(Dito(), 1);
    Gira(1, 1);
    Up(1);
    Wait(1.2);
    EXPECT_FALSE(ascoltate.empty());
    EXPECT_NEAR(Apertura(), 90, 0.1f);
    EXPECT_GT(AltezzaStella(), yBordo + 1);
    EXPECT_GT(gioco->luce->color.a, 0.2f);
    EXPECT_FALSE(gioco->buio->Owner().IsActive());

    Up();
    Wait(5.2);
    EXPECT_NEAR(Apertura(), 0, 0.1f);
    EXPECT_LT(AltezzaStella(), yPiano);
    EXPECT_EQ(gioco->luce->color.a, 0);
    EXPECT_EQ(gioco->stelle[0]->luce->color.a, 0);
    EXPECT_TRUE(gioco->buio->Owner().IsActive());
}

}  // namespace
}  // namespace Toys::Carillon
