#pragma once

#include <vector>

#include "Engine/audio/Clip.h"
#include "Engine/render/MeshRenderer.h"
#include "MirvoFramework/input/Tocco.h"

namespace Toys::PallaAntistress {

using namespace Engine;
using namespace MirvoFramework;

/// Gives the stress ball one of its colours, at random, at the start.
class StressBall : public Component {
public:
    std::vector<Color> colori;
    MaterialPtr materiale;

private:
    void OnStart() override;
};

/// The ball's foam under the fingers: each finger on it presses a dent that deepens while it is
/// held and follows it as it slides, and the foam pressed in swells out round the rest. Let go, it
/// fills back slowly, and once it is whole again its mesh stops changing.
class Schiuma : public Component {
public:
    /// The ball's renderer, whose mesh, at rest, is the whole ball about its object's origin.
    Handle<MeshRenderer> renderer;
    /// How deep a held finger presses, in the ball's units; about a third of its radius.
    float profondita = 0.4f;
    /// The radius of a finger's dent, in the ball's units; about half the ball's radius.
    float larghezza = 0.6f;
    /// Seconds for a held finger to press its full depth; about 0.4.
    float tempoPressione = 0.4f;
    /// Seconds in which a dent fills back by two thirds of its depth; about 0.8.
    float tempoRitorno = 0.8f;
    /// How much of the foam pressed in swells out round the rest; about 0.3.
    float rigonfiamento = 0.3f;
    /// A finger sinking in, and the foam breathing out as it lets go.
    Clips suoniPressione, suoniRilascio;
    /// Put where the first finger presses, so that a rubbing sound can follow it as it slides.
    Handle<Object> segno;

    void OnPress(Tocco& tocco);
    void OnKeep(Tocco& tocco);
    void OnRelease(Tocco& tocco);

    /// The deepest dent now, and the depth where the ball's surface at rest is nearest a point of
    /// the world, in the ball's units.
    float Affondamento() const;
    float AffondamentoIn(Vec3 punto) const;
    bool IsFermo() const { return fermo; }

private:
    /// A finger on the ball: where it presses, in the ball's own space, and for how long.
    struct Dito {
        int fingerId;
        Vec3 punto;
        float tempo = 0;
    };

    void OnStart() override;
    void OnFrame() override;

    std::vector<Dito> dita;
    MeshPtr mesh;
    std::vector<Vertex> riposo;
    /// For each vertex the first one at the same place, with which it shares its normal, so that no
    /// seam shows where the ball is dented.
    std::vector<uint32_t> gemello;
    std::vector<float> affondato;
    bool fermo = true;
};

}  // namespace Toys::PallaAntistress
