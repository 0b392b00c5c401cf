/*
 * Plays the toy through touches and checks the outcome on the Mandala component, and also runs
 * Disegna directly over every mix of rings. The rings are picked at random when the toy opens, so
 * the touch tests choose points by radius and angle and assume no particular variant. Sul turns
 * such a point into a world position using the sheet's present place and zoom, and Colore goes
 * back from a position to the colour of the region there.
 */
#include "Scripts/toys/surface/mandala/Mandala.h"
#include "tests/support/ToyTest.h"

namespace Toys::Mandala {
namespace {

struct MandalaTest : Testing::ToyTest {
    Handle<Mandala> mandala;

    void SetUp() override {
        Open("Mandala");
        mandala = Find<Mandala>();
        // Regions and colours exist once OnStart has run, so the tests begin after a short wait.
        Wait(0.3);
    }

    /// A point of the drawing by its radius (1 at its edge) and angle, wherever the sheet is.
    Vec3 Sul(float raggio, float angolo) const {
        // Radius 1 lies at 0.47 of the shorter side, which is 2.82 units on a sheet 6 wide;
        // Sul(0.5, 0) is thus 1.41 right of the middle at zoom 1. The height 0.016 is that of the
        // printed page above the sheet's origin: half of 0.03, and 0.001 more.
        const Vec2 dimensioni = mandala->dimensioniFoglio;
        const Vec2 locale = raggio * 0.47f * std::min(dimensioni.x, dimensioni.y) *
                            Vec2(std::cos(angolo), std::sin(angolo));
        return mandala->content->Position() +
               Vec3(locale.x, 0.016f, locale.y) * mandala->content->LocalScale().x;
    }
    Color Colore(Vec3 punto) const { return mandala->ColoreDi(mandala->RegioneA(punto)); }
    float Zoom() const { return mandala->content->LocalScale().x; }
    Vec2 Frazione(Vec2 pixel) const { return pixel / Whole().Size(); }
};

TEST_F(MandalaTest, ATapFillsItsRegionAndTheSameColourAgainGivesItsWhiteBack) {
    const std::vector<Color>& palette = mandala->coloriPalette;
    // Radius 0.24 falls in the petals of the inner ring and 0.7 in those of the outer one,
    // whichever variants were picked.
    const Vec3 petalo = Sul(0.24f, 0.3f), altrove = Sul(0.7f, 2);
    ASSERT_NE(mandala->RegioneA(petalo), mandala->RegioneA(altrove));
    EXPECT_FALSE(mandala->pulsanteUndo->IsActive());

    Tap(petalo);
    EXPECT_EQ(Colore(petalo), palette[0]);
    EXPECT_EQ(Colore(altrove), Colors::white);
    EXPECT_TRUE(mandala->pulsanteUndo->IsActive());
    EXPECT_GT(Sounds(), 0);
    EXPECT_GT(Vibrations(), 0);

    // The active colour is still the first of the palette, so this second tap clears the region,
    // and the undo after it has a colour to bring back.
    Tap(petalo);
    EXPECT_EQ(Colore(petalo), Colors::white);
    Tap(mandala->pulsanteUndo);
    EXPECT_EQ(Colore(petalo), palette[0]) << "the undo gives back the colour that was cleared";
    EXPECT_FALSE(mandala->pulsanteUndo->IsActive());

    Tap(mandala->vociPalette[3]);
    EXPECT_EQ(mandala->coloreAttivo, palette[3]);
    EXPECT_EQ(mandala->selettoreColore->Owner().Parent(),
              Handle<Object>(mandala->vociPalette[3]->Owner()));
    Tap(altrove);
    EXPECT_EQ(Colore(altrove), palette[3]);
    EXPECT_TRUE(mandala->pulsanteUndo->IsActive());
    Tap(mandala->pulsanteUndo);
    EXPECT_EQ(Colore(altrove), Colors::white);
    EXPECT_EQ(Colore(petalo), palette[0]) << "only the last fill is taken back";
}

// However the rings are picked, every region is closed by a line, so that a fill ends on the ink.
TEST_F(MandalaTest, EveryVariantOfEveryRingIsClosedByItsLines) {
    // Reads the bands off the component, so inactive variants can be tested as well as the three
    // on show.
    const auto fasceDi = [](const Handle<Object>& variante) {
        return variante->Get<Girone>()->fasce;
    };
    // Three variants in each of three rings make 27 drawings, their bands joined from the centre
    // outwards as Disegna expects.
    for (const Handle<Object>& primo : mandala->primoGirone) {
        for (const Handle<Object>& secondo : mandala->secondoGirone) {
            for (const Handle<Object>& terzo : mandala->terzoGirone) {
                std::vector<Fascia> fasce;
                for (const Handle<Object>& girone : {primo, secondo, terzo}) {
                    const std::vector<Fascia> proprie = fasceDi(girone);
                    fasce.insert(fasce.end(), proprie.begin(), proprie.end());
                }
                // 400 by 480 keeps the proportions of the 6 by 7.2 sheet with far fewer texels to
                // go through.
                const Disegno disegno = Disegna(fasce, {400, 480});
                // A drawing with hardly any regions would have few borders to check and could pass
                // the count below for nothing.
                EXPECT_GT(disegno.numeroRegioni, 400);
                int aperti = 0;
                // Stops one short of the last row and column, because each texel is compared with
                // the one to its right and the one above.
                for (int y = 0; y + 1 < disegno.dimensioni.y; ++y) {
                    for (int x = 0; x + 1 < disegno.dimensioni.x; ++x) {
                        const auto regione = [&](int i, int j) {
                            return disegno
                                .regioni[static_cast<size_t>(j) * disegno.dimensioni.x + i];
                        };
                        const auto inchiostro = [&](int i, int j) {
                            return disegno.linee.At(i, j).r;
                        };
                        for (const Int2& vicino : {Int2(x + 1, y), Int2(x, y + 1)}) {
                            // Two regions touch openly when neither texel at their border has ink
                            // of at least 128. A pair of 200 and 30 is closed; 100 and 90 counts
                            // as open.
                            if (regione(x, y) != regione(vicino.x, vicino.y) &&
                                std::max(inchiostro(x, y), inchiostro(vicino.x, vicino.y)) < 128)
                                ++aperti;
                        }
                    }
                }
                EXPECT_EQ(aperti, 0);
            }
        }
    }
}

TEST_F(MandalaTest, TheSliderAndAPinchZoomBetweenTheirBoundsTogether) {
    const Rect binario = OnScreen(mandala->sliderScala->Owner());
    // The knob is pulled 20 pixels past the end of its track, so the zoom has to stop at 2
    // exactly.
    Drag(mandala->sliderScala->knob, Frazione({binario.max.x + 20, binario.Centre().y}), 0.3);
    EXPECT_FLOAT_EQ(Zoom(), 2);

    Down(Sul(0.3f, 0), 0);
    Down(Sul(0.3f, 3.14f), 1);
    Move(Sul(0.05f, 0), 0, 0);
    Move(Sul(0.05f, 3.14f), 0.4, 1);
    EXPECT_LT(Zoom(), 2);
    // Sul is worked out again at the zoom reached so far, and the fingers all but meet, to press
    // against the lower bound.
    Move(Sul(0.01f, 0), 0, 0);
    Move(Sul(0.01f, 3.14f), 0.3, 1);
    Up(0);
    Up(1);
    EXPECT_GE(Zoom(), 0.8f);
    // ScalaPinch sets the sheet and the slider, and the two must not part.
    EXPECT_FLOAT_EQ(mandala->sliderScala->Value(), Zoom());

    Down({0.3f, 0.5f}, 0);
    Down({0.7f, 0.5f}, 1);
    Move({0.02f, 0.5f}, 0, 0);
    Move({0.98f, 0.5f}, 0.4, 1);
    Up(0);
    Up(1);
    EXPECT_GT(Zoom(), 1);
    EXPECT_LE(Zoom(), 2);
    EXPECT_FLOAT_EQ(mandala->sliderScala->Value(), Zoom());
}

// A slide moves the sheet with the finger, but however far or fast it goes, part of the sheet
// stays over the middle of the view.
TEST_F(MandalaTest, ASlideKeepsPartOfTheSheetInView) {
    const Vec3 prima = mandala->content->Position();
    Drag({0.5f, 0.5f}, {0.3f, 0.5f}, 0.3);
    EXPECT_LT(mandala->content->Position().x, prima.x - 0.5f);

    const Vec2 mezzo = Whole().Centre();
    for (float zoom : {1.0f, 2.0f}) {
        mandala->sliderScala->SetValue(zoom);
        // Left, the upper right corner and straight down, with three flicks each way to use up the
        // travel. At zoom 1 the sheet's middle stops 2 units off sideways and its half-width is 3,
        // so 1 unit still reaches past the centre of the view.
        for (const Vec2& verso : {Vec2(0.02f, 0.5f), Vec2(0.98f, 0.98f), Vec2(0.5f, 0.02f)}) {
            for (int i = 0; i < 3; ++i) Flick({0.5f, 0.5f}, verso, 0.05);
            Wait(0.2);
            EXPECT_TRUE(OnScreen(*mandala->content).Contains(mezzo))
                << zoom << " towards " << verso.x << ", " << verso.y;
        }
    }
}

TEST_F(MandalaTest, TheUndoButtonStaysWholeAndClearAtEveryShape) {
    // The button is hidden until something has been filled.
    Tap(Sul(0.5f, 1));
    for (const Int2& forma : Shapes()) {
        SCOPED_TRACE(testing::Message() << forma.x << " x " << forma.y);
        Resize(forma);
        Step(3);
        const Rect undo = OnScreen(*mandala->pulsanteUndo);
        EXPECT_TRUE(Within(undo, Whole()));
        for (const Handle<Object>& altro : ShownControls()) {
            // The button would overlap itself, so it is left out of the comparison.
            if (altro != mandala->pulsanteUndo) {
                EXPECT_FALSE(Overlap(undo, OnScreen(*altro))) << altro->name;
            }
        }
        EXPECT_FALSE(Overlap(undo, OnScreen(*OptionsButton())));
    }
}

}  // namespace
}  // namespace Toys::Mandala
