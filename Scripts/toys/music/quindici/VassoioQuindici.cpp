/*
 * Plays a sliding-tile game on a 4 by 4 tray. A press takes a tile beside the gap, that finger's
 * moves set how far along the tile is, and the release commits it to the gap or sends it back.
 * During play `griglia` changes at the commit, before the tile has finished moving, so input stays
 * off until it lands. A landing recolours the numbers and, if all are home, leads after a pause to
 * a new deal.
 */
#include "Scripts/toys/music/quindici/VassoioQuindici.h"

#include <algorithm>

#include "Engine/ui/TextRenderer.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::Quindici {

void VassoioQuindici::OnStart() {
    for (int cella = 0; cella < celle; ++cella) griglia[cella] = cella < celle - 1 ? cella : -1;
    ColoraNumeri();
}

Vec3 VassoioQuindici::Centro(int cella) const {
    const float meta = (latoGriglia - 1) / 2.0f;
    return {(cella % latoGriglia - meta) * passo, 0, (meta - cella / latoGriglia) * passo};
}

int VassoioQuindici::CellaSotto(Vec3 punto) const {
    const float meta = latoGriglia / 2.0f;
    // Floor, not a bare cast, which rounds towards zero: a point 2.1 steps left of the middle
    // gives -0.1, which must become column -1 and be turned away, not column 0.
    const int colonna = static_cast<int>(std::floor(punto.x / passo + meta));
    const int riga = static_cast<int>(std::floor(meta - punto.z / passo));
    if (colonna < 0 || colonna >= latoGriglia || riga < 0 || riga >= latoGriglia) return -1;
    return riga * latoGriglia + colonna;
}

int VassoioQuindici::Vuota() const {
    return static_cast<int>(std::ranges::find(griglia, -1) - griglia.begin());
}

bool VassoioQuindici::IsRisolto() const {
    for (int cella = 0; cella < celle; ++cella) {
        const int tessera = griglia[cella];
        // Numbers count from 1 and cells from 0. With 1 to 15 on the tiles none fits cell 15, so a
        // true result also means that the gap is there, which the loops over a solved tray rely
        // on.
        if (tessera >= 0 && gioco->numeri[tessera] != cella + 1) return false;
    }
    return true;
}

Vec3 VassoioQuindici::Locale(const Tocco& tocco) const {
    return Owner().PointToLocal(tocco.posizioneWorld);
}

void VassoioQuindici::OnPress(Tocco& tocco) {
    if (!canInput || presa >= 0) return;
    const int cella = CellaSotto(Locale(tocco));
    const int vuota = Vuota();
    if (cella < 0 || griglia[cella] < 0) return;
    // Cells 3 and 4 follow each other in index but lie in different rows: dx is 3 and dy 1, so
    // they do not count as neighbours.
    const int dx = std::abs(cella % latoGriglia - vuota % latoGriglia);
    const int dy = std::abs(cella / latoGriglia - vuota / latoGriglia);
    if (dx + dy != 1) return;

    presa = griglia[cella];
    da = cella;
    verso = vuota;
    dito = tocco.fingerId;
    inizioDito = Locale(tocco);
    corsa = 0;
    trascinata = false;
    // Torna leaves input on, so the tile may be caught while still on its way back; that tween
    // would otherwise go on moving it against the finger.
    MirvoTween::Cancella(gioco->cubetti[presa]);
}

void VassoioQuindici::OnKeep(Tocco& tocco) {
    if (presa < 0 || tocco.fingerId != dito) return;
    // A unit vector towards the gap; the dot product keeps just the finger's travel along it. A
    // finger 0.3 of a cell towards the gap and 0.5 to the side gives `corsa` 0.3.
    const Vec3 direzione = (Centro(verso) - Centro(da)) / passo;
    const float prima = corsa;
    corsa = Clamp01(Dot(Locale(tocco) - inizioDito, direzione) / passo);
    if (!trascinata && corsa > 0.08f) {
        trascinata = true;
        Play(suonoScivola, 1, 0.08f, 0.5f);
    }
    if (corsa != prima)
        gioco->cubetti[presa]->SetLocalPosition(Mix(Centro(da), Centro(verso), corsa));
}

void VassoioQuindici::OnRelease(Tocco& tocco) {
    if (presa < 0 || tocco.fingerId != dito) return;
    OnKeep(tocco);
    // A touch that never moved the tile is a tap, which sends it all the way.
    if (!tocco.hasDragged || corsa >= sogliaScatto)
        Completa();
    else
        Torna();
}

void VassoioQuindici::OnCancel(Tocco& tocco) {
    if (presa >= 0 && tocco.fingerId == dito) Torna();
}

void VassoioQuindici::Completa() {
    const int tessera = std::exchange(presa, -1);
    griglia[verso] = tessera;
    griglia[da] = -1;
    if (!trascinata) Play(suonoScivola, 1, 0.08f, 0.5f);
    canInput = false;
    // The time shrinks with the way left, which keeps the pace the same: let go at 0.6, a tile has
    // 0.12 * 0.4 = 0.048 s to go.
    MirvoTween::Muovi(gioco->cubetti[tessera], Centro(verso), tempoScatto * (1 - corsa))
        .SetLocalCoordinate()
        .SetOnComplete(*this, &VassoioQuindici::Arrivata);
}

void VassoioQuindici::Torna() {
    const int tessera = std::exchange(presa, -1);
    MirvoTween::Muovi(gioco->cubetti[tessera], Centro(da), tempoScatto * corsa)
        .SetLocalCoordinate();
}

void VassoioQuindici::Arrivata() {
    Play(suonoArrivo, 1, 0.1f, 0.7f);
    VibrationManager::Instance()->VibraLight(true, 0);
    ColoraNumeri();
    if (!IsRisolto()) {
        canInput = true;
        return;
    }
    Play(suonoRisolto, 1, 0, 0.6f);
    for (int i = 0; i < celle - 1; ++i) {
        const Handle<Object> tessera = gioco->cubetti[griglia[i]];
        MirvoTween::Salta(tessera, Axis::up * 0.35f, 0.35f).SetDelay(0.05f * i);
    }
    MirvoTween::DelayedCall(
        Owner(), [this] { NuovaMano(); }, attesaNuovaMano);
}

void VassoioQuindici::ColoraNumeri() {
    for (int cella = 0; cella < celle; ++cella) {
        const int tessera = griglia[cella];
        if (tessera < 0) continue;
        gioco->cubettiText[tessera]->color =
            gioco->numeri[tessera] == cella + 1 ? coloreACasa : coloreFuori;
    }
}

void VassoioQuindici::NuovaMano() {
    // The tiles are dealt anew in reading order, as at the start, from the cells that they are in.
    std::vector<Handle<Object>> cubetti;
    std::vector<Handle<TextRenderer>> testi;
    std::vector<int> numeri;
    for (int cella = 0; cella < celle - 1; ++cella) {
        const int tessera = griglia[cella];
        // The tile in cell k becomes tile k: if cell 0 holds tile 7, entry 7 of all three lists
        // moves to entry 0. The cubes stay where they are, and `griglia` can count up from 0
        // again.
        cubetti.push_back(gioco->cubetti[tessera]);
        testi.push_back(gioco->cubettiText[tessera]);
        numeri.push_back(gioco->numeri[tessera]);
        griglia[cella] = cella;
    }
    gioco->cubetti = std::move(cubetti);
    gioco->cubettiText = std::move(testi);
    gioco->numeri = std::move(numeri);
    ControllerFifteen::ShuffleArray(std::span(gioco->numeri));

    Play(suonoMescola, 1, 0, 0.6f);
    constexpr float salto = 0.4f;
    for (const Handle<Object>& tessera : gioco->cubetti)
        MirvoTween::Salta(tessera, Axis::up * 0.6f, salto);
    // The numbers change at the top of the hop, where the tiles are a blur.
    MirvoTween::DelayedCall(
        Owner(),
        [this] {
            gioco->AssegnaNumeri();
            ColoraNumeri();
        },
        salto / 2);
    MirvoTween::DelayedCall(
        Owner(), [this] { canInput = true; }, salto);
}

}  // namespace Toys::Quindici
