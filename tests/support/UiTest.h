/*
 * Plays a finger on an overlay canvas. Each gesture hands its event to InputFeed and then steps,
 * so the app meets the events one by one. The finger's last place is kept between calls, so Move
 * carries on from where Down or an earlier Move left it.
 */
#pragma once

#include "Engine/input/InputFeed.h"
#include "Engine/ui/Ui.h"
#include "tests/support/EngineTest.h"

namespace Testing {

/// An overlay canvas and a finger. Points are measured from the middle of the screen.
class UiTest : public EngineTest {
protected:
    // Point (0, 0) becomes pixel (270, 480), the middle of a 540 x 960 screen.
    static Vec2 ToPixel(Vec2 point) { return point + Vec2(270, 480); }

    void Down(Vec2 point = {}) {
        InputFeed::FingerDown(0, ToPixel(finger = point));
        Step();
    }
    void Move(Vec2 to, int frames = 5) {
        // From x 0 to 100 in 5 frames, the finger passes 20, 40, 60, 80 and 100.
        const Vec2 from = std::exchange(finger, to);
        for (int i = 1; i <= frames; ++i) {
            InputFeed::FingerMove(0, ToPixel(Mix(from, to, float(i) / frames)));
            Step();
        }
    }
    void Up() {
        InputFeed::FingerUp(0);
        Step();
    }
    void Tap(Vec2 point = {}) {
        Down(point);
        Up();
    }

    /// 100 units square.
    static Object& AddBox(Object& parent, Vec2 position = {}, Color color = Colors::red) {
        return Ui::AddPanel(parent, "Box", UiLayout::Centred(Vec2(100), position), color).Owner();
    }
    /// 300 units square, with content 1000 long.
    ScrollView& AddList() {
        return Ui::AddScrollView(screen, "List", UiLayout::Centred(Vec2(300)), 1000);
    }

    Object& screen = Ui::AddCanvas(Object::Create("Root"), "Screen").Owner();

private:
    Vec2 finger;
};

}  // namespace Testing
