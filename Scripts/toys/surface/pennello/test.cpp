/*
 * Drives the chalkboard and its fogged window with simulated fingers, then reads the pixels of the
 * canvas texture to see what was drawn or wiped. The fixture opens the scene before a test runs.
 * Sul turns an offset from the canvas's middle into a world point, which serves both as the touch
 * and, through Copertura, as the place to read. Sounds are judged by the difference between two
 * counts, the first taken just before the actions that it measures.
 */
#include "Engine/ui/UiButton.h"
#include "Scripts/toys/surface/pennello/Pennello.h"
#include "tests/support/ToyTest.h"

namespace Toys::Pennello {
namespace {

/// The canvas as the scene lays it out, upright in z = 0.
constexpr Vec2 dimensioni{2.8f, 5.6f};
constexpr Vec3 centro{0, 3.3f, 0};

struct PennelloTest : Testing::ToyTest {
    Handle<Pennello> gesso;

    void SetUp() override {
        Open("Pennello");
        gesso = Find<Pennello>();
        Wait(0.2);
    }

    // The canvas reaches 1.4 to each side of its middle and 2.8 up and down, so Sul(-1, -2) is
    // (-1, 1.3, 0) and lies on it.
    static Vec3 Sul(float x, float y) { return centro + Vec3(x, y, 0); }
    /// The most covered pixel within `raggio` of the middle of the block that a stamp at a world
    /// point writes: a chalk block lies just above its point, the others up and to the right.
    static Pixel Sotto(const Pennello& pennello, Vec3 punto, int raggio) {
        const Image& tela = pennello.tex[0]->Pixels();
        const Vec2 uv = (Vec2(punto - centro) / dimensioni) + 0.5f;
        // The offset follows the tool in hand at the time of reading, not the one that drew. On a
        // canvas of 512 x 1024 the middle is pixel (256, 512), and the fogged glass reads it at
        // (278, 534).
        const Int2 scarto = pennello.gomma            ? Int2(28, 20)
                            : pennello.gommaAppannato ? Int2(22)
                                                      : Int2(0, 20);
        const Int2 pixel = Int2(uv * Vec2(tela.size)) + scarto;
        Pixel migliore;
        for (int dy = -raggio; dy <= raggio; ++dy)
            for (int dx = -raggio; dx <= raggio; ++dx)
                if (tela.At(pixel.x + dx, pixel.y + dy).a >= migliore.a)
                    migliore = tela.At(pixel.x + dx, pixel.y + dy);
        return migliore;
    }
    // The highest alpha in reach wins, so a wide radius suits finding chalk or proving that there
    // is none. A check that something was wiped needs a narrow one, since a single pixel left in
    // reach would fail it.
    static int Copertura(const Pennello& pennello, Vec3 punto, int raggio = 12) {
        return Sotto(pennello, punto, raggio).a;
    }
    Handle<Pennello> Vetro() const { return Find("Finestra")->Get<Pennello>(); }
};

TEST_F(PennelloTest, ChalkFollowsTheFingerWithoutGapsInThePalettesColour) {
    const int suoni = Sounds();
    Tap(*Find("brush"));
    Drag(Sul(-1, -1), Sul(1, 1.5f), 0.15);
    EXPECT_GE(Sounds() - suoni, 3) << "the palette, the chalk set down and the stroke";
    for (float t = 0; t <= 1; t += 0.02f)
        EXPECT_GT(Copertura(*gesso, Lerp(Sul(-1, -1), Sul(1, 1.5f), t), 3), 100) << t;
    EXPECT_EQ(Copertura(*gesso, Sul(-1, 1.5f)), 0) << "nothing away from the stroke";
    EXPECT_EQ(Copertura(*gesso, Sul(1, -1)), 0);

    // Each colour of the palette, by its button; the marker on the ledge takes it too.
    const auto pulsanti = FindAll<UiButton>();
    const int colori = static_cast<int>(gesso->colori.size());
    // Relies on the palette's buttons coming first among all the buttons found, in the order of
    // `colori`.
    for (int i = 0; i < colori; ++i) {
        Tap(pulsanti[i]);
        EXPECT_EQ(gesso->NumColore(), i);
        // Rows half a unit apart keep the strokes from mixing: colour 3 is drawn at -0.5. Ten rows
        // fit below the top edge at 2.8.
        const float y = -2 + 0.5f * static_cast<float>(i);
        Drag(Sul(-1, y), Sul(1, y), 0.2);
        const Pixel messo = Sotto(*gesso, Sul(0, y), 4), voluto = gesso->colori[i];
        EXPECT_NEAR(messo.r, voluto.r, 30) << i;
        EXPECT_NEAR(messo.g, voluto.g, 30) << i;
        EXPECT_NEAR(messo.b, voluto.b, 30) << i;
    }
}

TEST_F(PennelloTest, TheEraserWipesAndTheBinClearsAll) {
    Drag(Sul(-1, 0), Sul(1, 0), 0.2);
    Drag(Sul(-1, 1), Sul(1, 1), 0.2);
    ASSERT_GT(Copertura(*gesso, Sul(0, 0)), 100);
    const int suoni = Sounds();
    Tap(*Find("eraser"));
    EXPECT_TRUE(Find("Cancellino")->IsActive());
    EXPECT_FALSE(Find("Gessetto")->IsActive());
    Down(Sul(-0.6f, 0));
    Wait(0.1);
    EXPECT_EQ(Sounds() - suoni, 1) << "the button; the eraser has no tap";
    Move(Sul(0.6f, 0), 0.3);
    Up();
    EXPECT_GT(Sounds() - suoni, 1) << "it rubs";
    EXPECT_LT(Copertura(*gesso, Sul(0, 0), 2), 60) << "wiped to a haze";
    EXPECT_GT(Copertura(*gesso, Sul(0, 1)), 100) << "the other line is left";

    Tap(*Find("trash"));
    EXPECT_EQ(Copertura(*gesso, Sul(0, 1)), 0);
}

TEST_F(PennelloTest, AFingerAtRestStampsOnceAFrameAndAStrokeBeginsWhereItMeetsTheCanvas) {
    Down(Sul(1, -0.8f));
    Wait(0.1);
    // Counted once the finger has settled, so the stamps of the touch itself stay out. A second of
    // 60 frames gives 60, and one more is allowed.
    const int timbri = gesso->Timbri();
    Wait(1);
    EXPECT_LE(gesso->Timbri() - timbri, 61) << "one stamp a frame while it rests";
    Up();

    // From the wall beside the board onto it: no line from where the last stroke ended.
    Drag(Sul(-1, -2), Sul(1, -2), 0.2);
    // This is x = -2, while the canvas begins at -1.4, so the finger crosses the edge during the
    // next move.
    Down(Sul(-dimensioni.x / 2 - 0.6f, 2));
    Move(Sul(-0.5f, 2), 0.3);
    Move(Sul(0.5f, 2), 0.2);
    Up();
    EXPECT_GT(Copertura(*gesso, Sul(0, 2)), 100);
    // A line from the last stroke's end at (1, -2) to the entry near (-1.4, 2) would cross this
    // height near x = -0.2. What was drawn on purpose lies at -2, -0.8 and 2, clear of the scan.
    for (float x = -1.3f; x <= 1.3f; x += 0.05f) EXPECT_EQ(Copertura(*gesso, Sul(x, 0), 3), 0) << x;
}

TEST_F(PennelloTest, TheWindowsFogWipesToTheViewBehindIt) {
    Drag(Sul(-1, 0), Sul(1, 0), 0.2);
    Tap(*Find("Modo"));
    ASSERT_FALSE(Find("Lavagna")->IsActive());
    EXPECT_FALSE(Find("brush")->IsActive()) << "no palette for the glass";
    const Handle<Pennello> vetro = Vetro();
    // The same index picks the fog and the view behind it, so the two must match.
    const TexturePtr appannato = vetro->riferimentoVetro[vetro->Caso()];
    EXPECT_EQ(appannato->Size(), Int2(512, 1024));
    EXPECT_EQ(vetro->materialeSfondo->GetTexture("_Texture"), vetro->sfondoVetro[vetro->Caso()]);
    EXPECT_EQ(vetro->tex[0]->Pixels(), appannato->Pixels());
    EXPECT_GT(Copertura(*vetro, Sul(0, 1), 0), 200);

    const int suoni = Sounds();
    Drag(Sul(-1, 1), Sul(1, 1), 0.3);
    EXPECT_GE(Sounds() - suoni, 2);
    EXPECT_LT(Copertura(*vetro, Sul(0.3f, 1), 2), 30) << "wiped clear";
    EXPECT_GT(Copertura(*vetro, Sul(0, -1), 0), 200) << "fogged elsewhere";

    // Back to the board, whose chalk has waited; and the window is fogged afresh next time.
    Tap(*Find("Modo"));
    EXPECT_GT(Copertura(*gesso, Sul(0, 0)), 100);
    EXPECT_TRUE(Find("brush")->IsActive());
    Tap(*Find("Modo"));
    // Reads the very spot that was found wiped above, so old fog elsewhere cannot pass for new.
    EXPECT_GT(Copertura(*Vetro(), Sul(0.3f, 1), 0), 200);
}

TEST_F(PennelloTest, TheButtonsStayOffTheCanvasAtEveryShape) {
    for (const bool vetro : {false, true}) {
        if (vetro) Tap(*Find("Modo"));
        for (const Int2& forma : Shapes()) {
            Resize(forma);
            // Measured after each resize, because both the canvas and the controls may move on the
            // screen.
            const Rect tela = OnScreen(*Find(vetro ? "Vetro" : "Ardesia"));
            for (const Handle<Object>& controllo : ShownControls())
                EXPECT_FALSE(Overlap(OnScreen(*controllo), tela))
                    << controllo->name << " at " << forma.x << " x " << forma.y;
        }
    }
}

}  // namespace
}  // namespace Toys::Pennello
