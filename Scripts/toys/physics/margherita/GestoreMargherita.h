#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/physics/Body.h"
#include "Engine/physics/Contact.h"
#include "Engine/render/SpriteRenderer.h"

namespace Toys::Margherita {

using namespace Engine;

class GestoreMargherita;

/// A petal that a finger plucks: it reads the device's touches itself and falls under gravity
/// until it reaches the catch zone below the screen.
class PetaloMargherita : public ContactListener {
public:
    /// The catch zone's tag; nothing else that the petal meets counts.
    static constexpr const char* zonaRaccolta = "ZonaRaccolta";

    int indice = 0;
    Handle<GestoreMargherita> gestoreMargherita;
    /// The gravity scale that a plucked petal falls with; about 0.5.
    float gravita = 0.5f;

    bool IsStrappato() const { return rigid && rigid->gravityScale != 0; }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnOverlapBegin2D(Collider2D& other) override;

    Handle<Collider2D> col;
    Handle<Body2D> rigid;
};

/// The daisy: its petals, their colour, and the new flower that grows in once every plucked petal
/// has fallen out of sight.
class GestoreMargherita : public Component {
public:
    ClipPtr suono;
    std::vector<Color> colori;
    std::vector<Handle<Object>> petali;
    Handle<Object> containerPetali;
    /// Petals plucked since the flower last grew.
    int strappati = 0;

    std::vector<Vec3> posizioniIniziali;
    std::vector<Quat> rotazioniIniziali;
    /// One for each petal: true until it has fallen into the catch zone.
    std::vector<bool> visibili;
    bool tuttiNascosti = false;

    void Colora();
    void ResetPetali();
    void Strappa();
    void Nascondi(int indice);

private:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace Toys::Margherita
