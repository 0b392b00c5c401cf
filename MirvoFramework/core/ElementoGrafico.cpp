/*
 * Reads and writes colour through one handle out of five, chosen when the wrapper is built or
 * refreshed. Groups hold only an alpha; graphics, sprites and texts share a path through a pointer
 * to their colour field; a plain renderer goes to the material functions of the namespace. The
 * accessors rely on at most one handle being set, which the search ensures by dropping the lesser
 * ones.
 */
#include "MirvoFramework/core/ElementoGrafico.h"

#include "Engine/platform/Log.h"
#include "Engine/render/SpriteRenderer.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/TextRenderer.h"
#include "Engine/ui/UiGraphic.h"

namespace MirvoFramework {

bool ElementoGrafico::Componenti::AlmenoUnComponenteOttenuto() const {
    return canvasGroup || graphic || spriteRenderer || textMesh || renderer;
}

// Keeps the first handle found in order of priority. Without this, an object with both a graphic
// and a renderer would have `SetColore` write to both, and `IsRenderer` would send reads of
// several colours to the materials. A lone renderer needs no branch, since the other four are
// already empty.
void ElementoGrafico::Componenti::EliminaDoppioni() {
    if (canvasGroup) {
        *this = {.canvasGroup = canvasGroup};
    } else if (graphic) {
        *this = {.graphic = graphic};
    } else if (spriteRenderer) {
        *this = {.spriteRenderer = spriteRenderer};
    } else if (textMesh) {
        *this = {.textMesh = textMesh};
    }
}

ElementoGrafico::ElementoGrafico(Object& oggetto, bool sopprimiLog)
    : gameObject(oggetto), sopprimiLog(sopprimiLog) {
    AggiornaComponenti();
}
// This and the constructors below take the given component without a search, so it is used even if
// the object carries a visual of higher priority. A later `AggiornaComponenti` searches the object
// and may choose that one instead.
ElementoGrafico::ElementoGrafico(UiGroup& canvasGroup)
    : gameObject(canvasGroup.Owner()), componenti{.canvasGroup = canvasGroup} {}
ElementoGrafico::ElementoGrafico(UiGraphic& graphic)
    : gameObject(graphic.Owner()), componenti{.graphic = graphic} {}
ElementoGrafico::ElementoGrafico(SpriteRenderer& spriteRenderer)
    : gameObject(spriteRenderer.Owner()), componenti{.spriteRenderer = spriteRenderer} {}
ElementoGrafico::ElementoGrafico(TextRenderer& textMesh)
    : gameObject(textMesh.Owner()), componenti{.textMesh = textMesh} {}
ElementoGrafico::ElementoGrafico(Renderer& renderer)
    : gameObject(renderer.Owner()), componenti{.renderer = renderer} {}

void ElementoGrafico::AggiornaComponenti() {
    // Cleared first, so that handles from an earlier search do not outlive an object that is gone.
    componenti = {};
    if (!gameObject) return;
    componenti = {gameObject->Get<UiGroup>(), gameObject->Get<UiGraphic>(),
                  gameObject->Get<SpriteRenderer>(), gameObject->Get<TextRenderer>(),
                  gameObject->Get<Renderer>()};
    componenti.EliminaDoppioni();
    if (IsInizializzata()) return;
    if (!sopprimiLog) {
        Log::Warning("ELEMENTO GRAFICO: Non trovo un elemento grafico sull'oggetto! {}",
                     gameObject->name);
    }
    // Dropped only after the warning, which needs the object's name. From here `HasGameObject` is
    // false as well.
    gameObject = {};
}

// Lets the getter and the setter treat three kinds alike; the pointer leads into the component
// itself, so writing through it recolours the visual.
Color* ElementoGrafico::Tinta() const {
    if (componenti.graphic) return &componenti.graphic->color;
    if (componenti.spriteRenderer) return &componenti.spriteRenderer->color;
    if (componenti.textMesh) return &componenti.textMesh->color;
    return nullptr;
}

Color ElementoGrafico::GetColore(std::string_view nomeProprietaColore) const {
    if (componenti.canvasGroup) return Colors::white.WithAlpha(componenti.canvasGroup->alpha);
    if (const Color* tinta = Tinta()) return *tinta;
    // The shared material is tested first, so a renderer without one gives white and is never
    // asked for a material of its own.
    if (!IsRenderer() || !componenti.renderer->SharedMaterial()) return Colors::white;
    return MirvoFramework::GetColore(componenti.renderer->OwnMaterial(), nomeProprietaColore);
}

std::vector<Color> ElementoGrafico::GetColori(std::string_view nomeProprietaColore) const {
    if (IsRenderer()) return MirvoFramework::GetColori(*componenti.renderer, nomeProprietaColore);
    // With no visual the single entry is clear, whereas `GetColore` gives white; `GetAlphas` takes
    // its entry from here.
    return {IsInizializzata() ? GetColore() : Colors::clear};
}

std::vector<float> ElementoGrafico::GetAlphas(std::string_view nomeProprietaColore) const {
    if (IsRenderer()) return MirvoFramework::GetAlpha(*componenti.renderer, nomeProprietaColore);
    return {GetColori().front().a};
}

void ElementoGrafico::SetColore(Color colore, bool istanziaNuovoMaterial,
                                std::string_view nomeProprietaColore) const {
    if (componenti.canvasGroup) componenti.canvasGroup->alpha = colore.a;
    if (Color* tinta = Tinta()) *tinta = colore;
    if (IsRenderer()) {
        MirvoFramework::SetColore(*componenti.renderer, colore, istanziaNuovoMaterial,
                                  nomeProprietaColore);
    }
}

// A renderer's alpha is handed to the material function. For the other kinds the present colour is
// read and written back with the new alpha, which keeps the red, green and blue of a tint.
void ElementoGrafico::SetAlpha(float alfa, bool istanziaNuovoMaterial,
                               std::string_view nomeProprietaColore) const {
    if (IsRenderer()) {
        MirvoFramework::SetAlpha(*componenti.renderer, alfa, istanziaNuovoMaterial,
                                 nomeProprietaColore);
    } else {
        SetColore(GetColore().WithAlpha(alfa));
    }
}

// Gives 1 for every other kind, and also when there is no visual, in step with the single entry of
// `GetColori`.
int ElementoGrafico::NumeroMaterialiApplicati() const {
    return IsRenderer() ? std::ssize(componenti.renderer->materials) : 1;
}

}  // namespace MirvoFramework
