/*
 * Collects the targets of a tint and later writes blended colours to them. The Aggiungi methods
 * sort a visual into either its own tint or its materials and pass it to Ricorda, which fixes the
 * starting colour. Each later Scrivi blends from that stored start, so targets have to be added
 * before the first step.
 */
#include "MirvoFramework/tween/Tinte.h"

#include "Engine/render/SpriteRenderer.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/TextRenderer.h"
#include "Engine/ui/UiGraphic.h"

namespace MirvoFramework {
namespace {

/// The facade of a visual that is tinted by a field rather than through its materials.
std::optional<ElementoGrafico> ConTintaPropria(Handle<Component> visual) {
    if (const auto group = visual.As<UiGroup>()) return ElementoGrafico(*group);
    if (const auto graphic = visual.As<UiGraphic>()) return ElementoGrafico(*graphic);
    if (const auto sprite = visual.As<SpriteRenderer>()) return ElementoGrafico(*sprite);
    if (const auto text = visual.As<TextRenderer>()) return ElementoGrafico(*text);
    return {};
}

}  // namespace

Handle<Component> Tinte::VisualDi(const Object& oggetto) {
    if (const auto graphic = oggetto.Get<UiGraphic>()) return graphic;
    if (const auto sprite = oggetto.Get<SpriteRenderer>()) return sprite;
    if (const auto text = oggetto.Get<TextRenderer>()) return text;
    return oggetto.Get<Renderer>();
}

void Tinte::Aggiungi(const std::shared_ptr<Material>& material) {
    Ricorda({material, {}, GetColore(*material)}, false);
}

void Tinte::Aggiungi(Component& visual, bool inAlbero) {
    // A tint of its own comes first; only a Renderer without one is reached through its materials.
    // Other components add nothing, which lets AggiungiAlbero pass in whatever it finds.
    if (const auto grafico = ConTintaPropria(visual)) {
        Ricorda({nullptr, *grafico, grafico->GetColore()}, inAlbero);
    } else if (auto* renderer = dynamic_cast<Renderer*>(&visual)) {
        for (const auto& material :
             opzioni.usaSharedMaterial ? renderer->materials : renderer->OwnMaterials()) {
            // Empty material slots are skipped, and a given start shows at once whatever
            // `inAlbero` says.
            if (material) Ricorda({material, {}, GetColore(*material)}, true);
        }
    }
}

void Tinte::AggiungiAlbero(const Object& radice) {
    for (const auto& componente : radice.GetAllInChildren<Component>(Search::All)) {
        // An object with a sprite is tinted through the sprite alone, not its other renderers,
        // such as a trail behind it.
        const bool besideSprite = componente.As<Renderer>() && !componente.As<SpriteRenderer>() &&
                                  componente->Owner().Get<SpriteRenderer>();
        if (!besideSprite) Aggiungi(*componente, true);
    }
}

// A given start replaces the colour that the caller read. It must be written before the move
// below, which hands the target's contents to the list.
void Tinte::Ricorda(Bersaglio bersaglio, bool mostraPartenza) {
    if (opzioni.partenza) {
        bersaglio.partenza = *opzioni.partenza;
        if (mostraPartenza) Scrivi(bersaglio, bersaglio.partenza);
    }
    bersagli.push_back(std::move(bersaglio));
}

std::optional<Color> Tinte::PrimaPartenza() const {
    // The first target added speaks for all; without targets there is no colour to report.
    return bersagli.empty() ? std::nullopt : std::optional(bersagli.front().partenza);
}

void Tinte::Scrivi(Color arrivo, float t) const {
    for (const Bersaglio& bersaglio : bersagli) {
        // At the end the goal is written as it is, free of rounding. Before that, alpha going from
        // 1 to 0 is 0.75 at `t` 0.25, whatever was written in between.
        Scrivi(bersaglio, t >= 1 ? arrivo : Lerp(bersaglio.partenza, arrivo, t));
    }
}

void Tinte::Scrivi(const Bersaglio& bersaglio, Color colore) const {
    // A null material marks a target that is tinted through `grafico`.
    if (!bersaglio.material) {
        opzioni.soloAlfa ? bersaglio.grafico.SetAlpha(colore.a)
                         : bersaglio.grafico.SetColore(colore);
    } else if (opzioni.soloAlfa) {
        SetAlpha(*bersaglio.material, colore.a, opzioni.nomeProprietaColore);
    } else {
        SetColore(*bersaglio.material, colore);
    }
}

}  // namespace MirvoFramework
