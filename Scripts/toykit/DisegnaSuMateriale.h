#pragma once

#include "Engine/render/Material.h"
#include "Engine/scene/Object.h"

namespace MirvoFramework {
class Tocco;
}

namespace ToyKit {

using namespace Engine;

/// Tells a material where a brush points on a mesh collider, and has it draw its own map twice in
/// every physics step: before the brush moves and after. What builds up is the shader's business.
class DisegnaSuMateriale : public Component {
public:
    /// Its shader is a `Shader::Pass`, and reads the map as it was before.
    MaterialPtr materialeSuCuiDisegnare;
    /// The surface that shows the map, and gets it under the same name; may be none.
    MaterialPtr materialeVisibile;
    /// Receives (u, v, 0, 0), and keeps it while the ray hits nothing. Start it off the map in the
    /// material, or the corner (0, 0) is painted before the first hit.
    std::string nomeProprietaPennello = "_Pennello";
    Handle<Object> pennelloTransform;
    /// In the world.
    Vec3 direzioneRaycast;
    float distanzaMassimaRaycast = 1;
    LayerMask layerMask = allLayers;
    /// Made at the start.
    RenderTexturePtr splatmap;
    std::string nomeSplatmapNelloShader = "_Splatmap";
    Int2 dimensioniSplatmap;
    TextureFormat formatoRenderTexture = TextureFormat::RgbaFloat;

    void OnKeep(MirvoFramework::Tocco&) {}

private:
    void OnReset() override;
    void OnStart() override;
    void OnPhysicsStep() override;
};

}  // namespace ToyKit
