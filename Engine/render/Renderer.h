#pragma once

#include "Engine/render/DrawList.h"
#include "Engine/scene/Event.h"
#include "Engine/scene/Object.h"

namespace Engine {

class Mask;

/// Blended things are drawn layer by layer, then by `sortingOrder`, then from far to near.
enum class SortingLayer { Background = -1, Default, Top };

/// The base of everything that is drawn.
class Renderer : public Component {
public:
    /// One for each section of the mesh. Whoever else holds them sees any change.
    std::vector<MaterialPtr> materials;
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;
    /// Only what is opaque casts a shadow, unless `castsShadowWhenBlended` is set too.
    bool castsShadow = true;
    bool castsShadowWhenBlended = false;
    bool receivesShadow = true;
    /// Drawn into the light's maps alone: a plainer stand-in that casts the shadow of a detailed
    /// mesh which itself casts none.
    bool onlyCastsShadow = false;
    /// How far, in the mesh's own units, a shader that moves vertices may take them beyond the
    /// mesh's bounds. Unknown unless set, and then the picture is drawn again everywhere whenever
    /// the renderer changes.
    float vertexReach = infinity;
    /// Drawn only where this mask lets it through.
    Handle<Mask> mask;
    /// Raised after drawing, when the first camera begins or the last one ceases to see it.
    Event<bool> onVisibilityChanged;

    /// The first material, shared; null if there is none.
    MaterialPtr SharedMaterial() const { return materials.empty() ? nullptr : materials.front(); }
    /// The materials, replaced on first use by copies that only this renderer has.
    const std::vector<MaterialPtr>& OwnMaterials();
    /// The first of those; a plain one is made if there is none.
    Material& OwnMaterial();

    /// Whether a camera saw it in the last frame.
    bool IsVisible() const { return presence->visible; }
    /// Around all that it draws; empty if that is nothing.
    virtual Bounds WorldBounds() const = 0;
    /// Adds its draws. Called once for each camera, so it changes nothing in the scene.
    virtual void Submit(DrawList& list) = 0;
    /// An overlay is drawn over every camera's picture, in screen pixels, by `sortingOrder`.
    virtual bool IsOverlay() const { return false; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RendererRegistry;

    struct Presence {
        bool listed = false;
        bool visible = false;
        bool seen = false;
        std::vector<std::weak_ptr<Material>> ownMaterials;
    };
    Transient<Presence> presence;
};

}  // namespace Engine
