#pragma once

#include "Engine/input/InputFeed.h"
#include "Engine/render/Camera.h"
#include "tests/support/EngineTest.h"

namespace Testing {

/// An empty scene seen flat from z = -10, with fingers that are aimed at points of the world. Each
/// act takes one frame.
class FingerTest : public EngineTest {
protected:
    FingerTest() {
        camera.orthographic = true;
        camera.orthographicSize = 10;
    }

    void Press(int finger, Vec3 point) {
        InputFeed::FingerDown(finger, Vec2(camera.WorldToScreen(point)));
        Step();
    }
    void Slide(int finger, Vec3 point) {
        InputFeed::FingerMove(finger, Vec2(camera.WorldToScreen(point)));
        Step();
    }
    void Lift(int finger) {
        InputFeed::FingerUp(finger);
        Step();
    }

    Camera& camera = Object::Create("camera").SetPosition({0, 0, -10}).Add<Camera>();
};

}  // namespace Testing
