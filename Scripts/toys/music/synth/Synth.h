#pragma once

#include <vector>

#include "Engine/audio/SoundSource.h"
#include "Engine/scene/Component.h"
#include "Engine/ui/UiRect.h"

namespace Toys::Synth {

using namespace Engine;

/// A synthesiser over the whole screen. Each finger drives one voice, the oldest finger the first:
/// across, it picks one of the scale's notes by its column; up, it sets the voice's volume. The
/// column under a finger raises its bar to the finger, and the bars sink back when left alone.
class Synth : public Component {
public:
    /// Volume lost per second by a voice that no finger drives.
    float velocitaFadeOut = 1;
    /// The share of the way to the wanted volume covered each frame, 0 to 1.
    float velocitaFadeIn = 0.2f;
    /// Height lost per second by every bar.
    float velocitaFadeOutRettangoli = 600;
    /// The share of the way to the wanted height covered each frame, 0 to 1.
    float velocitaFadeInRettangoli = 0.3f;
    /// Looping, one per bar.
    std::vector<Handle<SoundSource>> speaker;
    /// At least one, left to right; a bar's height is its layout's height, and it shows while above
    /// `altezzaMinima`.
    std::vector<Handle<UiRect>> rettangoli;
    /// Canvas units that a bar's rounded ends and cap need, below which it is not drawn;
    /// usually 16.
    float altezzaMinima = 0;
    /// What the bars rise in, from its foot; a bar stops at its top. None lets them rise unbounded.
    Handle<UiRect> campo;

    std::vector<float> volume;
    std::vector<float> wantedVolume;

    /// Columns of the screen, whatever the number of bars.
    static constexpr int colonne = 8;
    /// Of a finger `x` from the left of a screen `larghezza` wide, within the bars.
    int Colonna(float x, float larghezza) const;
    /// The pitch that a voice takes over a column, as a ratio; the scale is one of a major key.
    static float Intonazione(int colonna);

private:
    void OnStart() override;
    void SetAltezzaBarra(UiRect& barra, float altezza) const;
    void OnFrame() override;
};

}  // namespace Toys::Synth
