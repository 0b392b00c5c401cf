// What every toy's Scena.cpp needs to describe its tree and put it in the catalogue.
#pragma once

#include "Art/Materials.h"
#include "Art/Shapes.h"
#include "Art/Stage.h"
#include "Art/sounds/Sounds.h"
#include "Engine/physics/Collider.h"
#include "MirvoFramework/input/Touchable.h"
#include "Scripts/shell/Catalogo.h"

namespace Toys {

using namespace Engine;
using namespace Art;
using namespace MirvoFramework;
using Shell::Giocattolo;

}  // namespace Toys
