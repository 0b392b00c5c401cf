/*
 * Shapes the clay from touch events and shows the result once a frame. Toccato chooses the ring,
 * Premuto then changes its weights, its touch area and the vase's height, and Lasciato stops
 * further changes. The touch methods write only to blendShapes and volumeVoluto, which OnFrame
 * passes on to the mesh and the sound.
 */
#include "Scripts/toys/surface/tornio/Pottery.h"

#include "Engine/math/Math.h"
#include "Engine/scene/Time.h"

namespace Toys::Tornio {

void Pottery::OnStart() {
    blendShapeCount = static_cast<int>(mesh->mesh->blendShapes.size());
}

void Pottery::OnFrame() {
    for (int i = 0; i < blendShapeCount && i < std::ssize(blendShapes); ++i)
        mesh->SetBlendWeight(i, std::clamp(blendShapes[i], 0.0f, 100.0f));
    vaso->RotateLocal(AngleAxis(velocitaRotazione * Time::Delta(), Axis::up));
    if (suonoArgilla) {
        // Without a Premuto since the last frame the target is 0, so the rubbing fades out by
        // itself.
        suonoArgilla->volume = Lerp(suonoArgilla->volume, volumeVoluto, Time::Delta() * 12);
        volumeVoluto = 0;
    }
}

void Pottery::Toccato(Tocco&, int anello) {
    if (anello >= 0 && anello < std::ssize(colliders)) {
        indiceCollider = anello;
        colliderPremuto = true;
        fotogrammaIngresso = Time::Frame();
    }
    indiceBlendShape = 2 * indiceCollider;
}

void Pottery::Lasciato(Tocco&) {
    colliderPremuto = false;
}

void Pottery::Premuto(Tocco& tocco, int anello) {
    if (!colliderPremuto || anello != indiceCollider) return;
    if (Time::Frame() == fotogrammaIngresso) return;
    const float dx = tocco.deltaPosizioneWorld.x, dy = tocco.deltaPosizioneWorld.y;
    const float x = tocco.posizioneWorld.x, t = Time::Delta();

    for (const Handle<Object>& parte : {containerCollider, meshVaso}) {
        Vec3 p = parte->Position();
        p.y = std::clamp(p.y + modificatoreSuGiu * t * dy, -2.5f, 0.0f);
        parte->SetPosition(p);
    }

    // The opposite weight is worked off first, so a ring does not pinch and bulge at once.
    float& pinch = blendShapes[indiceBlendShape];
    float& bulge = blendShapes[indiceBlendShape + 1];
    const float d = x < 0 ? -dx : dx;
    if (d > 0) {
        tipoTocco = TipoTocco::Expand;
        if (pinch <= 0)
            bulge += t * d * dampingDeformazione;
        else
            pinch -= t * d * dampingDeformazione * modificatoreShrink;
    } else if (d < 0) {
        tipoTocco = TipoTocco::Shrink;
        if (bulge <= 0)
            pinch -= modificatoreShrink * t * d * dampingDeformazione;
        else
            bulge += t * d * dampingDeformazione;
    } else {
        tipoTocco = TipoTocco::Fermo;
    }
    // Clamping drops any overshoot: a pinch of 1 reduced by 2.3 ends at 0, and the bulge starts on
    // the next call.
    for (float& peso : blendShapes) peso = std::clamp(peso, 0.0f, maxDeformazione);

    if (t > 0) volumeVoluto = std::min(1.0f, 0.45f + Length(Vec2(dx, dy)) / t * 0.15f);
    // With the default scales, a bulge of 50 gives 1.25 + 50 * 0.02 = 2.25.
    const float s = std::clamp(scalaColliderIniziale + bulge * colliderScala, 1.0f, 3.0f);
    colliders[indiceCollider]->SetLocalScale({s, 3, s});
}

}  // namespace Toys::Tornio
