#pragma once

#include <vector>

#include "Engine/audio/Clip.h"
#include "Engine/physics/Contact.h"
#include "Engine/render/SpriteRenderer.h"

namespace Toys::Ninfee {

using namespace Engine;

/// A lily pad on a 2D body, which grows in with a random size, colour and turn, and most times a
/// flower. Pushed out of view, it comes back at the place where it began with a new look.
class Ninfea : public ContactListener {
public:
    /// The leaf's tints; at least one.
    std::vector<Color> coloriNinfea;
    /// The flower's tints; at least one.
    std::vector<Color> coloriFiore;
    Handle<Object> fiore;
    Handle<SpriteRenderer> spriteFoglia;
    /// A bump against another pad.
    Clips suonoCollisione;
    Handle<SpriteRenderer> spriteFiore;

    /// Where it began.
    Vec3 posIniziale;

    void Genera();
    void Nasci();

private:
    void OnStart() override;
    void OnContactBegin2D(const Contact2D& urto) override;
    void Visibile(bool visibile);
    /// Out of view: gone, and back where it began 0.3 s later.
    void Esci();
};

}  // namespace Toys::Ninfee
