/*
 * Makes a double-buffered map at the start and shares it between the drawing material and the
 * visible one, if there is one. From then on each physics step casts a ray from the brush and
 * passes the hit's texture coordinates to the drawing material, which is applied to the map.
 */
#include "Scripts/toykit/DisegnaSuMateriale.h"

#include "Engine/physics/Physics.h"
#include "Engine/platform/Log.h"

namespace ToyKit {

void DisegnaSuMateriale::OnReset() {
    direzioneRaycast = Axis::down;
    dimensioniSplatmap = {1024, 1024};
}

void DisegnaSuMateriale::OnStart() {
    if (!nomeProprietaPennello.starts_with('_')) {
        Log::Warning(
            "DISEGNA SU MATERIALE: non hai messo l'underscore nel nome della proprieta. Per questa "
            "volta te lo metto io");
        // An empty name becomes just "_". The physics step uses the corrected name.
        nomeProprietaPennello.insert(nomeProprietaPennello.begin(), '_');
    }
    // At least one texel along each axis, whatever the scene has set.
    splatmap = RenderTexture::Create(glm::max(dimensioniSplatmap, 1),
                                     {.format = formatoRenderTexture, .doubleBuffered = true});
    materialeSuCuiDisegnare->Set(nomeSplatmapNelloShader, splatmap);
    if (materialeVisibile) materialeVisibile->Set(nomeSplatmapNelloShader, splatmap);
}

void DisegnaSuMateriale::OnPhysicsStep() {
    splatmap->Apply(*materialeSuCuiDisegnare);
    const Ray raggio{pennelloTransform->Position(), Normalized(direzioneRaycast)};
    if (const auto colpo = Physics::CastRay(raggio, distanzaMassimaRaycast, layerMask))
        materialeSuCuiDisegnare->Set(nomeProprietaPennello, Vec4(colpo->uv, 0, 0));
    splatmap->Apply(*materialeSuCuiDisegnare);
}

}  // namespace ToyKit
