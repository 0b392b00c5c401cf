#pragma once

#include "Engine/scene/Object.h"

namespace Engine {
class TextRenderer;
class UiText;
}  // namespace Engine

namespace MirvoFramework {

using namespace Engine;

/// The text of an object, whether it is drawn on a canvas or in the world.
class Scritta {
public:
    struct Componenti {
        Handle<TextRenderer> textMesh;
        Handle<UiText> text;

        bool AlmenoUnComponenteOttenuto() const { return textMesh || text; }
    };

    /// None when the object has no text.
    Handle<Object> gameObject;
    Componenti componenti;

    Scritta() = default;
    /// Looks on the object itself, not on its children.
    explicit Scritta(Object& oggetto);
    explicit Scritta(TextRenderer& textMesh);
    explicit Scritta(UiText& text);

    void AggiornaComponenti();
    /// The canvas text's, where there are both.
    std::string GetText() const;
    void SetText(const std::string& testo) const;
    void SetSize(float fontSize) const;
    bool IsInizializzata() const { return componenti.AlmenoUnComponenteOttenuto(); }
    bool HasGameObject() const { return static_cast<bool>(gameObject); }
};

}  // namespace MirvoFramework
