#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/math/Curve.h"
#include "MirvoFramework/core/Geometria.h"
#include "MirvoFramework/core/RandomizerNonRipete.h"
#include "MirvoFramework/input/Tocco.h"
#include "Scripts/toys/music/matite/MatitaColorata.h"

namespace Engine {
class ParticleSystem;
}

namespace Toys::Matite {

using namespace MirvoFramework;

/// A box of shuffled pencils, to be slid along the row until their colours run in order. Then the
/// box closes and leaves, and one in other colours arrives.
class ControllerMatiteColorate : public Component {
public:
    /// The colours of one box.
    struct Schema {
        Color coloreScatola;
        /// One for each pencil, in order.
        std::vector<Color> listaColori;

        /// Fills in a gradient between the first colour and the last.
        void Lerpa();
    };

    bool canTap = false;
    /// Half the width that belongs to a groove or a pencil.
    float raggioMatita = 0.5f;
    /// How high a held pencil's body rises.
    float coordinataMatitaSollevata = 2;
    /// Seconds for each move of the camera.
    float velocitaMovimentoTelecamera = 1;
    Curve curvaAnimazioneMovimentoTelecamera;
    /// How fast pencils glide to their grooves, per second.
    float velocitaLerpMatite = 50;
    Clips suonoMischia;
    Clips suoniMatitaPresa;
    /// A pencil rolling into the next groove.
    Clips suoniMatitaSpostata;
    Clips suoniMatitaLasciata;
    Clips suonoVittoria;
    /// The lid's catch, and the box sliding over the table.
    Clips suoniCoperchio;
    Clips suoniScatola;
    Handle<MatitaColorata> matitaPresa;
    /// The gap that the held pencil will fill.
    Handle<IncavoMatitaColorata> incavoPreso;
    /// A carrying finger counts as inside this; along x it must not reach beyond the grooves.
    Box areaTocco;

    Handle<Object> coperchioBox;
    Handle<Object> rotazioneBoxChiuso;
    Handle<Object> rotazioneBoxAperto;
    /// In seconds, as is the closing.
    float tempoAperturaBox = 1;
    Curve curvaAnimazioneAperturaBox;
    float tempoChiusuraBox = 1;
    Curve curvaAnimazioneChiusuraBox;
    bool isAprendoBox = false;
    bool isChiudendoBox = false;

    Handle<ParticleSystem> particelleVittoria;
    MaterialPtr materialeScatola;
    Handle<Object> box;
    /// Where `pernoCamera` goes while the box is closed.
    Handle<Object> posizioneCameraAlto;
    Handle<Object> pernoCamera;
    std::vector<Schema> listaSchemi;
    std::vector<Handle<MatitaColorata>> listaMatiteColorate;
    /// From the left; at least 8.
    std::vector<Handle<IncavoMatitaColorata>> listaIncavi;

    /// For one finger at a time.
    void OnPress(Tocco& tocco);
    void OnKeep(Tocco& tocco);
    void OnRelease(Tocco& tocco);

    bool IsMatitaPresa() const { return static_cast<bool>(matitaPresa); }
    bool IsManoLibera() const { return !matitaPresa; }
    void PrendiMatitaColorata(Handle<MatitaColorata> matita) { matitaPresa = matita; }
    /// The groove, or the pencil, at a point's x; none if there is none.
    Handle<IncavoMatitaColorata> PrendiIncavo(Vec3 posizioneTocco) const;
    Handle<MatitaColorata> PrendiMatita(Vec3 posizioneTocco,
                                        Handle<MatitaColorata> matitaDaEscludere = {}) const;
    void ApplicaSchema(const Schema& schema);

    /// Each does nothing while it is already under way.
    void ApriBox();
    void ChiudiBox();
    void CambiaScatola();

private:
    void OnStart() override { Run(Introduzione()); }
    void OnFrame() override;

    bool IsSotto(const Component& pezzo, Vec3 punto) const;
    void PortaIlVuotoSotto(const Tocco& tocco);
    /// Moves the gap between two grooves; the pencils in between step towards where it was.
    void SpostaMatita(int incavoDiPartenza, int incavoArrivo);
    void ScambiaIncavi(int uno, int altro);
    bool ControllaSeCompletato() const;
    void MuoviTelecamera(Vec3 posizione);

    Routine Introduzione();
    Routine Apertura();
    Routine Chiusura();
    Routine CambioScatola();
    Routine Mischia();
    Routine MischiaMultiplo();

    Vec3 posizioneTelecameraIniziale;
    bool isCambiandoScatola = false;
    float coordinataBoxIniziale = 0;
    RandomizerNonRipete randomizzatoreSchemi;
};

}  // namespace Toys::Matite
