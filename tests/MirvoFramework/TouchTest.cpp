/*
 * Simulated fingers touch a box in the middle of the screen, and the events it raises are written
 * down as words and compared with an expected sentence. Watch binds the recorder to a touchable;
 * Down, Move and Up each change the input and step one frame, so every phase gets a frame of its
 * own. Heard returns the words and empties the record, so each check covers what happened since
 * the previous one. The last touch pressed is kept for inspection after it has ended.
 */
#include "Engine/input/InputFeed.h"
#include "Engine/physics/Collider2D.h"
#include "Engine/scene/Scene.h"
#include "Engine/scene/Time.h"
#include "Engine/ui/Ui.h"
#include "MirvoFramework/input/ToccoVirtuale.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using namespace MirvoFramework;

/// A box two units across in the middle of a view in which a unit is 96 pixels.
class TouchTest : public EngineTest {
protected:
    // At 96 pixels to the unit, the box covers 96 pixels on each side of this point.
    static constexpr Vec2 middle{270, 480};
    static constexpr Vec2 outside{30, 60};

    TouchTest() {
        Object::Create("Camera").SetPosition({0, 0, -10}).Add<Camera>().orthographic = true;
        box.Add<BoxCollider>(Vec3(2));
        touchable = Watch(RendiToccabile(box));
    }
    /// A touch still held is cancelled with the scene, which must therefore go before `heard`.
    ~TouchTest() override { Scene::Loop::Reset(); }

    Touchable& Watch(Touchable& watched) {
        // The names bind by position, so reordering the event members would attach the wrong words
        // without a compile error. Keep and drag are not recorded; the word "drag" stands for the
        // beginning of one.
        auto& [press, enter, keep, exit, release, beginDrag, drag, tap, longPress, swipe, doubleTap,
               cancel] = watched.eventiTocco;
        Note(press, "press"), Note(enter, "enter"), Note(exit, "exit"), Note(release, "release");
        Note(beginDrag, "drag"), Note(tap, "tap"), Note(longPress, "long"), Note(swipe, "swipe");
        Note(doubleTap, "double"), Note(cancel, "cancel");
        press.Bind([this](Tocco& tocco) { pressed = tocco.Ptr(); });
        return watched;
    }
    template <class Record>
    void Note(Event<Record&>& event, const char* word) {
        event.Bind([this, word] { heard += (heard.empty() ? "" : " ") + std::string(word); });
    }
    std::string Heard() { return std::exchange(heard, {}); }

    void Down(Vec2 pixel, int finger = 0) { InputFeed::FingerDown(finger, pixel), Step(); }
    void Move(Vec2 pixel, int finger = 0) { InputFeed::FingerMove(finger, pixel), Step(); }
    void Up(int finger = 0) { InputFeed::FingerUp(finger), Step(); }
    void Tap(Vec2 pixel = middle) { Down(pixel), Up(); }

    Object& box = Object::Create("Box");
    Handle<Touchable> touchable;
    ToccoPtr pressed;
    std::string heard;
};

TEST_F(TouchTest, TellsTapsFromDoubleTapsLongPressesAndSwipes) {
    // The second tap completes a double tap and uses up both, so the third counts as a fresh
    // single tap. After a pause of 0.6 seconds a tap is single again.
    Tap(), Tap(), Tap();
    EXPECT_EQ(Heard(),
              "enter press release tap enter press release double enter press release tap");
    Play(0.6), Tap();
    EXPECT_EQ(Heard(), "enter press release tap");

    // Down already stepped one frame, so 29 have passed without a long press and the next one
    // brings it. The release that follows is no longer a tap.
    Down(middle), Step(28);
    EXPECT_EQ(Heard(), "enter press");
    Step(), Up();
    EXPECT_EQ(Heard(), "long release");

    // The first move is half a unit and stays on the box. The second, just over two units, leaves
    // it, so the world position remains at the last point touched: x 0.5 on the near face, z -1.
    Down(middle), Move(middle + Vec2(48, 0)), Move(middle + Vec2(200, 0)), Up();
    EXPECT_EQ(Heard(), "enter press drag exit swipe release");
    EXPECT_TRUE(Near(pressed->direzioneSwipeWorld, {0.5f, 0, 0}));
    EXPECT_TRUE(Near(pressed->posizioneWorld, {0.5f, 0, -1}, 0.01f));
    EXPECT_TRUE(pressed->isDistrutto);
}

TEST_F(TouchTest, SlidingOnPressesOnlyWhereThatCounts) {
    // A finger that went down elsewhere is not a touch of the box. Sliding on raises enter without
    // press, and so no release either.
    Down(outside);
    EXPECT_EQ(touchable->NumeroTocchi(), 0);
    Play(0.4), Move(middle), Up();
    EXPECT_EQ(Heard(), "enter");

    touchable->onEnterContaComePremuto = true;
    Down(outside), Play(0.4), Move(middle), Up();
    EXPECT_EQ(Heard(), "enter drag release");
}

TEST_F(TouchTest, FingersElsewhereUseUpTheSlots) {
    // Two fingers on empty space still take the available places, so the third goes unheard, even
    // once the others have lifted.
    Down(outside, 0), Down(outside, 1), Down(middle, 2), Up(0), Up(1), Step(3);
    EXPECT_EQ(Heard(), "");
    EXPECT_TRUE(touchable->listaTocchi.empty());
}

TEST_F(TouchTest, TheInterfaceShieldsSolidObjectsButNotFlatOnes) {
    Ui::AddPanel(Ui::AddCanvas(Object::Create("Ui"), "Canvas").Owner(), "Veil", UiLayout::Fill(),
                 {});
    Tap();
    EXPECT_EQ(Heard(), "");

    Object& flat = Object::Create("Flat").SetPosition({0, 0, 3});
    flat.Add<CircleCollider2D>();
    Watch(RendiToccabile(flat));
    // The flat circle lies behind the box and under the panel, yet it is pressed: 24 pixels give x
    // 0.25 at its own depth.
    Down(middle + Vec2(24, 0));
    EXPECT_EQ(Heard(), "enter press");
    EXPECT_TRUE(Near(pressed->posizioneWorld, {0.25f, 0, 3}));
}

TEST_F(TouchTest, APlaneIsTouchedThroughWhatStandsOnItAndStopsNothing) {
    Watch(PianoDiTocco(Object::Create("Table"), {0, 0, 2}));
    // The box keeps its collider while its touchable is off, so the press has to pass through it
    // to reach the plane at z 2.
    touchable->SetEnabled(false);
    Down(middle + Vec2(0, 48));
    EXPECT_TRUE(Near(pressed->posizioneWorld, {0, 0.5f, 2}, 0.01f));

    // X 3 keeps the ball clear of the box. It must fall through the plane unhindered and without
    // being pushed off z 2.
    Object& ball = Object::Create("Ball").SetPosition({3, 0, 2});
    ball.Add<SphereCollider>();
    ball.Add<Body>();
    Play(0.5);
    EXPECT_LT(ball.Position().y, -1);
    EXPECT_FLOAT_EQ(ball.Position().z, 2);
}

TEST_F(TouchTest, HandlersMayEndTouchesAndDisableTheirOwner) {
    // This listener was added after the recorder, so "press" is written before the cancel it
    // causes.
    const ListenerId id = touchable->eventiTocco.onPress.Listen([&] { box.SetActive(false); });
    Down(middle);
    EXPECT_EQ(Heard(), "enter press cancel");
    touchable->eventiTocco.onPress.Unlisten(id);
    box.SetActive(true);
    // The finger is still down when the box comes back, but a touch that was cancelled does not
    // resume.
    Step(), Up();
    EXPECT_EQ(Heard(), "");

    // Lifting one finger ends both touches from inside the release handler. The second release
    // calls the handler again, and each touch must still be released just once.
    touchable->eventiTocco.onRelease.Listen([&] { touchable->DistruggiTuttiTocchi(); });
    Down(middle, 0), Down(middle + Vec2(60, 0), 1), Play(0.3), Heard(), Up(0);
    EXPECT_EQ(Heard(), "release release");

    touchable->eventiTocco.onKeep.Listen([&] { box.Destroy(); });
    Down(middle);
    EXPECT_EQ(Heard(), "enter press cancel");
    // The shared pointer keeps the touch alive after its box is destroyed; it then reports no
    // touchable and counts as finished.
    EXPECT_FALSE(pressed->GetTouchable());
    EXPECT_TRUE(pressed->IsFinito());
}

TEST_F(TouchTest, AMissedLiftEndsTheTouchWhereItWas) {
    Down(middle), Play(0.3), Heard();
    // From here on real fingers are ignored, so the lift is not seen. The touch still ends with a
    // release, at its last known pixel.
    touchable->permettiSoloTocchiVirtuali = true;
    Up(), Step();
    EXPECT_EQ(Heard(), "release");
    EXPECT_EQ(Vec2(pressed->posizionePixel), middle);
    EXPECT_TRUE(touchable->listaTocchi.empty());
}

TEST_F(TouchTest, PollingByPhysicsStepDeliversEachPhaseOnce) {
    touchable->runOnFixedUpdate = true;
    // Physics steps and frames do not line up: a short step can run several times per frame, a
    // long one can skip frames in which the finger changed. Neither may repeat or lose a phase.
    for (const float step : {0.004f, 0.1f}) {
        Time::SetPhysicsStep(step);
        Tap(), Play(1);
        EXPECT_EQ(Heard(), "enter press release tap") << step;
    }
}

TEST_F(TouchTest, TwoFingersPinchAndTurn) {
    EventiGesture& events = touchable->eventiGestures;
    Down(middle + Vec2(0, 24), 0), Down(middle - Vec2(0, 24), 1), Heard();
    Note(events.onPinchBegin, "pinch"), Note(events.onPanBegin, "pan");
    Note(events.onRotateBegin, "turn"), Note(events.onGestureEnd, "end");
    Note(events.onGestureCancel, "cancelled");
    const GesturePtr gesture = touchable->listaGestures.at(0);
    const auto spread = [&](Vec2 arm) {
        // Both fingers move before the single step, so their midpoint stays put and no pan begins.
        InputFeed::FingerMove(0, middle + arm), Move(middle - arm, 1);
    };

    // The fingers go from 48 to 144 pixels apart, which is from 0.5 to 1.5 units, a change of 1.
    spread({0, 72});
    EXPECT_EQ(Heard(), "drag drag pinch");
    EXPECT_NEAR(gesture->deltaDistanzaTocchiWorld, 1, 0.01f);
    // The arm keeps its length and swings from up to left, a quarter turn, so this is a turn and
    // not another pinch.
    spread({-72, 0});
    EXPECT_EQ(Heard(), "turn");
    EXPECT_NEAR(gesture->rotazione, 90, 0.1f);
    touchable->SetEnabled(false);
    // Cancelling the first touch already ends the gesture; the second touch is cancelled next, and
    // the gesture's own cancel comes last.
    EXPECT_EQ(Heard(), "cancel end cancel cancelled");
}

TEST_F(TouchTest, AScriptedFingerActsLikeARealOne) {
    ToccoVirtuale& finger = Object::Create("Finger").Add<ToccoVirtuale>();
    // The single tap is requested while the double tap is still being played and adds nothing: two
    // taps are heard, not three.
    finger.DoubleTap(), finger.Tap(), Play(1);
    EXPECT_EQ(Heard(), "enter press release tap enter press release double");
    EXPECT_EQ(pressed->fingerId, -11);

    // X 2 lies beyond the box edge at 1, hence the exit. Cancel takes effect at once, without a
    // further step.
    finger.Press(), finger.SetPosizione({2, 0, 0}), Step(2), finger.Cancel();
    EXPECT_EQ(Heard(), "enter press exit drag cancel");
}

}  // namespace
}  // namespace Testing
