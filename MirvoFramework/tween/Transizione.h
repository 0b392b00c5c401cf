#pragma once

#include <functional>
#include <string>

#include "Engine/audio/Clip.h"
#include "MirvoFramework/core/ElementoGrafico.h"
#include "MirvoFramework/core/Eventi.h"
#include "MirvoFramework/core/ParametriAnimazione.h"

namespace MirvoFramework {

class Tween;

/// Makes its object appear and disappear. Each block names the values that the object has when it
/// is away; the values that it rests at are those that it was built with.
///
///     auto& transizione = panel.Add<Transizione>();
///     transizione.animazioneEntrata.SCALA = transizione.animazioneUscita.SCALA = true;
///     ...
///     Scompari(panel, [this] { Chiuso(); });
///
/// Either request cancels every tween of the object, and with them the other's callback.
class Transizione : public Component {
public:
    using Callback = std::function<void()>;

    struct Animazione {
        ParametriAnimazione parametri;
    };
    struct AnimazioneScala : Animazione {
        Vec3 scala;
    };
    struct AnimazioneRotazione : Animazione {
        /// Degrees.
        Vec3 rotazione;
    };
    struct AnimazioneMovimento : Animazione {
        /// Away by `vettoreMovimento`, or at `posizioneMovimento`.
        enum class TipoMovimento { Vettore, Posizione };

        TipoMovimento tipoMovimento = TipoMovimento::Vettore;
        bool coordinateLocali = false;
        Vec3 vettoreMovimento;
        Handle<Object> posizioneMovimento;

        bool IsMovimentoVettore() const { return tipoMovimento == TipoMovimento::Vettore; }
        bool IsMovimentoPosizione() const { return tipoMovimento == TipoMovimento::Posizione; }
    };
    struct AnimazioneOpacita : Animazione {
        float opacita = 0;
        /// The material property that fades, if `hasMaterial`; otherwise the usual ones do.
        std::string nomeProprietaColore = "_Color";
        bool hasMaterial = false;
    };
    struct ParametriSuono {
        Clips suono;
        float pitch = 1;
        float randomPitch = 0;
        float volume = 1;
    };

    /// One direction. Each part counts only if the switch of its name is on.
    struct AnimazioneCompleta {
        bool SCALA = false;
        AnimazioneScala scala;
        bool MOVIMENTO = false;
        AnimazioneMovimento movimento;
        bool ROTAZIONE = false;
        AnimazioneRotazione rotazione;
        bool OPACITA = false;
        AnimazioneOpacita opacita;
        bool SUONO = false;
        ParametriSuono suono;
        EventoWrapped eventoAnimazioneIniziata;
        EventoWrapped eventoAnimazioneFinita;

        /// Seconds until the longest part has ended.
        float TempoAnimazioneTotale() const;
    };

    /// The parts run in real time. The end, with its callback, waits in scaled time regardless.
    bool timeIndipendent = true;
    /// Off for an object that moves between transitions: it appears where it then is.
    bool statico = true;
    /// Appears whenever it is enabled, or once as it starts.
    bool onEnable = false;
    bool onStart = false;
    AnimazioneCompleta animazioneEntrata;
    /// For `BottoneScompari`.
    bool disattivaAllUscita = true;
    AnimazioneCompleta animazioneUscita;

    bool isAppearing = false;
    bool isDisappearing = false;

    /// Activates the object. Ignored, callback and all, while it is already appearing.
    void Appari(Callback callback = {});
    /// Ignored, callback and all, while the object is inactive or already disappearing.
    void Scompari(bool disattiva = true, Callback callback = {});
    void Scompari(std::invocable auto callback) { Scompari(true, std::move(callback)); }

    void BottoneAppari();
    void BottoneScompari();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void Inizializza();
    /// Raises the first event of a block, plays its sound and times its end, where `fine` runs.
    void Avvia(const AnimazioneCompleta& blocco, bool& inCorso, Callback fine);
    void Tempi(Tween& tween, const Animazione& parte) const;
    void EntraScalaERotazione();
    void EntraMovimento();
    void EntraOpacita();
    void Esci();

    Vec3 Riposo(bool locale) const { return locale ? posizioneLocaleIniziale : posizioneIniziale; }
    void Posiziona(Vec3 posizione, bool locale);
    /// In the space that the part moves in.
    Vec3 PuntoLontano(const AnimazioneMovimento& parte) const;
    void Sfuma(const AnimazioneOpacita& parte, float da, float a);
    float GetOpacity(const AnimazioneOpacita& parte) const;
    void SetOpacity(float valore, const AnimazioneOpacita& parte) const;

    Vec3 scalaIniziale;
    Vec3 posizioneIniziale;
    Vec3 posizioneLocaleIniziale;
    Quat rotazioneIniziale;
    float opacitaIniziale = 1;
    ElementoGrafico elementoGrafico;
    /// A copy reads its own rest pose.
    Transient<bool> inizializzato;
};

/// These play the object's `Transizione`. Without one they activate or deactivate the object, and
/// call back at once.
inline namespace TransizioneExtensionMethod {
void Appari(Handle<Object> proprietario, Transizione::Callback callback = {});
void Scompari(Handle<Object> proprietario, bool disattiva = true,
              Transizione::Callback callback = {});
void Scompari(Handle<Object> proprietario, std::invocable auto callback) {
    Scompari(proprietario, true, std::move(callback));
}
}  // namespace TransizioneExtensionMethod

}  // namespace MirvoFramework
