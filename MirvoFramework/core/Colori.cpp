/*
 * Reads and writes colours on materials, on all the materials of a renderer, or on the tint of
 * sprites, texts and UI. The renderer versions loop over the material versions, which all resolve
 * an empty property name through Candidati. A read stops at the first candidate that the material
 * has, while a write goes to every candidate.
 */
#include "MirvoFramework/core/Colori.h"

#include "Engine/platform/Log.h"
#include "Engine/render/SpriteRenderer.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/TextRenderer.h"
#include "Engine/ui/UiGraphic.h"
#include "MirvoFramework/core/Numeri.h"

namespace MirvoFramework {
namespace {

// The span points at the caller's `nome` itself, not at a copy, so the argument must be a variable
// that outlives the span; a temporary would leave it dangling.
std::span<const std::string_view> Candidati(const std::string_view& nome) {
    if (nome.empty()) return nomiComuniColoriMaterials;
    return {&nome, 1};
}

// An empty result lets callers tell a missing property from one that really is white.
std::optional<Color> CercaColore(const Material& materiale, std::string_view nome) {
    for (const std::string_view candidato : Candidati(nome)) {
        if (materiale.Has(candidato)) return materiale.GetColor(candidato);
    }
    return std::nullopt;
}

// Chooses between the renderer's own materials and those it may share with others. A reference is
// returned, so the list is not copied.
const std::vector<MaterialPtr>& Materiali(Renderer& renderer, bool propri) {
    return propri ? renderer.OwnMaterials() : renderer.materials;
}

}  // namespace

Color GetColore(const Material& materiale, std::string_view nomeProprietaColore) {
    return CercaColore(materiale, nomeProprietaColore).value_or(Colors::white);
}

float GetAlpha(const Material& materiale, std::string_view nomeProprietaColore) {
    if (const auto colore = CercaColore(materiale, nomeProprietaColore)) return colore->a;
    Log::Warning("GetAlpha: Non trovo proprietà sul material{}{}",
                 nomeProprietaColore.empty() ? "" : ": ", nomeProprietaColore);
    return 1;
}

// No check that the material has the property, unlike the reads.
void SetColore(Material& materiale, Color colore, std::string_view nomeProprietaColore) {
    for (const std::string_view nome : Candidati(nomeProprietaColore)) materiale.Set(nome, colore);
}

void SetAlpha(Material& materiale, float alfa, std::string_view nomeProprietaColore) {
    for (const std::string_view nome : Candidati(nomeProprietaColore)) {
        // The colour is read again for each name, so each property keeps its own red, green and
        // blue.
        materiale.Set(nome, materiale.GetColor(nome).WithAlpha(alfa));
    }
}

std::vector<Color> GetColori(const Renderer& renderer, std::string_view nomeProprietaColore) {
    std::vector<Color> colori;
    for (const MaterialPtr& materiale : renderer.materials) {
        // An empty slot still adds an entry, which keeps the result's indices in step with the
        // renderer's materials.
        colori.push_back(materiale ? GetColore(*materiale, nomeProprietaColore) : Colors::white);
    }
    return colori;
}

// Goes through GetColori, so a missing material or property counts as white and gives 1 without
// the warning of the single-material version.
std::vector<float> GetAlpha(const Renderer& renderer, std::string_view nomeProprietaColore) {
    std::vector<float> alfa;
    for (const Color& colore : GetColori(renderer, nomeProprietaColore)) alfa.push_back(colore.a);
    return alfa;
}

void SetColore(Renderer& renderer, Color colore, bool istanziaNuovoMaterial,
               std::string_view nomeProprietaColore) {
    for (const MaterialPtr& materiale : Materiali(renderer, istanziaNuovoMaterial)) {
        if (materiale) SetColore(*materiale, colore, nomeProprietaColore);
    }
}

void SetAlpha(Renderer& renderer, float alfa, bool istanziaNuovoMaterial,
              std::string_view nomeProprietaColore) {
    for (const MaterialPtr& materiale : Materiali(renderer, istanziaNuovoMaterial)) {
        // Empty slots are skipped, since the material version takes a reference.
        if (materiale) SetAlpha(*materiale, alfa, nomeProprietaColore);
    }
}

void SetColore(SpriteRenderer& spriteRenderer, Color colore) {
    spriteRenderer.color = colore;
}
void SetAlpha(SpriteRenderer& spriteRenderer, float alfa) {
    spriteRenderer.color.a = alfa;
}
void SetAlpha(TextRenderer& textMesh, float alfa) {
    textMesh.color.a = alfa;
}
void SetAlpha(UiGraphic& graphic, float alfa) {
    graphic.color.a = alfa;
}
void SetAlpha(UiGroup& canvasGroup, float alfa) {
    canvasGroup.alpha = alfa;
}

// Stops at the first channel outside the tolerance. Alpha is the fourth channel and is left out by
// default, so opaque red equals half-transparent red unless `ancheAlfa` is set.
bool IsUguale(Color colore, Color coloreDaComparare, float tolleranza, bool ancheAlfa) {
    const Vec4 a = colore.Vector();
    const Vec4 b = coloreDaComparare.Vector();
    for (int canale = 0; canale < (ancheAlfa ? 4 : 3); ++canale) {
        if (!IsUgualeApprossivamente(a[canale], b[canale], tolleranza)) return false;
    }
    return true;
}

}  // namespace MirvoFramework
