/*
 * Gives one way to reach the two kinds of text that an object may carry. Writes go to each that is
 * present; with neither, reading gives an empty text and writing does nothing.
 */
#include "MirvoFramework/core/Scritta.h"

#include "Engine/platform/Log.h"
#include "Engine/ui/TextRenderer.h"
#include "Engine/ui/UiText.h"

namespace MirvoFramework {

Scritta::Scritta(Object& oggetto) : gameObject(oggetto) {
    AggiornaComponenti();
}
// Holds only the component passed in; a `UiText` on the same object is not looked for until
// `AggiornaComponenti` runs.
Scritta::Scritta(TextRenderer& textMesh)
    : gameObject(textMesh.Owner()), componenti{.textMesh = textMesh} {}
Scritta::Scritta(UiText& text) : gameObject(text.Owner()), componenti{.text = text} {}

void Scritta::AggiornaComponenti() {
    componenti = {};
    if (!gameObject) return;
    componenti = {gameObject->Get<TextRenderer>(), gameObject->Get<UiText>()};
    if (IsInizializzata()) return;
    // Forgetting the object makes `HasGameObject` false, and later updates return early, without a
    // warning, until `gameObject` is set again.
    gameObject = {};
    Log::Warning("SCRITTA: Non trovo una scritta sull'oggetto!");
}

std::string Scritta::GetText() const {
    if (componenti.text) return componenti.text->text;
    return componenti.textMesh ? componenti.textMesh->text : "";
}

void Scritta::SetText(const std::string& testo) const {
    if (componenti.text) componenti.text->text = testo;
    if (componenti.textMesh) componenti.textMesh->text = testo;
}

void Scritta::SetSize(float fontSize) const {
    if (componenti.text) componenti.text->fontSize = fontSize;
    if (componenti.textMesh) componenti.textMesh->fontSize = fontSize;
}

}  // namespace MirvoFramework
