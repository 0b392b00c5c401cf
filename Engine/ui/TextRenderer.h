#pragma once

#include "Engine/render/Renderer.h"
#include "Engine/ui/TextLayout.h"

namespace Engine {

/// Unlit text in its object's xy plane, read by a camera that looks along +z.
class TextRenderer : public Renderer {
public:
    std::string text;
    /// The em in world units; capitals are about 0.7 of it high.
    float fontSize = 1;
    Color color;
    FontWeight weight = FontWeight::Bold;
    /// The point of the text that sits on the object, 0..1 from the bottom left.
    Vec2 alignment{0.5f};
    float lineSpacing = 1;
    /// Lines break at this width, in world units; 0 breaks them only at '\n'.
    float wrapWidth = 0;
    /// Above 0, each letter stands in the middle of a cell this wide, in world units.
    float cellWidth = 0;

    explicit TextRenderer(std::string text = {}, float fontSize = 1, Color color = {});

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

private:
    const TextLayout& Layout() const;

    mutable Transient<TextLayout> layout;
};

}  // namespace Engine
