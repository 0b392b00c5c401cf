/*
 * Steps a marker down the grid, playing the lit cells of each row it reaches, while strokes edit
 * those cells. The cell pressed first decides whether a stroke lights or erases, and the pad keeps
 * that mode in isDrawing and isErasing for the cells entered later, until release.
 */
#include "Scripts/toys/music/musicpad/Musicpad.h"

#include "Engine/scene/Time.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::Musicpad {

void MusicPadBlocco::SetAttivo(bool valore) {
    attivo = valore;
    sprite->sprite = attivo ? spriteAttivo : spriteNonAttivo;
}

void MusicPadBlocco::Suona(Musicpad& pad) {
    if (!attivo) return;
    pad.Suona(*this);
    MirvoTween::Punch(Owner(), 0.9f, 1, 0.3f);
}

void Musicpad::OnFrame() {
    timer += Time::Delta();
    if (timer < velocita) return;
    // Time past velocita is dropped, so a step never comes early and a long frame still advances
    // only one row.
    timer = 0;
    if (++spartitoCorrente >= numeroSpartiti) spartitoCorrente = 0;
    selettoreRiga->SetPosition(posizioniRighe[spartitoCorrente]->Position());
    // The notes set the column count, so each row needs at least note.size() cells.
    for (size_t i = 0; i < note.size(); ++i) righe[spartitoCorrente].blocchi[i]->Suona(*this);
}

void Musicpad::Suona(const MusicPadBlocco& cella) {
    AudioManagerExtensionMethod::Play(note[cella.colonna], 1, 0, 0.2f, 0, false, true);
}

void Musicpad::OnPress(MusicPadBlocco& cella) {
    VibrationManager::Instance()->VibraMedium(true, 0);
    if (cella.attivo) {
        isErasing = true;
        Cambia(cella, false);
    } else {
        isDrawing = true;
        Cambia(cella, true);
    }
}

void Musicpad::OnEnter(MusicPadBlocco& cella) {
    // With neither flag set, as when a finger slid in from outside the grid, the cell stays as it
    // is.
    if (isDrawing) Cambia(cella, true);
    if (isErasing) Cambia(cella, false);
}

void Musicpad::OnRelease() {
    isDrawing = isErasing = false;
}

void Musicpad::CancellaTutto() {
    for (RigaMusicPad& riga : righe)
        for (size_t i = 0; i < note.size(); ++i) riga.blocchi[i]->SetAttivo(false);
}

void Musicpad::Cambia(MusicPadBlocco& cella, bool valore) {
    // A cell already in the wanted state makes no tick, so a stroke sounds only where it changes
    // something.
    if (cella.attivo == valore) return;
    cella.SetAttivo(valore);
    AudioManagerExtensionMethod::Play(suoniTocco, valore ? 1.1f : 0.9f, 0.05f, 0.35f);
}

}  // namespace Toys::Musicpad
