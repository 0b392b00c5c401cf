/*
 * Turns one tile over, on a tap or when the controller covers it again. Both ways go through Gira,
 * which holds isRotating until the flip ends and only then switches coperta.
 */
#include "Scripts/toys/music/memory/TesseraMemory.h"

#include "Engine/render/SpriteRenderer.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"
#include "Scripts/toys/music/memory/ControllerMemory.h"

namespace Toys::Memory {

void TesseraMemory::GiraTessera(Tocco&) {
    // An open tile is refused too, so the same tile can't be matched with itself.
    if (!controllerMemory->canInput || !coperta || isRotating) return;
    Play(controllerMemory->suonoGirato, 1, 0, 0.5f);
    Gira();
    // Comes after the guard has passed, since the second tile of a pair clears canInput here.
    controllerMemory->GiraCarta(*this);
    VibrationManager::Instance()->VibraMedium(true, 0);
}

void TesseraMemory::CreaTessera(TipoTesseraMemory tipoTessera) {
    frutto = tipoTessera;
    spriteImmagine->sprite = controllerMemory->spriteFrutta[static_cast<int>(tipoTessera)];
}

void TesseraMemory::CopriTessera() {
    if (!coperta) Gira();
}

void TesseraMemory::Gira() {
    MirvoTween::Cancella(meshTessera);
    isRotating = true;
    MirvoTween::Salta(meshTessera, Axis::up * 3.0f, velocitaRotazioneTessera);
    MirvoTween::Punch(ombraTessera, Vec3(0.5f, 0.9f, 0.9f), velocitaRotazioneTessera);
    // Each flip adds half a turn, so the same call both opens and covers a tile.
    MirvoTween::RuotaZ(meshTessera, 180, velocitaRotazioneTessera)
        .SetAdditivo()
        .SetOnComplete([this] {
            isRotating = false;
            coperta = !coperta;
        });
}

}  // namespace Toys::Memory
