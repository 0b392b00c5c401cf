/*
 * Exercises the framework's scene components one group at a time: pooling, colours, translated
 * labels, screen fitting, following, ropes and shadows, contacts and frame rate. Objects are
 * created directly, or through Build where a whole little scene has to be ready before its
 * components start. Expected numbers follow from the screen's 540 by 960 shape, the frame length
 * chosen by the test and the components' default settings.
 */
#include "Engine/physics/Body.h"
#include "Engine/render/Camera.h"
#include "Engine/render/MeshRenderer.h"
#include "Engine/render/SpriteRenderer.h"
#include "Engine/scene/Time.h"
#include "Engine/ui/TextRenderer.h"
#include "Engine/ui/Ui.h"
#include "MirvoFramework/core/AncoraAiBordi.h"
#include "MirvoFramework/core/AspectRatioFitter3D.h"
#include "MirvoFramework/core/AspectRatioScala.h"
#include "MirvoFramework/core/CircleEdgeCollider2D.h"
#include "MirvoFramework/core/CopiaAttributi.h"
#include "MirvoFramework/core/Corda.h"
#include "MirvoFramework/core/ElementoGrafico.h"
#include "MirvoFramework/core/FalloffGenerator.h"
#include "MirvoFramework/core/LimitaPosizione.h"
#include "MirvoFramework/core/LookAt.h"
#include "MirvoFramework/core/Ombra.h"
#include "MirvoFramework/core/OmbraDeformabile.h"
#include "MirvoFramework/core/OmbraLineRenderer.h"
#include "MirvoFramework/core/PoolSystem.h"
#include "MirvoFramework/core/TriggerCollisionCallback.h"
#include "MirvoFramework/services/FpsCounter.h"
#include "MirvoFramework/services/FpsPerformanceTuner.h"
#include "MirvoFramework/services/Traduzione_UI.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace MirvoFramework;
using Testing::Near;

class Componenti : public Testing::EngineTest {
protected:
    static Object& At(Vec3 position) { return Object::Create("Thing").SetPosition(position); }
    // Runs seconds of engine time at a fixed rate: 45 and 6 give 270 frames of 1/45 s each.
    // Pictures are skipped, as only the time matters.
    void PlayAt(int rate, int seconds) {
        for (int i = 0; i < rate * seconds; ++i) runtime.Frame(1.0 / rate, Runtime::Picture::Skip);
    }
};

TEST_F(Componenti, PoolReusesTheFirstFreeCopyAndGrows) {
    auto& pool = At({}).Add<PoolSystem>();
    pool.prefab = At({});
    pool.numeroOggetti = 2;
    pool.tempoYieldCiclo = 0.1f;
    Step();
    // The pool fills over time, waiting 0.1 s between rounds, so after one frame it has nothing to
    // give and returns an empty handle.
    EXPECT_FALSE(pool.Istanzia({}));
    Play(0.3);
    const Handle<Object> first = pool.Istanzia({});
    EXPECT_EQ(pool.Istanzia({1, 2, 3})->Position(), Vec3(1, 2, 3));
    // Deactivating a copy is how it goes back to the pool; the next request must return this very
    // object, active again.
    first->SetActive(false);
    EXPECT_EQ(pool.Istanzia({}), first);
    // Both copies are in use here, so the pool grows from 2 to 3. With canExpand off, the same
    // situation yields an empty handle.
    EXPECT_TRUE(pool.Istanzia({})->IsActive());
    EXPECT_EQ(pool.numeroOggetti, 3);
    pool.canExpand = false;
    EXPECT_FALSE(pool.Istanzia({}));
}

TEST_F(Componenti, FacadeWritesWhereTheVisualKeepsItsColour) {
    const MaterialPtr shared = Material::Lit();
    auto& mesh = At({}).Add<MeshRenderer>(Mesh::UnitQuad(), shared);
    ElementoGrafico(mesh.Owner()).SetAlpha(0.5f);
    EXPECT_EQ(GetAlpha(mesh), std::vector{0.5f});
    // The alpha must stay with this renderer: the shared material may serve other meshes and keeps
    // its 1.
    EXPECT_EQ(GetAlpha(*shared), 1);
    EXPECT_EQ(GetAlpha(*shared, "_Missing"), 1);
    EXPECT_EQ(log.Count("sul material: _Missing"), 1);

    auto& sprite = At({}).Add<SpriteRenderer>();
    ElementoGrafico facade(sprite.Owner());
    facade.SetColore(Colors::red);
    // The sprite takes the tint in its color field, while GetColori still reports white for it.
    EXPECT_EQ(GetColori(sprite), std::vector{Colors::white});
    auto& group = sprite.Owner().Add<UiGroup>();
    // The facade was made before the group existed and sees it only after this call. From then on
    // the group takes the alpha of 0.25, and the sprite keeps its red.
    facade.AggiornaComponenti();
    facade.SetColore(Colors::blue.WithAlpha(0.25f));
    EXPECT_EQ(group.alpha, 0.25f);
    EXPECT_EQ(sprite.color, Colors::red);

    EXPECT_EQ(ElementoGrafico(At({})).GetColori(), std::vector{Colors::clear});
    EXPECT_EQ(log.Count("ELEMENTO GRAFICO"), 1);
}

TEST_F(Componenti, LabelsTakeTheDevicesLanguageOrTheFirst) {
    StringaTradotta greeting = StringaTradotta::Da("Hello", "Ciao");
    // The size belongs to entry 1, the Italian text, so the label may take 48 only together with
    // "Ciao".
    greeting.listaTraduzioni[1].resize = 48;
    // German is not among the translations, so the first entry answers.
    device.language = Language::German;
    EXPECT_EQ(greeting.GetStringaTradotta(), "Hello");

    device.language = Language::Italian;
    auto& label = At({}).Add<TextRenderer>();
    label.Owner().Add<Traduzione_UI>().assetTraduzione = greeting;
    Step();
    EXPECT_EQ(label.text, "Ciao");
    EXPECT_EQ(label.fontSize, 48);
}

TEST_F(Componenti, ScreenFittersUseTheScenesOwnCamera) {
    Handle<Object> pinned, backdrop;
    Handle<Camera> camera;
    Build("Scene", [&](Object& root) {
        camera = root.AddChild("Camera", {0, 0, -10}).Add<Camera>();
        camera->fieldOfView = 90;
        pinned = root.AddChild("Pinned");
        auto& anchor = pinned->Add<AncoraAiBordi>();
        anchor.left = anchor.right = anchor.up = true;
        backdrop = camera->Owner().AddChild("Backdrop");
        backdrop->Add<AspectRatioScala>().attivo = false;
        root.Add<SpriteRenderer>(Sprite{.size = {9, 5}});
        root.Add<AspectRatioFitter3D>();
    });
    Step();
    // At distance 10 a 90 degree view reaches 10 up, and 10 * 540 / 960 = 5.625 sideways. With
    // left and right both set, left wins.
    EXPECT_TRUE(Near(pinned->Position(), {-5.625f, 10, 0}));
    // The backdrop must get its size although attivo is false; its width follows the screen's
    // shape, 0.5625.
    EXPECT_TRUE(Near(backdrop->LocalScale(), 0.301f * Vec3(0.5625f, 1, 1)));
    // The sprite is 9 wide, so the half height must be 9 / 0.5625 / 2 = 8 for it to fit; its
    // height of 5 would need only 2.5.
    EXPECT_FLOAT_EQ(camera->orthographicSize, 8);
}

TEST_F(Componenti, FollowersAimCopyAndStopAtLimits) {
    Object& target = At({4, 3, 0});
    auto& look = At({}).Add<LookAt>();
    look.target = target;
    look.y = true;
    auto& copy = At({}).Add<CopiaAttributi>();
    copy.target = target;
    copy.lerpaPosizione = true;
    auto& limit = At({9, 0, 0}).Add<LimitaPosizione>();
    limit.limitaMassimaX = limit.limitaMinimaX = true;
    limit.limiteMinimoX = 3;
    // The frame length matters to the copy, which covers half the way to {4, 3, 0} in 0.1 s.
    runtime.Frame(0.1, Runtime::Picture::Skip);
    // Forward points left, away from the target on the right, and stays level although the target
    // is 3 units up.
    EXPECT_TRUE(Near(look.Owner().Forward(), Axis::left));
    EXPECT_TRUE(Near(copy.Owner().Position(), {2, 1.5f, 0}));
    EXPECT_EQ(limit.Owner().Position().x, 3);
}

TEST_F(Componenti, RopeWavesWhileSlackAndItsShadowLiesFlat) {
    auto& rope = At({}).Add<Corda>();
    rope.lineRenderer = rope.Owner().Add<LineRenderer>();
    rope.direzioneCordaTransform = rope.puntoIniziale = At({});
    rope.puntoFinale = At({0, 2.5f, 0});
    auto& line = At({}).Add<LineRenderer>();
    auto& shadow = line.Owner().Add<OmbraLineRenderer>();
    shadow.target = rope.lineRenderer;
    shadow.modalita = OmbraLineRenderer::ModalitaOmbra::Override;
    shadow.overrideY.attivo = true;
    Step();
    // Point 5 is a quarter of the way along the 2.5 long rope, at height 0.625, and the wave
    // pushes it 0.5 sideways. The shadow copies x but has its y overridden with 0.
    EXPECT_TRUE(Near(rope.lineRenderer->points.at(5), {0.5f, 0.625f, 0}));
    EXPECT_TRUE(Near(line.points.at(5), {0.5f, 0, 0}));
}

TEST_F(Componenti, ShadowsFollowTheirCasterAndGoWithIt) {
    // The box is centred half a unit down, so the ground's surface lies at y = 0 and the blob
    // rests 0.01 above it.
    At({0, -0.5f, 0}).Add<BoxCollider>(Vec3(10, 1, 10));
    Object& ball = At({1, 5, 0});
    auto& blob = At({}).Add<SpriteRenderer>();
    auto& shadow = blob.Owner().Add<Ombra>();
    shadow.parent = ball;
    shadow.dissolviScala = true;
    auto& flat =
        *Build("Flat", [](Object& root) { root.Add<OmbraDeformabile>(); }).Get<OmbraDeformabile>();
    flat.target = ball;
    flat.scalaInBaseAdAltezza = true;
    Step();
    EXPECT_TRUE(Near(blob.Owner().Position(), {1, 0.01f, 0}));
    EXPECT_TRUE(Near(blob.Owner().LocalScale(), Vec3(0.5f)));
    EXPECT_TRUE(Near(flat.ombra->LocalScale(), Vec3(0.5f)));
    // From 5 up to 35: too far from the ground for the blob to be drawn. Only its renderer goes
    // off here; the whole object goes inactive once the ball is destroyed.
    ball.Move({0, 30, 0});
    Step();
    EXPECT_FALSE(blob.IsEnabled());
    ball.Destroy();
    Step(2);
    EXPECT_FALSE(blob.Owner().IsActive());
}

TEST_F(Componenti, RingHoldsABallAndContactsAreFiltered) {
    Object& ring = At({});
    ring.tag = "Ring";
    ring.Add<CircleEdgeCollider2D>().radius = 2;
    Object& ball = At({});
    ball.Add<CircleCollider2D>();
    ball.Add<Body2D>();
    std::string heard;
    const auto listen = [&](char name, const char* tag, float threshold) {
        auto& callback = ball.Add<TriggerCollisionCallback>();
        callback.usaTag = callback.usaSogliaImpatto = true;
        callback.compareTag.listaTag = {tag};
        callback.sogliaImpatto = threshold;
        // name is copied because the handler runs long after this lambda has returned, whereas
        // heard outlives them all.
        callback.eventiCollisione2D.eventoCollisionEnter2D.Bind([&, name] { heard += name; });
    };
    // The ball drops 1.5 units before touching, reaching about 5.4 at a gravity of 9.81: enough
    // for the threshold of 3 but not for 10. The third listener accepts any force but asks for
    // another tag.
    listen('a', "Ring", 3);
    listen('b', "Ring", 10);
    listen('c', "Wall", 0);
    Play(1.5);
    EXPECT_EQ(heard, "a");
    // The ball, of radius 0.5, rests inside the ring of radius 2, so its centre is at -1.5. A
    // solid circle would have pushed it out.
    EXPECT_NEAR(ball.Position().y, -1.5, 0.1);
}

TEST_F(Componenti, FrameRateWatchersTellEachChangeOfBandOnce) {
    std::string heard;
    const auto watch = [&](SogliaFPS& entry, int threshold) {
        entry.sogliaFPS = threshold;
        entry.eventoSottoFPS.Bind([&, threshold] { heard += fmt::format("<{}", threshold); });
        entry.eventoSopraFPS.Bind([&, threshold] { heard += fmt::format(">{}", threshold); });
    };
    auto& check = At({}).Add<ControlloFPS>();
    for (const int threshold : {30, 50}) watch(check.AggiungiEvento(), threshold);
    PlayAt(45, 6);
    // heard is emptied for the second half. The first watcher stays alive there and must add
    // nothing, though 10 frames a second is below its 30.
    EXPECT_EQ(std::exchange(heard, ""), ">30<50");

    auto& tuner = At({}).Add<FpsPerformanceTuner>();
    for (const int threshold : {40, 20}) watch(tuner.AggiungiEvento(), threshold);
    // A rate of 10 is below both 40 and 20, but only the lowest band is told. Rising to 30 then
    // leaves that band without reaching 40.
    PlayAt(10, 8);
    PlayAt(30, 8);
    EXPECT_EQ(heard, "<20>20");
}

TEST_F(Componenti, FrameRateTextsRoundAndSurviveAPause) {
    auto& counter = At({}).Add<FpsCounter>();
    auto& text = At({}).Add<UiText>();
    text.Owner().Add<ShowFps>();
    // A frame of 0.0323 s means about 30.96 frames a second, which must read 30 and not 31.
    for (int i = 0; i < 20; ++i) runtime.Frame(0.0323, Runtime::Picture::Skip);
    EXPECT_EQ(counter.StringaFps(), "30");
    EXPECT_EQ(counter.StringaMillisecondi(), "31 ms");
    // With game time stopped, a rate worked out from scaled time would break down; the text must
    // keep its value.
    Time::SetScale(0);
    Step();
    EXPECT_EQ(text.text, "30");
}

TEST_F(Componenti, FalloffRunsAlongTheLongerSide) {
    auto& generator = At({}).Add<FalloffGenerator>();
    generator.risoluzione = {2, 8};
    generator.inverti = true;
    const Image image = generator.Genera()->Pixels();
    // The longer side has 8 pixels, so the ramp runs along y. Inverted, it starts at 255 in row 0,
    // and row 4 has 255 * (1 - 4 / 8), about 128.
    EXPECT_EQ(image.At(1, 0).r, 255);
    EXPECT_NEAR(image.At(0, 4).r, 128, 1);
}

}  // namespace
