/*
 * Checks the controls by pressing a button and by measuring a set of them at two screen shapes,
 * with Play letting the interface settle before it is measured.
 */
#include "Art/Controls.h"
#include "Engine/platform/Screen.h"
#include "tests/support/UiTest.h"

namespace Testing {
namespace {

using namespace Art;
using ControlsTest = UiTest;

TEST_F(ControlsTest, AButtonSinksAtOnceAndSpringsBack) {
    bool clicked = false;
    UiButton& button = AddIconButton(screen.Root(), "reset", {UiAnchor::centre, {}});
    button.onClick.Bind([&] { clicked = true; });
    Down();
    EXPECT_LT(button.face->LocalScale().x, 0.97f);
    Up();
    EXPECT_TRUE(clicked);
    Play(1);
    EXPECT_EQ(button.face->LocalScale().x, 1);
}

TEST_F(ControlsTest, ControlsShareOneCanvasAndStayOnScreenAtAnyShape) {
    Object& toy = Object::Create("Toy");
    AddIconButton(toy, "trash", ControlSpot::BottomRight());
    AddSlider(toy, 0, 1, 1);
    UiText& counter = AddCounter(toy);
    // Three controls were added, yet the toy gains one child: the canvas they share.
    ASSERT_EQ(toy.ChildCount(), 1);

    // Set before the resizing, so the long text is laid out at both shapes.
    counter.text = "1,234,567 pops";
    for (const Int2& size : {Int2(360, 840), Int2(1200, 900)}) {
        Screen::SetSize(size);
        Play(1);
        // The small margins absorb rounding at the edges.
        const Bounds window{Vec3(-0.5f), Vec3(size + 1, 1)};
        const Bounds all = ControlsOf(toy).Get<Canvas>()->WorldBounds();
        EXPECT_TRUE(window.Contains(all.min) && window.Contains(all.max));
    }
    EXPECT_GT(counter.Frame().Size().x, counter.PreferredSize().x);
}

}  // namespace
}  // namespace Testing
