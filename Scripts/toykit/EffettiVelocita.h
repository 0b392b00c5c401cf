// Sound, vibration and particles that follow how fast an object moves. Movement is measured in
// world units a frame.
#pragma once

#include "Engine/audio/SoundSource.h"
#include "Engine/scene/Object.h"

namespace Engine {
class ParticleSystem;
}

namespace ToyKit {

using namespace Engine;

/// Measures a position from frame to frame.
class MisuraMovimento {
public:
    /// The distance since the last call; none if there was no movement before that one.
    std::optional<float> Aggiorna(Vec3 posizione);

private:
    std::optional<Vec3> oldPosizione;
    bool fermo = true;
};

/// Raises the volume, and the pitch if asked, of a looping sound that the scene has started.
class SuonoVariaConVelocita : public Component {
public:
    /// While off, the sound fades to its minimum.
    bool attivo = true;
    float volumeMinimo = 0;
    float volumeMassimo = 1;
    /// How fast the sound follows, per second.
    float velocitaLerp = 10;
    /// The movement that gives the maxima.
    float deltaPosizionePerVariazioneMassima = 2;
    bool pitch = false;
    float pitchMinimo = 0.8f;
    float pitchMassimo = 1.2f;
    Handle<SoundSource> audioSource;
    Handle<Object> target;

private:
    void OnReset() override;
    void OnValidate() override;
    void OnCreate() override;
    void OnFrame() override;

    MisuraMovimento movimento;
};

/// Gives `oggetto` a seamless loop of rubbing that swells, and rises a little in pitch, as it moves
/// up to `deltaMassimo` world units a frame: a brush, a sponge, a pencil.
SuonoVariaConVelocita& AggiungiFruscio(Object& oggetto, const ClipPtr& loop, float deltaMassimo,
                                       float volumeMassimo = 0.8f);

/// Asks for pulses that grow longer with the movement.
class VibrazioneVariaConVelocita : public Component {
public:
    bool attivo = true;
    /// Milliseconds.
    float vibrazioneMinima = 0;
    float vibrazioneMassima = 7;
    float millisecondiDiPausa = 200;
    /// Below the frame rate, it shortens the pulses in proportion.
    float velocitaLerp = 100;
    /// The movement that gives the maximum.
    float deltaPosizionePerVariazioneMassima = 2;
    Handle<Object> target;

private:
    void OnReset() override { target = Owner(); }
    void OnValidate() override {
        vibrazioneMassima = std::max(vibrazioneMassima, vibrazioneMinima);
    }
    void OnFrame() override;

    MisuraMovimento movimento;
};

/// Like `SuonoVariaConVelocita`, but without a cap, and silent at rest.
class SuonoInBaseAVelocita : public Component {
public:
    Handle<SoundSource> myAudioSource;
    Handle<Object> target;
    /// The movement that counts as 1.
    float deltaPosizioneMassimo = 2;
    float modificatoreVolume = 1;
    /// How fast the sound follows, per second.
    float velocitaLerp = 10;
    bool pitch = false;
    /// Added in every moving frame, so the pitch settles at about six times this.
    float pitchIniziale = 0.1f;
    float modificatorePitch = 1;

private:
    void OnReset() override;
    void OnCreate() override;
    void OnFrame() override;

    MisuraMovimento movimento;
};

/// Sets a particle system's rate from an object's speed: units a second if it has a 3D body,
/// otherwise units a frame.
class EmissioneParticelleVelocita : public Component {
public:
    /// From x to y; the speeds map onto the rates.
    Vec2 intervalloVelocita;
    Vec2 intervalloEmissione;
    bool clampEmissione = true;
    /// Counts a jump of `sogliaDistanzaMassima` or more as standing still.
    bool usaDistanzaMassima = false;
    float sogliaDistanzaMassima = 1;
    Handle<ParticleSystem> particella;
    Handle<Object> oggettoTrans;
    /// As last measured.
    float velocita = 0;

    void RegolaEmissione();
    float PrendiVelocita();

private:
    void OnReset() override;
    void OnStart() override { posizioneFramePrecedente = oggettoTrans->Position(); }
    void OnLateFrame() override { RegolaEmissione(); }

    Vec3 posizioneFramePrecedente;
};

}  // namespace ToyKit
