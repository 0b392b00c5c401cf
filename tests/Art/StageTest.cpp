#include "Art/Controls.h"
#include "Art/Stage.h"
#include "Engine/platform/Screen.h"
#include "tests/support/UiTest.h"

namespace Testing {
namespace {

using namespace Art;
using StageTest = UiTest;

/// The smallest rectangle of pixels that holds every corner of the box.
Rect Seen(const Camera& camera, const Bounds& box) {
    Rect seen{Vec2(infinity), Vec2(-infinity)};
    for (int i = 0; i < 8; ++i) {
        const Vec2 point(camera.WorldToScreen(box.Corner(i)));
        seen = {glm::min(seen.min, point), glm::max(seen.max, point)};
    }
    return seen;
}

Rect Seen(const UiRect& control) {
    const Bounds bounds = control.WorldBounds();
    return {Vec2(bounds.min), Vec2(bounds.max)};
}

// A board that fills a narrow screen across would, on a wide one, fill it from top to bottom,
// under a button and a counter, if the stage did not keep it clear of them.
TEST_F(StageTest, KeepsItsAreaClearOfTheToysControlsAtEveryShape) {
    const Bounds area{{-4, 0, -5}, {4, 1, 5}};
    for (const bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        Object& toy = Object::Create("Toy");
        const Stage stage = AddStage(toy, {.area = area,
                                           .pitch = 70,
                                           .fieldOfView = orthographic ? 0.0f : 24.0f,
                                           .fill = {0.95f, 0.95f}});
        const UiRect& button = *AddIconButton(toy, "reset").Owner().Get<UiRect>();
        const UiRect& counter = *AddCounter(toy).Owner().Parent()->Get<UiRect>();
        for (const Int2& size : {Int2(412, 960), Int2(540, 960), Int2(768, 1024), Int2(1024, 768),
                                 Int2(1200, 600), Int2(1280, 600)}) {
            SCOPED_TRACE(fmt::format("at {} x {}", size.x, size.y));
            Screen::SetSize(size);
            Play(1);
            const Rect board = Seen(stage.camera, area);
            EXPECT_GE(board.min.y, Seen(button).max.y);
            EXPECT_LE(board.max.y, Seen(counter).min.y);
            EXPECT_GE(board.min.x, 0);
            EXPECT_LE(board.max.x, size.x);
            // Still as large as the room between them allows.
            EXPECT_GT(board.Size().x / size.x + board.Size().y / size.y, 0.9f);
        }
        toy.Destroy();
        Play(1);
    }
}

}  // namespace
}  // namespace Testing
