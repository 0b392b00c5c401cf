#pragma once

#include "Engine/scene/Component.h"

namespace Toys::PingPong {

using namespace Engine;

/// Marks the root of the toy; the rules are the ball's.
class PingPong : public Component {};

/// North is the computer's end of the table and south the player's.
enum class TipoCollisore { RacchettaNord, RacchettaSud, Tavolo };

/// Tells the ball what it has met.
class Collisore : public Component {
public:
    TipoCollisore tipoCollisore;

    explicit Collisore(TipoCollisore tipo) : tipoCollisore(tipo) {}
};

}  // namespace Toys::PingPong
