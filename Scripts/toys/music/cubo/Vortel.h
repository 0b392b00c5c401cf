#pragma once

#include <span>

#include "Engine/audio/Clip.h"
#include "MirvoFramework/input/Tocco.h"
#include "Scripts/toys/music/cubo/MinifacciaVortel.h"

namespace Toys::Cubo {

/// A twisting cube of unit cubelets, square to the world's axes. A stroke that begins on a sticker
/// turns the slice under it; once solved, the cube scrambles itself a little harder.
class Vortel : public Component {
public:
    using Minifacce = std::vector<Handle<MinifacciaVortel>>;

    /// Seconds for a quarter turn.
    float velocitaRotazioneAggregato = 0.25f;
    /// The length of the next scramble.
    int mosseMescola = 15;
    /// The parent of every cubelet that is not turning.
    Handle<Object> containerCubo;
    std::vector<Handle<Object>> cubettiTrans;
    /// The two outer pivots along z, along x and along y, and last the centre.
    std::array<Handle<Object>, 7> perniRotazione;
    LayerMask layerCubetti = 0;
    Clips suoni;
    Clips suonoVittoria;
    Minifacce minifacceGialle, minifacceArancioni, minifacceRosse;
    Minifacce minifacceBianche, minifacceVerdi, minifacceBlu;

    /// The sticker that was pressed, until its finger lifts or has turned a slice.
    Handle<MinifacciaVortel> minifacciaSelezionata;
    std::vector<Handle<Collider>> cubettiCoinvolti;
    bool isRotating = false;
    bool isMixing = false;

    void OnPressMinifaccia(Handle<MinifacciaVortel> minifaccia);
    void OnReleaseMinifaccia(Handle<MinifacciaVortel> minifaccia);
    void OnSwipeMinifaccia(Tocco& tocco);
    void OnExitNuovo(Tocco& tocco);
    void OnRelase(Tocco&) { minifacciaSelezionata = {}; }

    /// Turns the slice that lies across a world axis by a quarter, unless another is turning.
    void Ruota(Handle<Object> perno, Vec3 asseRotazione, SensoRotazione sensoRotazione);
    Routine Mescola(float secondiAttesa);
    bool CheckCompletato() const;
    /// Sorts the toy's stickers into the six lists.
    void PrendiFacceInspector();

private:
    void OnStart() override;
    void OnFrame() override;

    /// The one world axis along which the finger has moved; none unless it holds the selection.
    std::optional<Vec3> DirezioneDelDito(const Tocco& tocco) const;
    void RuotaVerso(Vec3 direzione);
    /// Empty unless `asse` is a world axis.
    std::span<const Handle<Object>> PerniLungo(Vec3 asse) const;
    void RotazioneConclusa();
    void SnappaCubetti();

    std::array<Handle<Object>, 3> perniRotazioneZ, perniRotazioneX, perniRotazioneY;
};

}  // namespace Toys::Cubo
