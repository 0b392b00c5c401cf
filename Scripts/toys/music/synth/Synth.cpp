#include "Scripts/toys/music/synth/Synth.h"

#include <array>
#include <cmath>

#include "Engine/input/Input.h"
#include "Engine/platform/Screen.h"
#include "Engine/scene/Time.h"

namespace Toys::Synth {
namespace {

/// Semitones from the voice's own note, column by column.
constexpr std::array<int, 9> semitoni{-4, -2, 0, 1, 3, 5, 7, 8, 10};
/// Below the scale, for a column that has none.
constexpr int fuoriScala = -5;

float AltezzaBarra(const UiRect& barra) {
    return barra.Layout().extraSize.y;
}

}  // namespace

void Synth::SetAltezzaBarra(UiRect& barra, float altezza) const {
    if (campo) altezza = std::min(altezza, campo->Size().y);
    UiLayout layout = barra.Layout();
    layout.extraSize.y = altezza;
    barra.SetLayout(layout);
    // A bar that has sunk away is not drawn, so that nothing of it shows below the column.
    const bool mostrata = altezza > std::max(altezzaMinima, 0.0f);
    if (barra.Owner().IsActiveSelf() != mostrata) barra.Owner().SetActive(mostrata);
}

int Synth::Colonna(float x, float larghezza) const {
    const int colonna = static_cast<int>(std::floor(x / larghezza * colonne));
    return std::clamp(colonna, 0, static_cast<int>(rettangoli.size()) - 1);
}

float Synth::Intonazione(int colonna) {
    const int s = colonna >= 0 && colonna < std::ssize(semitoni) ? semitoni[colonna] : fuoriScala;
    return std::exp2(static_cast<float>(s) / 12);
}

void Synth::OnStart() {
    volume.assign(speaker.size(), 0);
    wantedVolume.assign(speaker.size(), 0);
}

void Synth::OnFrame() {
    const float dt = Time::Delta();
    const Vec2 schermo(Screen::Size());
    int dita = 0;
    for (const Touch& tocco : Input::Touches()) {
        if (tocco.IsOver()) continue;
        if (dita >= std::ssize(speaker)) break;
        const float y = tocco.position.y / schermo.y;
        wantedVolume[dita] = y + 0.05f;
        volume[dita] =
            Mix(volume[dita], wantedVolume[dita], std::clamp(velocitaFadeIn, 0.0f, 1.0f));
        const int colonna = Colonna(tocco.position.x, schermo.x);
        UiRect& barra = *rettangoli[colonna];
        SetAltezzaBarra(barra, Mix(AltezzaBarra(barra), y * 1000 + 100,
                                   std::clamp(velocitaFadeInRettangoli, 0.0f, 1.0f)));
        speaker[dita]->pitch = Intonazione(colonna);
        ++dita;
    }
    // A voice whose finger has gone fades out, even while other fingers play on.
    for (size_t i = dita; i < volume.size(); ++i)
        if (volume[i] >= 0) volume[i] -= dt * velocitaFadeOut;
    for (size_t i = 0; i < rettangoli.size(); ++i) {
        UiRect& barra = *rettangoli[i];
        if (AltezzaBarra(barra) >= 0)
            SetAltezzaBarra(barra, AltezzaBarra(barra) - dt * velocitaFadeOutRettangoli);
        if (i < speaker.size()) speaker[i]->volume = std::max(volume[i], 0.0f);
    }
}

}  // namespace Toys::Synth
