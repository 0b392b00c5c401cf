/*
 * Plays the jigsaw as a finger would and checks the state it leaves on the Puzzle component. A
 * test first calls Apri, which opens the toy and waits until the overlay over the waiting pieces
 * is gone, since no drag may start earlier. Porta then carries pieces towards their hollows, and
 * the checks read the flags, positions and colliders. The waits between steps leave time for the
 * toy's own movements to end.
 */
#include "Scripts/toys/music/puzzle/Puzzle.h"
#include "Scripts/toys/music/puzzle/Taglio.h"
#include "tests/support/ToyTest.h"

namespace Toys::Puzzle {
namespace {

struct PuzzleTest : Testing::ToyTest {
    Handle<Puzzle> gioco;

    void Apri(int figura) {
        Open("Puzzle", figura);
        gioco = Find<Puzzle>();
        ASSERT_TRUE(Disposto());
    }
    /// Until the pieces wait in their spots and can be taken.
    bool Disposto() {
        return WaitUntil([&] { return !gioco->triggerOverlay->IsActiveSelf(); }, 5);
    }
    Vec3 Pezzo(int i) const { return gioco->pezzi[i]->Position(); }
    Vec3 Posto(int i) const { return gioco->incavi[i]->Position(); }
    /// Takes piece i by its middle and lets it go `scarto` from its place.
    void Porta(int i, Vec3 scarto = {}) {
        // With no offset the piece is let go right on its hollow; the wait after it lets the snap
        // or the drop finish before anything is measured.
        Drag(Pezzo(i), Posto(i) + scarto, 0.3);
        Wait(0.15);
    }
    int Messi() const { return static_cast<int>(std::ranges::count(gioco->pezziMessi, true)); }
    std::vector<Vec3> Posizioni() const {
        std::vector<Vec3> posizioni;
        for (int i = 0; i < numeroPezzi; ++i) posizioni.push_back(Pezzo(i));
        // Sorted by x, then y, so that two layouts compare equal when the same spots are filled,
        // whichever piece lies in each.
        std::ranges::sort(posizioni, {}, [](Vec3 p) { return std::pair(p.x, p.y); });
        return posizioni;
    }
};

TEST_F(PuzzleTest, EveryPieceInBringsACheerAFlashAndTheNextPictureTurned) {
    // The second case starts from the last picture, so the step to the next one has to wrap round
    // from 3 to 0.
    for (const auto& [figura, dopo, angolo] :
         {std::tuple(0, 1, 270.0f), std::tuple(3, 0, 0.0f)}) {
        SCOPED_TRACE(figura);
        Apri(figura);
        const std::vector<Vec3> attese = Posizioni();
        for (int i = 0; i < numeroPezzi; ++i) Porta(i);
        EXPECT_EQ(Messi(), numeroPezzi);
        for (int i = 0; i < numeroPezzi; ++i) EXPECT_EQ(Pezzo(i).z, 0);
        // Counted after the last piece has made its sounds, so that the one sound added during the
        // wait can only be the cheer.
        const int suoni = Sounds();
        Wait(0.7);
        EXPECT_EQ(Sounds(), suoni + 1) << "the cheer";
        Wait(1);
        EXPECT_TRUE(gioco->flash->Owner().IsActiveSelf());
        EXPECT_EQ(gioco->numPuzzle, dopo);
        // The remainder folds whole turns away: a board reported at -90 differs from 270 by -360,
        // which counts as 0.
        EXPECT_NEAR(std::remainder(gioco->griglia->LocalEuler().z - angolo, 360.0f), 0, 0.01f);
        // The new picture shows whole, then its pieces go back to the same spots.
        EXPECT_EQ(Distance(Pezzo(5), Posto(5)), 0);
        EXPECT_EQ(Messi(), 0);
        ASSERT_TRUE(Disposto());
        EXPECT_FALSE(gioco->flash->Owner().IsActiveSelf());
        const std::vector<Vec3> ancora = Posizioni();
        for (int i = 0; i < numeroPezzi; ++i) EXPECT_LT(Distance(ancora[i], attese[i]), 1e-4f);
        Porta(2);
        EXPECT_EQ(Messi(), 1);
    }
}

TEST_F(PuzzleTest, OnlyAPieceDroppedWithinTheSnapDistanceGoesIn) {
    Apri(1);
    const float soglia = gioco->sogliaIncastro;
    // With the scene's threshold of 0.5 this lands 0.65 away, just outside, and the second try
    // lands 0.4 away, just inside.
    Porta(4, {soglia * 1.3f, 0, 0});
    EXPECT_EQ(Messi(), 0);
    EXPECT_NEAR(Distance(Pezzo(4), Posto(4)), soglia * 1.3f, 0.05f) << "left where it was let go";
    Porta(4, {0, soglia * 0.8f, 0});
    EXPECT_TRUE(gioco->pezziMessi[4]);
    EXPECT_LT(Distance(Pezzo(4), Posto(4)), 1e-4f);
}

TEST_F(PuzzleTest, ALiftedPieceGrowsAndRidesOnTopAndAPlacedOneStaysPut) {
    Apri(2);
    Down(Pezzo(7));
    // Two units beside the hollow is well past the snap distance, so letting go here leaves the
    // piece loose for the second half.
    Move(Posto(7) + Vec3(2, 0, 0), 0.3);
    const Handle<SpriteRenderer> sprite = gioco->pezzi[7]->Get<SpriteRenderer>();
    EXPECT_NEAR(gioco->pezzi[7]->LocalScale().x, 1.1f, 1e-3f);
    EXPECT_GT(sprite->sortingOrder, 0);
    for (int i = 0; i < numeroPezzi; ++i) EXPECT_FALSE(gioco->pezziCollider[i]->IsEnabled());
    Up();
    Wait(0.2);
    EXPECT_FLOAT_EQ(gioco->pezzi[7]->LocalScale().x, 1);

    Porta(7);
    EXPECT_EQ(sprite->sortingOrder, 0);
    EXPECT_FALSE(gioco->pezziCollider[7]->IsEnabled());
    Drag(Posto(7), Posto(7) + Vec3(0, 3, 0));
    EXPECT_LT(Distance(Pezzo(7), Posto(7)), 1e-4f);
    EXPECT_FALSE(gioco->isPezzoPreso);
}

TEST_F(PuzzleTest, AFingerOnAHeapTakesThePieceOnTop) {
    Apri(0);
    const Vec3 mucchio = Pezzo(12);
    // Both numbers are below 12, so a choice by piece number alone would fail; piece 5 must also
    // win over piece 3, dropped there before it.
    for (const int pezzo : {3, 5}) {
        Drag(Pezzo(pezzo), mucchio);
        Wait(0.15);
        ASSERT_LT(Distance(Pezzo(pezzo), mucchio), 0.15f);
        Down(mucchio);
        EXPECT_EQ(gioco->pezzoSelezionato, pezzo);
        Up();
        Wait(0.15);
    }
}

TEST_F(PuzzleTest, EveryWaitingPieceCanBeReachedAtEveryShape) {
    Apri(0);
    for (const Int2& misura : Shapes()) {
        SCOPED_TRACE(testing::Message() << misura.x << "x" << misura.y);
        Resize(misura);
        Wait(0.1);
        for (const Handle<Object>& pezzo : gioco->pezzi) {
            EXPECT_TRUE(Within(OnScreen(*pezzo), Whole()));
            EXPECT_FALSE(Overlap(OnScreen(*pezzo), OnScreen(*OptionsButton())));
        }
    }
}

}  // namespace
}  // namespace Toys::Puzzle
