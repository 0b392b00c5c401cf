/*
 * Plays the pizza toy with scripted touches and checks dough, sauce, toppings, baking and layout
 * against the toy's own state. The helpers build on one another: Knead waits for its turn and
 * spreads the dough until the finish button shows, ReachToppings then presses that button, and
 * Serve carries one piece out of a bowl. Tests that use the ladle or the pieces must therefore go
 * through ReachToppings first. Touch places on the dough are given by radius and angle around the
 * world origin.
 */
#include "MirvoFramework/services/CameraDrawTexture.h"
#include "Scripts/toys/surface/pizza/Aspetto.h"
#include "Scripts/toys/surface/pizza/ControllerPizza.h"
#include "tests/support/ToyTest.h"

namespace Toys::Pizza {
namespace {

using Modalita = ControllerPizza::Modalita;

class PizzaTest : public Testing::ToyTest {
protected:
    void SetUp() override {
        Open("Pizza");
        toy = Find<ControllerPizza>();
        pasta = toy->scriptPastaPizza;
        condimenti = toy->scriptCondimenti;
    }

    // The 2D point's y becomes world z, and the touch is held at height 0.5. Angle 0 points along
    // +x, so OnPizza(2, 0) is (2, 0.5, 0) and OnPizza(2, 180) has x = -2.
    static Vec3 OnPizza(float radius, float degrees) {
        const Vec2 point = Direction(degrees) * radius;
        return {point.x, 0.5f, point.y};
    }
    static bool IsShown(Handle<Transizione> button) { return button->Owner().IsActive(); }

    // Must come before any touch that is meant to count, because the toy leaves the dough alone
    // while canTap is false. The assertion returns from this helper only, not from the test that
    // called it.
    void AwaitTurn() {
        ASSERT_TRUE(WaitUntil([&] { return toy->canTap; }, 12));
        Wait(0.3);
    }
    void Knead() {
        AwaitTurn();
        // Each stroke pulls outwards, 135 degrees on from the last: 0, 135, 270, 45, 180, 315, 90,
        // 225, then 0 again. Eight directions are thus covered evenly, and 40 strokes allow five
        // rounds. The loop ends as soon as the button shows, so the dough is left barely past the
        // needed spread.
        for (int i = 0; i < 40 && !IsShown(toy->bottoneFineImpasto); ++i)
            Drag(OnPizza(0.5f, i * 135), OnPizza(3.4f, i * 135), 0.2);
        ASSERT_TRUE(IsShown(toy->bottoneFineImpasto));
        Wait(0.3);
    }
    void ReachToppings() {
        Knead();
        // The second tap lands on the button as it shrinks away.
        const Testing::Spot button = toy->bottoneFineImpasto;
        Tap(button);
        Tap(button);
        AwaitTurn();
    }
    /// Carries the uppermost piece in a bowl to a place.
    Handle<Object> Serve(Handle<Object> bowl, Vec3 place) {
        Handle<Object> top;
        // The distance test passes over pieces that were already carried away, since a piece can
        // lie elsewhere and still be a child of its bowl. Among the rest the highest wins, as it
        // has none above it to block the touch. The bowl must still hold a piece within 1.2, or
        // top stays empty.
        for (const Handle<Body>& body : bowl->GetAllInChildren<Body>()) {
            const Vec3 position = body->Owner().Position();
            if (Distance(position, bowl->Position()) > 1.2f) continue;
            if (!top || position.y > top->Position().y) top = body->Owner();
        }
        Down(top);
        Move(place, 0.3);
        Wait(0.2);
        Up();
        Wait(0.3);
        return top;
    }
    // The ladle test reads red as the amount of sauce; the baking test reads green once the pizza
    // is done.
    Color Mask() const { return Find<CameraDrawTexture>()->PercentualeCanaleRGBA(); }

    Handle<ControllerPizza> toy;
    Handle<PastaPizza> pasta;
    Handle<CondimentiPizza> condimenti;
};

TEST_F(PizzaTest, TheButtonFollowsTheSpreadAndBonesKeepWithinTheirLimits) {
    const auto expectWithinLimits = [&] {
        for (const Handle<Object>& bone : pasta->listaOssaRadiali) {
            // The allowed range is 0.25 to raggioMassimoOssa, with 0.001 of slack at either end
            // for rounding.
            EXPECT_GT(Length(bone->LocalPosition()), 0.249f);
            EXPECT_LT(Length(bone->LocalPosition()), pasta->raggioMassimoOssa + 0.001f);
        }
    };
    const float ball = pasta->stesuraPasta;
    Drag(OnPizza(0, 0), OnPizza(3, 0), 0.1);
    // Shows that the whole drag fell before the toy's turn; had canTap become true meanwhile, an
    // unchanged spread would no longer be what to expect.
    ASSERT_FALSE(toy->canTap);
    EXPECT_EQ(pasta->stesuraPasta, ball);

    Knead();
    EXPECT_GT(Vibrations(), 0);
    expectWithinLimits();

    // Pushes the rim back in, from x = 3.4 across the centre to x = -0.5. Knead stopped just past
    // the threshold, so six such strokes are enough to take the button away again.
    for (int i = 0; i < 6; ++i) Drag(OnPizza(3.4f, 0), OnPizza(0.5f, 180), 0.2);
    EXPECT_FALSE(IsShown(toy->bottoneFineImpasto));
    expectWithinLimits();
}

// Two like strokes on opposite sides, one at 60 frames a second and one at 20, spread it alike.
TEST_F(PizzaTest, AStrokeSpreadsTheDoughAlikeAtAnyFrameRate) {
    AwaitTurn();
    const auto stroke = [&](float degrees, int frames) {
        const float before = pasta->stesuraPasta;
        Down(OnPizza(0.5f, degrees));
        for (int i = 1; i <= frames; ++i) {
            // Both strokes run from radius 0.5 to 3 in 0.25 seconds. With 15 frames each step is
            // about 0.17 long and lasts 1/60 s; with 5 it is 0.5 long and lasts 1/20 s.
            Move(OnPizza(0.5f + 2.5f * static_cast<float>(i) / frames, degrees), 0);
            PlayFrame(0.25 / frames);
        }
        Up();
        Wait(0.2);
        return pasta->stesuraPasta - before;
    };
    // The strokes run in the order declared, and the second goes the opposite way so that it meets
    // dough the first has not drawn out.
    const float often = stroke(0, 15), seldom = stroke(180, 5);
    // Without this floor the next check would also pass if neither stroke moved the dough, as 0 is
    // within 20% of 0.
    EXPECT_GT(often, 0.01f);
    EXPECT_NEAR(seldom, often, often * 0.2f);
}

TEST_F(PizzaTest, TheLadlePoursFromOneEdgeAndOnlyWhileItIsHeld) {
    ReachToppings();
    Down(condimenti->ciotolaSugo);
    Move(OnPizza(2, 180), 0.3);
    Move(OnPizza(2, 0), 0.4);
    // Read straight after a stroke from x = -2 to x = 2, while the ladle is still moving: only the
    // left emitter runs. After 0.6 more with the finger down but still, the flow has died away, so
    // pouring needs movement as well as a hold.
    EXPECT_NEAR(condimenti->particelleSugoSinistra->ratePerSecond, 30, 1);
    EXPECT_EQ(condimenti->particelleSugoDestra->ratePerSecond, 0);
    Wait(0.6);
    EXPECT_NEAR(condimenti->particelleSugoSinistra->ratePerSecond, 0, 0.1f);
    EXPECT_NEAR(condimenti->cucchiaio->Position().x, 2, 0.2f);
    Up();
    Wait(0.4);
    EXPECT_FALSE(condimenti->cucchiaio->IsActive());

    const Vec3 left = condimenti->cucchiaio->Position();
    const float sauce = Mask().r;
    EXPECT_GT(sauce, 0.1f);
    // This drag starts on the pizza and not on the sauce bowl, so no ladle is picked up. Position
    // and mask are compared exactly because nothing at all may change.
    Drag(OnPizza(2, 90), OnPizza(2, 150));
    EXPECT_EQ(condimenti->cucchiaio->Position(), left);
    EXPECT_EQ(Mask().r, sauce);
}

TEST_F(PizzaTest, ToppingsOnThePizzaAreBakedWithItAndTheResultIsShared) {
    Shot("ball");
    ReachToppings();
    Shot("bowls");
    Down(condimenti->ciotolaSugo);
    // A spiral inwards: the radius falls from 2.4 to 0.3 while the angle advances 21 times by 45
    // degrees, a little over two and a half turns.
    for (int i = 0; i < 22; ++i) Move(OnPizza(2.4f - i * 0.1f, 240 + i * 45), 0.12);
    Shot("sauce");
    Up();

    std::vector<Handle<Object>> served;
    const std::array bowls{condimenti->ciotolaMozzarella, condimenti->ciotolaSalame,
                           condimenti->ciotolaFunghetti, condimenti->ciotolaOlive};
    // Six pieces from each of the four bowls, as i / 6 runs from 0 to 3. Every third piece goes to
    // radius 0.8 and the others to 1.8, and the golden angle of 137.5 degrees keeps neighbours
    // from piling up.
    for (int i = 0; i < 24; ++i)
        served.push_back(Serve(bowls[i / 6], OnPizza(i % 3 ? 1.8f : 0.8f, i * 137.5f)));
    // Radius 3.9 lies beyond the pizza, so this olive is the counterpart to the served pieces: it
    // must remain a child of its bowl when the pizza goes to bake.
    const Handle<Object> dropped = Serve(condimenti->ciotolaOlive, OnPizza(3.9f, 330));
    Shot("topped");

    Tap(toy->bottoneFineCondimento);
    // Stops in the middle of baking, to see that the pieces have travelled with the pizza and were
    // not left where they were served.
    ASSERT_TRUE(WaitUntil([&] { return toy->materialePizza->GetFloat(proprietaCottura) > 0.6f; }));
    Shot("oven");
    for (const Handle<Object>& piece : served) {
        EXPECT_LT(Distance(piece->Position(), toy->posizioneFinaleBloccoPizza->Position()), 3)
            << piece->name;
    }
    EXPECT_EQ(dropped->Parent(), condimenti->ciotolaOlive);

    AwaitTurn();
    Shot("baked");
    EXPECT_EQ(toy->materialePizza->GetFloat(proprietaCottura), 1);
    EXPECT_GT(Mask().g, 0.1f);
    EXPECT_NEAR(toy->bloccoPizza->Position().z, 0, 0.01f);
    EXPECT_EQ(toy->modalitaCorrente, Modalita::Inforna);
    Tap(toy->bottoneShare);
    Step(2);
    EXPECT_EQ(device.shared.size(), 1u);
}

// Wherever a finger lands on a heap, between the pieces or by the rim, it comes away with one.
TEST_F(PizzaTest, ADragBegunOnABowlsToppingsTakesOne) {
    ReachToppings();
    const auto onThePizza = [&] { return condimenti->PrendiRigidbodySullaPizza().size(); };
    int drag = 0;
    for (const Handle<Object>& bowl : {condimenti->ciotolaOlive, condimenti->ciotolaFunghetti,
                                       condimenti->ciotolaSalame, condimenti->ciotolaMozzarella}) {
        for (const Vec2& spot : {Vec2(0), Vec2(0.45f, 0.1f), Vec2(-0.3f, -0.5f), Vec2(0.8f, 0),
                                 Vec2(-0.75f, 0.25f), Vec2(0.1f, 0.8f), Vec2(-0.2f, -0.8f)}) {
            SCOPED_TRACE(fmt::format("{} at {}, {}", bowl->name, spot.x, spot.y));
            const size_t before = onThePizza();
            const Vec3 heap = bowl->Position() + Vec3(spot.x, 0.45f, spot.y);
            Down(heap);
            // The counter runs on from bowl to bowl, so the 28 drags end at 28 different angles,
            // 47 degrees apart, and no piece is set down exactly on an earlier one.
            Move(OnPizza(1.9f, drag++ * 47.0f), 0.3);
            Wait(0.2);
            Up();
            Wait(0.4);
            // Exactly one more: the drag must neither miss the heap nor bring two pieces, and
            // those laid down before must stay.
            EXPECT_EQ(onThePizza(), before + 1);
        }
    }
}

// Dropped on the crust, a piece lies on it, and is still on it after the oven has puffed it up.
TEST_F(PizzaTest, AToppingRestsOnTheSurfaceWhereItIsDropped) {
    ReachToppings();
    const Handle<PellePasta> skin = pasta->Owner().Get<PellePasta>();
    // As it is drawn: the height of the skin's nearest vertex.
    const auto surface = [&](Vec3 point) {
        const Object& dough = pasta->Owner();
        // The nearest vertex is sought in the dough's own x and z, ignoring height, and the result
        // goes back to world space, so it also holds when the dough has moved. The mesh is read at
        // each call, which lets the same function measure the baked skin later.
        const Vec3 local = dough.PointToLocal(point);
        float nearest = infinity, height = 0;
        for (const Vertex& vertex : skin->mesh->Data().vertices) {
            const float away =
                Distance(Vec2(vertex.position.x, vertex.position.z), Vec2(local.x, local.z));
            if (away < nearest) std::tie(nearest, height) = std::pair(away, vertex.position.y);
        }
        return dough.PointToWorld({local.x, height, local.z}).y;
    };
    std::vector<Handle<Object>> served;
    for (const float degrees : {20.0f, 140.0f, 260.0f}) {
        float crust = 1;
        // Walks outwards in steps of 0.05 and keeps the radius where the skin is highest, taking
        // that as the crust. On equal heights the inner radius stays.
        for (float radius = 1; radius < 3.4f; radius += 0.05f) {
            if (surface(OnPizza(radius, degrees)) > surface(OnPizza(crust, degrees)))
                crust = radius;
        }
        served.push_back(Serve(condimenti->ciotolaSalame, OnPizza(crust, degrees)));
        served.push_back(Serve(condimenti->ciotolaOlive, OnPizza(1.2f, degrees)));
    }
    Wait(1);
    Shot("on-the-crust");
    for (const Handle<Object>& piece : served) {
        const Vec3 place = piece->Position();
        EXPECT_GT(place.y, surface(place))
            << piece->name << " at " << Length(Vec2(place.x, place.z));
    }
    Tap(toy->bottoneFineCondimento);
    AwaitTurn();
    Shot("on-the-baked-crust");
    for (const Handle<Object>& piece : served) {
        const Vec3 place = piece->Position();
        EXPECT_GT(place.y, surface(place)) << piece->name;
    }
}

// Before the toppings every bowl waits out of sight; then each stands whole on the screen, and the
// button to bake stands clear of them, of the board and of the options button.
TEST_F(PizzaTest, EveryBowlAndButtonStandsWholeAndClearAtEveryShape) {
    const std::array bowls{condimenti->ciotolaOlive, condimenti->ciotolaFunghetti,
                           condimenti->ciotolaSalame, condimenti->ciotolaSugo,
                           condimenti->ciotolaMozzarella};
    for (const Int2& shape : Shapes()) {
        Resize(shape);
        Step(2);
        for (const Handle<Object>& bowl : bowls) {
            EXPECT_FALSE(Overlap(OnScreen(*bowl), Whole()))
                << bowl->name << " at " << shape.x << " x " << shape.y;
        }
    }
    // The loop above leaves the last shape set, so the play up to the toppings goes back to the
    // first.
    Resize(Shapes().front());
    ReachToppings();
    for (const Int2& shape : Shapes()) {
        SCOPED_TRACE(fmt::format("at {} x {}", shape.x, shape.y));
        Resize(shape);
        Step(2);
        Shot(fmt::format("{}x{}", shape.x, shape.y));
        // Measured again for each shape, after two steps, since the places on screen depend on the
        // new size.
        const Rect options = OnScreen(*OptionsButton());
        const Rect button = OnScreen(toy->bottoneFineCondimento->Owner());
        EXPECT_TRUE(Within(button, Whole()));
        EXPECT_FALSE(Overlap(button, options));
        EXPECT_FALSE(Overlap(button, OnScreen(*toy->bloccoPizza)));
        for (const Handle<Object>& bowl : bowls) {
            EXPECT_TRUE(Within(OnScreen(*bowl), Whole())) << bowl->name;
            EXPECT_FALSE(Overlap(OnScreen(*bowl), options)) << bowl->name;
            EXPECT_FALSE(Overlap(OnScreen(*bowl), button)) << bowl->name;
        }
    }
}

}  // namespace
}  // namespace Toys::Pizza
