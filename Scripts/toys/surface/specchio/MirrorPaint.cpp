/*
 * Draws a stroke under a finger moving on a plane, with a twin mirrored across x = 0. A finger
 * that hits the plane first waits in `ditoInAttesa`; once it moves, `NuovaScia` makes the pair and
 * the finger becomes `ditoScia`, which steers the stroke while the twin follows by itself. In both
 * ids -1 stands for no finger.
 */
#include "Scripts/toys/surface/specchio/MirrorPaint.h"

#include "Engine/input/Input.h"
#include "Engine/physics/Physics.h"
#include "MirvoFramework/services/AudioManager.h"

namespace Toys::Specchio {

using MirvoFramework::Play;

void MirrorScia::OnLateFrame() {
    // The mirror plane is the world's x = 0, so a target at (2, 1, 3) puts the twin at (-2, 1, 3).
    if (parent || !target) return;
    const Vec3 p = target->Position();
    Owner().SetPosition({-p.x, p.y, p.z});
}

void MirrorPaint::OnStart() {
    teleCamera = Camera::Main();
}

void MirrorPaint::OnFrame() {
    if (!teleCamera) return;
    const auto tocchi = Input::Touches();
    // Touches past the limit are not looked at, not even when they end; the checks after the loop
    // catch those.
    const int numero = std::min(static_cast<int>(tocchi.size()), tocchiMassimi);
    for (int i = 0; i < numero; ++i) {
        const Touch& tocco = tocchi[i];
        const std::optional<RayHit> hit =
            Physics::CastRay(teleCamera->ScreenRay(tocco.position), lunghezzaRaggio, layerMask);
        if (hit) {
            // A touch that is not the one drawing begins a stroke of its own where it first hits
            // the plane, whether it landed there, slid onto it or was left by the finger before.
            if (tocco.id != ditoScia && tocco.id != ditoInAttesa) {
                // There is one waiting place, so a newcomer takes it from any finger already
                // there.
                toccato = true;
                ditoInAttesa = tocco.id;
            }
            const bool mosso = tocco.phase != Touch::Phase::Began && tocco.delta != Vec2(0);
            if (toccato && tocco.id == ditoInAttesa) {
                // A resting finger makes no stroke, so a mere tap leaves nothing to undo. This
                // also skips the release below: a finger lifted without moving stays waiting until
                // `FindTouch` no longer finds it.
                if (!mosso) continue;
                NuovaScia(hit->point);
                ditoScia = tocco.id;
            }
            if (sciaAttuale && tocco.id == ditoScia) {
                sciaAttuale->SetPosition(hit->point);
                punta->SetPosition(hit->point);
            }
        }
        // Comes after the move above, so a finger that ends on the plane still carries its stroke
        // to the last point.
        if (tocco.IsOver() || !hit) {
            // Off the plane the stroke ends, and the next hit begins another.
            if (tocco.id == ditoScia) ditoScia = -1;
            if (tocco.id == ditoInAttesa) {
                ditoInAttesa = -1;
                toccato = false;
            }
        }
    }
    // A finger that is gone without ending in a frame that was read leaves nothing waiting.
    if (ditoScia >= 0 && !Input::FindTouch(ditoScia)) ditoScia = -1;
    if (ditoInAttesa >= 0 && !Input::FindTouch(ditoInAttesa)) {
        ditoInAttesa = -1;
        toccato = false;
    }
}

void MirrorPaint::NuovaScia(Vec3 punto) {
    pulsanteCancella->SetActive(true);
    pulsanteUndo->SetActive(true);
    const Vec3 specchiato(-punto.x, punto.y, punto.z);
    Object& scia = prefabTocco->Clone(punto, Quat(), containerScie);
    Object& copia = prefabToccoMirror->Clone(specchiato, Quat(), containerScie);
    copia.Get<MirrorScia>()->target = scia;
    if (!colori.empty()) {
        // The counter runs on and wraps: with three colours, 0, 1, 2, 3 pick 0, 1, 2, 0. Stroke
        // and twin share one pick, and each trail keeps its own alpha.
        const Color colore = colori[prossimoColore++ % colori.size()];
        for (Object* tratto : {&scia, &copia}) {
            for (const Handle<TrailRenderer>& trail :
                 tratto->GetAllInChildren<TrailRenderer>(Search::All))
                trail->SetColor(colore.WithAlpha(trail->startColor.a));
        }
    }
    // Activated only now, with the colour and the twin's target already set.
    scia.SetActive(true);
    copia.SetActive(true);
    sciaAttuale = scia;
    sciaAttualeMirror = copia;
    punta->SetPosition(punto);
    toccato = false;
    ditoInAttesa = -1;
    Play(suoniInizio, 1, 0.15f, 0.8f);
}

// Goes back one stroke only, as just the latest pair is remembered; the button stays hidden until
// `NuovaScia` shows it again.
void MirrorPaint::Undo() {
    if (sciaAttuale) {
        sciaAttuale->Destroy();
        Play(suoniUndo, 1, 0.1f, 0.8f);
    }
    if (sciaAttualeMirror) sciaAttualeMirror->Destroy();
    // Lets go of the finger too: if it is still down and moving, it begins a fresh stroke.
    ditoScia = -1;
    pulsanteUndo->SetActive(false);
}

void MirrorPaint::Cancella() {
    // Twins go as well, since both clones are made inside this container.
    for (const Handle<Object>& figlio : containerScie->Children()) figlio->Destroy();
    ditoScia = -1;
    pulsanteUndo->SetActive(false);
    pulsanteCancella->SetActive(false);
    Play(suoniCancella, 1, 0.1f, 0.8f);
}

}  // namespace Toys::Specchio
