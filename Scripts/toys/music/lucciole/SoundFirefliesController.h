#pragma once

#include "Engine/audio/SoundSource.h"
#include "Engine/render/Camera.h"
#include "MirvoFramework/core/AncoraAiBordi.h"
#include "Scripts/toys/music/carillon/Melodia.h"
#include "Scripts/toys/music/lucciole/SoundFirefly.h"

namespace Toys::Lucciole {

using namespace MirvoFramework;

/// Fills the view with a honeycomb of fireflies, plays the tune's next note for each one touched,
/// and lets the camera drift towards it.
class SoundFirefliesController : public Component {
public:
    float volume = 0.7f;
    /// Between two fireflies of a row, and between two rows, in world units.
    float spazioOrizzontale = 5;
    float spazioVerticale = 5;
    /// Seconds after a note in which the next is refused.
    float tempoMinimoTraNote = 0.1f;
    /// The share of the way to a touched firefly that the camera goes; about 0.1.
    float modificatoreMovimentoCamera = 0;
    /// The farthest that the camera strays along either axis, in world units.
    float ampiezzaMovimentoCamera = 6;
    /// How fast the camera gets there, per second.
    float velocitaLerpMovimentoCamera = 10;
    /// At least one; each note moves on to the next.
    std::vector<Color> colori;
    Melodia melodia;
    /// `Do` to `DoAlto`.
    Clips note;
    Handle<Object> telecameraTrans;
    /// Orthographic, with a size above 10: it closes in by that much once the field is laid.
    Handle<Camera> telecamera;
    Handle<Object> container;
    Handle<Object> prefabFirefly;
    Handle<SoundFirefly> prefabFireflyScript;
    /// On the view's top left and bottom right corners.
    Handle<AncoraAiBordi> ancoraSinistra, ancoraDestra;
    std::vector<Handle<SoundSource>> listaAudioSources;

    int coloreAttuale = 0;
    /// The beat that will sound next.
    int notaCorrente = 0;
    int colonne = 0;
    int righe = 0;

    Color Colore() const { return colori.at(coloreAttuale); }
    void Toccato(const SoundFirefly& lucciola);
    /// Plays the next note, unless the last is too recent.
    void Suona();
    /// Plays those of `listaAudioSources` that are idle, one after another.
    void NotaCasuale() { Run(Arpeggio()); }
    /// Those of the six cells of ring 1, or the twelve of ring 2, that are in the field.
    std::vector<Handle<SoundFirefly>> PrendiCerchio(const SoundFirefly& centro, int anello) const;
    /// None outside the field. Rows count from the bottom, and even ones are half a cell right.
    Handle<SoundFirefly> PrendiFireflyInPosizione(int colonna, int riga) const;

private:
    void OnStart() override;
    void OnFrame() override;

    void GeneraFireflies();
    Routine Arpeggio();

    /// Row by row.
    std::vector<Handle<SoundFirefly>> fireflies;
    Vec3 posizioneWantedCamera{0};
    bool isSuonando = false;
};

}  // namespace Toys::Lucciole
