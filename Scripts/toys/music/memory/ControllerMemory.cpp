/*
 * Deals the fruits and judges each pair of turned tiles. A tile reports its turn through
 * GiraCarta, which keeps the first in primaTessera and compares the second with it. The second
 * turn clears canInput, which tiles check before turning, and a delayed callback sets it again.
 */
#include "Scripts/toys/music/memory/ControllerMemory.h"

#include <algorithm>

#include "Engine/math/Random.h"
#include "Engine/ui/UiText.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::Memory {

void ControllerMemory::CreaSchema() {
    tentativi = 0;
    scrittaTentativi->text = std::to_string(tentativi);
    punti = 0;
    listaFruttiCreati.clear();
    for (const Handle<TesseraMemory>& tessera : tessere) {
        TipoTesseraMemory frutto;
        // Redraws until a fruit has fewer than two copies, so 18 tiles get exactly nine pairs; a
        // nineteenth would loop forever.
        do frutto = static_cast<TipoTesseraMemory>(Random().Range(0, frutti));
        while (ContaFrutti(frutto) >= 2);
        listaFruttiCreati.push_back(frutto);
        tessera->CreaTessera(frutto);
    }
}

int ControllerMemory::ContaFrutti(TipoTesseraMemory frutto) const {
    return static_cast<int>(std::ranges::count(listaFruttiCreati, frutto));
}

void ControllerMemory::GiraCarta(TesseraMemory& tessera) {
    scrittaTentativi->text = std::to_string(++tentativi);
    if (!primaGirata) {
        primaTessera = tessera;
        primaGirata = true;
        return;
    }
    canInput = false;
    primaGirata = false;
    const Handle<TesseraMemory> seconda = tessera;
    if (tessera.frutto == primaTessera->frutto) {
        Play(suonoCorretto, 1, 0, 0.15f);
        if (++punti < frutti) {
            MirvoTween::DelayedCall(
                Owner(), [this] { canInput = true; }, 0.3f);
            return;
        }
        Play(suonoApplauso, 1, 0, 0.3f);
        MirvoTween::Punch(scrittaTentativi->Owner(), 1.2f, 1, 0.3f);
        MirvoTween::DelayedCall(
            Owner(),
            [this] {
                // Input returns as these flips begin, but isRotating still refuses each tile until
                // it has landed.
                for (const Handle<TesseraMemory>& t : tessere) t->CopriTessera();
                CreaSchema();
                canInput = true;
            },
            1);
        return;
    }
    // CopriTessera skips a tile whose coperta is still true, so this wait must not be shorter than
    // the second tile's flip.
    MirvoTween::DelayedCall(
        Owner(),
        [this, seconda] {
            primaTessera->CopriTessera();
            Play(suonoGirata, 1, 0, 0.3f);
            seconda->CopriTessera();
            MirvoTween::DelayedCall(
                Owner(), [this] { canInput = true; }, 0.2f);
        },
        0.5f);
}

}  // namespace Toys::Memory
