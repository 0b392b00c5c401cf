/*
 * Finds objects in the toy being played and measures where they appear. OnScreen and Whole give
 * rectangles in pixels, which Overlap and Within compare.
 */
#include "tests/support/ToyTest.h"

#include "Engine/platform/Screen.h"
#include "Engine/render/Camera.h"
#include "Engine/render/Renderer.h"
#include "Engine/ui/UiRect.h"

namespace Testing {

// The open toy is searched first, so its object wins over one of the same name elsewhere in the
// scene. The exception ends the test at once instead of handing it an empty handle.
Handle<Object> ToyTest::Find(const std::string& name) const {
    Handle<Object> found = Toy() ? Toy()->Find(name) : nullptr;
    if (!found) found = Scene::Find(name);
    if (!found) throw std::runtime_error("found no object named " + name);
    return found;
}

Image ToyTest::Shot(const std::string& name) const {
    Image picture = Screenshot();
    if (const char* folder = std::getenv("CALMORA_SHOTS")) {
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        // For example BowlingTest.AStraightThrowKnocksPinsDown.shot.png, so different tests do not
        // share a file.
        const std::string file =
            fmt::format("{}.{}.{}.png", test.test_suite_name(), test.name(), name);
        EXPECT_TRUE(WriteFileAtomically(std::filesystem::path(folder) / file, picture.EncodePng()));
    }
    return picture;
}

Rect ToyTest::OnScreen(const Object& object) const {
    if (const Handle<UiRect> frame = object.Get<UiRect>()) {
        const Bounds bounds = frame->WorldBounds();
        return {Vec2(bounds.min), Vec2(bounds.max)};
    }
    // Starts inside out, so that the first point replaces both corners. If nothing is rendered it
    // stays so, and then Overlap is false but Within is true for any ordinary rectangle.
    Rect seen{Vec2(infinity), Vec2(-infinity)};
    const Camera& camera = *Camera::Main();
    for (const Handle<Renderer>& renderer : object.GetAllInChildren<Renderer>()) {
        const Bounds bounds = renderer->WorldBounds();
        if (bounds.IsEmpty()) continue;
        // All eight corners are projected, because the box may be turned to the camera and any
        // corner may be outermost.
        for (int i = 0; i < 8; ++i) {
            const Vec2 point(camera.WorldToScreen(bounds.Corner(i)));
            seen = {glm::min(seen.min, point), glm::max(seen.max, point)};
        }
    }
    return seen;
}

Rect ToyTest::Whole() {
    return {{}, Vec2(Screen::Size())};
}

bool ToyTest::Overlap(const Rect& a, const Rect& b) {
    // Rectangles that merely share an edge do not overlap: with spans 0 to 10 and 10 to 20, 10 <
    // 10 fails.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool ToyTest::Within(const Rect& inner, const Rect& outer) {
    // Slack for rounding on each side: in a width of 540, a right edge at 541 still passes and one
    // at 542 does not.
    constexpr float pixel = 1;
    return inner.min.x >= outer.min.x - pixel && inner.min.y >= outer.min.y - pixel &&
           inner.max.x <= outer.max.x + pixel && inner.max.y <= outer.max.y + pixel;
}

// Looks at direct children of the toy's canvases named Controls, and skips those that are inactive
// or have no UiRect. With no toy open the list is empty.
std::vector<Handle<Object>> ToyTest::ShownControls() const {
    std::vector<Handle<Object>> shown;
    if (!Toy()) return shown;
    for (const Handle<Object>& canvas : Toy()->Children()) {
        if (canvas->name != "Controls") continue;
        for (const Handle<Object>& control : canvas->Children()) {
            if (control->IsActive() && control->Get<UiRect>()) shown.push_back(control);
        }
    }
    return shown;
}

Handle<Object> ToyTest::OptionsButton() const {
    return Scene::Find("menu");
}

const std::vector<Int2>& ToyTest::Shapes() {
    // Built on the first call and kept, so the returned reference stays valid between calls.
    static const std::vector<Int2> shapes{{540, 960},  {412, 960},  {400, 900}, {768, 1024},
                                          {1024, 768}, {1200, 600}, {1280, 600}};
    return shapes;
}

}  // namespace Testing
