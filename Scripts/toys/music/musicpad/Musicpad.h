#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/render/SpriteRenderer.h"
#include "MirvoFramework/input/Tocco.h"

namespace Toys::Musicpad {

using namespace MirvoFramework;

class Musicpad;

/// One cell of the grid: a row, which is a step, and a column, which is a note.
class MusicPadBlocco : public Component {
public:
    int riga = 0;
    int colonna = 0;
    bool attivo = false;
    Handle<SpriteRenderer> sprite;
    Sprite spriteNonAttivo;
    Sprite spriteAttivo;

    void CambiaStato() { SetAttivo(!attivo); }
    void SetAttivo(bool valore);
    /// The marker has reached its row: a lit cell plays its note and pulses.
    void Suona(Musicpad& pad);
};

/// A step sequencer. Fingers light cells by pressing and sliding, or put them out when the stroke
/// began on a lit one; the marker steps a row at a time and the lit cells of its row play.
class Musicpad : public Component {
public:
    struct RigaMusicPad {
        std::vector<Handle<MusicPadBlocco>> blocchi;
    };

    /// Seconds per step.
    float velocita = 0.5f;
    int numeroSpartiti = 15;
    std::vector<Handle<Object>> posizioniRighe;
    Handle<Object> selettoreRiga;
    /// One a column.
    Clips note;
    std::vector<RigaMusicPad> righe;
    /// A soft tick as a stroke lights or puts out a cell.
    Clips suoniTocco;

    int spartitoCorrente = 0;
    float timer = 0;
    bool isDrawing = false;
    bool isErasing = false;

    void OnPress(MusicPadBlocco& cella);
    void OnEnter(MusicPadBlocco& cella);
    void OnRelease();
    void CancellaTutto();
    void Suona(const MusicPadBlocco& cella);

private:
    void OnFrame() override;
    void Cambia(MusicPadBlocco& cella, bool valore);
};

}  // namespace Toys::Musicpad
