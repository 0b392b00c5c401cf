#pragma once

#include "Engine/render/Camera.h"

namespace MirvoFramework {

using namespace Engine;

/// The screen camera nearest to the object in the tree, or else the main one. It serves while a
/// scene is being built or created, when the scene's own camera is not yet live.
Handle<Camera> TelecameraPrincipale(Object& oggetto);

}  // namespace MirvoFramework
