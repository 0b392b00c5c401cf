/*
 * Components driven by the accelerometer, gyroscope, compass or a finger are fed made-up readings,
 * then checked by the events, velocity, gravity or rotation they produce. Readings go through
 * InputFeed and stay in force until replaced, so a test sets one and steps frames for it to take
 * effect. The shared rig carries the component under test and, in the camera tests, is itself the
 * pivot that turns.
 */
#include "Engine/input/InputFeed.h"
#include "Engine/physics/Physics.h"
#include "Engine/platform/Screen.h"
#include "Engine/render/Camera.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/input/Accelerometro.h"
#include "MirvoFramework/input/AccelerometroEventi.h"
#include "MirvoFramework/input/CameraGyroController.h"
#include "MirvoFramework/input/CameraOrbita.h"
#include "MirvoFramework/input/CameraVisualeAccelerometro.h"
#include "MirvoFramework/input/GyroscopeCamera.h"
#include "MirvoFramework/input/ShakeTrigger.h"
#include "MirvoFramework/input/Touchable.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using namespace MirvoFramework;

class SensoriTest : public EngineTest {
protected:
    static constexpr Vec3 flat{0, 0, -1};
    static constexpr Vec3 jolt{3, 0, -1};

    // One frame at rest gives each test a known reading before its component is added.
    SensoriTest() { Hold(flat, 1); }

    void Hold(Vec3 acceleration, int frames) {
        InputFeed::SetAcceleration(acceleration);
        Step(frames);
    }

    /// Something to touch that fills the screen.
    static auto& TouchEvents() {
        Object::Create("camera").SetPosition({0, 0, -10}).Add<Camera>();
        Object& wall = Object::Create("wall");
        wall.Add<BoxCollider>(Vec3(100, 100, 1));
        auto& touchable = wall.Add<Touchable>();
        touchable.layerMask = allLayers;
        return touchable.eventiTocco;
    }

    /// From the middle of the screen, by a fraction of it in each frame; the finger stays down.
    void Drag(Vec2 step, int frames) {
        const Vec2 screen(Screen::Size());
        InputFeed::FingerDown(0, screen / 2.0f);
        Step();
        for (int i = 1; i <= frames; ++i) {
            // The position is computed from the start and not from the previous frame: with a step
            // of 0.04, the fifth frame puts the finger at 0.7 of the screen.
            InputFeed::FingerMove(0, screen * (0.5f + step * float(i)));
            Step();
        }
    }

    Object& rig = Object::Create("rig");
};

TEST_F(SensoriTest, AShakeIsReportedInEveryFrameAndEndsOnce) {
    int shakes = 0, ends = 0;
    auto& trigger = rig.Add<ShakeTrigger>();
    trigger.callbackShake.Bind([&] { ++shakes; });
    trigger.callbackFineShake.Bind([&] { ++ends; });
    Hold(flat, 5);
    // Turning the device from flat onto its side changes the reading by about 1.41, which is not
    // yet a shake. The jolt changes it by 3.
    Hold({1, 0, 0}, 5);
    EXPECT_EQ(shakes, 0);
    Hold(jolt, 3);
    // Three jolted frames gave three reports, and the return to flat adds none. The end is still
    // pending after these 38 frames and comes once in the next 60.
    Hold(flat, 38);
    EXPECT_EQ(shakes, 3);
    EXPECT_EQ(ends, 0);
    Step(60);
    EXPECT_EQ(ends, 1);
}

TEST_F(SensoriTest, BallsRestWhileFlatRollWithATiltAndFlyOnAShake) {
    Object& ball = Object::Create("ball");
    auto& body = ball.Add<Body2D>();
    body.gravityScale = 0;
    auto& accelerometro = rig.Add<Accelerometro>();
    accelerometro.palle = {ball};
    accelerometro.xAxisOnly = true;
    // A tilt this small falls in the dead zone, so the speed is exactly zero.
    Hold({0.1f, 0.1f, -1}, 60);
    EXPECT_EQ(body.Speed(), 0);
    Hold({0.5f, 0.5f, -0.7f}, 6);
    // The y tilt equals the x tilt but has no effect, because xAxisOnly is set.
    EXPECT_TRUE(Near(Vec3(body.Velocity(), 0), {3.5f, 0, 0}, 0.05f));
    Hold(jolt, 1);
    EXPECT_NEAR(body.Speed(), 100, 10);
}

TEST_F(SensoriTest, ShakenGravityIsRestoredEvenWhenCutShort) {
    auto& shake = rig.Add<AccelerometroShake>();
    Step();
    Hold(jolt, 2);
    Hold(flat, 2);
    // Two frames after the jolt the strong gravity still applies; the next step puts the default
    // back.
    EXPECT_NEAR(Length(Physics::Gravity()), 100, 0.01f);
    Step();
    EXPECT_EQ(Physics::Gravity(), Physics::defaultGravity);

    shake.Scuoti();
    // Gravity is global to the scene, so a component disabled in mid-shake has to restore it, or
    // the altered value would outlive it. This check covers the 2D world.
    rig.SetActive(false);
    EXPECT_EQ(Physics2D::Gravity(), Physics2D::defaultGravity);
}

TEST_F(SensoriTest, GravityFollowsTheTilt) {
    auto& gravita = rig.Add<AccelerometroGravita>();
    gravita.modificatoreGravita = 10;
    // Readings are multiplied by 10. Z is left out until allowed, then enters with its sign
    // turned, so -0.3 gives 3. With invertiYconZ, z takes the y reading, -2, and y keeps it too.
    Hold({0.1f, -0.2f, -0.3f}, 1);
    EXPECT_TRUE(Near(Physics::Gravity(), {1, -2, 0}));
    gravita.permettiCoordinataZ = true;
    Step();
    EXPECT_TRUE(Near(Physics::Gravity(), {1, -2, 3}));
    gravita.invertiYconZ = true;
    Step();
    EXPECT_TRUE(Near(Physics::Gravity(), {1, -2, -2}));
}

TEST_F(SensoriTest, MovingAndStoppingAreEachReportedOnce) {
    std::string calls;
    auto& eventi = rig.Add<AccelerometroEventi>();
    eventi.onMuovi.Bind([&] { calls += 'm'; });
    eventi.onFerma.Bind([&] { calls += 'f'; });
    Play(0.45);
    EXPECT_EQ(calls, "");
    Play(2);
    EXPECT_TRUE(Near(eventi.GetAccelerazioneSmooth(), flat));
    Hold(jolt, 10);
    // Each change of state is reported once: ten jolted frames add a single m to what came before.
    EXPECT_EQ(calls, "mfm");
}

TEST_F(SensoriTest, TheCompassSteadiesAcrossNorthAndTheViewTurnsOnlyWithTheDevice) {
    InputFeed::SetGyroscope(Gyroscope{{}, {0, 2, 0}});
    auto& controller = rig.Add<CameraGyroController>();
    controller.pernoCamera = rig;
    for (int frame = 0; frame < 85; ++frame) {
        // The readings alternate between one degree either side of north. Their plain average is
        // 180, so smoothing has to go round the circle to arrive at 0. The rig must not turn
        // during these frames, although the gyroscope reports a rate.
        InputFeed::SetCompass(frame % 2 ? 359 : 1);
        Hold({0, -1, 0}, 1);
    }
    EXPECT_EQ(rig.Rotation(), Quat());

    InputFeed::SetGyroscope(Gyroscope{});
    InputFeed::SetCompass(20);
    Play(0.5);
    EXPECT_NEAR(rig.WorldEuler().y, 20, 0.01f);
    InputFeed::SetGyroscope(Gyroscope{{}, {0, -1, 0}});
    Play(0.5);
    EXPECT_NEAR(rig.WorldEuler().y, 50, 0.1f);
}

TEST_F(SensoriTest, AGyroscopeCameraLooksAheadWhenTheDeviceIsUpright) {
    InputFeed::SetGyroscope(Gyroscope{Euler(90, 0, 0), {}});
    // The starting angles of 40 must not survive: an upright device means looking straight ahead.
    rig.SetLocalEuler({40, 40, 0}).Add<GyroscopeCamera>().orientamentoGeograficoFisso = true;
    Play(1);
    EXPECT_TRUE(Near(rig.Forward(), Axis::forward));
}

TEST_F(SensoriTest, WithoutAGyroscopeAFingerTurnsTheViewWithinItsLimits) {
    TouchEvents().onKeep.Bind(rig.Add<GyroscopeCamera>(), &GyroscopeCamera::RuotaVisuale);
    rig.Get<GyroscopeCamera>()->sensibilitaToccoRuotaVisuale = 10;
    Drag({0.01f, 0.04f}, 10);
    // No time passes in this frame, so a speed taken over it would divide by zero; the angles must
    // come through intact.
    runtime.Frame(0, Runtime::Picture::Skip);
    Step(2);
    // Pitch is held at 89, just short of vertical. A yaw of -60 reads as 300, since world angles
    // run from 0 to 360.
    EXPECT_TRUE(Near(rig.WorldEuler(), {89, 300, 0}, 0.2f));
}

TEST_F(SensoriTest, ATiltLeansTheViewAgainstIt) {
    rig.Add<CameraVisualeAccelerometro>().pernoCamera = rig;
    // The view approaches its lean gradually, hence the many frames before the check.
    Hold({1, 0, 0}, 90);
    EXPECT_TRUE(Near(rig.Forward(), Normalized(Vec3(-0.05f, 0, 1))));
}

TEST_F(SensoriTest, AnOrbitIsCappedAndCoastsToAStop) {
    auto& orbita = rig.Add<CameraOrbita>();
    orbita.pernoCamera = rig;
    // A direct call, without any touch, shows the cap on a single turn.
    orbita.Ruota({1, 0});
    EXPECT_NEAR(rig.WorldEuler().y, 8.333f, 0.01f);

    auto& events = TouchEvents();
    events.onPress.Bind(orbita, &CameraOrbita::OnPress);
    events.onDrag.Bind(orbita, &CameraOrbita::OnDrag);
    events.onRelease.Bind(orbita, &CameraOrbita::OnRelease);
    Drag({0.04f, 0}, 5);
    const float held = rig.WorldEuler().y;
    EXPECT_GT(held, 25);
    InputFeed::FingerUp(0);
    Play(0.2);
    const float stopped = rig.WorldEuler().y;
    EXPECT_GT(stopped, held + 5);
    Play(0.2);
    // Exact equality is intended: the coasting must end, not just become too slow to notice.
    EXPECT_EQ(rig.WorldEuler().y, stopped);
}

}  // namespace
}  // namespace Testing
