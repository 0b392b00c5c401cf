/*
 * Runs scene objects through frames by hand and compares what happened with what was expected:
 * callback order, events, transforms, routines and loads. Probes append their callbacks to one
 * shared string, and the fixture hands it over and empties it, so a comparison covers only what
 * ran since the last one. Elsewhere a probe's call counter is compared instead. Destruction takes
 * effect at the end of a frame, so tests step before they look for its results.
 */
#include "Engine/scene/Event.h"
#include "Engine/scene/Time.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

/// Writes its callbacks into a shared trace, and lets a test act from inside them.
struct Probe : Component {
    // One string for all probes, so the order between components shows. Being static it outlives a
    // test, hence the clearing in the fixture.
    static inline std::string trace;
    std::string label;
    Handle<Object> other;
    Event<> onCreate, onFrame;
    int calls = 0;

    explicit Probe(std::string label = "") : label(std::move(label)) {}
    void Note(const char* what) { trace += label + what + " "; }
    void Count() { ++calls; }

    void OnReset() override { Note("reset"); }
    void OnValidate() override { Note("validate"); }
    void OnCreate() override { Note("create"), onCreate(); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"), onFrame(); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Routine Inner(float seconds) {
        co_await Seconds(seconds);
        ++calls;
    }
    Routine Outer() {
        ++calls;
        co_await Inner(0.5f);
        co_await Until([this] { return !other; });
        ++calls;
    }
    Routine DeactivateOwnObject() {
        // Lives in the routine's own frame and is read after the deactivation has ended the
        // routine. Were that frame released at once, size() would read freed memory. The code runs
        // on to its next wait, adding 100, and the last increment is never reached.
        const std::string local(100, 'x');
        Owner().SetActive(false);
        calls += static_cast<int>(local.size());
        co_await NextFrame();
        ++calls;
    }
};

struct SceneTest : EngineTest {
    SceneTest() { Probe::trace.clear(); }
    static std::string Trace() { return std::exchange(Probe::trace, {}); }
};

TEST_F(SceneTest, ATreeIsConfiguredThenCreatedThenEnabled) {
    Object& root = Build("root", [](Object& tree) {
        tree.Add<Probe>("a.");
        tree.AddChild("child").Add<Probe>("b.");
    });
    EXPECT_EQ(Trace(),
              "a.reset b.reset a.validate b.validate a.create b.create a.enable b.enable ");
    Step();
    EXPECT_EQ(Trace(), "a.start b.start a.frame b.frame ");
    root.SetActive(false).SetActive(true);
    Step();
    EXPECT_EQ(Trace(), "a.disable b.disable a.enable b.enable a.frame b.frame ");
}

TEST_F(SceneTest, ADestroyedTreeGetsNoMoreFramesAndGoesAtTheEndOfTheFrame) {
    Probe& killer = Object::Create("killer").Add<Probe>("k.");
    const Handle<Probe> victim = Object::Create("victim").AddChild("child").Add<Probe>("v.");
    Step();
    Trace();
    killer.onFrame.Bind([victim] {
        victim->Owner().Root().Destroy();
        victim->Owner().Destroy();
        EXPECT_TRUE(victim);
    });
    Step();
    EXPECT_EQ(Trace(), "k.frame v.disable v.destroy ");

    // The freed slots are taken again, and the old handle must not see their new owners.
    Object::Create("new").AddChild("child").Add<Probe>();
    EXPECT_FALSE(victim);
    // The killer's callback runs again, now with an empty handle. The first use has to abandon the
    // callback: going on would reach the check that the victim exists, and only one error is
    // expected.
    Step();
    EXPECT_EQ(log.TakeErrors(), std::vector<std::string>{"In killer: use of an empty handle"});
}

TEST_F(SceneTest, AComponentThatDestroysItsObjectWhenCreatedIsNeverEnabled) {
    Build("root", [](Object& root) {
        // Both components are validated before either is created, so b still gets its validate,
        // but no create and therefore no destroy.
        root.Add<Probe>("a.").onCreate.Bind(root, &Object::Destroy);
        root.Add<Probe>("b.");
        Trace();
    });
    Step();
    EXPECT_EQ(Trace(), "a.validate b.validate a.create a.destroy ");
}

TEST_F(SceneTest, ACopyPointsAtItselfInsideAndKeepsWhatIsOutside) {
    Probe& outside = Object::Create("outside").Add<Probe>();
    Object& original = Object::Create("original");
    Probe& first = original.Add<Probe>();
    Probe& inner = original.AddChild("inner").Add<Probe>();
    first.other = inner.Owner();
    inner.other = outside.Owner();
    first.onFrame.Bind(inner, &Probe::Count);
    // A handle captured by a lambda is redirected to the copy too, so with the binding above the
    // copied inner probe counts 2.
    first.onFrame.Bind([handle = Handle(inner)] { handle->Count(); });
    first.onFrame.Bind(outside, &Probe::Count);
    // Unlike a binding, a listener is not copied, so outside counts 1.
    first.onFrame.Listen(outside, &Probe::Count);

    Object& copy = original.Clone();
    copy.Get<Probe>()->onFrame();
    const Handle<Probe> copiedInner = copy.Find("inner")->Get<Probe>();
    EXPECT_EQ(copy.Get<Probe>()->other, copy.Find("inner"));
    EXPECT_EQ(copiedInner->other, Handle(outside.Owner()));
    EXPECT_EQ(copiedInner->calls, 2);
    EXPECT_EQ(inner.calls, 0);
    EXPECT_EQ(outside.calls, 1);
}

TEST_F(SceneTest, EventsCallBindingsFirstAndSkipTheRemovedAndTheDead) {
    Event<int> event;
    std::string order;
    Probe& dead = Object::Create("dead").Add<Probe>();
    ListenerId removed = 0;
    // Captures the id by reference, because it is known only after the next statement. A listener
    // removed in the middle of a call must already be skipped in that call.
    event.Listen([&](int value) { order += std::to_string(value), event.Unlisten(removed); });
    removed = event.Listen([&] { order += "removed"; });
    event.Bind(dead, [&] { order += "dead"; });
    event.Bind([&] { order += "bound"; });
    dead.Destroy();
    Step();
    event(7);
    EXPECT_EQ(order, "bound7");
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseAndSurvivesZeroScaleAndCycles) {
    Object& parent = Object::Create("parent").SetPosition({1, 2, 3}).SetLocalEuler({10, 80, 30});
    parent.SetLocalScale(2);
    Object& child = Object::Create("child").SetPosition({4, 0, 1}).SetLocalEuler({0, 45, 0});
    child.SetParent(parent);
    EXPECT_TRUE(Near(child.Position(), {4, 0, 1}));
    EXPECT_TRUE(Near(child.Forward(), Euler(0, 45, 0) * Axis::forward));
    EXPECT_TRUE(Near(child.LocalScale(), Vec3(0.5f)));

    parent.SetParent(child);
    EXPECT_FALSE(parent.Parent());
    // A scale of 0 has no inverse, so dividing by it would give infinity or NaN, and either one
    // would make the sum below non-finite.
    parent.SetLocalScale(0);
    child.SetPosition({1, 1, 1}).SetParent({}).SetParent(parent);
    EXPECT_TRUE(IsFinite(child.LocalPosition() + child.LocalScale()));
}

TEST_F(SceneTest, RoutinesRunAtOnceAndWaitOnScaledTimeAndConditions) {
    Probe& probe = Object::Create("probe").Add<Probe>();
    probe.other = Object::Create("gate");
    const RoutineHandle routine = probe.Run(probe.Outer());
    EXPECT_EQ(probe.calls, 1);
    Time::SetScale(0);
    // Must count real time, as scaled time stands still here. After 60 steps the scale returns,
    // and Seconds(0.5) then needs 30 more: at 89 steps the count is still 1, and the 90th makes it
    // 2.
    probe.After(RealSeconds(1), [] { Time::SetScale(1); });
    Step(60 + 29);
    EXPECT_EQ(probe.calls, 1);
    Step();
    EXPECT_EQ(probe.calls, 2);
    probe.other->Destroy();
    Step(2);
    EXPECT_EQ(probe.calls, 3);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(SceneTest, RoutinesEndWhenStoppedOrDeactivatedButAreNotFreedWhileRunning) {
    Probe& probe = Object::Create("probe").Add<Probe>();
    probe.Run(probe.Inner(0.1f)).Stop();
    Play(0.2);
    // Deactivation ends this waiting routine as well, and reactivating does not bring it back, so
    // only the other routine's 100 is counted.
    probe.Run(probe.Inner(0.1f));
    probe.Run(probe.DeactivateOwnObject());
    probe.Owner().SetActive(true);
    Play(0.2);
    EXPECT_EQ(probe.calls, 100);
    EXPECT_EQ(Scene::RoutineCount(), 0);
}

TEST_F(SceneTest, ABackgroundLoadWaitsForLeaveAndSparesWhatIsKept) {
    const Resource next("Next", [](Object& root) { root.AddChild("fresh"); });
    const Handle<Object> kept = Object::Create("kept"), dropped = Object::Create("dropped");
    Scene::KeepAcrossLoads(*kept);
    const auto load = Scene::LoadInBackground("Next");
    load->allowActivation = false;
    Step(5);
    EXPECT_TRUE(dropped);
    EXPECT_GT(load->progress, 0.89f);
    load->allowActivation = true;
    Step();
    EXPECT_TRUE(load->isDone && kept && !dropped);
    EXPECT_TRUE(Scene::Find("fresh")->IsActive());
    // The resource's root is only a container: its children arrive without a parent.
    EXPECT_FALSE(Scene::Find("fresh")->Parent());
}

}  // namespace
}  // namespace Testing
