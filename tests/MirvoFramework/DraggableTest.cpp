/*
 * Simulated fingers drag a weightless crate, and every test runs twice, with flat and with solid
 * physics, chosen by a bool parameter. The fixture builds the crate with its body and collider;
 * each test then attaches a draggable or a spring component and presses, slides and lifts fingers
 * frame by frame. The body's drag is the state to watch: it changes while the crate is held and
 * must return to 0.25 afterwards.
 */
#include "MirvoFramework/input/MultiDragRigidbody.h"
#include "tests/support/FingerTest.h"

namespace Testing {
namespace {

using namespace MirvoFramework;

/// A floating crate at the origin; the parameter says whether it is flat.
struct Dragging : FingerTest, testing::WithParamInterface<bool> {
    Object& crate = Object::Create("crate");
    BodyBase& body = GetParam() ? static_cast<BodyBase&>(crate.Add<Body2D>()) : crate.Add<Body>();

    Dragging() {
        GetParam() ? void(crate.Add<BoxCollider2D>()) : void(crate.Add<BoxCollider>());
        body.gravityScale = 0;
        body.drag = 0.25f;
    }
};
INSTANTIATE_TEST_SUITE_P(Bodies, Dragging, testing::Bool());

TEST_P(Dragging, FollowsFingersAndIsThrownByTheLastToLift) {
    camera.orthographic = false;
    camera.fieldOfView = 80;
    Draggable& draggable = RendiTrascinabile(crate);
    // A throw factor of zero leaves the crate at rest after the last lift, which the final speed
    // check relies on.
    draggable.modificatorePotenzaThrow = 0;
    std::string events;
    draggable.eventoOnBeginDrag.Bind([&] { events += 'B'; });
    draggable.eventoOnEndDrag.Bind([&] { events += 'E'; });
    const float face = GetParam() ? 0 : -0.5f;
    Press(0, {});
    Slide(0, {2, 3, face});
    Play(4);
    EXPECT_TRUE(Near(crate.PointToWorld({0, 0, face}), {2, 3, face}, 0.02f));

    Press(1, crate.Position());
    EXPECT_EQ(draggable.NumeroVincoli(), 2);
    Lift(0);
    EXPECT_EQ(body.drag, 5);
    Slide(1, {-2, -3, face});
    Step(5);
    EXPECT_GT(body.Speed(), 3);
    EXPECT_LT(body.Speed(), 100 * 0.12f) << "the force is capped";
    Lift(1);
    // Two fingers held it in turn, yet there is one begin and one end: the drag lasts from the
    // first press to the last lift.
    EXPECT_EQ(events, "BE");
    EXPECT_EQ(body.drag, 0.25f);
    EXPECT_EQ(body.Speed(), 0);
}

TEST_P(Dragging, TargetsKeepToTheirColliderAndLimitAndEndWithACancelledTouch) {
    Object& table = Object::Create("table").SetPosition({0, 0, 2}).SetLayer(9);
    table.SetLocalScale({8, 8, 1});
    (GetParam() ? static_cast<ColliderBase&>(table.Add<BoxCollider2D>()) : table.Add<BoxCollider>())
        .SetTrigger();
    body.SetKinematic(true);
    Draggable& draggable = RendiTrascinabile(crate);
    draggable.modalita = Draggable::Modalita::TriggerCollider;
    draggable.layerMaskCollider = LayerBit(9);
    draggable.limitaDistanzaMassimaVincolo = true;
    draggable.opzioniDistanzaMassima = {1, true, Asse::Z};
    Press(0, {});
    Slide(0, {0, 3, 0});
    Slide(0, {0, -7, 0});
    // The table spans y from -4 to 4, so the slide to -7 misses it and the target stays where the
    // slide to 3 left it, cut to the limit of 1. In 3D, z is the table's near face, 2 - 0.5, and
    // does not count towards that limit.
    EXPECT_TRUE(Near(draggable.listaVincoli.at(0).posizione, {0, 1, GetParam() ? 0 : 1.5f}));
    draggable.touchable->CancellaTuttiTocchi();
    Step(2);
    EXPECT_EQ(draggable.NumeroVincoli(), 0);
    EXPECT_EQ(body.drag, 0.25f);
}

TEST_P(Dragging, SpringsPullAndGiveTheBodyItsOwnDragBack) {
    Object& hands = Object::Create("hands");
    if (GetParam()) {
        hands.Add<MultiDragRigidbody2D>();
    } else {
        auto& drag = hands.Add<MultiDragRigidbody3D>();
        drag.layerMask = allLayers;
        drag.frequency = 20;
    }
    Play(2);
    Press(0, {});
    Press(1, {0.1f, 0, 0});
    Lift(0);
    Slide(1, {2, 3, 0});
    Play(4);
    EXPECT_LT(Distance(Vec2(crate.Position()), Vec2(2, 3)), 0.8f);
    EXPECT_EQ(body.drag, 1);
    Lift(1);
    Step();
    EXPECT_EQ(body.drag, 0.25f);
    // Put back and stopped, the crate must stay put for a second, which shows that no spring still
    // pulls it.
    crate.SetPosition({});
    body.Stop();
    Play(1);
    EXPECT_TRUE(Near(crate.Position(), {}));
}

}  // namespace
}  // namespace Testing
