#pragma once

#include <vector>

#include "Engine/audio/Clip.h"
#include "Engine/audio/SoundSource.h"
#include "Engine/render/SpriteRenderer.h"
#include "Engine/ui/TextRenderer.h"
#include "MirvoFramework/input/RilevatoreShake.h"
#include "MirvoFramework/services/StringaTradotta.h"

namespace Toys::PallaMagica {

using namespace Engine;
using namespace MirvoFramework;

/// A fortune ball, played by shaking alone: the shake stirs the ink over the window, and once the
/// device has been still for a moment an answer floats up out of it.
class MagicBall : public Component, public RilevatoreShake {
public:
    /// Each in the device's language.
    std::vector<StringaTradotta> stringheRisposte;
    Handle<TextRenderer> scrittaRisposta;
    /// Loops; at volume 1 while shaking and 0 otherwise.
    Handle<SoundSource> suonoCassa;
    /// Stands at the world origin at rest, and is jiggled while shaking.
    Handle<Object> telecamera;
    /// Half of the jiggle's range, in world units; about 0.1.
    float potenzaShake = 0.1f;
    Clips suonoAppari;
    /// Volume of `suonoAppari`.
    float volumeAppari = 0.02f;
    /// Shown until the first shake.
    Handle<Object> scrittaTutorial;
    /// Tilts the answer about the view axis.
    Handle<Object> pernoDelPerno;
    /// Of the cover's alpha, per second; it comes back three times as fast. About 2.
    float velocitaFadeOut = 2;
    /// The ink over the answer: alpha 1 hides it. Its alpha is left unclamped, past 0 and 1, by
    /// the fades.
    Handle<SpriteRenderer> spriteRisposta;
    /// The die that carries the answer, which rises from `profonditaDado` below its place as the
    /// ink clears; none keeps it still.
    Handle<Object> dado;
    float profonditaDado = 0;
    /// Seconds of stillness that end a shake; about 0.4.
    float tempoFineShake = 0.4f;

    /// Shaking seen since the last answer.
    bool hasShaked = false;
    /// Seconds before the shake counts as over.
    float timerShaking = 0;
    bool rispostaRivelata = false;
    /// A fade of the cover runs.
    bool isPlaying = false;
    /// Answers shown in this visit.
    int risposte = 0;

private:
    void OnStart() override;
    void OnFrame() override;

    void Scuoti();
    void FineShake();
    Routine Rivela();
    Routine Copri();
    float Alpha() const { return spriteRisposta->color.a; }
    void SetAlpha(float alpha);

    Vec3 postoDado;
};

}  // namespace Toys::PallaMagica
