/*
 * Checks the tween engine and the appear and disappear transitions built on it, by advancing a
 * simulated world a known time and comparing poses, colours and callbacks. Callbacks append
 * letters to one shared string, so its content proves both which of them ran and in what order.
 * The tween tests mostly advance in frames of a sixteenth of a second, which makes half and end
 * times land exactly on a frame. A second fixture reuses the first and adds a hidden panel under a
 * moved and turned parent, so that mixing up local and world space gives a wrong number.
 */
#include "Engine/audio/SoundSource.h"
#include "Engine/render/Camera.h"
#include "Engine/render/Material.h"
#include "Engine/render/MeshRenderer.h"
#include "Engine/render/SpriteRenderer.h"
#include "Engine/render/TrailRenderer.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/core/Geometria.h"
#include "MirvoFramework/tween/MirvoTween.h"
#include "MirvoFramework/tween/Transizione.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using namespace MirvoFramework;
using Tipo = Tween::TipoTween;

class TweenTest : public EngineTest {
protected:
    /// Sixteenths of a second add up exactly.
    void Ticks(int count) {
        // Eight ticks are exactly 0.5 s and sixteen exactly 1 s, so the tests can compare end
        // values for equality.
        for (int i = 0; i < count; ++i) runtime.Frame(1.0 / 16, Runtime::Picture::Skip);
    }
    // The returned action captures the fixture and writes to its string when run, so it must not
    // run after the fixture is gone.
    Tween::Action Note(char letter) {
        return [this, letter] { calls += letter; };
    }

    Object& thing = Object::Create("thing");
    std::string calls;
};

TEST(CurvaAnimazioneTest, PresetsHaveTheirShapes) {
    constexpr float t = 0.25f;
    // The order must follow the enum, since the loop casts the index to a curve type. At t = 0.25
    // the formulas give 0.25, 0.75, 0.15625, 0.0625, 0.4375 and 0.9375.
    const float expected[]{t,         1 - t,         3 * t * t - 2 * t * t * t,
                           t * t,     2 * t - t * t, 1 - t * t,
                           0.524219f, -0.197656f};
    for (int i = 0; i < std::ssize(expected); ++i) {
        EXPECT_NEAR(CurvaAnimazione::TipoCurva(TipoCurvaAnimazione(i)).Evaluate(t), expected[i],
                    1e-4f)
            << i;
    }
    const Curve& pulse = CurvaAnimazione::Pulse();
    EXPECT_NEAR(pulse.Evaluate(0.5f), 1, 1e-4f);
    // Equal heights at 0.2 and 0.8 show that the pulse falls as it rose.
    EXPECT_NEAR(pulse.Evaluate(0.2f), pulse.Evaluate(0.8f), 1e-3f);
    // A value outside the enum falls back to the smooth curve. Comparing addresses shows that the
    // same shared curve is returned, not an equal copy.
    EXPECT_EQ(&CurvaAnimazione::TipoCurva(TipoCurvaAnimazione(42)), &CurvaAnimazione::Smooth());
}

TEST_F(TweenTest, ReadsItsStartBeforeTheDelayAndCompletesOneStepLate) {
    MirvoTween::Muovi(thing, {4, 0, 0}, 1)
        .SetDelay(0.5f)
        .SetOnStart(Note('s'))
        .SetOnComplete(Note('c'));
    // Moved after the tween was made but before its first step. The start is read in that step, so
    // it is x = 2, not the x = 0 of creation.
    thing.SetPosition({2, 0, 0});
    Ticks(8);
    // The delay has now run out. Had the start been read here, half way would be 52; instead the
    // object jumps back to 3, midway between 2 and 4.
    thing.SetPosition({100, 0, 0});
    // The start callback waits for the delay to end, not for the first step.
    EXPECT_EQ(calls, "");
    Ticks(8);
    EXPECT_TRUE(Near(thing.Position(), {3, 0, 0}));
    Ticks(8);
    EXPECT_EQ(thing.Position(), Vec3(4, 0, 0));
    // The target is reached in this frame, but completion is reported in the next one. Code that
    // polls the position therefore sees the end before the callback does.
    EXPECT_EQ(calls, "s");
    Ticks(1);
    EXPECT_EQ(calls, "sc");
    EXPECT_EQ(MirvoTween::TweenAttivi(), 0);
}

TEST_F(TweenTest, PoseFactoriesAreHalfWayAtHalfTime) {
    using T = MirvoTween;
    // The defaults are the child's untouched local pose, so each case names just what it changes
    // and the checks also catch a tween that disturbs something else.
    struct Case {
        std::function<void(Object&)> start;
        Vec3 position{1, 2, 3};
        Vec3 scale{2};
        float roll = 0;
    };
    // All expectations are local, with the parent at x = 10. The first case goes to world x = 13,
    // which is local 3, and is at 2 half way from 1. The additive Y case runs from 2 to 6 and
    // shows 4. The Bezier is at world (11, 3, 0), hence local x = 1. The first Punch multiplies
    // the scale of 2 by 1.2, while the longer call gives 1.2 whatever that scale is. The last case
    // turns from 20 to 20 + 40, so it shows 40.
    const Case cases[]{
        {[](Object& o) {
             T::Muovi(o, {13, 2, 3}, 1);
         },
         {2, 2, 3}},
        {[](Object& o) {
             T::Muovi(o, {3, 2, 3}, 1).SetLocalCoordinate();
         },
         {2, 2, 3}},
        {[](Object& o) {
             T::Muovi(o, {2, 0, 0}, 1).SetAdditivo();
         },
         {2, 2, 3}},
        {[](Object& o) { T::MuoviY(o, 4, 1).SetAdditivo(); }, {1, 4, 3}},
        {[](Object& o) { T::MuoviZ(o, 4, 1).SetFrom(8); }, {1, 2, 6}},
        {[](Object& o) {
             T::Muovi(o, CurvaBezier({10, 0, 0}, {10, 4, 0}, {12, 4, 0}, {12, 0, 0}), 1);
         },
         {1, 3, 0}},
        {[](Object& o) {
             T::Salta(o, {0, 1, 0}, 1);
         },
         {1, 3, 3}},
        {.start = [](Object& o) { T::ScalaX(o, 4, 1); }, .scale = {3, 2, 2}},
        {.start =
             [](Object& o) {
                 T::Scala(o, 1, 1).SetFrom({0, 0, 0});
             },
         .scale = Vec3(0.5f)},
        {.start = [](Object& o) { T::Punch(o, Vec3(1.2f), 1); }, .scale = Vec3(2.4f)},
        {.start = [](Object& o) { T::Punch(o, 1.2f, 1, 1); }, .scale = Vec3(1.2f)},
        {.start = [](Object& o) { T::RuotaZ(o, 90, 1); }, .roll = 45},
        {.start = [](Object& o) { T::RuotaZ(o, 40, 1).SetFrom(Euler(0, 0, 20)).SetAdditivo(); },
         .roll = 40},
    };
    thing.SetPosition({10, 0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        // A fresh child per case, because the tween of the case before is just half done and goes
        // on running on its own child.
        Object& child = thing.AddChild("child", {1, 2, 3}).SetLocalScale(2);
        c.start(child);
        Ticks(8);
        EXPECT_TRUE(Near(child.LocalPosition(), c.position));
        EXPECT_TRUE(Near(child.LocalScale(), c.scale));
        EXPECT_NEAR(child.LocalEuler().z, c.roll, 0.01f);
    }
}

// Three tweens of the same kind on one object must neither replace each other nor write back the
// axes they don't own. After 0.5 s the Y tween has ended at 8 while X and Z are half way.
TEST_F(TweenTest, TweensOfEachAxisMoveTogether) {
    thing.SetPosition({0, 0, 0});
    MirvoTween::MuoviX(thing, 4, 1);
    MirvoTween::MuoviY(thing, 8, 0.5f);
    MirvoTween::MuoviZ(thing, -2, 1);
    Ticks(8);
    EXPECT_TRUE(Near(thing.Position(), {2, 8, -1}));
    // Nine ticks go one frame past the end, so completion has been handled too and must leave the
    // pose alone.
    Ticks(9);
    EXPECT_TRUE(Near(thing.Position(), {4, 8, -2}));
}

TEST_F(TweenTest, ValuesOvershootButAlphasAndVolumesDoNot) {
    auto& sprite = thing.Add<SpriteRenderer>(Sprite{}, Colors::clear);
    auto& sound = thing.Add<SoundSource>(nullptr, 0);
    float number = 0;
    Vec2 flat;
    Vec3 solid;
    // The update callbacks are set before the pointers are stored, since each takes its own value
    // type and the loop knows the tweens just as the common base.
    for (Tween* tween : {
             &MirvoTween::Valore(thing, 0, 1, 1).SetOnUpdate([&](float v) { number = v; }),
             &MirvoTween::Valore(thing, Vec2(0), Vec2(1), 1).SetOnUpdate([&](Vec2 v) { flat = v; }),
             &MirvoTween::Valore(thing, Vec3(0), Vec3(1), 1).SetOnUpdate([&](Vec3 v) {
                 solid = v;
             }),
             &MirvoTween::Alpha(sprite, 0.5f, 1),
             &MirvoTween::Audio(sound, 0.5f, 1),
         }) {
        tween->SetCurva(TipoCurvaAnimazione::BackOut);
    }
    Ticks(12);
    // At 0.75 s the curve is above its end value. Taking the smallest of the three makes the check
    // fail if even one kind of value is held at 1.
    EXPECT_GT(std::min({number, flat.y, solid.z}), 1.15f);
    // Alpha and volume rise from 0 to 0.5 on the same curve, yet stop at exactly 0.5 instead of
    // passing it.
    EXPECT_EQ(sprite.color, Colors::clear.WithAlpha(0.5f));
    EXPECT_EQ(sound.volume, 0.5f);
}

TEST_F(TweenTest, AColourReachesEveryChildFromItsOwnStartAndSparesSharedMaterials) {
    // The child is inactive when the tween starts and must be coloured all the same.
    auto& sprite = thing.AddChild("sprite").SetActive(false).Add<SpriteRenderer>();
    // A sprite's object is tinted through the sprite alone, not the trail it leaves.
    auto& trail = sprite.Owner().Add<TrailRenderer>(0.1f, Material::Unlit(Colors::green));
    auto& mesh = thing.AddChild("mesh").Add<MeshRenderer>();
    const MaterialPtr shared = Material::Unlit(Colors::blue);
    mesh.materials = {shared};
    MirvoTween::Colore(thing, Colors::red, 1);
    Ticks(8);
    // Each target blends from its own colour: the sprite from white and the mesh from blue, both
    // half way to red.
    EXPECT_EQ(sprite.color, (Color{1, 0.5f, 0.5f}));
    EXPECT_EQ(trail.materials[0]->GetColor(), Colors::green);
    EXPECT_EQ(mesh.materials[0]->GetColor(), (Color{0.5f, 0, 0.5f}));
    // The mesh now shows another colour than the material it was given, so it was tinted through a
    // material of its own. Other users of the shared one see no change.
    EXPECT_EQ(shared->GetColor(), Colors::blue);

    // Naming the material is the explicit way to change a shared one. Alpha runs from 0.5 to 0,
    // hence 0.25 at half time.
    MirvoTween::Alpha(thing, shared, 0, 1).SetFrom(0.5f);
    Ticks(8);
    EXPECT_EQ(shared->GetColor(), Colors::blue.WithAlpha(0.25f));
}

// With time stopped, a tween of zero duration still finishes and a call that ignores the time
// scale still comes due. The scaled call waits, so its letter is missing after a full second.
TEST_F(TweenTest, StoppedTimeHoldsOnlyScaledTweensThatTakeTime) {
    Time::SetScale(0);
    MirvoTween::Scala(thing, 3, 0).SetOnComplete(Note('z'));
    MirvoTween::DelayedCall(thing, Note('r'), 0.25f).SetIgnoreTimeScale();
    MirvoTween::DelayedCall(thing, Note('s'), 0.25f);
    Ticks(16);
    EXPECT_EQ(thing.LocalScale(), Vec3(3));
    EXPECT_EQ(calls, "zr");
}

TEST_F(TweenTest, APhysicsTweenCountsItsDelayInSteps) {
    Time::SetPhysicsStep(1.0f / 64);
    // Each frame of 1/16 s holds four physics steps of 1/64 s. Sixteen frames are 64 steps: 32 for
    // the delay and 32 for half of the move, hence x = 0.5. Counting the delay in frames would
    // leave the object at 0.
    MirvoTween::MuoviX(thing, 1, 1).SetRunOnFixedUpdate().SetDelay(0.5f);
    Ticks(16);
    EXPECT_FLOAT_EQ(thing.Position().x, 0.5f);
}

TEST_F(TweenTest, TheTwoFamiliesOfCancelDiffer) {
    MirvoTween::Scala(thing, 2, 1).SetOnCancel(Note('a'));
    MirvoTween::MuoviX(thing, 2, 1).SetOnCancel(Note('b')).SetNonCancellabile();
    // The global cancel reports to the tween it stops and passes over the protected one.
    MirvoTween::CancellaTutti();
    EXPECT_EQ(calls, "a");
    EXPECT_TRUE(MirvoTween::IsTweening(thing, Tipo::Muovi));
    // Cancelling by object takes the protected tween as well, and silently: the letter b is absent
    // from the final string.
    MirvoTween::Cancella(thing);
    EXPECT_FALSE(MirvoTween::IsTweening(thing));

    MirvoTween::DelayedCall(thing, Note('x'), 0.5f).SetOnCancel(Note('g'));
    // Destroying the object counts as a cancel that is reported, and the pending call is dropped.
    thing.Destroy();
    Ticks(16);
    EXPECT_EQ(calls, "ag");
    EXPECT_EQ(MirvoTween::TweenAttivi(), 0);
}

// The two options settle a clash in opposite ways: one drops the newcomer, the other removes the
// tween already there. Scaling is another kind, so it survives both. The replaced tween's cancel
// callback stays silent.
TEST_F(TweenTest, ALikeTweenReplacesOrGivesWay) {
    const TweenHandle first = MirvoTween::MuoviX(thing, 1, 1).SetOnCancel(Note('x'));
    const TweenHandle shy = MirvoTween::MuoviX(thing, 1, 1).SetIgnoraSeIsTweening();
    const TweenHandle other = MirvoTween::Scala(thing, 2, 1);
    // The options are set after the tween has been created, so the list is read after a frame has
    // passed.
    Ticks(1);
    EXPECT_EQ(MirvoTween::TweenSuGameObject(thing), (std::vector{first, other}));
    const TweenHandle bold = MirvoTween::MuoviX(thing, 1, 1).SetCancellaTweenSimili();
    Ticks(1);
    EXPECT_EQ(MirvoTween::TweenSuGameObject(thing), (std::vector{other, bold}));
    EXPECT_EQ(calls, "");
}

TEST_F(TweenTest, CallbacksMayChangeTheListWithoutAnyoneMissingAStep) {
    // Declared first and captured by reference, because the callbacks need handles that are
    // assigned after the lambdas are made.
    TweenHandle self, victim;
    self = MirvoTween::DelayedCall(
        thing,
        [&] {
            // The running callback cancels its own tween and a later one, then adds a hundred more
            // while the list is being walked. The walk must not skip a neighbour of a removed
            // entry, nor rely on places in the list that growth may change.
            MirvoTween::Cancella(self);
            MirvoTween::Cancella(victim);
            for (int i = 0; i < 100; ++i) MirvoTween::Valore(thing, 0, 1, 1);
            MirvoTween::DelayedCall(thing, Note('n'), 0);
        },
        0);
    victim = MirvoTween::DelayedCall(thing, Note('x'), 0).SetOnCancel([&] {
        calls += 'v';
        // Cancels the victim again from inside its own cancel callback. The single v in the result
        // shows that this neither repeats nor recurses.
        MirvoTween::Cancella(victim);
    });
    MirvoTween::DelayedCall(thing, Note('a'), 0).SetOnComplete(Note('b'));
    Ticks(1);
    // The v comes from the cancel, a and b show that the next tween still got its step, and n,
    // added during the walk, runs in the same frame.
    EXPECT_EQ(calls, "vabn");
    // The calls are all gone and just the hundred value tweens are left.
    EXPECT_EQ(MirvoTween::TweenAttivi(), 100);
}

TEST_F(TweenTest, AKeptTweenPausesOutlivesItsEndAndLetsGoOfItsCallbacks) {
    const auto token = std::make_shared<int>();
    const TweenHandle kept =
        MirvoTween::MuoviX(thing, 1, 0.5f).SetIniziaInPausa().SetNonEliminareOnComplete();
    // The callback holds a handle to the tween that holds the callback. The token's use count
    // tells whether that callback was really destroyed.
    kept->SetOnComplete([kept, token] {});
    Ticks(16);
    EXPECT_EQ(thing.Position().x, 0);
    kept->PlayTween();
    Ticks(16);
    // The move took 0.5 s of the second played, so the tween has ended but still counts as
    // present.
    EXPECT_TRUE(MirvoTween::IsTweening(kept));

    MirvoTween::CancellaTweenCompletati();
    Ticks(1);
    EXPECT_FALSE(MirvoTween::IsTweening(kept));
    // Back to the test's own reference: removal released the callback even though the handle is
    // still held.
    EXPECT_EQ(token.use_count(), 1);
    // The handle has to stay usable after the object that runs the tweens is gone, and the last
    // progress can still be read.
    MirvoTween::Instance()->Owner().Destroy();
    Ticks(1);
    kept->Cancella();
    EXPECT_EQ(kept->GetPercentualeProgresso(), 1);
}

// Ended tweens that are kept still follow the life of their object, so the count falls from 2 to 1
// without a clean-up call.
TEST_F(TweenTest, AKeptTweenThatHasEndedGoesWithItsObject) {
    Object& other = Object::Create("other");
    MirvoTween::MuoviX(other, 1, 0.25f).SetNonEliminareOnComplete();
    MirvoTween::MuoviX(thing, 1, 0.25f).SetNonEliminareOnComplete();
    Ticks(8);
    EXPECT_EQ(MirvoTween::TweenAttivi(), 2);
    other.Destroy();
    Ticks(2);
    EXPECT_EQ(MirvoTween::TweenAttivi(), 1);
}

TEST_F(TweenTest, ShakesStrayAndComeBack) {
    MirvoTween::CameraHitPOV();
    // Without a camera the call logs a message and returns; the second call, with one present,
    // does the work.
    EXPECT_EQ(log.Count("Non trovo telecamere"), 1);

    const auto& camera = Object::Create("camera").Add<Camera>();
    MirvoTween::CameraHitPOV();
    // The last vector limits the shake to the y axis, which is why x must equal 1 in each frame
    // below.
    MirvoTween::Shake(thing.SetPosition({1, 2, 3}), 0.5f, 0.5f, {}, Vec3(0, 1, 0));
    EXPECT_EQ(MirvoTween::TweenSuGameObject(thing).size(), 11u);
    float furthest = 0, widest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        EXPECT_EQ(thing.Position().x, 1);
        furthest = std::max(furthest, std::abs(thing.Position().y - 2));
        widest = std::max(widest, camera.fieldOfView);
    }
    // The tolerance accepts a furthest stray from 0.06 to 0.5: enough to prove movement without
    // fixing its exact path.
    EXPECT_NEAR(furthest, 0.28f, 0.22f);
    EXPECT_NEAR(widest, 35, 0.1f);
    // Exact equality, because a shake must restore the start and not leave a small drift that
    // repeated shakes would add up.
    EXPECT_EQ(thing.Position(), Vec3(1, 2, 3));
    EXPECT_EQ(camera.fieldOfView, 30);
}

class TransizioneTest : public TweenTest {
protected:
    // The parent is turned by 90 degrees, so the panel's local (1, 0, 0) is (10, 1, 0) in the
    // world. The members below are built from this one and must stay after it.
    Object& panel = thing.SetPosition({10, 0, 0})
                        .SetLocalEuler({0, 0, 90})
                        .AddChild("panel", {1, 0, 0})
                        .SetLocalScale(2)
                        .SetLocalEuler({0, 0, 10})
                        .SetActive(false);
    SpriteRenderer& sprite = panel.Add<SpriteRenderer>(Sprite{}, Colors::red.WithAlpha(0.8f));
    Transizione& transizione = panel.Add<Transizione>();
    Transizione::AnimazioneCompleta& entrata = transizione.animazioneEntrata;
    Transizione::AnimazioneCompleta& uscita = transizione.animazioneUscita;
};

TEST_F(TransizioneTest, AppearsFromItsAwayValuesOnce) {
    entrata.SCALA = entrata.OPACITA = entrata.MOVIMENTO = true;
    entrata.movimento.vettoreMovimento = {0, 0, 5};
    entrata.eventoAnimazioneIniziata.Bind(Note('<'));
    entrata.eventoAnimazioneFinita.Bind(Note('>'));
    Appari(panel, Note('a'));
    // A second request while the panel is appearing is ignored along with its callback, so x is
    // not heard.
    Appari(panel, Note('x'));
    // The away values are applied within the call, before a frame passes, so the panel isn't seen
    // at rest first.
    EXPECT_EQ(panel.LocalScale(), Vec3(0));
    EXPECT_EQ(sprite.color.a, 0);
    EXPECT_TRUE(Near(panel.Position(), {10, 1, 5}));
    Play(0.3);
    EXPECT_EQ(panel.LocalScale(), Vec3(2));
    EXPECT_EQ(sprite.color.a, 0.8f);
    EXPECT_TRUE(Near(panel.Position(), {10, 1, 0}));
    // The transition's own start and finish events come before the action passed by the caller.
    EXPECT_EQ(calls, "<>a");
}

TEST_F(TransizioneTest, DisappearsAfterItsLongestPartAndIsRestoredInItsOwnSpace) {
    uscita.ROTAZIONE = uscita.OPACITA = uscita.MOVIMENTO = true;
    // The delayed fade is the longest part: the panel is still active at 0.45 s and hidden by 0.55
    // s.
    uscita.opacita.parametri.delay = 0.3f;
    uscita.movimento.tipoMovimento = Transizione::AnimazioneMovimento::TipoMovimento::Posizione;
    uscita.movimento.coordinateLocali = true;
    uscita.movimento.posizioneMovimento = Object::Create("exit").SetPosition({3, 4, 0});
    // The panel is inactive here, so the request is dropped and x is not heard.
    Scompari(panel, Note('x'));
    Scompari(panel.SetActive(true), Note('s'));
    Play(0.45);
    EXPECT_TRUE(panel.IsActive());
    Play(0.1);
    EXPECT_FALSE(panel.IsActive());
    EXPECT_EQ(calls, "s");
    EXPECT_TRUE(Near(panel.Position(), {3, 4, 0}));

    // No entrance part is switched on, so the rest values are back at once. The angle is 10 in
    // local space; restoring it as a world angle would be off by the parent's 90 degrees.
    Appari(panel);
    EXPECT_NEAR(panel.LocalEuler().z, 10, 0.01f);
    EXPECT_EQ(sprite.color.a, 0.8f);
}

TEST_F(TransizioneTest, AppearingAbandonsADisappearAndPlainObjectsJustSwitch) {
    uscita.SCALA = true;
    Scompari(panel.SetActive(true), Note('x'));
    Play(0.1);
    // Appearing again stops the half-done disappearance and drops its callback. The wait that
    // follows is long enough to show that the old one doesn't hide the panel later.
    Appari(panel, Note('a'));
    Play(0.5);
    EXPECT_TRUE(panel.IsActive());
    EXPECT_EQ(panel.LocalScale(), Vec3(2));

    // This object has no transition of its own, so it is switched off within the call and the
    // action runs straight away.
    Scompari(thing, false, Note('p'));
    EXPECT_FALSE(thing.IsActive());
    EXPECT_EQ(calls, "ap");
}

}  // namespace
}  // namespace Testing
