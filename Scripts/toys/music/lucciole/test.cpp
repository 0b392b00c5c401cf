/*
 * Plays the toy through simulated touches and checks ripples, note spacing, rests, camera drift,
 * the field's edges and the arpeggio. Cells are picked from the middle of the field, where both
 * rings fit, except in the tests of its corners. Several expected values rest on the scene's
 * settings: a ripple step of 0.2 s, a note gap of 0.1 s and a starting colour of index 2.
 */
#include "Scripts/toys/music/lucciole/Modelli.h"
#include "Scripts/toys/music/lucciole/SoundFirefliesController.h"
#include "tests/support/ToyTest.h"

namespace Toys::Lucciole {
namespace {

struct LuccioleTest : Testing::ToyTest {
    Handle<SoundFirefliesController> campo;

    void SetUp() override {
        Open("QLucciole", 2);
        campo = Find<SoundFirefliesController>();
    }

    /// Counted from the middle of the field.
    SoundFirefly& Cella(int colonna, int riga) const {
        return *campo->PrendiFireflyInPosizione(campo->colonne / 2 + colonna,
                                                campo->righe / 2 + riga);
    }
    /// Steps across the honeycomb, from where the two really are.
    static int Passi(const SoundFirefly& da, const SoundFirefly& a) {
        // Measured in space, so it checks the controller's ring tables without using them. Ring 2
        // lies 1.73 or 2 cells away, and both round up to 2; the 0.01 keeps a rounding error from
        // turning 1 into 2.
        const float celle = Distance(da.Owner().Position(), a.Owner().Position()) / passoCelle;
        return static_cast<int>(std::ceil(celle - 0.01f));
    }
};

TEST_F(LuccioleTest, ATouchSendsOutTwoRingsInTheNextColour) {
    // Two adjacent rows, since even and odd ones reach their neighbours by different column steps.
    for (const int riga : {0, 1}) {
        const SoundFirefly& centro = Cella(0, riga);
        Tap(centro);
        EXPECT_EQ(centro.particelle->Count(), 1);
        for (const int anello : {1, 2}) {
            // Just over one ripple step, so the checks fall at 0.22 and 0.44 s. Ring 1 flashes for
            // 0.6 s and is still alight at the second.
            Wait(0.22);
            for (const auto& lucciola : FindAll<SoundFirefly>()) {
                const int passi = Passi(centro, *lucciola);
                EXPECT_EQ(lucciola->particelle_1->Count(), passi == 1);
                EXPECT_EQ(lucciola->particelle_2->Count(), passi == 2 && anello == 2);
            }
        }
        // The colour starts at 2 and moves on with each note, so the first tap shows 3 and the
        // second 4.
        EXPECT_EQ(Cella(2, riga).particelle_2->Particles().at(0).color, campo->colori[3 + riga]);
        Wait(1.5);
    }
    EXPECT_EQ(campo->notaCorrente, 2);
}

TEST_F(LuccioleTest, AFastSlideLightsEveryFireflyButSpacesTheNotes) {
    Down(Cella(-2, 0));
    Move(Cella(2, 0), 0.15);
    Move(Cella(0, 0), 0.1);
    Up();
    // The way out takes 0.15 s, room for two notes 0.1 s apart. The way back meets only cells
    // still rippling, which ask for none.
    EXPECT_LE(campo->notaCorrente, 2);
    EXPECT_EQ(campo->coloreAttuale, 2 + campo->notaCorrente);
    EXPECT_EQ(Vibrations(), campo->notaCorrente);
    // Neither the finger's return nor a neighbour's ring lights one whose ripple is spreading.
    for (int colonna = -2; colonna <= 2; ++colonna) {
        // One flash each, even where the note was refused.
        EXPECT_EQ(Cella(colonna, 0).particelle->Count(), 1);
        EXPECT_EQ(Cella(colonna, 0).particelle_1->Count(), 0);
    }
}

TEST_F(LuccioleTest, TheTuneKeepsItsRestsAndStartsAgain) {
    campo->melodia = Melodia::InCifre("", "1.8");
    const int prima = Sounds();
    for (int i = 0; i < 4; ++i) {
        // A new row each time, as a cell ignores touches for 0.4 s after its own; the 0.15 s wait
        // outlasts the note gap.
        Tap(Cella(0, i));
        Wait(0.15);
    }
    // The four taps give 1, a rest, 8 and 1 again, so three sounds, with the second beat next.
    EXPECT_EQ(Sounds() - prima, 3);
    EXPECT_EQ(campo->notaCorrente, 1);
}

TEST_F(LuccioleTest, TheCameraDriftsTowardsTheFingerAndNeverOffTheField) {
    // At full share a corner lies far beyond the limit, so the camera must stop at
    // ampiezzaMovimentoCamera.
    campo->modificatoreMovimentoCamera = 1;
    for (const Vec2& angolo : {Vec2(0.01f, 0.99f), Vec2(0.99f, 0.01f)}) {
        // The second tap comes once the camera has drifted, and must still find a firefly in the
        // corner.
        for (int volte = 0; volte < 2; ++volte) {
            const int nota = campo->notaCorrente;
            Tap(angolo);
            Wait(3);
            EXPECT_EQ(campo->notaCorrente, nota + 1);
        }
        EXPECT_NEAR(campo->telecameraTrans->Position().x,
                    Sign(angolo.x - 0.5f) * campo->ampiezzaMovimentoCamera, 0.01f);
    }
}

TEST_F(LuccioleTest, ACornerHasOnlyTheNeighboursThatExist) {
    const SoundFirefly& angolo = *campo->PrendiFireflyInPosizione(0, 0);
    EXPECT_EQ(campo->PrendiCerchio(angolo, 1).size(), 3u);
    // From (0, 0), an even row, these are (2, 0), (0, 2), (1, 2) and (2, 1); the other eight have
    // a negative column or row.
    EXPECT_EQ(campo->PrendiCerchio(angolo, 2).size(), 4u);
    EXPECT_FALSE(campo->PrendiFireflyInPosizione(campo->colonne, 0));
}

TEST_F(LuccioleTest, TheArpeggioSkipsSourcesThatStillRing) {
    const int prima = Sounds();
    campo->NotaCasuale();
    campo->NotaCasuale();
    // The second call finds the first source already playing and skips it, and so on down the
    // list.
    EXPECT_EQ(Sounds() - prima, 1);
    Wait(0.5);
    EXPECT_EQ(Sounds() - prima, std::ssize(campo->listaAudioSources));
}

}  // namespace
}  // namespace Toys::Lucciole
