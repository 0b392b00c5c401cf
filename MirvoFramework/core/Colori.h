// Reading and writing the colour of whatever is drawn.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "Engine/math/Color.h"

namespace Engine {
class Material;
class Renderer;
class SpriteRenderer;
class TextRenderer;
class UiGraphic;
class UiGroup;
}  // namespace Engine

namespace MirvoFramework {

using namespace Engine;

/// What shaders call their main colour. Where no property is named, a read takes the first of these
/// that the material has and a write reaches them all.
inline constexpr std::array<std::string_view, 4> nomiComuniColoriMaterials{"_BaseColor", "_Color",
                                                                           "_TintColor", "_Colore"};

/// White when the material lacks the property.
Color GetColore(const Material& materiale, std::string_view nomeProprietaColore = {});
/// 1, with a warning, when the material lacks the property.
float GetAlpha(const Material& materiale, std::string_view nomeProprietaColore = {});
void SetColore(Material& materiale, Color colore, std::string_view nomeProprietaColore = {});
void SetAlpha(Material& materiale, float alfa, std::string_view nomeProprietaColore = {});

/// One for each material.
std::vector<Color> GetColori(const Renderer& renderer, std::string_view nomeProprietaColore = {});
std::vector<float> GetAlpha(const Renderer& renderer, std::string_view nomeProprietaColore = {});
/// Without `istanziaNuovoMaterial`, whatever shares the materials changes too.
void SetColore(Renderer& renderer, Color colore, bool istanziaNuovoMaterial = true,
               std::string_view nomeProprietaColore = {});
void SetAlpha(Renderer& renderer, float alfa, bool istanziaNuovoMaterial = true,
              std::string_view nomeProprietaColore = {});

// These have a tint of their own, and their materials are left alone.
void SetColore(SpriteRenderer& spriteRenderer, Color colore);
void SetAlpha(SpriteRenderer& spriteRenderer, float alfa);
void SetAlpha(TextRenderer& textMesh, float alfa);
void SetAlpha(UiGraphic& graphic, float alfa);
void SetAlpha(UiGroup& canvasGroup, float alfa);

[[nodiscard]] constexpr Color SetAlpha(Color colore, float alfa) {
    return colore.WithAlpha(alfa);
}
/// Channel by channel.
bool IsUguale(Color colore, Color coloreDaComparare, float tolleranza = 0, bool ancheAlfa = false);
/// Scales red, green and blue, without clamping.
constexpr Color CambiaLuminosita(Color colore, float luminosita) {
    return (colore * luminosita).WithAlpha(colore.a);
}
inline Color ToColor(Pixel color32) {
    return color32.ToColor();
}
inline Pixel ToColor32(Color color) {
    return Pixel::From(color);
}

}  // namespace MirvoFramework
