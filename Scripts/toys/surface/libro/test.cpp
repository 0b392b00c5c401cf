#include "Scripts/toys/surface/libro/Libro.h"
#include "tests/support/ToyTest.h"

namespace Toys::Libro {
namespace {

struct LibroTest : Testing::ToyTest {
    Handle<Libro> libro;

    void SetUp() override {
        Open("Libro");
        libro = Find<Libro>();
        Wait(0.3);
    }

    /// A point of the open pages, in the book's units from the spine and the middle.
    Vec3 SulLibro(float x, float y) const { return libro->book->Owner().PointToWorld({x, y, 0}); }
    /// Takes the right page by its lower corner and pulls it over the spine, or the left one back.
    void Volta(bool avanti = true, float finoA = 2.1f) {
        const float lato = avanti ? 1.0f : -1.0f;
        Drag(SulLibro(2.1f * lato, -1.3f), SulLibro(-finoA * lato, -1.0f), 0.6);
        Wait(0.6);
    }
    bool Visibile(const Handle<Object>& parte) const { return parte->IsActive(); }
    float Profondita(const Handle<Object>& pila) const { return pila->LocalPosition().z; }
};

TEST_F(LibroTest, EachVisitBindsABookOfCoversBlankAndPrintedPagesInTheirPlaces) {
    for (int visita = 0; visita < 3; ++visita) {
        if (visita > 0) Open("Libro"), libro = Find<Libro>();
        const std::vector<TexturePtr>& pagine = libro->book->pages;
        const int l = libro->Pagine();
        EXPECT_EQ(l % 2, 0);
        EXPECT_GE(l, 100);
        EXPECT_LE(l, 200);
        EXPECT_EQ(pagine[0], libro->copertina);
        EXPECT_EQ(pagine[1], libro->pagSXvuota);
        EXPECT_EQ(pagine[2], libro->pagDX);
        EXPECT_EQ(pagine[l - 2], libro->pagDXvuota);
        EXPECT_EQ(pagine[l - 1], libro->copertinaBack);
        int stampate = 0;
        for (int i = 3; i <= l - 3; ++i) {
            const bool sinistra = i % 2 == 1;
            const TexturePtr& pagina = pagine[i];
            EXPECT_TRUE(pagina == (sinistra ? libro->pagSX : libro->pagDX) ||
                        pagina == (sinistra ? libro->pagSXvuota : libro->pagDXvuota))
                << i;
            stampate += pagina == libro->pagSX || pagina == libro->pagDX;
        }
        // About four in five are printed.
        EXPECT_NEAR(stampate / static_cast<float>(l - 5), 0.8f, 0.15f);
        EXPECT_EQ(libro->testo->text, "1");
        EXPECT_FALSE(Visibile(libro->sottoSX));
        EXPECT_TRUE(Visibile(libro->sottoDX));
    }
    EXPECT_EQ(Sounds(), 0);
}

TEST_F(LibroTest, TurningByTheCornerRustlesCountsAndMovesPagesFromOneStackToTheOther) {
    Volta();
    EXPECT_EQ(libro->book->CurrentPage(), 2);
    EXPECT_EQ(libro->testo->text, "2");
    // The paper lifts and then turns.
    EXPECT_EQ(Sounds(), 2);
    EXPECT_GE(Vibrations(), 1);
    // Only the cover lies on the left.
    EXPECT_FALSE(Visibile(libro->sottoSX));
    EXPECT_TRUE(Visibile(libro->copertaSX));

    const float sinistra = Profondita(libro->sottoSX), destra = Profondita(libro->sottoDX);
    Volta();
    Volta();
    EXPECT_EQ(libro->testo->text, "4");
    EXPECT_TRUE(Visibile(libro->sottoSX));
    // The left stack comes out towards the reader as it gains pages, and the right one goes in.
    EXPECT_LT(Profondita(libro->sottoSX), sinistra);
    EXPECT_GT(Profondita(libro->sottoDX), destra);

    // Let go before halfway, the page falls back with no turn's rustle.
    Volta(true, -1.2f);
    EXPECT_EQ(libro->testo->text, "4");
    EXPECT_EQ(Sounds(), 7);
    Volta(false);
    EXPECT_EQ(libro->testo->text, "3");
    EXPECT_EQ(Sounds(), 9);
}

TEST_F(LibroTest, TheLastSpreadHidesTheRightStackAndTheBackCoverClosesTheBook) {
    const int l = libro->Pagine();
    libro->book->SetCurrentPage(l - 4);
    Volta();
    EXPECT_EQ(libro->book->CurrentPage(), l - 2);
    EXPECT_EQ(libro->testo->text, std::to_string(l / 2));
    EXPECT_FALSE(Visibile(libro->sottoDX));
    EXPECT_TRUE(Visibile(libro->copertaDX));
    EXPECT_TRUE(Visibile(libro->sottoSX));
    // Nearly all the pages are on the left now.
    EXPECT_NEAR(Profondita(libro->sottoSX), libro->posSopra->LocalPosition().z, 0.01f);

    Volta();
    EXPECT_EQ(libro->book->CurrentPage(), l);
    EXPECT_FALSE(Visibile(libro->copertaDX));
    Volta();
    EXPECT_EQ(libro->book->CurrentPage(), l) << "nothing is left to turn";
    Volta(false);
    EXPECT_EQ(libro->book->CurrentPage(), l - 2);
    EXPECT_TRUE(Visibile(libro->copertaDX));
}

TEST_F(LibroTest, TheOpenBookStaysInViewAndClearOfTheControlsAtEveryShape) {
    libro->book->SetCurrentPage(10);
    for (const Int2& forma : Shapes()) {
        Resize(forma);
        Step(2);
        const Rect dove = OnScreen(libro->book->Owner());
        EXPECT_TRUE(Within(dove, Whole())) << forma.x << " x " << forma.y;
        for (const Handle<Object>& controllo : ShownControls())
            EXPECT_FALSE(Overlap(dove, OnScreen(*controllo))) << forma.x << " x " << forma.y;
    }
}

}  // namespace
}  // namespace Toys::Libro
