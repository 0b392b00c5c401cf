#include "Engine/input/InputFeed.h"
#include "Engine/render/Camera.h"
#include "Engine/render/Graphics.h"
#include "Engine/render/Light.h"
#include "Engine/ui/PageCurlBook.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

constexpr int pageCount = 6;

/// A book of six plain pages, open at the front cover, under a camera along +z.
struct PageCurlBookTest : EngineTest {
    Camera& camera = Object::Create("camera").SetPosition({0, 0, -10}).Add<Camera>();
    PageCurlBook& book = Object::Create("book").Add<PageCurlBook>();
    int turns = 0;
    int takes = 0;

    PageCurlBookTest() {
        camera.orthographic = true;
        camera.orthographicSize = 3;
        Object::Create("light").LookAt({0.4f, -0.6f, 1}).Add<Light>();
        for (int i = 0; i < pageCount; ++i) {
            book.pages.push_back(
                Texture::Create(Image({4, 4}, Pixel::From(Color::FromHsv({i / 6.0f, 0.5f, 1})))));
        }
        book.pageSize = {2, 3};
        book.camera = camera;
        book.turned.Bind([this] { ++turns; });
        book.lifted.Bind([this] { ++takes; });
        Step();
    }

    Vec2 Pixel(Vec2 point) const { return Vec2(camera.WorldToScreen({point, 0})); }

    /// Takes the page at `from` and drags it to `to`, in the book's units, and lets go.
    void Drag(Vec2 from, Vec2 to, double seconds = 0.5, bool lift = true) {
        InputFeed::FingerDown(1, Pixel(from));
        Step();
        const int frames = static_cast<int>(seconds / frameSeconds);
        for (int i = 1; i <= frames; ++i) {
            InputFeed::FingerMove(1, Pixel(Mix(from, to, static_cast<float>(i) / frames)));
            Step();
        }
        if (!lift) return;
        InputFeed::FingerUp(1);
        Play(1);
    }

    const MeshData& Front() const {
        return book.Owner().Find("Front")->Get<MeshRenderer>()->mesh->Data();
    }
};

TEST_F(PageCurlBookTest, APageDraggedAcrossTurnsOverAndBack) {
    Drag({1.9f, -1}, {-1.9f, -1});
    EXPECT_EQ(book.CurrentPage(), 2);
    EXPECT_EQ(turns, 1);
    EXPECT_FALSE(book.IsTurning());
    Drag({1.8f, 0.5f}, {-1.8f, 0.3f});
    EXPECT_EQ(book.CurrentPage(), 4);
    // The left page turns back.
    Drag({-1.9f, 1}, {1.9f, 1});
    EXPECT_EQ(book.CurrentPage(), 2);
    EXPECT_EQ(turns, 3);
    EXPECT_EQ(takes, 3);
}

TEST_F(PageCurlBookTest, APageLetGoBeforeHalfwayFallsBackAndAFlickTurnsIt) {
    Drag({1.9f, 0}, {0.8f, 0}, 0.6);
    EXPECT_EQ(book.CurrentPage(), 0);
    EXPECT_EQ(turns, 0);
    EXPECT_FALSE(book.IsTurning());
    // The same way, fast, as a flick.
    Drag({1.9f, 0}, {1.2f, 0}, 0.1);
    EXPECT_EQ(book.CurrentPage(), 2);
    // Only near its outer edge can a page be taken, and there is no page before the cover.
    Drag({0.3f, 0}, {-1.9f, 0});
    Drag({-1.9f, 0}, {-3, 0});
    EXPECT_EQ(book.CurrentPage(), 2);
    // The finger near the spine took nothing.
    EXPECT_EQ(takes, 3);
}

TEST_F(PageCurlBookTest, AHeldPageBendsOverARollAndStaysOnItsSpine) {
    Drag({1.9f, -1.4f}, {0.6f, -0.4f}, 0.4, false);
    ASSERT_TRUE(book.IsTurning());
    int lifted = 0, rolled = 0;
    float highest = 0;
    for (const Vertex& vertex : Front().vertices) {
        const float lift = -vertex.position.z;
        highest = std::max(highest, lift);
        lifted += lift > 0.01f;
        // On the spine the paper is held flat.
        if (std::abs(vertex.position.x) < 1e-4f) {
            EXPECT_LT(lift, 0.01f);
        }
        rolled += vertex.normal.z > -0.95f && vertex.normal.z < 0.95f;
    }
    EXPECT_GT(lifted, 20);
    // The page bends through every angle on the roll, as paper does, and is not folded flat.
    EXPECT_GT(rolled, 10);
    EXPECT_GT(highest, 0.1f);

    // Pulled far off, every point of it stays as far from the spine as it was.
    InputFeed::FingerMove(1, Pixel({-6, 5}));
    Step();
    for (const Vertex& vertex : Front().vertices) {
        EXPECT_LT(Length(Vec2(vertex.position)), Length(Vec2(2, 1.5f)) + 0.05f);
    }
    InputFeed::FingerUp(1);
    Play(1);
    EXPECT_FALSE(book.IsTurning());
}

TEST_F(PageCurlBookTest, TheLastSpreadHasNothingToTurnOnTheRight) {
    book.SetCurrentPage(pageCount);
    EXPECT_EQ(book.CurrentPage(), pageCount);
    Drag({1.9f, 0}, {-1.9f, 0});
    EXPECT_EQ(book.CurrentPage(), pageCount);
    book.SetCurrentPage(3);
    EXPECT_EQ(book.CurrentPage(), 2);
}

}  // namespace
}  // namespace Testing
