/*
 * Paints on a small canvas with a dot and a trail, then reads the pixels back to check coverage,
 * colour and erasing. Each test first prepares the canvas in mask or colour mode and then dabs or
 * draws, with a frame after each change so that it reaches the texture. The last tests check that
 * an idle canvas costs no drawing, that its texture is freed and that its size is limited.
 */
#include "Scripts/toys/surface/common/Pittura.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Toys;

/// A canvas on a table, 4 units square and 64 pixels across.
class Pittura : public Testing::EngineTest {
protected:
    // Fills the three handles below, so it must run before any dab, stroke or pixel read.
    void Prepare(Accumulo accumulo, const Punta& punta) {
        Build("Toy", [&](Object& root) {
            surface = AggiungiSuperficie(root, {.dimensioni = {4, 4},
                                                .sguardo = Axis::down,
                                                .accumulo = accumulo,
                                                .risoluzione = 64});
            dot = AggiungiPunta(root, punta);
            trail = AggiungiScia(root, punta);
        });
        Step(2);
    }
    // World -2 to 2 maps to pixels 0 to 64, so x = 1 is pixel 48. Coordinates must stay below 2,
    // as 64 is one past the last pixel.
    Pixel At(float x, float z) {
        return surface->RenderTextureOutput()->Read().At((x + 2) * 16, (z + 2) * 16);
    }
    void Stamp(Vec3 position) {
        Timbra(*surface, dot->Owner(), position);
        Step();
    }

    Handle<CameraDrawTexture> surface;
    Handle<SpriteRenderer> dot;
    Handle<TrailRenderer> trail;
};

TEST_F(Pittura, DabsShowAtOnceAndStayUntilCleared) {
    Prepare(Accumulo::Maschera, {.larghezza = 2});
    // An empty canvas reports 1 here, not 0, and a full one 100.
    EXPECT_EQ(PercentualeCoperta(*surface, 1.5f), 1);
    Stamp({1, 0, -1});
    EXPECT_EQ(At(1, -1).r, 255);
    EXPECT_EQ(At(1, 1).r, 0);
    Stamp({-1, 0, 1});
    Step(3);
    // Two discs of radius 1 cover 2 pi of the 16 square units, about 0.39.
    EXPECT_NEAR(surface->PercentualeNero(), 2 * pi / 16, 0.05);

    dot->sprite.size = Vec2(10);
    Stamp({});
    EXPECT_EQ(PercentualeCoperta(*surface, 2), 100);
    surface->Resetta();
    Step();
    EXPECT_EQ(surface->PercentualeCanaleRGBA(), Colors::clear);
}

TEST_F(Pittura, StrokesAreNotJoinedAndATapLeavesThePenUp) {
    Prepare(Accumulo::Maschera, {.larghezza = 0.5f});
    // The first stroke ends at (-1, -1) and the second begins at (-1, 1). A line joining them
    // would cross (-1, 0), the point checked after the loop.
    for (const float z : {-1, 1}) {
        IniziaTratto(*trail);
        trail->Owner().SetPosition({-z, 0, z});
        Step(2);
        trail->Owner().SetPosition({z, 0, z});
        Step();
        EXPECT_EQ(At(0, z).r, 255);
    }
    EXPECT_EQ(At(-1, 0).r, 0);

    IniziaTratto(*trail);
    // Lifted before a frame has passed. The frames that follow must not switch the trail on late.
    FinisciTratto(*trail);
    Step(2);
    EXPECT_FALSE(trail->emitting);
}

TEST_F(Pittura, PaintCoversKeepsItsSoftEdgeAndIsErased) {
    Prepare(Accumulo::Colore, {.larghezza = 20, .colore = Colors::red});
    Stamp({});
    EXPECT_EQ(surface->PercentualeColore(Colors::red, 0.1f, true), 1);

    dot->color = Colors::blue;
    dot->sprite.size = Vec2(3);
    dot->materials = {MaterialePunta(0.5f)};
    // Ten dabs on the same spot must leave the edge half blended. If each one halved the red
    // again, about 255 / 1024 would be left, which is practically none.
    for (int i = 0; i < 10; ++i) {
        Stamp({});
        Step();
    }
    EXPECT_EQ(At(0, 0), (Pixel{0, 0, 255, 255}));
    EXPECT_NEAR(At(1.1f, 0).r, 128, 40);

    // A clear active colour turns the dot into an eraser. It reaches 1.5 from the centre, so the
    // red at 1.9 stays.
    surface->materialeSuCuiDisegnare->Set(coloreAttivo, Colors::clear);
    Stamp({});
    EXPECT_EQ(At(0, 0), Pixel{});
    EXPECT_EQ(At(1.9f, 1.9f), (Pixel{255, 0, 0, 255}));
}

TEST_F(Pittura, AnIdleSurfaceDrawsNothingAndAGoneOneKeepsNothing) {
    Prepare(Accumulo::Maschera, {});
    dot->Owner().SetActive(true);
    Step();
    // Taken after the dot has been drawn, so any later change would mean drawing without a reason.
    const uint64_t revision = surface->RenderTextureOutput()->Revision();
    Step(5);
    EXPECT_EQ(surface->RenderTextureOutput()->Revision(), revision);

    // The material is held on purpose: one that outlives the canvas must not keep the texture
    // alive.
    const MaterialPtr pass = surface->materialeSuCuiDisegnare;
    const std::weak_ptr<RenderTexture> output = surface->RenderTextureOutput();
    surface->Owner().Root().Destroy();
    Step();
    EXPECT_TRUE(output.expired());
}

TEST_F(Pittura, TexturesShrinkToTheScreenInProportion) {
    Prepare(Accumulo::Maschera, {});
    surface->Inizializza(1024, 2048);
    // Both sides shrink by the same factor, 480 / 1024 = 960 / 2048, so the picture isn't
    // stretched.
    EXPECT_EQ(surface->RenderTextureOutput()->Size(), Int2(480, 960));

    surface->autoResize = true;
    surface->dimensioneMassima = 200;
    surface->quadTela = Object::Create("Quad").SetLocalScale(4);
    surface->Inizializza();
    EXPECT_EQ(surface->RenderTextureOutput()->Size(), Int2(100, 200));
    // The quad follows the texture's 1 to 2 shape: its height stays 4 and its width becomes 2.
    EXPECT_EQ(surface->quadTela->LocalScale(), Vec3(2, 4, 1));
}

}  // namespace
