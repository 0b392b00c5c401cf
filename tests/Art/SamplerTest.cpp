/*
 * Builds one scene of sample shapes and materials, then checks how the stage frames it at three
 * screen sizes. BuildSampler sets the stage from area and places the samples in a grid inside it.
 * The test projects the corners of that same area and reads the picture's corners, so area, grid
 * and camera have to agree.
 */
#include "Art/Materials.h"
#include "Art/Shapes.h"
#include "Art/Stage.h"
#include "Engine/platform/Screen.h"
#include "Engine/render/Graphics.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using namespace Art;
using namespace Shapes;
using SamplerTest = EngineTest;

const Bounds area{{-3, 0, -6.7f}, {3, 1.4f, 5}};

MeshData Bear() {
    return Clay()
        .Add(Solid::Ball({0, 0, 0}, 0.55f))
        .Add(Solid::Ball({0.42f, 0.1f, 0.42f}, 0.22f).Paired(), {}, 0.08f)
        .Add(Solid::Egg({0, 0.42f, -0.15f}, {0.26f, 0.2f, 0.2f}), {}, 0.1f)
        .Build();
}

/// Every kind of shape and every material, three to a row.
void BuildSampler(Object& root) {
    using namespace Materials;
    using namespace Palette;
    AddStage(root, {.area = area, .pitch = 62, .color = mint});
    // A quarter turn about x lays the extrusions flat.
    const auto flat = [](MeshData mesh) { return Turned(std::move(mesh), {90, 0, 0}); };
    const auto swell = [](Vec2 p) { return 0.08f * std::sin(p.x * 4); };
    const std::vector<std::pair<MeshData, MaterialPtr>> samples{
        {RoundedBox({1.6f, 0.5f, 1.3f}), Wood()},
        {Cylinder(0.7f, 0.6f), Wood({.color = walnut, .roughness = 0.35f})},
        {RoundedBox({1.6f, 0.3f, 0.9f}), PaintedWood(sky)},
        {Sphere(0.65f), Plastic(coral)},
        {flat(Extrude(Heart(1.5f), 0.45f, 0.2f)), Silicone(rose)},
        {Torus(0.5f, 0.22f), Rubber()},
        {Lathe({{0, 0}, {0.4f, 0.05f}, {0.75f, 0.6f}, {0.66f, 0.6f}, {0.35f, 0.16f}, {0, 0.12f}}),
         Ceramic()},
        {Sphere(0.65f), Glass()},
        {Sphere(0.65f), Chrome()},
        {flat(Extrude(Star(5, 0.85f, 0.45f, 0.1f), 0.3f)), Brass()},
        {Tube({{-0.6f, 0, -0.4f}, {-0.2f, 0.3f, 0.4f}, {0.2f, 0, -0.3f}, {0.6f, 0.2f, 0.4f}},
              0.17f),
         Copper()},
        {flat(Extrude(Letters("a", 1.6f), 0.35f)), Steel()},
        {Bear(), Cloth(apricot)},
        {Roughened(Ellipsoid({0.8f, 0.4f, 0.6f}), 0.08f, 0.6f), Stone()},
        {Torus(0.45f, 0.3f), Food(Color::Hex(0xE9B468))},
        {HeightField({1.5f, 1.4f}, {24, 2}, swell), Paper()},
        {Cylinder(0.8f, 0.15f), Water()},
        {Cone(0.6f, 0.1f, 1.1f), Matte(lavender)},
        {RoundedBox({1.6f, 0.9f, 0.8f}, 0.3f), Leaves(Color::Hex(0x86B07C), 0.3f)}};
    for (int i = 0; const auto& [mesh, material] : samples) {
        // Columns lie at x -2, 0 and 2, and i / 3 is a whole-number division that gives the row.
        // Sample 4 stands at x 0 and z 4.3 - 1.72 = 2.58; the last, i = 18, at z -6.02, still
        // inside area. Taking off min.y puts the lowest point 0.01 above the floor wherever the
        // mesh has its origin.
        const Vec3 place(i % 3 * 2 - 2, 0.01f - mesh.CalculateBounds().min.y, 4.3f - i / 3 * 1.72f);
        AddPart(root, "sample", mesh, material, place);
        ++i;
    }
}

TEST_F(SamplerTest, TheStageKeepsItsAreaInViewAndItsBackdropToEveryEdge) {
    Build("sampler", BuildSampler);
    // Black is far from mint, so a gap in the backdrop fails the colour check below.
    Camera::Main()->background = Colors::black;
    for (const Int2& size : {Int2(360, 840), Int2(1024, 768), Int2(540, 960)}) {
        Screen::SetSize(size);
        Step();
        const Image picture = Graphics::CaptureScreen();
        // Eight passes visit the corners of area, while the two low bits of i pick a corner of the
        // picture: i = 1 and i = 5 read the same one.
        for (int i = 0; i < 8; ++i) {
            const Vec2 seen = Camera::Main()->WorldToViewport(area.Corner(i));
            EXPECT_TRUE((Rect{Vec2(0.05f), Vec2(0.95f)}.Contains(seen)));
            const Pixel corner = picture.At(i & 1 ? size.x : 0, i & 2 ? size.y : 0);
            EXPECT_TRUE(Near(corner.ToColor().Vector(), Palette::mint.Vector(), 0.2f));
        }
        if (const char* folder = std::getenv("CALMORA_SHOTS"))
            picture.SavePng(std::string(folder) + "/sampler.png");
    }
}

}  // namespace
}  // namespace Testing
