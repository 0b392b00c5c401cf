/*
 * Drives the colouring book with simulated taps and drags, then checks the paint by reading pixels
 * back from the render texture. The fixture opens the toy before each test and turns page
 * coordinates into both the world points to touch and the pixels to inspect. The tests reach
 * brush, eraser and cup tray through the controller's public members, and the page buttons by
 * index.
 */
#include "Engine/ui/UiButton.h"
#include "MirvoFramework/core/Colori.h"
#include "Scripts/toys/surface/librodacolorare/ControllerColoringBook.h"
#include "Scripts/toys/surface/librodacolorare/Modelli.h"
#include "tests/support/ToyTest.h"

namespace Toys::LibroDaColorare {
namespace {

struct LibroDaColorareTest : Testing::ToyTest {
    // The values index the result of FindAll in Premi, so their order must match the order in
    // which the buttons are found.
    enum Bottone { Precedente, Elimina, Successivo };

    Handle<ControllerColoringBook> libro;

    void SetUp() override {
        Open("LibroDaColorare");
        libro = Find<ControllerColoringBook>();
        Wait(0.5);
    }

    /// From the middle of the page.
    Vec3 SullaPagina(float x, float z) const {
        return libro->areaPennello.GetCentro() + Vec3(x, yPagina, z);
    }
    bool HaColore(float x, float z, Color atteso) const {
        const Image maschera = libro->scriptCheDisegna->RenderTextureOutput()->Read();
        // Page coordinates run from the middle, pixels from a corner: x = 0 becomes 0.5 and lands
        // on the middle column. A point on the far edge would already fall outside the image.
        const Int2 pixel = (Vec2(x, z) / dimensioniPagina + 0.5f) * Vec2(maschera.size);
        return IsUguale(maschera.At(pixel.x, pixel.y).ToColor(), atteso, 0.02f, true);
    }
    void Premi(Bottone bottone) { Tap(FindAll<UiButton>()[bottone]); }
};

TEST_F(LibroDaColorareTest, StrokesCoverEachOtherInTheChosenColourAndWidthAndTheEraserLiftsThem) {
    const std::vector<Color>& colori = libro->coloriDisponibili;
    Drag(SullaPagina(-2, 0), SullaPagina(2, 0));
    Tap(libro->coppette[3]);
    Drag(SullaPagina(0, -2), SullaPagina(0, 2));
    EXPECT_TRUE(HaColore(1.8f, 0.2f, colori[0]));
    EXPECT_TRUE(HaColore(0, 0, colori[3]));
    // (1, -1) is halfway between the end of the first stroke at (2, 0) and the start of the second
    // at (0, -2), where a line joining them would pass.
    EXPECT_TRUE(HaColore(1, -1, Colors::clear)) << "a streak joins the strokes";

    Tap(libro->gomma);
    Tap(SullaPagina(-1, 0));
    EXPECT_TRUE(HaColore(-1, 0, Colors::clear));

    // A colour puts the eraser down for the small brush.
    Tap(libro->coppette[1]);
    Drag(SullaPagina(-2, 1), SullaPagina(-1, 1));
    EXPECT_TRUE(HaColore(-1.5f, 1, colori[1]));
    // The first brush did paint at 0.2 from its centre line, so a clear pixel here shows a
    // narrower one.
    EXPECT_TRUE(HaColore(-1.5f, 1.2f, Colors::clear));
    EXPECT_GT(Sounds(), 6);
}

TEST_F(LibroDaColorareTest, DraggingTheCupsPicksNoneAndBringsTheLastWithinReach) {
    const float y = Testing::Spot(libro->pannelloColori).position.y;
    for (int i = 0; i < 3; ++i) Drag({0.9f, y}, {0.1f, y});
    EXPECT_FLOAT_EQ(libro->pannelloColori->Position().x, -libro->CorsaPannello());
    EXPECT_EQ(libro->colorePennello, libro->coloriDisponibili.front());
    Tap(libro->coppette.back());
    EXPECT_EQ(libro->colorePennello, libro->coloriDisponibili.back());
}

TEST_F(LibroDaColorareTest, AtAnyWindowShapeEitherEndOfTheCupsCanBeSlidWhollyIntoView) {
    const float mezzaCoppetta = 0.5f;
    const auto inVista = [&](const Handle<CoppettaTempera>& coppetta) {
        const Vec3 centro = coppetta->Owner().Position();
        return Testing::Spot(centro - Vec3(mezzaCoppetta, 0, 0)).position.x > 0 &&
               Testing::Spot(centro + Vec3(mezzaCoppetta, 0, 0)).position.x < 1;
    };
    for (const Int2& misura : {Int2(400, 900), Int2(540, 960), Int2(1024, 768)}) {
        SCOPED_TRACE(testing::Message() << misura.x << "x" << misura.y);
        Resize(misura);
        Wait(0.1);
        const float y = Testing::Spot(libro->pannelloColori).position.y;
        for (int i = 0; i < 3; ++i) Drag({0.9f, y}, {0.1f, y});
        EXPECT_TRUE(inVista(libro->coppette.back()));
        for (int i = 0; i < 3; ++i) Drag({0.1f, y}, {0.9f, y});
        EXPECT_TRUE(inVista(libro->coppette.front()));
    }
    // Wide enough for all, the tray stands still in the middle.
    EXPECT_EQ(libro->CorsaPannello(), 0);
    // The last drags went right, so seeing the last cup as well proves that both ends fit at once.
    EXPECT_TRUE(inVista(libro->coppette.back()));
}

TEST_F(LibroDaColorareTest, TheButtonsWipeAndTurnThePagesInARingButNotDuringAFlight) {
    const std::pair<Bottone, int> passi[]{
        {Elimina, 3}, {Successivo, 4}, {Successivo, 5}, {Successivo, 0}, {Precedente, 5}};
    for (const auto& [bottone, disegno] : passi) {
        Tap(SullaPagina(1, 1));
        EXPECT_TRUE(HaColore(1, 1, libro->colorePennello));
        Premi(bottone);
        // This second press comes during the flight and must not count: after Elimina the drawing
        // stays 3, not 4.
        Premi(Successivo);
        Wait(0.3);
        // Paint is refused in flight too; otherwise this tap would mark the page and fail the last
        // check.
        Tap(SullaPagina(1, 1));
        ASSERT_TRUE(WaitUntil([&] { return !libro->isUscendoTela; }, 1));
        EXPECT_EQ(libro->meshFilterDisegno->mesh, libro->disegni[disegno]);
        EXPECT_TRUE(HaColore(1, 1, Colors::clear));
    }
}

}  // namespace
}  // namespace Toys::LibroDaColorare
