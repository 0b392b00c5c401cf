#pragma once

#include "Engine/scene/Object.h"
#include "MirvoFramework/core/Colori.h"

namespace MirvoFramework {

/// The colour and alpha of an object, whichever kind of visual it carries. With none, reads give
/// white and writes do nothing. A property name matters only to a plain renderer.
class ElementoGrafico {
public:
    /// In order of priority; one at most is in use.
    struct Componenti {
        Handle<UiGroup> canvasGroup;
        Handle<UiGraphic> graphic;
        Handle<SpriteRenderer> spriteRenderer;
        Handle<TextRenderer> textMesh;
        Handle<Renderer> renderer;

        bool AlmenoUnComponenteOttenuto() const;
        void EliminaDoppioni();
    };

    /// None when the object has no visual.
    Handle<Object> gameObject;
    Componenti componenti;

    ElementoGrafico() = default;
    /// Looks on the object itself, not on its children.
    explicit ElementoGrafico(Object& oggetto, bool sopprimiLog = false);
    explicit ElementoGrafico(UiGroup& canvasGroup);
    explicit ElementoGrafico(UiGraphic& graphic);
    explicit ElementoGrafico(SpriteRenderer& spriteRenderer);
    explicit ElementoGrafico(TextRenderer& textMesh);
    explicit ElementoGrafico(Renderer& renderer);

    /// A renderer has materials of its own from then on.
    Color GetColore(std::string_view nomeProprietaColore = {}) const;
    float GetAlpha(std::string_view nomeProprietaColore = {}) const {
        return GetColore(nomeProprietaColore).a;
    }
    /// One for each material of a renderer, and one for any other kind.
    std::vector<Color> GetColori(std::string_view nomeProprietaColore = {}) const;
    std::vector<float> GetAlphas(std::string_view nomeProprietaColore = {}) const;
    /// A group takes only the alpha.
    void SetColore(Color colore, bool istanziaNuovoMaterial = true,
                   std::string_view nomeProprietaColore = {}) const;
    void SetAlpha(float alfa, bool istanziaNuovoMaterial = true,
                  std::string_view nomeProprietaColore = {}) const;

    int NumeroMaterialiApplicati() const;
    bool IsInizializzata() const { return componenti.AlmenoUnComponenteOttenuto(); }
    bool HasGameObject() const { return static_cast<bool>(gameObject); }
    bool IsRenderer() const { return static_cast<bool>(componenti.renderer); }
    /// Looks again, after the object's components have changed.
    void AggiornaComponenti();

private:
    /// The colour field of a graphic, sprite or text; null for the other kinds.
    Color* Tinta() const;

    bool sopprimiLog = false;
};

}  // namespace MirvoFramework
