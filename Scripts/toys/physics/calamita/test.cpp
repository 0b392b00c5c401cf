#include "Engine/audio/SoundSource.h"
#include "Engine/ui/UiButton.h"
#include "Scripts/toys/physics/calamita/ControllerCalamita.h"
#include "Scripts/toys/physics/calamita/Modelli.h"
#include "tests/support/ToyTest.h"

namespace Toys::Calamita {
namespace {

struct CalamitaTest : Testing::ToyTest {
    Handle<CalamitaController> gioco;

    void SetUp() override {
        Open("Calamita");
        gioco = Find<CalamitaController>();
    }

    Vec3 Calamita() const { return gioco->calamita->Position(); }
    /// A point of the tray, in its plane.
    static Vec3 Sul(float x, float y) { return {x, y, zCalamita}; }

    /// Takes the magnet by an arm and drags it, poles first, to `(x, y)`.
    void Trascina(float x, float y) {
        Down(Sul(Calamita().x + 1, Calamita().y + 1));
        Move(Sul(x, y), 0.8);
        Wait(0.4);
        Up();
    }
    float DistanzaMedia() const {
        float somma = 0;
        for (const auto& granello : gioco->listaGranelliTransform)
            somma += Length(Vec2(granello->Position() - Calamita()));
        return somma / gioco->listaGranelliTransform.size();
    }
    int Vicini(float raggio) const {
        return static_cast<int>(std::ranges::count_if(
            gioco->listaGranelliTransform,
            [&](const auto& g) { return Length(Vec2(g->Position() - Calamita())) < raggio; }));
    }
    void Gira() {
        Tap(Find<UiButton>());
        Wait(0.4);
    }
};

TEST_F(CalamitaTest, TheFilingsSwarmToTheDraggedMagnetAndPointAtIt) {
    ASSERT_EQ(gioco->listaGranelli.size(), 200u);
    const float zIniziale = Calamita().z;
    const Handle<SoundSource> fruscio = gioco->calamita->Get<SoundSource>();
    Down(Sul(Calamita().x + 1, Calamita().y + 1));
    Move(Sul(-1.5f, -2), 0.8);
    // The filings rustle as the magnet sweeps over them.
    EXPECT_GT(fruscio->volume, 0.1f);
    Wait(0.4);
    Up();
    EXPECT_NEAR(Calamita().x, -1.5f, 0.3f);
    EXPECT_NEAR(Calamita().y, -2, 0.3f);
    // The finger lands on the magnet's face, yet the magnet keeps its height over the filings.
    EXPECT_EQ(Calamita().z, zIniziale);
    Wait(0.5);
    EXPECT_LT(fruscio->volume, 0.01f);

    Wait(3);
    EXPECT_GT(Vicini(1.6f), 180);
    int puntano = 0;
    for (const auto& granello : gioco->listaGranelliTransform) {
        const Vec2 verso = Vec2(Calamita() - granello->Position());
        if (Length(verso) > 0.3f) puntano += Dot(Vec2(granello->Up()), Normalized(verso)) > 0.95f;
        EXPECT_NEAR(granello->Position().z, 0, 1e-3f);
    }
    EXPECT_GT(puntano, 100);
}

TEST_F(CalamitaTest, AFlipThrowsTheFilingsToTheWallsAndTheNextDrawsThemBack) {
    Wait(3);
    const float raccolti = DistanzaMedia();
    const int suoni = Sounds();

    Tap(Find<UiButton>());
    Wait(0.1);
    EXPECT_TRUE(gioco->isGirando);
    // A second press in the middle of the turn changes nothing.
    Tap(Find<UiButton>());
    EXPECT_TRUE(gioco->attira);
    Wait(0.3);
    EXPECT_FALSE(gioco->attira);
    EXPECT_FALSE(gioco->isGirando);
    EXPECT_GE(Sounds(), suoni + 2);
    EXPECT_GT(Vibrations(), 0);

    Wait(3);
    EXPECT_GT(DistanzaMedia(), raccolti + 2);
    for (const auto& granello : gioco->listaGranelliTransform) {
        EXPECT_LT(std::abs(granello->Position().x), mezzoVassoio.x);
        EXPECT_LT(std::abs(granello->Position().y), mezzoVassoio.y);
    }
    // While it turns, the finger cannot move it.
    Gira();
    EXPECT_TRUE(gioco->attira);
    Wait(3);
    EXPECT_LT(DistanzaMedia(), raccolti + 0.3f);
}

TEST_F(CalamitaTest, TheMagnetStaysInTheTrayAndClearOfTheControlsAtEveryShape) {
    // As far down and out as the finger can take it, and flipped, so that it hangs lowest.
    Trascina(5, -7);
    Gira();
    for (const Int2& forma : Shapes()) {
        SCOPED_TRACE(testing::Message() << "at " << forma.x << " x " << forma.y);
        Resize(forma);
        Step(2);
        const Rect vassoio = OnScreen(*Find("Cornice"));
        const Rect calamita = OnScreen(*gioco->meshCalamita);
        EXPECT_TRUE(Within(vassoio, Whole()));
        EXPECT_TRUE(Within(calamita, vassoio));
        for (const Handle<Object>& controllo : ShownControls()) {
            EXPECT_FALSE(Overlap(OnScreen(*controllo), vassoio)) << controllo->name;
        }
    }
}

TEST_F(CalamitaTest, OnlyAFingerOnTheMagnetMovesIt) {
    const Vec3 prima = Calamita();
    Drag(Sul(2.5f, -4), Sul(-2.5f, -4));
    EXPECT_EQ(Calamita(), prima);
    // Swept far from under the finger, it waits for the finger to come back over it.
    Down(Sul(prima.x, prima.y + 1));
    Move(Sul(prima.x + 3, prima.y + 1), 0.02);
    Move(Sul(prima.x + 3, prima.y - 3), 0.3);
    const Vec3 lasciata = Calamita();
    EXPECT_LT(lasciata.x, prima.x + 2.5f);
    Wait(0.3);
    EXPECT_EQ(Calamita(), lasciata);
    Up();
}

TEST_F(CalamitaTest, StillFilingsSleepAndWakeWhenTheMagnetMoves) {
    ASSERT_TRUE(WaitUntil([&] { return gioco->isFermo; }, 15));
    const Vec3 fermo = gioco->listaGranelliTransform[17]->Position();
    Wait(1);
    EXPECT_EQ(gioco->listaGranelliTransform[17]->Position(), fermo);
    for (const auto& corpo : gioco->listaGranelliRigidbody) EXPECT_TRUE(corpo->IsKinematic());

    Trascina(1, 3);
    EXPECT_FALSE(gioco->isFermo);
    Wait(3);
    EXPECT_GT(Vicini(1.6f), 180);
}

TEST_F(CalamitaTest, HalvingLeavesTheRestOfTheFilingsAlone) {
    gioco->DimezzaGranelli();
    EXPECT_EQ(gioco->numeroGranelli, 100);
    EXPECT_FALSE(gioco->listaGranelli[150]->IsActive());
    const Vec3 fuori = gioco->listaGranelliTransform[150]->Position();
    Trascina(-2, 3);
    Wait(2);
    EXPECT_EQ(gioco->listaGranelliTransform[150]->Position(), fuori);
    EXPECT_TRUE(gioco->listaGranelli[99]->IsActive());
    // The hidden half does not keep the rest awake.
    EXPECT_TRUE(WaitUntil([&] { return gioco->isFermo; }, 15));
}

}  // namespace
}  // namespace Toys::Calamita
