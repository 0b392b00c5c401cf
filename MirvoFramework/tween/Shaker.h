#pragma once

#include "MirvoFramework/tween/VolumeShaker.h"

namespace MirvoFramework {

/// One impulse of a `Shaker`.
class OneShotShake {
public:
    /// At a curve value of 1; 0..1.
    float intensita;
    /// Scaled seconds.
    float tempo;
    /// Strength by age over `tempo`.
    Curve curva;

    explicit OneShotShake(float intensita = 0.5f, float tempo = 0.15f,
                          Curve curva = CurvaAnimazione::Logaritmica())
        : intensita(intensita), tempo(tempo), curva(std::move(curva)) {}

    /// Ends in the step after the one that uses up its time.
    void Update();
    float GetIntensitaCorrente() const { return intensitaCorrente; }
    float GetLifeTime() const { return timerLifeTime; }
    bool IsTerminato() const { return terminato; }

private:
    float intensitaCorrente = 0;
    float timerLifeTime = 0;
    bool terminato = false;
};

/// Makes its object tremble around the position that it was created at, which it writes every
/// frame. To shake a camera, put it on a parent of the camera.
class Shaker : public Component {
public:
    /// How `listaVolumi` is kept: by hand, by searching now and then, or by the volumes themselves.
    enum class TipoRicercaVolumi { Manuale, Continua, Observer };

    /// For scenes; in play use `Attiva` and `Disattiva`.
    bool attivo = true;
    /// The sum of all sources in this frame, 0..1.
    float intensita = 0;
    /// The reach along each axis at full intensity, in local units.
    Vec3 modificatoreIntensita{1};
    /// Seconds for a hop from one random point to the next, and the shape of that hop.
    float tempoMovimento = 0.01f;
    Curve curvaMovimento = CurvaAnimazione::Logaritmica();

    bool usaCostante = false;
    float intensitaCostante = 0;

    bool usaVolumi = false;
    bool prendiAncheVolumiInattivi = true;
    bool cercaVolumiOnEnable = false;
    TipoRicercaVolumi metodoRicercaVolumi = TipoRicercaVolumi::Manuale;
    /// Seconds between searches in `Continua` mode.
    float frequenzaAggiornamentoRicercaVolumi = 1;
    std::vector<Handle<VolumeShaker>> listaVolumi;

    OneShotShake oneShotTest;
    std::vector<OneShotShake> listaOneShot;

    /// Adds an impulse that dies away, unless `curva` says otherwise. Ignored while off.
    void OneShot(float forza = 0.5f, float tempo = 0.15f, const Curve& curva = {});
    void OneShot(const OneShotShake& modello);
    void OneShotInspector() { OneShot(oneShotTest); }
    void Attiva();
    /// Glides back to rest in one hop. Running impulses wait for `Attiva`.
    void Disattiva();

    void CercaVolumi();
    /// Both count only in `Observer` mode.
    void RegistraVolume(Handle<VolumeShaker> volume);
    void UnregistraVolume(Handle<VolumeShaker> volume);

private:
    void OnReset() override;
    void OnValidate() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnLateFrame() override;

    float IntensitaVolumi();
    float IntensitaOneShot();
    void NuovoSalto();
    /// Anchored for an interface element, otherwise local.
    Vec3 Posizione() const;
    void SetPosizione(Vec3 posizione);

    Vec3 posizioneLocalIniziale;
    Vec3 posizioneRandomPrecedente;
    Vec3 posizioneRandom;
    float timer = 0;
    float timerAggiornamentoRicercaVolumi = 0;
};

}  // namespace MirvoFramework
