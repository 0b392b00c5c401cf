// The toy kit's ripples, shadows, reflections, sprite and mesh tools, and metaballs.
#include <map>

#include "Art/Shapes.h"
#include "Art/sounds/Sounds.h"
#include "Engine/math/Random.h"
#include "Engine/platform/Screen.h"
#include "MirvoFramework/services/AudioManager.h"
#include "Scripts/toykit/Aspetto.h"
#include "Scripts/toykit/DisegnaSuMateriale.h"
#include "Scripts/toykit/MCBlob.h"
#include "Scripts/toykit/MotionBlurSprite.h"
#include "Scripts/toykit/Ombre.h"
#include "Scripts/toykit/Onde.h"
#include "Scripts/toykit/Riflessi.h"
#include "Scripts/toykit/StrumentiMesh.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using namespace ToyKit;

/// Settings are made while `root` is inactive; `Begin` wakes it.
class ToyKitLooks : public EngineTest {
protected:
    void Begin() {
        root.SetActive(true);
        Step();
    }
    /// Told apart by their widths: 0, 1, 2...
    static std::vector<Sprite> NumberedFrames(int count) {
        std::vector<Sprite> frames;
        // The width doubles as the frame's number, so reading size.x from a renderer tells which
        // frame is showing.
        for (int i = 0; i < count; ++i) frames.push_back({.size = Vec2(i)});
        return frames;
    }

    // Kept inactive from the start, so components added to it do not run before their fields are
    // set.
    Object& root = Object::Create("Root").SetActive(false);
};

TEST_F(ToyKitLooks, RipplesAreDroppedByDistanceAndReturnToTheirPool) {
    auto& audio = root.AddChild("Audio").Add<MirvoFramework::AudioManager>();
    Object& prefab = root.AddChild("Ripple").SetActive(false);
    auto& onda = prefab.Add<Onda>();
    onda.spriteRenderer = prefab.Add<SpriteRenderer>();
    onda.sprites = NumberedFrames(4);
    onda.velocita = 0.1f;
    Object& duck = root.AddChild("Duck");
    auto& creatore = duck.Add<CreatoreOnde>();
    creatore.distanzaOnde = 1;
    creatore.numeroPool = 2;
    creatore.prefabOnda = prefab;
    creatore.parent = root;
    creatore.suoniAcqua = Art::Sounds::Drop();
    Begin();

    // The duck moves 0.4 per step, so a distance of 1 is first passed after three steps, at 1.2,
    // and again at 2.4. At 3.6 both ripples of the pool are still busy, and the first must stay at
    // 1.2 instead of being taken away early.
    for (int frame = 0; frame < 9; ++frame) {
        duck.Move({0.4f, 0, 0});
        Step();
    }
    EXPECT_TRUE(audio.IsChannelPlaying(0));
    const Object& first = *creatore.poolOnde.at(0);
    EXPECT_TRUE(Near(first.Position(), {1.2f, 0, 0}));
    EXPECT_TRUE(Near(creatore.poolOnde.at(1)->Position(), {2.4f, 0, 0}));
    // Four frames of 0.1 seconds last 24 steps. The first ripple was dropped at step 3, so 16
    // steps after the ninth it is 22 steps old and on its last frame; three more and it is over.
    Step(16);
    EXPECT_EQ(first.Get<SpriteRenderer>()->sprite.size.x, 3);
    EXPECT_TRUE(first.IsActive());
    Step(3);
    EXPECT_FALSE(first.IsActive());
    // The second ripple is three steps younger and still running, so the first is the free one and
    // must start again from frame 0.
    creatore.AttivaOnda();
    EXPECT_EQ(first.Get<SpriteRenderer>()->sprite.size.x, 0);

    onda.loop = true;
    onda.sprites.clear();
    // A looping ripple without frames would have nothing to show and no end, so it switches itself
    // off as soon as it is enabled.
    EXPECT_FALSE(prefab.SetActive(true).IsActive());
}

TEST_F(ToyKitLooks, ShadowsFollowATurningBallEachInItsOwnWay) {
    Object& ball = root.AddChild("Ball");
    auto& offset = ball.AddChild("Offset").Add<ShadowSprite>();
    offset.parent = ball;
    offset.offset = {1, -1, 0};
    auto& marble = ball.AddChild("Marble", {0.5f, 0, 0}).Add<OmbraBiglia>();
    marble.target = ball;
    marble.coordinataPavimentoY = -2;
    auto& level = ball.AddChild("Level").Add<OmbraPallone>();
    level.coordinataY = -3;
    auto& sprite = root.AddChild("Cradle", {0, 0, 7}).Add<SpriteRenderer>();
    auto& cradle = sprite.Owner().Add<OmbraCradle>();
    cradle.parent = ball;
    cradle.quota = -4;
    cradle.yParentMassima = 2;
    Begin();

    // The turn on all three axes would swing any child placed in local space. The shadows must
    // keep their offsets in world directions: {3, 1, 2} plus {1, -1, 0} gives {4, 0, 2}, and the
    // marble's stays 0.5 to the side.
    ball.SetPosition({3, 1, 2}).SetLocalEuler({10, 70, 30});
    Step();
    EXPECT_TRUE(Near(offset.Owner().Position(), {4, 0, 2}));
    EXPECT_TRUE(Near(marble.Owner().Position(), {3.5f, -2, 2}));
    EXPECT_TRUE(Near(level.Owner().Position(), {3, -3, 2}));
    EXPECT_TRUE(Near(level.Owner().Up(), Axis::up));
    // Only x comes from the ball; the height is the fixed quota and the depth of 7 is the shadow's
    // own.
    EXPECT_TRUE(Near(cradle.Owner().Position(), {3, -4, 7}));
    EXPECT_FLOAT_EQ(sprite.color.a, 0.3f);
    ball.SetPosition({0, -1, 0});
    Step();
    // The shadow is fainter the higher the ball: 0.3 with the ball at 1, 0.6 with it at -1.
    EXPECT_FLOAT_EQ(sprite.color.a, 0.6f);
}

TEST_F(ToyKitLooks, ReflectionsMirrorDriftAndRenderSmall) {
    auto& mirror = root.Add<RiflessoPietra>();
    mirror.pietra = root.AddChild("Stone", {1, 2, 3});
    mirror.riflesso = root.AddChild("Copy");
    mirror.riflessoRenderer = mirror.riflesso->Add<MeshRenderer>();
    auto& drift = root.AddChild("Glint").Add<RiflessoAcqua>();
    drift.posFinale = {1, 0, 0};
    drift.velocita = 1;
    auto& small = root.Add<RiflessoCamera>();
    small.telecameraRiflesso = root.AddChild("Camera").Add<Camera>();
    // The shader has to declare the sampler by the name under which the reflection's texture is
    // handed over.
    small.materiale = Material::Create(
        Shader::FromText(Shader::Kind::Unlit,
                         "uniform sampler2D _TextureRiflesso;\nvoid Shade(inout Surface s) {}"));
    Screen::SetSize({1080, 2340});
    Begin();

    EXPECT_TRUE(Near(mirror.riflesso->Position(), {1, -2, 3}));
    EXPECT_EQ(small.materiale->GetTexture("_TextureRiflesso"), small.telecameraRiflesso->target);
    // A quarter of the screen on each side: 1080 / 4 = 270 and 2340 / 4 = 585.
    EXPECT_EQ(small.renderTextureCamera->Size(), Int2(270, 585));
    mirror.pietra->SetPosition({1, -1, 3});
    Play(2.5);
    // Mirroring a stone at -1 would lift the copy to 1, above the water. It stops at 0 and is
    // hidden instead.
    EXPECT_TRUE(Near(mirror.riflesso->Position(), {1, 0, 3}));
    EXPECT_FALSE(mirror.riflessoRenderer->IsEnabled());
    EXPECT_NEAR(drift.Owner().Position().x, 0.5f, 0.1f);
}

TEST_F(ToyKitLooks, TheBrushPaintsWhereItsRayMeetsTheMesh) {
    root.AddChild("Sand").Add<MeshCollider>(Art::Shapes::Plane({2, 2}));
    auto& paint = root.Add<DisegnaSuMateriale>();
    // Taking the larger of old and new keeps earlier strokes, so both marks can be checked at the
    // end.
    paint.materialeSuCuiDisegnare = Material::Create(Shader::FromText(Shader::Kind::Pass, R"(
        uniform sampler2D _Splatmap;
        uniform vec4 _Punta;
        vec4 Pass(vec2 uv) {
            return max(texture(_Splatmap, uv), vec4(step(distance(uv, _Punta.xy), 0.1)));
        })"));
    // Given without the underscore that the shader's uniform has. The painting must work all the
    // same, with one warning in the log.
    paint.nomeProprietaPennello = "Punta";
    paint.pennelloTransform = root.AddChild("Brush", {0.5f, 0.5f, -0.5f});
    paint.direzioneRaycast = Axis::down;
    paint.dimensioniSplatmap = {32, 32};
    paint.formatoRenderTexture = TextureFormat::Rgba8;
    Begin();
    // The first two places are just above the sand. From the third, at a height of 5, the ray does
    // not reach it, so the middle of the map has to stay empty.
    for (Vec3 place : {Vec3(0.5f, 0.5f, -0.5f), Vec3(-0.5f, 0.5f, 0.5f), Vec3(0, 5, 0)}) {
        paint.pennelloTransform->SetPosition(place);
        Step(3);
    }
    const Image map = paint.splatmap->Read();
    // The plane runs from -1 to 1 over 32 pixels, so x = 0.5 falls on (0.5 + 1) / 2 * 32 = 24 and
    // z = -0.5 on 8.
    EXPECT_EQ(map.At(24, 8).r, 255);
    EXPECT_EQ(map.At(8, 24).r, 255);
    EXPECT_EQ(map.At(16, 16).r, 0);
    EXPECT_EQ(log.Count("underscore"), 1);
}

TEST_F(ToyKitLooks, GhostsShowOnlyWhileTheSpriteMovesFastOrTurns) {
    Object& puck = root.AddChild("Puck");
    puck.Add<SpriteRenderer>();
    puck.Add<MotionBlurSprite>().velocitaMinima = true;
    Begin();
    // The ghosts hang under an object of their own beside the puck, not under it, or they would
    // move along with it.
    const auto ghosts = root.Child(1)->GetAllInChildren<SpriteRenderer>();
    ASSERT_EQ(ghosts.size(), 5u);

    puck.Move({10, 0, 0});
    Step();
    EXPECT_TRUE(ghosts[4]->IsEnabled());
    EXPECT_TRUE(Near(ghosts[4]->Owner().Position(), {8.1f, 0, 0}));
    EXPECT_FLOAT_EQ(ghosts[4]->color.a, 0.81f);
    // Half a unit in one step is below the minimum speed, so the ghosts go out again.
    puck.Move({0.5f, 0, 0});
    Step();
    EXPECT_FALSE(ghosts[4]->IsEnabled());
    // The puck turns on the spot here; turning alone is enough to bring the ghosts back.
    puck.SetLocalEuler({0, 0, 20});
    Step();
    EXPECT_TRUE(ghosts[4]->IsEnabled());
    puck.Destroy();
    Step(2);
    // As the ghosts are not the puck's children, the component has to remove them itself when the
    // puck is destroyed.
    EXPECT_EQ(root.ChildCount(), 0);
}

TEST_F(ToyKitLooks, ASheetBeginsAtItsSecondFrameAndWraps) {
    auto& renderer = root.Add<SpriteRenderer>();
    auto& sheet = root.Add<SpriteSheet>();
    sheet.sprites = NumberedFrames(3);
    sheet.velocita = 0.1f;
    Begin();
    // Six steps make the 0.1 seconds of one frame, so each pass moves on by one: 1, 2, round to 0,
    // then 1.
    for (int frame : {1, 2, 0, 1}) {
        Step(6);
        EXPECT_EQ(renderer.sprite.size.x, frame);
    }
}

TEST_F(ToyKitLooks, APolygonOffItsPlaneStillGivesAFlatFan) {
    // The square lies between 1 and 3 on both axes, away from the origin and at a depth of 5. The
    // mesh must come out centred, between -1 and 1, at depth 0.
    root.Add<PlaneFromPoly>().poly = {{1, 1, 5}, {1, 3, 5}, {3, 3, 5}, {3, 1, 5}};
    Begin();
    const MeshData& fan = root.Get<MeshRenderer>()->mesh->Data();
    // Vertex 0 is the centre, and each triangle joins it to two neighbouring corners. The last
    // one, 1 0 4, closes the fan from the fourth corner back to the first.
    EXPECT_EQ(fan.indices, (std::vector<uint32_t>{2, 0, 1, 3, 0, 2, 4, 0, 3, 1, 0, 4}));
    for (const Vertex& vertex : fan.vertices) {
        EXPECT_TRUE(Near(vertex.position, Vec3(vertex.uv * 2.0f - 1.0f, 0)));
        EXPECT_TRUE(Near(vertex.normal, Axis::back));
    }
}

TEST_F(ToyKitLooks, FlippingAndPaintingLeaveTheSharedMeshAlone) {
    const MeshPtr shared = Mesh::Create(MeshData::Quad());
    // The revision is compared at the end: a change to the shared mesh would reach everything else
    // that uses it.
    const uint64_t revision = shared->Revision();
    auto& renderer = root.Add<MeshRenderer>(shared, Material::Lit());
    auto& paint = root.Add<ImpostaVertexColor>();
    auto& flip = root.Add<FlipMesh>();
    paint.meshFilter = flip.meshFilter = renderer;
    paint.colore = Colors::red;
    flip.meshOriginale = shared;
    Begin();
    EXPECT_EQ(renderer.mesh->Data().vertices.back().color, Colors::red);

    flip.flipZ = true;
    flip.FlipCompleto();
    // Mirroring one axis turns the triangles inside out, so their order is reversed to keep the
    // faces visible.
    EXPECT_NE(renderer.mesh->Data().indices, shared->Data().indices);
    EXPECT_TRUE(Near(renderer.mesh->Data().vertices.front().normal, Axis::forward));
    flip.flipX = true;
    flip.FlipCompleto();
    // Two mirrored axes cancel out, and the order is the original one again. This holds only if
    // each flip starts from meshOriginale; flipping the last result would reverse the order a
    // third time.
    EXPECT_EQ(renderer.mesh->Data().indices, shared->Data().indices);
    EXPECT_EQ(shared->Revision(), revision);
}

/// Each edge is walked as often one way as the other.
bool IsClosed(const MeshData& mesh) {
    std::map<std::pair<uint32_t, uint32_t>, int> balance;
    for (size_t i = 0; i < mesh.indices.size(); ++i) {
        // The corner after i in the same triangle; the third corner goes back to the first, so i =
        // 5 pairs with 3.
        const uint32_t a = mesh.indices[i], b = mesh.indices[i % 3 == 2 ? i - 2 : i + 1];
        // The key ignores direction and the sum records it: walking from 2 to 7 adds one, from 7
        // to 2 takes one away. Two neighbours wound alike cancel out, while an edge at a crack
        // keeps a remainder.
        balance[std::minmax(a, b)] += a < b ? 1 : -1;
    }
    // An empty mesh has no crack but counts as not closed, so a surface that vanished cannot pass.
    return !balance.empty() && std::ranges::all_of(balance, [](auto e) { return e.second == 0; });
}

TEST_F(ToyKitLooks, BlobsAreRoundMergeAndPart) {
    auto& blob = root.Add<MCBlob>();
    auto& first = root.AddChild("First").Add<SphereCollider>(0.5f);
    auto& second = root.AddChild("Second").Add<SphereCollider>(0.5f);
    // Shrunk to almost nothing, so the first ball alone shapes the surface and its roundness can
    // be measured.
    second.Owner().SetLocalScale(1e-4f);
    const auto surface = [&] { return root.Get<MeshRenderer>()->mesh->Data(); };
    // By Euler's formula, which holds for closed pieces without handles.
    const auto pieces = [&] {
        // Closed triangles have three edges for every two faces, so vertices minus half the faces
        // is 2 for each piece, and half the faces is indices / 6. An octahedron gives (6 - 24 / 6)
        // / 2 = 1. Vertices must be shared between triangles for this to hold.
        return (surface().vertices.size() - surface().indices.size() / 6) / 2;
    };
    Begin();
    MeshData wound = surface();
    // Normals worked out again from the triangles' order point outwards only if the winding does,
    // which the check below relies on.
    wound.RecalculateNormals();
    for (const Vertex& vertex : wound.vertices) {
        ASSERT_NEAR(Length(vertex.position), 1 / 2.25f, 0.005f);
        ASSERT_GT(Dot(vertex.normal, vertex.position), 0);
    }

    blob.ImpostaRisoluzione(40);
    // Centres 0.2 apart must give one piece. Moving the second to {0.3, 0.2, 0} puts them about
    // 0.45 apart, and the surface must part.
    first.Owner().SetLocalScale(0.2f).SetLocalPosition({-0.1f, 0, 0});
    second.Owner().SetLocalScale(0.2f).SetLocalPosition({0.1f, 0, 0});
    Step();
    EXPECT_EQ(pieces(), 1u);
    second.Owner().SetLocalPosition({0.3f, 0.2f, 0});
    Step();
    EXPECT_EQ(pieces(), 2u);
}

TEST(Metaballs, CompactOnesInAFlatBoxAreRoundAndMergeOnlyWhenTheyNearlyTouch) {
    using Caduta = GrigliaMetaball::Caduta;
    // A box four times as wide as it is high, with cubic cells.
    GrigliaMetaball grid({80, 20, 80}, {4, 1, 4}, Caduta::Compatta);
    MeshData mesh;
    const auto pieces = [&] { return (mesh.vertices.size() - mesh.indices.size() / 6) / 2; };
    // The distance at which (1 - r² / weight²)² falls to the level of 0.3 used below: 0.3 * sqrt(1
    // - 0.548), about 0.202.
    const float weight = 0.3f, radius = weight * std::sqrt(1 - std::sqrt(0.3f));

    // Many apart: each keeps its own round surface, however many others there are.
    std::vector<Vec4> blobs;
    // Centres are 0.8 apart and each blob's influence ends at its weight of 0.3, so no two of them
    // touch.
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            blobs.emplace_back(-1.6f + 0.8f * i, 0, -1.6f + 0.8f * j, weight);
    grid.March(blobs, 0.3f, mesh);
    EXPECT_EQ(pieces(), 25u);
    for (const Vertex& vertex : mesh.vertices) {
        // Rounds to the nearest centre: x = -0.75 gives 0.85 / 0.8, rounded to 1, hence 0.8 - 1.6
        // = -0.8.
        const Vec3 centre(std::round((vertex.position.x + 1.6f) / 0.8f) * 0.8f - 1.6f, 0,
                          std::round((vertex.position.z + 1.6f) / 0.8f) * 0.8f - 1.6f);
        ASSERT_NEAR(Length(vertex.position - centre), radius, 0.01f);
        ASSERT_GT(Dot(vertex.normal, vertex.position - centre), 0.95f * radius);
    }
    EXPECT_TRUE(IsClosed(mesh));

    struct Case {
        float gap;
        size_t pieces;
    };
    for (const Case c : {Case{0.5f * radius, 2}, Case{0.2f * radius, 1}, Case{0, 1}}) {
        // The gap lies between the two surfaces, not the centres. At half a radius each blob gives
        // about 0.086 in the middle, together 0.17 and under the level of 0.3, so they stay apart.
        // At a fifth each gives about 0.205, together 0.41, and they merge.
        const float x = radius + c.gap / 2;
        grid.March(std::vector<Vec4>{{-x, 0, 0, weight}, {x, 0, 0, weight}}, 0.3f, mesh);
        EXPECT_EQ(pieces(), c.pieces) << c.gap;
    }
}

TEST(Metaballs, HaveNoCracksEvenOnAGridTooCoarseForThem) {
    GrigliaMetaball grid({12, 12, 12});
    Dice dice;
    MeshData mesh;
    for (int round = 0; round < 50; ++round) {
        // One small positive blob always sits at the centre, and the forty around it alternate
        // between adding and taking away, which makes thin and broken shapes that the coarse cells
        // can hardly follow.
        std::vector<Vec4> blobs{{0, 0, 0, 0.02f}};
        for (int i = 0; i < 40; ++i)
            blobs.emplace_back(dice.InsideSphere() * 0.35f, i % 2 ? 0.1f : -0.1f);
        grid.March(blobs, 2, mesh);
        ASSERT_TRUE(IsClosed(mesh)) << round;
    }
}

}  // namespace
}  // namespace Testing
