#pragma once

#include "Engine/render/Material.h"
#include "Engine/scene/Object.h"

namespace MirvoFramework {

using namespace Engine;

/// Scrolls a material's main texture: for water, belts and clouds.
class UVoffset : public Component {
public:
    MaterialPtr materiale;
    /// Texture widths and heights a second.
    Vec2 velocitaUV;
    Vec2 offset;

private:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace MirvoFramework
