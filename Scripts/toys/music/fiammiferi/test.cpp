#include "Scripts/toys/music/fiammiferi/Fiammiferi.h"
#include "tests/support/ToyTest.h"

namespace Toys::Fiammiferi {
namespace {

struct FiammiferiTest : Testing::ToyTest {
    Handle<ControllerFiammiferi> gioco;
    Handle<Fiammifero> fiammifero;
    Handle<TestaFiammifero> testa;
    Handle<Object> striscia;

    void SetUp() override {
        Open("QFiammiferi");
        gioco = Find<ControllerFiammiferi>();
        fiammifero = gioco->fiammifero;
        testa = fiammifero->testa;
        striscia = Find("Sfregatoio");
    }

    /// A finger takes the match by its stick, below the head.
    Vec3 Presa() const { return testa->Owner().Position() + Vec3(0, -1.6f, 0); }
    /// Where that finger puts the head on the strip, `dx` along it from its middle.
    Vec3 SullaStriscia(float dx, float dy = 0) const {
        return striscia->Position() + Vec3(dx, -1.6f + dy, 0);
    }
    /// Takes the match and lays its head on the strip.
    void Prendi() {
        Down(Presa());
        Move(SullaStriscia(0), 0.4);
        Wait(0.3);
    }
    /// Strokes back and forth, along x or straight up and down along y.
    void Sfrega(int colpi, bool lungo = true) {
        for (int i = 0; i < colpi && !fiammifero->acceso; ++i) {
            const float verso = i % 2 == 0 ? 1.0f : -1.0f;
            Move(lungo ? SullaStriscia(1.3f * verso) : SullaStriscia(0, 0.18f * verso), 0.15);
        }
    }
};

TEST_F(FiammiferiTest, RubbingAlongTheStripSparksAndScratchesAndLightsTheMatch) {
    const float buioIniziale = gioco->buio->color.a;
    EXPECT_GT(buioIniziale, 0.5f);
    Prendi();
    EXPECT_TRUE(testa->isSfregando);
    // Straight up and down along the strip builds nothing.
    Sfrega(6, false);
    EXPECT_LT(testa->sfregamentoTotale, testa->sogliaSfregamentoTotale * 0.1f);
    Sfrega(2);
    EXPECT_GT(testa->sfregamentoTotale, 0);
    EXPECT_GT(testa->particelle->ratePerSecond + testa->particelle->Count(), 0);
    EXPECT_GT(Vibrations(), 0);
    // Off the strip and back: the rubbing gathered so far is kept.
    Move(SullaStriscia(-1.3f, 2.5f), 0.3);
    Wait(0.2);
    EXPECT_FALSE(testa->isSfregando);
    EXPECT_FLOAT_EQ(testa->suonoSfregamento->volume, 0);
    const float raccolto = testa->sfregamentoTotale;
    Move(SullaStriscia(-1.3f), 0.3);
    Wait(0.2);
    EXPECT_TRUE(testa->isSfregando);
    EXPECT_NEAR(testa->sfregamentoTotale, raccolto, raccolto * 0.1f);
    const int suoni = Sounds();
    Sfrega(60);
    ASSERT_TRUE(fiammifero->acceso);
    EXPECT_GT(Sounds(), suoni);
    EXPECT_TRUE(testa->isIgnited);
    EXPECT_FLOAT_EQ(testa->sfregamentoTotale, 0);
    Wait(1.1);
    EXPECT_LT(gioco->buio->color.a, 0.05f);
    EXPECT_NEAR(fiammifero->luce->intensita, fiammifero->intensitaLuceIniziale, 1e-4f);
    EXPECT_TRUE(fiammifero->fiamma->IsActive());
    Up();
}

TEST_F(FiammiferiTest, TheFlameCreepsDownTheStickAndABurntMatchIsChangedOnlyOnceLetGo) {
    Prendi();
    Sfrega(80);
    ASSERT_TRUE(fiammifero->acceso);
    const auto& ossa = fiammifero->ossa;
    const float testaY = Distance(fiammifero->fiamma->Position(), ossa.front()->Position());
    EXPECT_LT(testaY, 0.2f);
    Wait(6);
    // Partway down, between two bones, and the stick blackened behind it.
    EXPECT_GT(fiammifero->bruciato, 0.3f);
    EXPECT_LT(fiammifero->bruciato, 0.8f);
    EXPECT_GT(Distance(fiammifero->fiamma->Position(), ossa.front()->Position()), 0.8f);
    // Smoke rises from the flame while it burns, and stops soon after it dies.
    const Handle<ParticleSystem> fumo = Find<FumoFiammifero>()->fumo;
    EXPECT_TRUE(fumo->emitting);
    EXPECT_NEAR(Distance(fumo->Owner().Position(), fiammifero->fiamma->Position()), 1.3f, 0.2f);
    const int suoni = Sounds();
    EXPECT_TRUE(WaitUntil([&] { return !fiammifero->acceso; }, 10));
    EXPECT_FLOAT_EQ(fiammifero->bruciato, 1);
    // Burnt out in the fingers: it smarts, and the match stays while held.
    EXPECT_GT(Sounds(), suoni);
    Wait(2);
    EXPECT_TRUE(fiammifero->canReset);
    EXPECT_FALSE(fumo->emitting);
    EXPECT_FALSE(gioco->isCambiandoFiammifero);
    EXPECT_NEAR(gioco->buio->color.a, gioco->alfaBuioIniziale, 1e-3f);
    Up();
    Step(2);
    EXPECT_TRUE(gioco->isCambiandoFiammifero);
    EXPECT_FALSE(fiammifero->draggable->IsEnabled());
    Wait(0.6);
    EXPECT_FALSE(Overlap(OnScreen(*fiammifero->meshRenderer), Whole()));
    Wait(1.2);
    EXPECT_FALSE(gioco->isCambiandoFiammifero);
    EXPECT_TRUE(fiammifero->draggable->IsEnabled());
    EXPECT_FLOAT_EQ(fiammifero->bruciato, 0);
    EXPECT_FALSE(testa->isIgnited);
    EXPECT_NEAR(
        Distance(fiammifero->Owner().Position(), gioco->posizioneFiammiferoIniziale->Position()), 0,
        0.05f);
    // The fresh match lights again.
    Prendi();
    Sfrega(80);
    EXPECT_TRUE(fiammifero->acceso);
    Up();
}

TEST_F(FiammiferiTest, AMatchLetGoAliveBurnsOutWhereItLiesInSilence) {
    Prendi();
    Sfrega(80);
    ASSERT_TRUE(fiammifero->acceso);
    Up();
    const int suoni = Sounds();
    EXPECT_TRUE(WaitUntil([&] { return !fiammifero->acceso; }, 15));
    // No burnt fingers: it goes straight out of view and a fresh one comes in.
    Step(2);
    EXPECT_EQ(Sounds(), suoni + 1);
    EXPECT_TRUE(gioco->isCambiandoFiammifero);
}

}  // namespace
}  // namespace Toys::Fiammiferi
