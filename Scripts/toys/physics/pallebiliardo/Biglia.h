#pragma once

#include "Engine/render/MeshRenderer.h"
#include "Scripts/toykit/SuoniImpatto.h"

namespace Toys::PalleBiliardo {

using namespace Engine;

/// A billiard ball's look, which rolls over the cloth as the ball moves. The balls made from one
/// template take its looks in the order in which they were made.
class Biglia : public Component {
public:
    struct Aspetto {
        MeshPtr modello;
        Color colore;
        /// White, with a band of the colour round its middle.
        bool rigata = false;
    };

    std::vector<Aspetto> aspetti;
    /// The child that shows the ball, and turns as it rolls.
    Handle<MeshRenderer> aspetto;
    /// World units.
    float raggio = 0.45f;

    int Numero() const { return numero; }

private:
    void OnStart() override;
    void OnFrame() override;

    int numero = 0;
    Vec3 ultimoPosto;
};

/// A ball's knocks: a click of resin against another ball, which only one of the two sounds, and
/// a dull thud against the cushions.
class SuonoBiglia : public ToyKit::RumoreImpatto {
public:
    Clips suoniBiglia;
    Clips suoniSponda;
    /// At full speed; a dozen balls knock at once, so each is soft.
    float volumeBiglia = 0.45f;
    float volumeSponda = 0.5f;

private:
    void OnContactBegin2D(const Contact2D& urto) override;
};

}  // namespace Toys::PalleBiliardo
