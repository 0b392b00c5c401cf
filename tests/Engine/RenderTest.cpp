#include <map>

#include "Engine/input/InputFeed.h"
#include "Engine/render/Camera.h"
#include "Engine/render/Graphics.h"
#include "Engine/render/Light.h"
#include "Engine/render/MeshRenderer.h"
#include "Engine/render/SpriteRenderer.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

/// A camera at z = -10 that looks along +z and sees ten units of height.
struct RenderTest : EngineTest {
    Camera& camera = Object::Create("camera").SetPosition({0, 0, -10}).Add<Camera>();

    RenderTest() { camera.orthographic = true; }

    static MeshRenderer& AddQuad(Vec3 position, Vec2 size, MaterialPtr material) {
        return Object::Create("quad").SetPosition(position).Add<MeshRenderer>(
            Mesh::Create(MeshData::Quad(size)), std::move(material));
    }
    /// The colour on screen where a point of the xy plane is.
    Vec3 At(Vec2 point) const {
        const Int2 pixel = camera.WorldToScreen({point, 0});
        return Graphics::CaptureScreen().At(pixel.x, pixel.y).ToColor().Vector();
    }
};

constexpr float shade = 0.02f;

TEST_F(RenderTest, ConversionsAgreeWithWhatIsDrawnInPerspective) {
    camera.orthographic = false;
    camera.Owner().SetPosition({2, 3, -12}).LookAt({});
    AddQuad({1, 1.5f, 0}, Vec2(0.2f), Material::Unlit(Color::Hex(0x4080C0)));
    EXPECT_TRUE(Near(At({1, 1.5f}), Color::Hex(0x4080C0).Vector(), shade));
    EXPECT_TRUE(Near(At({-1, 1.5f}), {}, shade));
    const Vec3 pixel = camera.WorldToScreen({1, 1.5f, 0});
    EXPECT_TRUE(Near(camera.ScreenToWorld(pixel), {1, 1.5f, 0}));
    EXPECT_TRUE(Near(*camera.ScreenRay(pixel).HitPlane({}, Axis::back), {1, 1.5f, 0}));
}

TEST_F(RenderTest, AShadowFallsAlongTheLightAndFollowsItsCaster) {
    Light& light = Object::Create("light").LookAt({1, 0, 1}).Add<Light>();
    light.shadowBounds = Bounds::Around({}, {6, 10, 4});
    AddQuad({}, Vec2(20), Material::Lit());
    MeshRenderer& caster = AddQuad({-1, 0, -2}, Vec2(1), Material::Lit());
    const float open = At({1, 3}).r;
    EXPECT_LT(At({1, 0}).r, open - 0.15f);
    EXPECT_NEAR(At({-2.5f, 0}).r, open, shade);
    caster.Owner().Move({0, 3, 0});
    EXPECT_NEAR(At({1, 0}).r, open, shade);
}

TEST_F(RenderTest, AStandInThatOnlyCastsAShadowIsNotSeen) {
    Light& light = Object::Create("light").LookAt({1, 0, 1}).Add<Light>();
    light.shadowBounds = Bounds::Around({}, {6, 10, 4});
    AddQuad({}, Vec2(20), Material::Lit());
    AddQuad({-1, 0, -2}, Vec2(1), Material::Lit({.color = Color::Hex(0x2040FF)})).onlyCastsShadow =
        true;
    EXPECT_LT(At({1, 0}).r, At({1, 3}).r - 0.15f);
    EXPECT_TRUE(Near(At({-1, 0}), At({-1, 3}), shade));
}

TEST_F(RenderTest, ShadowsKeepUpWithCastersThatComeToRestAndLeaveAgain) {
    Light& light = Object::Create("light").LookAt({1, 0, 1}).Add<Light>();
    light.shadowBounds = Bounds::Around({}, {6, 10, 4});
    AddQuad({}, Vec2(20), Material::Lit());
    MeshRenderer& first = AddQuad({-1, -3, -2}, Vec2(1), Material::Lit());
    MeshRenderer& second = AddQuad({-1, 3, -2}, Vec2(1), Material::Lit());
    // Something else keeps moving, so that frames are drawn while the two stand.
    Object& busy = AddQuad({-4, 0, -2}, Vec2(0.5f), Material::Lit()).Owner();
    const auto stand = [&] {
        for (int i = 0; i < 15; ++i) {
            busy.Move({0, i % 2 ? 0.1f : -0.1f, 0});
            runtime.Frame(frameSeconds, Runtime::Picture::IfChanged);
        }
    };
    const float open = At({1, 1.5f}).r;
    // The shadow on the floor at each of three heights, all drawn again.
    const auto shaded = [&] {
        runtime.Frame(frameSeconds, Runtime::Picture::Always);
        std::string marks;
        for (const float y : {-3.0f, 0.0f, 3.0f}) marks += At({1, y}).r < open - 0.15f ? 'x' : '.';
        return marks;
    };
    stand();
    EXPECT_EQ(shaded(), "x.x");
    second.Owner().SetPosition({-1, 0, -2});
    EXPECT_EQ(shaded(), "xx.");
    stand();
    EXPECT_EQ(shaded(), "xx.");
    first.Owner().SetPosition({-1, 3, -2});
    EXPECT_EQ(shaded(), ".xx");
    stand();
    EXPECT_EQ(shaded(), ".xx");
    // What keeps moving is drawn again where it goes and where it was.
    busy.SetPosition({-1, -3, -2});
    EXPECT_EQ(shaded(), "xxx");
    busy.SetPosition({-4, 0, -2});
    EXPECT_EQ(shaded(), ".xx");
}

TEST_F(RenderTest, AShadowStaysWhenAnotherCasterInTheSameLightLeaves) {
    Light& light = Object::Create("light").LookAt({1, 0, 1}).Add<Light>();
    light.shadowBounds = Bounds::Around({}, {6, 10, 4});
    AddQuad({}, Vec2(20), Material::Lit());
    Object& upper = AddQuad({-1, 0, -2}, Vec2(1), Material::Lit()).Owner();
    // Lower down the same ray of light, so that both shade the floor at (1, 0).
    AddQuad({0, 0, -1}, Vec2(1), Material::Lit());
    Object& busy = AddQuad({-4, 3, -2}, Vec2(0.5f), Material::Lit()).Owner();
    for (int i = 0; i < 15; ++i) {
        busy.Move({0, i % 2 ? 0.1f : -0.1f, 0});
        runtime.Frame(frameSeconds, Runtime::Picture::IfChanged);
    }
    const float open = At({1, -3}).r;
    upper.SetPosition({-1, -3, -2});
    runtime.Frame(frameSeconds, Runtime::Picture::Always);
    EXPECT_LT(At({1, 0}).r, open - 0.15f);
    EXPECT_LT(At({1, -3}).r, open - 0.15f);
}

TEST_F(RenderTest, MasksNestTurnAndInvert) {
    Mask& diamond =
        Object::Create("diamond").SetLocalEuler({0, 0, 45}).SetLocalScale(3).Add<Mask>();
    Mask& upper = Object::Create("upper").SetPosition({0, 5, 0}).SetLocalScale(10).Add<Mask>();
    diamond.within = upper;
    Object::Create("sheet").SetLocalScale(20).Add<SpriteRenderer>().mask = diamond;
    EXPECT_GT(At({0, 1.9f}).r, 0.9f);
    EXPECT_LT(At({1.3f, 1.3f}).r, 0.1f);
    EXPECT_LT(At({0, -1}).r, 0.1f);
    diamond.inverted = true;
    EXPECT_LT(At({0, 1.9f}).r, 0.1f);
    EXPECT_GT(At({1.3f, 1.3f}).r, 0.9f);
}

TEST_F(RenderTest, SpritesSortByLayerThenOrderThenDistance) {
    const auto add = [](Color color, float z) -> Renderer& {
        return Object::Create("sprite").SetPosition({0, 0, z}).Add<SpriteRenderer>(Sprite{}, color);
    };
    add(Colors::red, 0);
    Renderer &green = add(Colors::green, 1), &blue = add(Colors::blue, 2);
    EXPECT_TRUE(Near(At({}), {1, 0, 0}, shade));
    green.sortingOrder = 5;
    EXPECT_TRUE(Near(At({}), {0, 1, 0}, shade));
    blue.sortingLayer = SortingLayer::Top;
    EXPECT_TRUE(Near(At({}), {0, 0, 1}, shade));
}

TEST_F(RenderTest, BlendShapesAndBonesMoveTheOutline) {
    MeshRenderer& quad = AddQuad({}, Vec2(1), Material::Unlit());
    quad.mesh->blendShapes.push_back({"wide", MeshData::Quad({5, 1}).vertices});
    quad.SetBlendWeight(0, 50);
    EXPECT_GT(At({1.4f, 0}).r, 0.9f);
    EXPECT_LT(At({1.6f, 0}).r, 0.1f);

    Object& bone = Object::Create("bone").SetPosition({0, 1, 0});
    quad.BindSkin({bone}, std::vector<MeshRenderer::Influence>(4));
    bone.Move({0, 3, 0});
    EXPECT_GT(At({1.4f, 3}).r, 0.9f);
    EXPECT_LT(At({}).r, 0.1f);
}

TEST_F(RenderTest, ThousandsOfObjectsWithTheirOwnColoursAreOneDraw) {
    MeshRenderer& original = AddQuad({}, Vec2(0.05f), Material::Lit());
    for (int i = 0; i < 3000; ++i) {
        Object& copy = original.Owner().Clone({i % 50 * 0.05f, i / 50 * 0.05f, 0}, {});
        copy.Get<Renderer>()->OwnMaterial().SetColor(Color::FromHsv({i / 3000.0f, 1, 1}));
    }
    runtime.Frame(frameSeconds, Runtime::Picture::Always);
    EXPECT_EQ(Graphics::CurrentStatistics().drawCalls, 1);
    EXPECT_EQ(original.SharedMaterial()->GetColor(), Colors::white);
}

TEST_F(RenderTest, ALoadedPictureIsSharedAndCannotBeEdited) {
    const Asset drawing("/Art/icons/home.svg");
    const TexturePtr texture = Texture::Load(drawing);
    EXPECT_THROW(texture->Edit(), std::logic_error);
    EXPECT_EQ(Texture::Load(drawing), texture);
}

TEST_F(RenderTest, AFrameIsDrawnOnlyWhenItDiffers) {
    const TexturePtr texture = Texture::Create(Image({2, 2}));
    Renderer& quad = AddQuad({}, Vec2(1), Material::Unlit({}, texture));
    const auto draws = [&] { return runtime.Frame(frameSeconds, Runtime::Picture::IfChanged); };
    EXPECT_TRUE(draws());
    EXPECT_FALSE(draws());
    EXPECT_TRUE(quad.IsVisible());
    texture->Edit().At(0, 0) = {1, 2, 3, 4};
    EXPECT_TRUE(draws());

    int changes = 0;
    quad.onVisibilityChanged.Bind([&] { ++changes; });
    quad.Owner().Move({50, 0, 0});
    EXPECT_TRUE(draws());
    EXPECT_FALSE(draws() || quad.IsVisible());
    EXPECT_EQ(changes, 1);
}

/// The camera sees ten units across 960 pixels.
constexpr float pixel = 10.0f / 960;

TEST_F(RenderTest, WhatTremblesByAFractionOfAPixelIsNotDrawnAgainButWhatMovesIs) {
    Object& quad = AddQuad({}, Vec2(1), Material::Lit()).Owner();
    AddQuad({2, 2, 0}, Vec2(1), Material::Unlit());
    const auto draws = [&] { return runtime.Frame(frameSeconds, Runtime::Picture::IfChanged); };
    // Until the first picture has been refined.
    for (int i = 0; i < 40; ++i) draws();
    struct Case {
        const char* name;
        std::function<void(int frame)> move;
        int drawn;
    };
    const Case cases[] = {
        {"trembling",
         [&](int i) {
             quad.Move({(i % 2 ? 1 : -1) * pixel / 200, 0, 0});
         },
         0},
        // Its corners, by a 200th of a pixel.
        {"turning by a hair",
         [&](int i) {
             quad.SetLocalEuler({0, 0, i % 2 ? 0.004f : 0});
         },
         0},
        {"the camera trembling",
         [&](int i) {
             camera.Owner().Move({0, (i % 2 ? 1 : -1) * pixel / 200, 0});
         },
         0},
        {"moving by half a pixel a frame",
         [&](int) {
             quad.Move({pixel / 2, 0, 0});
         },
         12},
        {"the camera moving",
         [&](int) {
             camera.Owner().Move({0, pixel / 2, 0});
         },
         12},
        // A slow motion adds up until it shows, by an eighth of a pixel, and being slow it waits
        // for the next frame.
        {"creeping",
         [&](int) {
             quad.Move({pixel / 20, 0, 0});
         },
         3},
    };
    for (const Case& test : cases) {
        int drawn = 0;
        for (int i = 0; i < 12; ++i) {
            test.move(i);
            drawn += draws();
        }
        EXPECT_EQ(drawn, test.drawn) << test.name;
        quad.SetPosition({});
        quad.SetLocalEuler({});
        camera.Owner().SetPosition({0, 0, -10});
        draws();
    }
}

TEST_F(RenderTest, WhatRidesWithAMovingCameraIsDrawnWhereItIs) {
    Object& rider = AddQuad({}, Vec2(1), Material::Unlit()).Owner();
    // A floor behind it that fills the view, so that every frame is drawn again in full.
    AddQuad({0, 0, 1}, Vec2(60), Material::Lit());
    for (int i = 0; i < 40; ++i) runtime.Frame(frameSeconds, Runtime::Picture::IfChanged);
    const Vec3 empty = At({3, 3});
    // On screen it stays put, and only the floor moves.
    for (int i = 0; i < 30; ++i) {
        camera.Owner().Move({0, 0.1f, 0});
        rider.Move({0, 0.1f, 0});
        runtime.Frame(frameSeconds, Runtime::Picture::IfChanged);
    }
    EXPECT_NE(At({0, 3}), empty);
    EXPECT_EQ(At({0, 0}), empty);
}

TEST_F(RenderTest, AFrameDrawnForAnotherReasonLeavesWhatTremblesAsItWas) {
    // Its left edge just short of a column of samples, which a tenth of a pixel crosses.
    Object& quad = AddQuad({pixel / 20, 0, 0}, Vec2(3), Material::Lit()).Owner();
    // Two corners of the frame change, and so the part drawn again takes in all between them.
    Object& busy = AddQuad({-2, 3.5f, 0}, Vec2(0.5f), Material::Unlit()).Owner();
    Object& otherBusy = AddQuad({2, -3.5f, 0}, Vec2(0.5f), Material::Unlit()).Owner();
    for (int i = 0; i < 40; ++i) runtime.Frame(frameSeconds, Runtime::Picture::IfChanged);
    // The rows across the quad's left edge, clear of the busy ones.
    const auto edge = [&] {
        const Image screen = Graphics::CaptureScreen();
        const Int2 from = Int2(Vec2(camera.WorldToScreen({-1.5f, -1, 0}))) - Int2(3, 0);
        std::vector<Pixel> pixels;
        for (int y = from.y; y < from.y + 40; ++y) {
            for (int x = from.x; x < from.x + 6; ++x) pixels.push_back(screen.At(x, y));
        }
        return pixels;
    };
    const auto drawnWithBusy = [&] {
        busy.Move({0, -pixel, 0});
        otherBusy.Move({0, pixel, 0});
        return runtime.Frame(frameSeconds, Runtime::Picture::IfChanged);
    };
    const std::vector<Pixel> before = edge();
    quad.Move({pixel / 10, 0, 0});
    ASSERT_TRUE(drawnWithBusy());
    EXPECT_EQ(edge(), before);
    quad.Move({pixel / 10, 0, 0});
    ASSERT_TRUE(drawnWithBusy());
    EXPECT_NE(edge(), before);
}

TEST_F(RenderTest, AnAnimationByTheClockAloneOrASlowDriftIsDrawnEveryOtherFrame) {
    const ShaderPtr flickering = Shader::FromText(
        Shader::Kind::Unlit, "void Shade(inout Surface s) { s.color *= 0.5 + 0.5 * sin(uTime); }");
    Object& animated = AddQuad({-2, 0, 0}, Vec2(1), Material::Create(flickering)).Owner();
    Object& other = AddQuad({2, 0, 0}, Vec2(1), Material::Unlit()).Owner();
    Object& third = AddQuad({0, 2, 0}, Vec2(1), Material::Unlit()).Owner();
    // Out of twelve frames.
    const auto drawn = [&](Object* moving, float step) {
        int frames = 0;
        for (int i = 0; i < 12; ++i) {
            if (moving) moving->Move({0, step, 0});
            frames += runtime.Frame(frameSeconds, Runtime::Picture::IfChanged);
        }
        return frames;
    };
    // Until the first picture has been refined.
    for (int i = 0; i < 4; ++i) drawn(nullptr, 0);
    EXPECT_EQ(drawn(nullptr, 0), 6);
    EXPECT_EQ(drawn(&other, pixel), 12);
    EXPECT_EQ(drawn(&animated, pixel), 12);
    EXPECT_EQ(drawn(&other, pixel / 3), 6);
    EXPECT_EQ(drawn(&animated, pixel / 3), 6);

    // Beside the flicker, what goes is shown gone at once: in either of two frames in a row, one
    // of which the flicker alone would skip.
    other.SetActive(false);
    EXPECT_TRUE(runtime.Frame(frameSeconds, Runtime::Picture::IfChanged));
    third.SetActive(false);
    EXPECT_TRUE(runtime.Frame(frameSeconds, Runtime::Picture::IfChanged));
}

TEST_F(RenderTest, WhatMovesByItselfInAToyLeftAloneIsDrawnLessOftenUntilAFingerComes) {
    Object& swimming = AddQuad({}, Vec2(1), Material::Unlit()).Owner();
    // Out of twelve frames, with `swimming` going back and forth by `step` a frame.
    const auto drawn = [&](float step = 2 * pixel) {
        int frames = 0;
        for (int i = 0; i < 12; ++i) {
            swimming.Move({(i < 6 ? step : -step), 0, 0});
            frames += runtime.Frame(frameSeconds, Runtime::Picture::IfChanged);
        }
        return frames;
    };
    // Until the first picture has been refined.
    for (int i = 0; i < 40; ++i) runtime.Frame(frameSeconds, Runtime::Picture::IfChanged);
    InputFeed::FingerDown(1, {10, 10});
    for (int i = 0; i < 12; ++i) EXPECT_EQ(drawn(), 12) << "while a finger is down";
    InputFeed::FingerUp(1);
    EXPECT_EQ(drawn(), 12) << "straight after it lifts";
    for (int i = 0; i < 12; ++i) drawn();
    EXPECT_EQ(drawn(), 6) << "left alone";
    EXPECT_EQ(drawn(pixel / 3), 4) << "a gentle drift, left alone";
    // What each frame drew, as a share of the screen: the quad's small part, or nothing.
    std::vector<float> shares;
    for (int i = 0; i < 3; ++i) {
        swimming.Move({pixel / 3, 0, 0});
        runtime.Frame(frameSeconds, Runtime::Picture::IfChanged);
        shares.push_back(Graphics::CurrentStatistics().screenDrawn);
    }
    std::ranges::sort(shares);
    EXPECT_EQ(shares[1], 0);
    EXPECT_GT(shares[2], 0);
    EXPECT_LT(shares[2], 0.5f);
    EXPECT_EQ(drawn(), 6) << "moving more again";
    InputFeed::FingerDown(2, {10, 10});
    runtime.Frame(frameSeconds, Runtime::Picture::IfChanged);
    EXPECT_EQ(drawn(), 12) << "a finger back";
}

/// The largest difference of any channel of any pixel, in levels.
int Difference(const Image& a, const Image& b) {
    int most = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        const Pixel &one = a.pixels[i], &other = b.pixels[i];
        most = std::max({most, std::abs(one.r - other.r), std::abs(one.g - other.g),
                         std::abs(one.b - other.b)});
    }
    return most;
}

// A software renderer keeps the picture of what stands still in a toy left alone. What moves and
// what is blended over it are drawn afresh, and a shadow that moves over it has it drawn in full.
// Each place of what moves looks as it did the first time that it was drawn at rest.
TEST_F(RenderTest, WhatStandsStillInAToyLeftAloneIsNotDrawnAgainUnderWhatMoves) {
    Light& light = Object::Create("light").LookAt({1, 0, 1}).Add<Light>();
    light.shadowBounds = Bounds::Around({}, {6, 10, 4});
    AddQuad({}, Vec2(20), Material::Lit());
    AddQuad({-1, 1, -2}, Vec2(1), Material::Lit({.color = Color::Hex(0x40C060)}));
    AddQuad({0.3f, 0, -3}, Vec2(2), Material::Unlit(Color(1, 0.5f, 0.2f, 0.5f)));
    MeshRenderer& moving = AddQuad({}, Vec2(0.8f), Material::Lit({.color = Color::Hex(0x2040FF)}));
    for (const bool casts : {false, true}) {
        moving.castsShadow = casts;
        InputFeed::FingerDown(1, {10, 10});
        runtime.Frame(frameSeconds, Runtime::Picture::IfChanged);
        InputFeed::FingerUp(1);
        std::map<int, Image> first;
        bool leftAlone = false;
        int calmFrames = 0, mostDrawCalls = 0;
        for (int frame = 0; frame < 300; ++frame) {
            // Back and forth by three pixels a frame, so that it comes back to where it was.
            constexpr int places[] = {0, 1, 2, 1};
            moving.Owner().SetPosition({3 * pixel * places[frame % 4], 0, -1});
            const bool drawn = runtime.Frame(frameSeconds, Runtime::Picture::IfChanged);
            // Left alone, what moves is drawn every other frame.
            leftAlone |= !drawn;
            if (!drawn || !leftAlone) continue;
            const auto [seen, isFirst] = first.try_emplace(frame % 4, Graphics::ShownScreen());
            if (!isFirst) {
                EXPECT_LE(Difference(seen->second, Graphics::ShownScreen()), 1) << casts;
            }
            // The first few are drawn in full, until the still draws have stood long enough.
            if (++calmFrames > 12)
                mostDrawCalls = std::max(mostDrawCalls, Graphics::CurrentStatistics().drawCalls);
        }
        EXPECT_EQ(first.size(), 2u);
        // What moves, what is blended and the smoothing of the draft; the shadows besides.
        if (casts) {
            EXPECT_GE(mostDrawCalls, 3 + 2 + 7);
        } else {
            EXPECT_EQ(mostDrawCalls, 3);
        }
    }
}

// Only what stands in both frames can drift: a draw that is there no more leaves at once.
TEST_F(RenderTest, WhatGoesIsTakenAwayInTheNextFrame) {
    const MaterialPtr material = Material::Unlit();
    Object& going = AddQuad({-2, 0, 0}, Vec2(1), material).Owner();
    AddQuad({2, 0, 0}, Vec2(1), material);
    for (int i = 0; i < 40; ++i) runtime.Frame(frameSeconds, Runtime::Picture::IfChanged);
    going.Destroy();
    EXPECT_TRUE(runtime.Frame(frameSeconds, Runtime::Picture::IfChanged));
}

TEST_F(RenderTest, TheShadowMapsAreMadeAgainOnlyWhenACasterMovesByATexel) {
    Light& light = Object::Create("light").LookAt({1, 0, 1}).Add<Light>();
    light.shadowBounds = Bounds::Around({}, {6, 10, 4});
    AddQuad({}, Vec2(20), Material::Lit());
    Object& caster = AddQuad({-1, 0, -2}, Vec2(1), Material::Lit()).Owner();
    // The maps are a little over ten units across.
    const float texel = 10.6f / 512;
    const auto drawCalls = [&](float by) {
        for (int i = 0; i < 40; ++i) runtime.Frame(frameSeconds, Runtime::Picture::IfChanged);
        caster.Move({0, by, 0});
        // A slow motion may wait for the next frame.
        EXPECT_TRUE(runtime.Frame(frameSeconds, Runtime::Picture::IfChanged) ||
                    runtime.Frame(frameSeconds, Runtime::Picture::IfChanged));
        return Graphics::CurrentStatistics().drawCalls;
    };
    // A map made again takes a draw for the depth and six passes for the rest.
    const int withinATexel = drawCalls(texel / 4), beyond = drawCalls(texel * 2);
    EXPECT_GE(beyond, withinATexel + 7);
}

TEST_F(RenderTest, PaintOnACasterMakesTheShadowMapsAgainOnlyWhereItCutsHoles) {
    Light& light = Object::Create("light").LookAt({1, 0, 1}).Add<Light>();
    light.shadowBounds = Bounds::Around({}, {6, 10, 4});
    AddQuad({}, Vec2(20), Material::Lit());
    const auto drawCallsAfterPainting = [&](float cutoff) {
        const TexturePtr paint = Texture::Create(Image({2, 2}, {255, 255, 255, 255}));
        MaterialPtr material = Material::Lit();
        material->Set(Property::texture, paint).Set(Property::cutoff, cutoff);
        Renderer& caster = AddQuad({-1, 0, -2}, Vec2(1), material);
        for (int i = 0; i < 40; ++i) runtime.Frame(frameSeconds, Runtime::Picture::IfChanged);
        paint->Edit().At(0, 0) = {0, 0, 0, 0};
        EXPECT_TRUE(runtime.Frame(frameSeconds, Runtime::Picture::IfChanged));
        const int drawCalls = Graphics::CurrentStatistics().drawCalls;
        caster.Owner().Destroy();
        return drawCalls;
    };
    // A solid caster's shadow stays as it was; one whose paint cuts a hole casts a new one.
    const int solid = drawCallsAfterPainting(0), cutOut = drawCallsAfterPainting(0.5f);
    EXPECT_LE(solid, 2);
    EXPECT_GE(cutOut, solid + 7);
}

TEST_F(RenderTest, AShaderThatMovesVerticesIsDrawnAgainOnlyAsFarAsTheyReach) {
    const ShaderPtr shrinking =
        Shader::FromText(Shader::Kind::Unlit,
                         "void Displace(inout Point p) { p.position *= 0.5; }\n// fragment\n"
                         "void Shade(inout Surface s) {}");
    MeshRenderer& moving = AddQuad({-3, 0, 0}, Vec2(1), Material::Create(shrinking));
    AddQuad({3, 0, 0}, Vec2(1), Material::Unlit());
    const auto drawsAfterAMove = [&] {
        moving.Owner().Move({0, 0.1f, 0});
        runtime.Frame(frameSeconds, Runtime::Picture::IfChanged);
        return Graphics::CurrentStatistics().drawCalls;
    };
    // Where its vertices go is unknown, so the other is drawn again too.
    drawsAfterAMove();
    EXPECT_GE(drawsAfterAMove(), 2);
    moving.vertexReach = 0;
    drawsAfterAMove();
    EXPECT_EQ(drawsAfterAMove(), 1);
}

TEST_F(RenderTest, APictureComesToRestWithinHalfASecondOfALargeMovement) {
    AddQuad({}, Vec2(4), Material::Lit()).Owner().SetLocalEuler({0, 0, 10});
    for (int i = 0; i < 30; ++i) runtime.Frame(frameSeconds, Runtime::Picture::IfChanged);
    // Nothing is left to refine, so a capture draws nothing.
    Graphics::CaptureScreen();
    EXPECT_EQ(Graphics::CurrentStatistics().drawCalls, 0);
}

TEST_F(RenderTest, ATextureAccumulatesThroughItselfAndShrinksByAveraging) {
    const int objectsBefore = Graphics::CurrentStatistics().deviceObjects;
    {
        Image stripes({1024, 1024}, {0, 0, 0, 255});
        for (size_t i = 0; i < stripes.pixels.size(); i += 8) stripes.pixels[i].r = 100;
        const auto sum = RenderTexture::Create({1024, 1024}, {.doubleBuffered = true});
        Material add(Shader::FromText(Shader::Kind::Pass, R"(
            uniform sampler2D _New, _Old;
            vec4 Pass(vec2 uv) { return texture(_New, uv) + texture(_Old, uv); })"));
        add.Set("_New", Texture::Create(stripes)).Set("_Old", sum);
        sum->Apply(add);
        sum->Apply(add);

        const auto small = RenderTexture::Create({32, 32});
        small->CopyFrom(sum);
        EXPECT_NEAR(small->Read().At(7, 20).r, 200 / 8, 1);
    }
    EXPECT_EQ(Graphics::CurrentStatistics().deviceObjects, objectsBefore);
}

// Otherwise a software renderer would keep a megabyte or more for every shader that any toy used.
TEST_F(RenderTest, ReleasingMemoryLetsGoOfCompiledProgramsAndOfShadersThatNothingUses) {
    const auto shaderNumbered = [](int number) {
        return Shader::FromText(
            Shader::Kind::Unlit,
            fmt::format("void Shade(inout Surface s) {{ s.color.r = 0.{}; }}", number));
    };
    const auto releaseMemory = [this] {
        Runtime::ReleaseMemory();
        Step();
    };
    MeshRenderer& kept = AddQuad({-2, 0, 0}, Vec2(1), Material::Create(shaderNumbered(0)));
    const ShaderPtr held = shaderNumbered(1);
    std::weak_ptr<const Shader> visited;
    for (int number = 2; number < 12; ++number) {
        MeshRenderer& visitor =
            AddQuad({2, 0, 0}, Vec2(1), Material::Create(shaderNumbered(number)));
        visited = visitor.SharedMaterial()->GetShader().shared_from_this();
        Graphics::CaptureScreen();
        EXPECT_GT(Graphics::CurrentStatistics().programs, 0);
        visitor.Owner().Destroy();
        releaseMemory();
        EXPECT_EQ(Graphics::CurrentStatistics().programs, 0);
    }
    EXPECT_TRUE(visited.expired());
    // What is still used or held stays the same shader, and is drawn as before.
    EXPECT_EQ(shaderNumbered(0).get(), &kept.SharedMaterial()->GetShader());
    EXPECT_EQ(shaderNumbered(1), held);
    kept.SharedMaterial()->SetColor(Color::Hex(0x80FF80));
    Vec3 shown = Color::Hex(0x80FF80).Vector();
    shown.r = 0;
    EXPECT_TRUE(Near(At({-2, 0}), shown, shade));
}

// Far away, fine stripes of black and white blend to grey through every level, odd sizes included.
TEST_F(RenderTest, AMipmappedPictureShrinksToItsMean) {
    Image stripes({257, 129}, {0, 0, 0, 255});
    for (int y = 0; y < stripes.size.y; ++y) {
        for (int x = 0; x < stripes.size.x; x += 2) stripes.At(x, y) = {255, 255, 255, 255};
    }
    const Image corner = stripes.Halved().Halved().Halved().Halved().Halved().Halved();
    EXPECT_EQ(corner.size, Int2(4, 2));
    EXPECT_NEAR(corner.At(1, 1).g, 128, 2);

    AddQuad({}, Vec2(0.05f),
            Material::Unlit(Colors::white, Texture::Create(stripes, {.filter = Filter::Mipmapped}),
                            Blend::Opaque));
    EXPECT_NEAR(At({}).g, 0.5f, 0.05f);
}

TEST_F(RenderTest, ABrokenShaderIsOneErrorAndPicturesSurviveEncoding) {
    AddQuad({}, Vec2(1), Material::Create(Shader::FromText(Shader::Kind::Lit, "nonsense")));
    AddQuad({0, 4, 0}, Vec2(1), Material::Unlit());
    const Image picture = Graphics::CaptureScreen();
    EXPECT_EQ(log.TakeErrors().size(), 1u);
    EXPECT_TRUE(Image::Decode(picture.EncodePng()) == picture);
}

}  // namespace
}  // namespace Testing
