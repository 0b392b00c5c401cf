/*
 * Drives the interface with simulated touches, keys and window sizes, then checks layout, events,
 * hit tests and the pixels of captured pictures. Points are measured from the middle of a 540 by
 * 960 screen, for touches as well as for the picture helpers, so the same numbers serve both.
 */
#include "tests/support/UiTest.h"

#include "Engine/platform/Screen.h"
#include "Engine/render/Graphics.h"
#include "Engine/ui/TextRenderer.h"

namespace Testing {
namespace {

Color Shown(const Image& picture, Int2 point) {
    return picture.At(point.x + 270, point.y + 480).ToColor();
}

/// Around the bright pixels, from the middle of the screen.
Bounds Ink(const Image& picture) {
    Bounds ink;
    for (int y = -480; y < 480; ++y) {
        for (int x = -270; x < 270; ++x) {
            if (Shown(picture, {x, y}).r > 0.5f) ink.Include(Vec3(x, y, 0));
        }
    }
    return ink;
}

TEST_F(UiTest, RectanglesFollowTheWindowAndKeepMovesMadeThroughTheirObject) {
    UiRect& corner =
        Ui::AddRect(screen, "Corner", UiLayout::At(UiAnchor::topRight, {-50, -50}, {}));
    UiRect& row = Ui::AddRect(screen, "Row", UiLayout::Row(10, 40, 20));
    corner.Owner().SetLocalPosition(corner.Owner().LocalPosition() + Vec3(-10, 0, 0));
    EXPECT_EQ(corner.AnchoredPosition(), Vec2(-60, -50));

    // The height doubles from 960, so one unit becomes 2 pixels: the corner's x is 2000 - 60 * 2 =
    // 1880, and the row is 2000 / 2 less 20 at each side, 960.
    Screen::SetSize({2000, 1920});
    Step();
    EXPECT_TRUE(Near(corner.Owner().Position(), {1880, 1820, 0}));
    EXPECT_EQ(row.Size(), Vec2(960, 40));

    row.SetOffsetMin(row.OffsetMin() - Vec2(0, 130));
    EXPECT_EQ(row.Size().y, 170);
    EXPECT_EQ(row.OffsetMax().y, -10);
    EXPECT_EQ(row.Owner().Clone(screen).Get<UiRect>()->AnchoredPosition(), row.AnchoredPosition());
}

TEST_F(UiTest, TheTopmostGraphicTakesThePointerAndThePressBubbles) {
    int clicks = 0;
    Object& button = AddBox(screen);
    button.Add<UiButton>().onClick.Bind([&] { ++clicks; });
    // Has no button of its own and lies outside its parent's box, so the click can only come from
    // the press going up to the parent.
    AddBox(button, {150, 0});
    Tap({150, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Ui::IsPointerOver(0));

    UiGroup& cover = AddBox(Ui::AddCanvas(screen.Root(), "Above", 1).Owner()).Add<UiGroup>();
    Tap();
    EXPECT_EQ(clicks, 1);
    cover.blocksPointers = false;
    Tap();
    EXPECT_EQ(clicks, 2);

    // Three presses that must not click: one released away from the button, one cancelled, and one
    // under a group that is not interactable.
    Down();
    Move({0, 200});
    EXPECT_FALSE(Ui::IsAnyPointerOver());
    Up();
    Down();
    InputFeed::FingerCancel(0);
    Step();
    screen.Add<UiGroup>().interactable = false;
    Tap();
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiTest, PointersPassThroughClearPixelsAndReachWorldCanvases) {
    Image halves({2, 1});
    halves.At(1, 0) = Pixel::From(Colors::white);
    Camera& camera = Object::Create("Camera").SetPosition({0, 0, -10}).Add<Camera>();
    Object& board = Ui::AddWorldCanvas(screen.Root(), "Board", Vec2(200)).Owner();
    UiImage& image = Ui::AddImage(board, "Image", UiLayout::Fill(), Texture::Create(halves));
    image.hitAlpha = 0.5f;

    EXPECT_EQ(Ui::HitTest(Vec2(camera.WorldToScreen({0.5f, 0, 0}))), Handle(image.Owner()));
    EXPECT_FALSE(Ui::HitTest(Vec2(camera.WorldToScreen({-0.5f, 0, 0}))));
    EXPECT_FALSE(Ui::HitTest(Vec2(camera.WorldToScreen({1.1f, 0, 0}))));
}

TEST_F(UiTest, AListGlidesStopsAtItsEndsAndADragNeverClicks) {
    ScrollView& list = AddList();
    bool clicked = false;
    AddBox(list.content->Owner(), {0, 350}).Add<UiButton>().onClick.Bind([&] { clicked = true; });
    Down();
    Move({0, 100});
    Up();
    EXPECT_FALSE(clicked);
    Play(4);
    EXPECT_GT(list.content->AnchoredPosition().y, 400);
    EXPECT_EQ(list.velocity, Vec2());

    list.SetNormalizedPosition({0, 1});
    Down();
    // Already at its top, the list gives way by only about 60 of the 200 pulled, and returns to
    // exactly 0 once released.
    Move({0, -200});
    EXPECT_NEAR(list.content->AnchoredPosition().y, -60, 30);
    Up();
    Play(2);
    EXPECT_EQ(list.content->AnchoredPosition().y, 0);

    InputFeed::MoveMouse(ToPixel({}));
    InputFeed::TurnWheel(-20);
    Play(1);
    EXPECT_EQ(list.content->AnchoredPosition().y, 700);

    Ui::AddScrollBar(list, Colors::white);
    // The list is at its bottom end here. A tap near the top of the copy's bar must scroll the
    // copy, so that bar has to point at the copied list.
    list.Owner().Clone(screen);
    Step();
    Tap({141, 135});
    EXPECT_EQ(Scene::FindAll<ScrollView>().back()->NormalizedPosition().y, 1);
}

TEST_F(UiTest, ASliderJumpsToATapAndFollowsTheFingerBeyondItsEnd) {
    UiSlider& slider = AddBox(screen).Add<UiSlider>();
    slider.max = 10;
    slider.knob = Ui::AddRect(slider.Owner(), "Knob", UiLayout::Centred(Vec2(10)));
    std::vector<float> values;
    slider.onChanged.Bind([&](float value) { values.push_back(value); });
    // The box is 100 wide, so x = 25 is 75% along it and gives 7.5 of 10. Beyond the end the value
    // stays at 10 and is reported once.
    Down({25, 20});
    Move({200, 300}, 2);
    EXPECT_EQ(values, (std::vector{7.5f, 10.0f}));
    EXPECT_EQ(slider.knob->Owner().LocalPosition().x, 50);
}

TEST_F(UiTest, AFieldEditsWholeCharactersWhileItHasTheKeyboard) {
    TextField& field = Ui::AddTextField(screen, "Field", UiLayout::Centred({300, 50}), "", 20, {});
    field.maxLength = 4;
    const auto strike = [&](Key key) {
        for (const bool down : {true, false}) {
            InputFeed::SetKey(key, down);
            Step();
        }
    };
    Tap();
    // Only four characters fit, so c is dropped. Left puts the caret before b, and Backspace then
    // removes the whole three-byte 静.
    InputFeed::Type("aè静bc");
    Step();
    strike(Key::Left);
    strike(Key::Backspace);
    EXPECT_EQ(field.Text(), "aèb");

    Tap({0, 200});
    // Three characters of four leave room, so it is the lost keyboard focus that keeps x out.
    InputFeed::Type("x");
    Step();
    EXPECT_EQ(field.Text(), "aèb");
}

TEST_F(UiTest, TextWrapsAtSpacesOrShrinks) {
    UiText& text =
        Ui::AddText(screen, "Text", UiLayout::Centred({120, 30}), "slow quiet river", 24);
    EXPECT_EQ(text.Layout().LineCount(), 2);
    // Index 10 is the space after "quiet" and 11 the r of "river", so the line break falls between
    // them.
    EXPECT_LT(text.Layout().CaretAt(11).y, text.Layout().CaretAt(10).y);
    text.shrinksToFit = true;
    EXPECT_LE(text.PreferredSize().y, 30);
    EXPECT_LE(text.PreferredSize().x, 120);
}

TEST_F(UiTest, LettersInCellsLineUpInColumns) {
    TextLayout layout;
    layout.Update("iiix\nWM x",
                  {.fontSize = 10, .alignment = {0, 1}, .wraps = false, .cellWidth = 0.8f}, {});
    // Both carets stand before the x in the fourth cell. Cells are 0.8 * 10 = 8 wide, which puts
    // that cell's edge at 24.
    EXPECT_NEAR(layout.CaretAt(3).x, layout.CaretAt(8).x, 0.001f);
    EXPECT_NEAR(layout.CaretAt(3).x, 25, 1);
}

TEST_F(UiTest, LettersAreDrawnCentredAtTheirSizeInAnyScript) {
    AddBox(screen, {}, Colors::black).SetLocalScale(10);
    UiText& text = Ui::AddText(screen, "Text", UiLayout::Fill(), "H", 200);
    const Bounds capital = Ink(Graphics::CaptureScreen());
    EXPECT_NEAR(capital.Size().y, 140, 4);
    EXPECT_TRUE(Near(capital.Centre(), {}, 4));

    // One flat stroke, where a missing letter would be a box.
    text.text = "一";
    const Vec3 stroke = Ink(Graphics::CaptureScreen()).Size();
    EXPECT_GT(stroke.x, 5 * stroke.y);

    screen.SetActive(false);
    Object::Create("Camera").SetPosition({0, 0, -10}).Add<Camera>().orthographic = true;
    Object::Create("Sign").Add<TextRenderer>("H", 2.0f);
    EXPECT_NEAR(Ink(Graphics::CaptureScreen()).Size().y, 0.7f * 2 * 96, 4);
}

TEST_F(UiTest, ShapesAreRoundedFadedAndClippedAndHiddenOnesAreNotSubmitted) {
    AddBox(screen, {}, Colors::black).SetLocalScale(10);
    Object& content = AddList().content->Owner();
    AddBox(content, {0, 500}).Get<UiImage>()->cornerRadius = UiImage::round;
    AddBox(content, {0, 350}).Add<UiGroup>().alpha = 0.5f;
    AddBox(content, {0, 0});

    const Image picture = Graphics::CaptureScreen();
    EXPECT_GT(Shown(picture, {0, 140}).r, 0.9f);
    EXPECT_LT(Shown(picture, {0, 160}).r, 0.1f);
    // The round box is centred on (0, 150) with a radius of 50. This point is 42 off both ways,
    // about 59 away: inside the square but outside the circle.
    EXPECT_LT(Shown(picture, {42, 108}).r, 0.1f);
    EXPECT_NEAR(Shown(picture, {0, 0}).r, 0.5f, 0.03f);
    EXPECT_EQ(Ui::HitTest(ToPixel({0, 160})), screen.Child(0));

    DrawList list;
    screen.Get<Canvas>()->Submit(list);
    // The background and the two boxes in view; the third lies 350 below the middle, outside the
    // list.
    EXPECT_EQ(list.entries.size(), 3u);
}

}  // namespace
}  // namespace Testing
