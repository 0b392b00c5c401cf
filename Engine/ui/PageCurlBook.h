#pragma once

#include <optional>
#include <vector>

#include "Engine/render/Camera.h"
#include "Engine/render/Material.h"
#include "Engine/render/MeshRenderer.h"
#include "Engine/render/Texture.h"
#include "Engine/scene/Component.h"
#include "Engine/scene/Event.h"

namespace Engine {

/// An open book whose pages turn as paper does. The pages lie in the object's x-y plane with the
/// spine along y at x = 0, facing -z, towards a camera that looks along +z.
///
/// A finger that takes the right page near its outer edge turns it forward, and one on the left
/// page turns it back. The page rolls over a bend that follows the finger, lifts towards the eye
/// and shows its other side; let go past halfway, it falls over, and otherwise back. Its corner
/// never leaves the page's reach from the spine, so that the paper neither stretches nor tears.
class PageCurlBook : public Component {
public:
    /// Single pages: the first is the front cover, alone on the right, and the last the back cover,
    /// alone on the left; between them left and right pages by turns.
    std::vector<TexturePtr> pages;
    /// Of one page, in the object's units.
    Vec2 pageSize{2, 3};
    /// The share of a page's width, from its outer edge, by which a finger may take it.
    float grip = 0.45f;
    /// Sees the book, and places the fingers on it.
    Handle<Camera> camera;
    /// The paper's finish; its texture is each page's picture.
    Finish paper{.roughness = 0.8f};
    /// When a finger takes a page up.
    Event<> lifted;
    /// After a page has fallen over.
    Event<> turned;

    PageCurlBook() = default;
    PageCurlBook(const PageCurlBook& other);

    /// The page on the right, counting single pages: even, 0 while the front cover shows, and the
    /// number of pages once only the back cover does.
    int CurrentPage() const { return current; }
    /// Rounds down to even; the pages show it at once.
    void SetCurrentPage(int page);
    /// While a page is held or falling.
    bool IsTurning() const { return turn.has_value(); }
    /// How far the turning page is over, from 0 flat where it was to 1 flat on the other side.
    float Progress() const;

    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    /// A turn, in the frame of a forward one: x runs from the spine to the turning page's outer
    /// edge, and the back turn is its mirror image.
    struct Turn {
        bool forward = true;
        /// The finger holding it; none once it is falling.
        std::optional<int> finger;
        /// The point of the page that was taken, and where it is now, over the page's plane.
        Vec2 taken;
        Vec2 held;
        /// Where it falls to, and from where.
        Vec2 from;
        Vec2 to;
        float fallen = 0;
    };
    struct Sheet {
        Handle<MeshRenderer> left;
        Handle<MeshRenderer> right;
        /// The two faces of the turning page, and the shade that it casts.
        Handle<MeshRenderer> front;
        Handle<MeshRenderer> back;
        Handle<MeshRenderer> shade;
    };

    static constexpr int columns = 28;
    static constexpr int rows = 20;

    std::optional<Vec2> OnPage(Vec2 pixel) const;
    void Take();
    void Follow();
    void Let(bool fallsOver);
    void Fall();
    /// The point of the finger within reach of the spine, as a sheet of paper keeps it.
    Vec2 Reachable(Vec2 point) const;
    void Show();
    void Bend();
    MaterialPtr Paper(const TexturePtr& picture) const;
    TexturePtr PageAt(int index) const;

    int current = 0;
    std::optional<Turn> turn;
    Sheet sheet;
};

}  // namespace Engine
