#pragma once

#include "Engine/math/Random.h"
#include "Engine/scene/Object.h"

namespace Toys::PalleDiNeve {

using namespace Engine;

/// The flakes in the globe's water: stirred up by a shake, they sink slowly, swaying and turning,
/// and lie where they land on the snow, until the next shake. Slow flakes are put in their new
/// places only once they have moved about a pixel, so that a globe settling costs little.
class Fiocchi : public Component {
public:
    /// World units a second at which a flake sinks in still water; 0.12 takes half a minute to
    /// fall through the globe.
    float velocitaCaduta = 0.12f;
    /// How far from the middle a flake may go, within the glass.
    float raggio = 2.7f;
    /// The drift that a tilt gives the water, per unit of tilt force.
    float derivaInclinazione = 0.06f;
    /// The world distance that counts as a pixel's move, at which the flakes are placed again.
    float passo = 0.016f;

    /// Adds a flake, somewhere in the water.
    void Aggiungi(Object& fiocco);
    /// Throws every flake about, as a shake does.
    void Scuoti();
    /// The tilt force that drifts the water, as the balls feel it.
    void Inclina(Vec2 forza) { deriva = forza * derivaInclinazione; }

    int Posati() const;
    int Numero() const { return static_cast<int>(fiocchi.size()); }

private:
    struct Fiocco {
        Handle<Object> oggetto;
        Vec3 posto;
        Vec3 velocita;
        Vec3 asse;
        /// Degrees, and degrees a second.
        float angolo = 0;
        float giro = 0;
        float fase = 0;
        bool posato = false;
    };

    void OnFrame() override;
    /// Moves one flake by a frame, and returns how fast it goes, counting its turning.
    float Muovi(Fiocco& fiocco, float dt, float ora);
    void Poni(const Fiocco& fiocco);

    std::vector<Fiocco> fiocchi;
    Vec2 deriva{0};
    float daPorre = 0;
    Dice dadi{11};
};

}  // namespace Toys::PalleDiNeve
