#pragma once

#include <array>

#include "Engine/audio/Clip.h"
#include "Engine/math/Color.h"
#include "MirvoFramework/input/Tocco.h"
#include "Scripts/toys/music/quindici/ControllerFifteen.h"

namespace Toys::Quindici {

using namespace MirvoFramework;

inline constexpr int latoGriglia = 4;
inline constexpr int celle = latoGriglia * latoGriglia;

/// The tray that the tiles slide in. A finger takes a tile next to the gap and pushes it along
/// towards the gap; let go past `sogliaScatto` of the way, or tapped, it goes on into the gap,
/// otherwise back. When every tile is home a new deal follows.
class VassoioQuindici : public Component {
public:
    Handle<ControllerFifteen> gioco;
    /// From the middle of one cell to the next, in world units; about 1.
    float passo = 1;
    /// The part of a cell that a tile must have been pushed to go on by itself; about 0.4.
    float sogliaScatto = 0.4f;
    /// Seconds for a whole cell when a tile goes on, or back, by itself; about 0.12.
    float tempoScatto = 0.12f;
    /// A number on a tile that stands in its own cell, and on one that does not.
    Color coloreACasa;
    Color coloreFuori;
    /// A tile leaving its cell, wood on wood.
    Clips suonoScivola;
    /// A tile meeting the end of its cell.
    Clips suonoArrivo;
    Clips suonoRisolto;
    /// All the tiles hopping for the next deal.
    Clips suonoMescola;
    /// Seconds from the last tile home to the next deal; about 1.6.
    float attesaNuovaMano = 1.6f;

    /// The tile in each cell, by its index in the deal; -1 for the gap.
    std::array<int, celle> griglia{};
    /// Off from the last tile home until the next deal.
    bool canInput = true;

    /// The cell's middle on the tray's floor, in the tray's space; cell 0 is at the far left.
    Vec3 Centro(int cella) const;
    int CellaSotto(Vec3 puntoLocale) const;
    int Vuota() const;
    bool IsRisolto() const;

    void OnPress(Tocco& tocco);
    void OnKeep(Tocco& tocco);
    void OnRelease(Tocco& tocco);
    /// A touch taken away from the toy leaves the tile where it was.
    void OnCancel(Tocco& tocco);

private:
    void OnStart() override;

    void Completa();
    void Torna();
    void Arrivata();
    void ColoraNumeri();
    void NuovaMano();
    Vec3 Locale(const Tocco& tocco) const;

    /// The tile in the finger, its cell and where it goes; -1 when none is held.
    int presa = -1;
    int da = -1;
    int verso = -1;
    int dito = 0;
    Vec3 inizioDito;
    /// How far along it has been pushed, 0..1.
    float corsa = 0;
    bool trascinata = false;
};

}  // namespace Toys::Quindici
