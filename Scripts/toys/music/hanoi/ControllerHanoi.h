#pragma once

#include <array>

#include "Engine/audio/Clip.h"
#include "Scripts/toys/music/hanoi/TorreHanoi.h"

namespace Engine {
class UiSlider;
class UiText;
}  // namespace Engine

namespace Toys::Hanoi {

/// The three-peg puzzle: carry the tower from the left peg to the right one, a disc at a time and
/// never onto a narrower one. The middle peg stands at x = 0.
class ControllerHanoi : public Component {
public:
    /// Legal moves since the game began.
    int mosse = 0;
    int numeroDischi = 5;
    /// Inactive; it carries a `DiscoHanoi`.
    Handle<Object> prefabDisco;
    /// How fast a held disc follows the finger, per second; 25 keeps up with it.
    float lerpTocco = 1;
    /// Off while a disc flies to its slot, and after a win.
    bool canInput = true;
    float distanzaVerticaleTraDischi = 0.5f;
    Handle<Object> containerDischi;
    Handle<UiSlider> sliderDifficolta;
    /// Rests at half scale.
    Handle<UiText> scrittaMosse;
    Clips suonoApplauso;
    Clips suonoErrore;
    Clips suonoLegno;
    /// A disc sliding up its peg.
    Clips suonoSfilato;
    /// The width of the zone that belongs to the middle peg.
    float larghezzaTorre = 2.2f;
    /// The world height at which a disc is clear of the pegs.
    float altezzaDiscoSfilato = 4;
    std::array<Handle<TorreHanoi>, 3> torri;
    Handle<DiscoHanoi> discoPreso;

    /// Lifts `disco`, if there is one, for the finger to carry.
    void PrendiDiscoDaTorre(Handle<DiscoHanoi> disco, int fingerId);
    /// These two come from a surface that covers all three pegs.
    void OnKeep(Tocco& tocco);
    void OnRelease(Tocco& tocco);
    void SliderMosso(float numero);

    /// Begins a new game.
    void CreaTorre();
    int TrovaTorreDaCoordinataX(float coordinata) const;

private:
    void OnStart() override;

    /// Putting a disc back where it was is not a move.
    bool MossaCorretta(const DiscoHanoi& disco, int torre) const;
    void Sposta(DiscoHanoi& disco, int torre);
    void AumentaMosse();
    void FineAnimazione();

    /// The finger that holds `discoPreso`.
    int dito = 0;
};

}  // namespace Toys::Hanoi
