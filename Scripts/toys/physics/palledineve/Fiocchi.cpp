#include "Scripts/toys/physics/palledineve/Fiocchi.h"

#include "Engine/scene/Time.h"
#include "Scripts/toys/physics/palledineve/Modelli.h"

namespace Toys::PalleDiNeve {
namespace {

/// Per second: how soon a flake takes up the water's speed.
constexpr float attrito = 1.6f;
/// How high a flake's middle lies over the snow.
constexpr float spessore = 0.015f;
/// The longest that moving flakes wait to be placed again, in seconds.
constexpr float attesaMassima = 1.0f / 12;
/// About the reach of a flake's arms, in world units.
constexpr float braccio = 0.08f;

/// Mostly towards the viewer, so that a turning flake shows its face and flutters.
Vec3 Asse(Dice& dadi) {
    return Normalized(Vec3(dadi.Range(-0.4f, 0.4f), dadi.Range(-0.4f, 0.4f), 1));
}

}  // namespace

void Fiocchi::Aggiungi(Object& oggetto) {
    Fiocco fiocco{.oggetto = oggetto,
                  .posto = dadi.InsideSphere() * raggio * 0.9f,
                  .asse = Asse(dadi),
                  .angolo = dadi.Range(0.0f, 360.0f),
                  .giro = dadi.Range(-60.0f, 60.0f),
                  .fase = dadi.Range(0.0f, 6.3f)};
    // Anywhere in the column of water over its place on the snow.
    const Vec2 pianta(fiocco.posto.x, fiocco.posto.z);
    const float cima = std::sqrt(std::max(raggio * raggio - LengthSquared(pianta), 0.0f));
    fiocco.posto.y = Mix(AltezzaNeve(pianta) + 0.2f, cima, dadi.Value());
    fiocchi.push_back(fiocco);
    Poni(fiocchi.back());
}

void Fiocchi::Scuoti() {
    for (Fiocco& fiocco : fiocchi) {
        Vec3 verso = dadi.OnSphere();
        verso.y = std::abs(verso.y) + 0.3f;
        fiocco.velocita = Normalized(verso) * dadi.Range(1.2f, 2.4f);
        fiocco.giro = dadi.Range(-400.0f, 400.0f);
        fiocco.asse = Asse(dadi);
        fiocco.posato = false;
    }
}

int Fiocchi::Posati() const {
    return static_cast<int>(std::ranges::count_if(fiocchi, &Fiocco::posato));
}

void Fiocchi::OnFrame() {
    const float dt = Time::Delta(), ora = static_cast<float>(Time::Now());
    float velocita = 0;
    bool mosso = false;
    for (Fiocco& fiocco : fiocchi) {
        if (fiocco.posato) continue;
        velocita = std::max(velocita, Muovi(fiocco, dt, ora));
        mosso = true;
    }
    if (!mosso) return;
    // A sinking flake moves less than a pixel in a frame, and each frame that moves one draws the
    // whole globe again: so they are all placed again when the fastest has gone about a pixel,
    // which in still water is twelve times a second, and in every frame after a shake.
    daPorre += dt;
    if (daPorre < std::min(passo / std::max(velocita, 1e-3f), attesaMassima)) return;
    daPorre = 0;
    for (const Fiocco& fiocco : fiocchi) {
        if (!fiocco.posato) Poni(fiocco);
    }
}

float Fiocchi::Muovi(Fiocco& fiocco, float dt, float ora) {
    const Vec3 acqua(deriva.x + 0.08f * std::sin(0.9f * ora + fiocco.fase), -velocitaCaduta,
                     0.06f * std::cos(0.7f * ora + 2 * fiocco.fase));
    fiocco.velocita = Mix(acqua, fiocco.velocita, std::exp(-attrito * dt));
    fiocco.giro = Mix(fiocco.giro > 0 ? 20.0f : -20.0f, fiocco.giro, std::exp(-attrito * dt));
    fiocco.posto += fiocco.velocita * dt;
    fiocco.angolo += fiocco.giro * dt;

    // The glass turns it back inwards.
    const float distanza = Length(fiocco.posto);
    if (distanza > raggio) {
        const Vec3 fuori = fiocco.posto / distanza;
        fiocco.posto = fuori * raggio;
        fiocco.velocita -= fuori * std::max(Dot(fiocco.velocita, fuori), 0.0f) * 1.6f;
    }
    const float neve = AltezzaNeve(Vec2(fiocco.posto.x, fiocco.posto.z)) + spessore;
    if (fiocco.posto.y <= neve && fiocco.velocita.y <= 0) {
        // It comes to lie on the snow, half raised, turned only about the up axis.
        fiocco.posto.y = neve;
        fiocco.velocita = {};
        fiocco.asse = Axis::up;
        fiocco.posato = true;
        Poni(fiocco);
        return 0;
    }
    // Its tips go round its middle as well as along with it.
    return Length(fiocco.velocita) + std::abs(Radians(fiocco.giro)) * braccio;
}

void Fiocchi::Poni(const Fiocco& fiocco) {
    const Quat piano = Euler(fiocco.posato ? 50.0f : 0.0f, 0, 0);
    fiocco.oggetto->SetLocalPosition(fiocco.posto)
        .SetLocalRotation(AngleAxis(fiocco.angolo, fiocco.asse) * piano);
}

}  // namespace Toys::PalleDiNeve
