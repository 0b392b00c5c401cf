#include "Scripts/toys/physics/imballaggio/BubbleWrap.h"
#include "tests/support/ToyTest.h"

namespace Toys::Imballaggio {
namespace {

class BubbleWrapTest : public Testing::ToyTest {
protected:
    void SetUp() override {
        Open("BubbleWrap");
        toy = Find<GestoreBubbleWrap>();
    }

    /// The first bubble of each row, and where that row begins.
    size_t PrimaDellaRiga(int riga) const {
        size_t indice = 0;
        for (int r = 0; r < riga; ++r) indice += toy->yColonne - r % 2;
        return indice;
    }

    /// One stroke along each row, from its first bubble to its last.
    void SpazzaOgniRiga() {
        for (int riga = 0; riga < toy->xRighe; ++riga) {
            const size_t prima = PrimaDellaRiga(riga);
            const size_t ultima = prima + toy->yColonne - riga % 2 - 1;
            Drag(toy->bolle[prima], toy->bolle[ultima], 0.15);
        }
    }

    int Scoppiate() const {
        return int(std::ranges::count_if(toy->bolleImballaggio,
                                         [](const auto& bolla) { return bolla->scoppiata; }));
    }

    Handle<GestoreBubbleWrap> toy;
};

TEST_F(BubbleWrapTest, TheSheetIsAStaggeredGridWithinTheScreen) {
    ASSERT_EQ(toy->bolleDaGenerare, 13 * 7 - 6);
    ASSERT_EQ(toy->bolle.size(), size_t(toy->bolleDaGenerare));
    // Odd rows have one fewer, half a step to the right.
    const Vec3 pari = toy->bolle[0]->Position(),
               dispari = toy->bolle[PrimaDellaRiga(1)]->Position();
    EXPECT_FLOAT_EQ(dispari.x - pari.x, toy->distanzaX / 2);
    EXPECT_FLOAT_EQ(dispari.y - pari.y, toy->distanzaY);
    // Every bubble can be reached by a finger at every shape, clear of the counter.
    for (const Int2& forma : Shapes()) {
        SCOPED_TRACE(forma.x * 1000 + forma.y);
        Resize(forma);
        Step(2);
        for (const Handle<Object>& bolla : toy->bolle) {
            const Rect posto = OnScreen(*bolla);
            EXPECT_TRUE(Within(posto, Whole()));
            EXPECT_FALSE(Overlap(posto, OnScreen(toy->scrittaBolle->Owner())));
        }
    }
}

TEST_F(BubbleWrapTest, AFingerPopsEachBubbleItCrossesOnce) {
    // A held finger pops the bubble under it once, and nothing more while it rests there.
    Down(toy->bolle[3]);
    Wait(0.3);
    Up();
    EXPECT_EQ(Scoppiate(), 1);
    EXPECT_EQ(Sounds(), 1);
    EXPECT_EQ(Vibrations(), 1);
    EXPECT_EQ(toy->scrittaBolle->text, "1");
    Tap(toy->bolle[3]);
    EXPECT_EQ(toy->scoppiateTotale, 1);

    // A quick stroke along a row misses none of the bubbles between two frames.
    Flick(toy->bolle[0], toy->bolle[6], 0.05);
    Wait(0.2);
    EXPECT_EQ(Scoppiate(), 7);
    EXPECT_EQ(toy->scrittaBolle->text, "7");

    // The popped ones look and are tinted otherwise.
    const auto& bolla = toy->bolleImballaggio[3];
    EXPECT_EQ(bolla->spriteRenderer->sprite.texture, toy->spriteBolleRotte[bolla->numero].texture);
    EXPECT_EQ(bolla->spriteRenderer->color, bolla->coloreScoppiata);

    // The film between the bubbles, or off the sheet, pops nothing.
    Tap({0.5f, 0.01f});
    EXPECT_EQ(Scoppiate(), 7);
}

TEST_F(BubbleWrapTest, TheLastPopBringsApplauseAndAWholeSheetInItsFirstColours) {
    std::vector<Color> primi;
    for (const auto& bolla : toy->bolleImballaggio) primi.push_back(bolla->spriteRenderer->color);

    SpazzaOgniRiga();
    EXPECT_EQ(toy->scoppiateTotale, toy->bolleDaGenerare);
    // Every pop, and the applause.
    EXPECT_EQ(Sounds(), toy->bolleDaGenerare + 1);
    EXPECT_EQ(toy->scoppiate, 0);
    EXPECT_EQ(Scoppiate(), toy->bolleDaGenerare);

    Wait(toy->tempoRigenerazione + 2);
    EXPECT_EQ(Scoppiate(), 0);
    for (size_t i = 0; i < primi.size(); ++i) {
        const auto& bolla = toy->bolleImballaggio[i];
        EXPECT_EQ(bolla->spriteRenderer->color, primi[i]);
        EXPECT_EQ(bolla->spriteRenderer->sprite, toy->spriteBolleSane[bolla->numero]);
        EXPECT_NEAR(toy->bolle[i]->LocalScale().x, 1, 1e-4f);
    }

    // The count goes on across sheets.
    Tap(toy->bolle[10]);
    EXPECT_EQ(toy->scoppiateTotale, toy->bolleDaGenerare + 1);
    EXPECT_EQ(toy->scrittaBolle->text, std::to_string(toy->bolleDaGenerare + 1));
}

}  // namespace
}  // namespace Toys::Imballaggio
