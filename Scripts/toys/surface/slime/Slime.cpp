#include "Scripts/toys/surface/slime/Slime.h"

#include <algorithm>

#include "Engine/input/Input.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "Scripts/shell/Controller.h"

namespace Toys::Slime {

using Shell::Controller;
namespace {

/// A long frame is taken as this one, so that a stall never throws the springs out.
constexpr float passoMassimo = 1.0f / 30;
/// Below these, in world units and units a second, a vertex is back at rest: a tenth of a pixel.
constexpr float scartoFermo = 1e-3f, velocitaFerma = 1e-2f;

float Passo() { return std::min(Time::Delta(), passoMassimo); }

}  // namespace

void MeshDeformer::OnStart() {
    Handle<MeshRenderer> renderer = Owner().Get<MeshRenderer>();
    // A copy of its own, which no other renderer shares.
    deformingMesh = Mesh::Create(renderer->mesh->Data());
    renderer->mesh = deformingMesh;
    originalVertices.clear();
    for (const Vertex& vertice : deformingMesh->Data().vertices)
        originalVertices.push_back(vertice.position);
    displacedVertices = originalVertices;
    vertexVelocities.assign(originalVertices.size(), Vec3());
    fermo = true;
}

void MeshDeformer::OnFrame() {
    uniformScale = Owner().LocalScale().x;
    if (fermo) return;
    const float dt = Passo();
    // Below 1, or a stiff preset on a slow frame would turn the loss into a gain.
    const float perdita = 1 - std::min(damping * dt, 1.0f);
    bool inMoto = false;
    for (size_t i = 0; i < displacedVertices.size(); ++i) {
        const Vec3 d = (displacedVertices[i] - originalVertices[i]) * uniformScale;
        const Vec3 v = (vertexVelocities[i] - d * springForce * dt) * perdita;
        vertexVelocities[i] = v;
        displacedVertices[i] += v * (dt / uniformScale);
        inMoto = inMoto || LengthSquared(v) > velocitaFerma * velocitaFerma ||
                 LengthSquared(d) > scartoFermo * scartoFermo;
    }
    // Settled: the mesh is its rest shape again and stops changing until the next push.
    if (!inMoto) Rest();
    MeshData& dati = deformingMesh->Edit();
    for (size_t i = 0; i < displacedVertices.size(); ++i)
        dati.vertices[i].position = displacedVertices[i];
    dati.RecalculateNormals();
}

void MeshDeformer::Rest() {
    displacedVertices = originalVertices;
    std::fill(vertexVelocities.begin(), vertexVelocities.end(), Vec3());
    fermo = true;
}

void MeshDeformer::AddDeformingForce(Vec3 point, float force) {
    AddDeformingImpulse(point, force * Passo());
}

void MeshDeformer::AddDeformingImpulse(Vec3 point, float impulse) {
    point = Owner().PointToLocal(point);
    for (size_t i = 0; i < displacedVertices.size(); ++i) {
        const Vec3 p = (displacedVertices[i] - point) * uniformScale;
        vertexVelocities[i] += Normalized(p) * (impulse / (1 + LengthSquared(p)));
    }
    fermo = false;
}

std::optional<RayHit> MeshDeformerInput::Colpisci(Ray raggio) const {
    return Physics::CastRay(raggio, infinity, layerSlime);
}

void MeshDeformerInput::Spingi(const RayHit& colpo) {
    if (!deformer) {
        // The first hit only finds what it hit; the pushing starts with the next frame.
        deformer = colpo.collider->Owner().Get<MeshDeformer>();
        return;
    }
    deformer->AddDeformingForce(colpo.point + colpo.normal * forceOffset, force);
}

void MeshDeformerInput::Schiaccia() {
    AudioManagerExtensionMethod::Play(audioClippo, 1, 0.1f, 1, 0, false, true);
    VibrationManager::Instance()->VibraMedium(true, 0);
}

void MeshDeformerInput::OnFrame() {
    const Handle<Camera> camera = Camera::Main();
    if (!camera) return;
    for (const Touch& tocco : Input::Touches()) {
        const std::optional<RayHit> colpo = Colpisci(camera->ScreenRay(tocco.position));
        if (!colpo) continue;
        if (tocco.phase == Touch::Phase::Began) Schiaccia();
        Spingi(*colpo);
    }
}

void MeshDeformerInput::OnPress(Tocco& tocco) {
    const Handle<Camera> camera = Camera::Main();
    if (!camera) return;
    const std::optional<RayHit> colpo = Colpisci(camera->ViewportRay(Vec2(tocco.posizioneScreen)));
    if (!colpo) return;
    Schiaccia();
    Spingi(*colpo);
}

void MeshDeformerInput::OnKeep(Tocco& tocco) {
    const Handle<Camera> camera = Camera::Main();
    if (!camera) return;
    if (const std::optional<RayHit> colpo = Colpisci(camera->ViewportRay(Vec2(tocco.posizioneScreen))))
        Spingi(*colpo);
}

void Slime::OnStart() {
    const int seme = Controller::IsCreato() ? Controller::Instance()->seedRandom : 0;
    numeroSlime = materiali.empty() ? 0 : seme % static_cast<int>(materiali.size());
    CambiaSlime();
}

void Slime::CambiaSlime() {
    if (materiali.empty()) return;
    numeroSlime = (numeroSlime + 1) % static_cast<int>(materiali.size());
    const MaterialeSlime& preset = materiali[numeroSlime];
    telecamera->background = preset.coloreSfondo;
    if (sfondo) sfondo->SharedMaterial()->SetColor(preset.coloreSfondo);
    meshRenderer->materials = {preset.materiale};
    scriptMeshDeformer->springForce = preset.springForce;
    scriptMeshDeformer->damping = preset.damping;
    scriptMeshDeformerInput->force = preset.force;
    scriptMeshDeformerInput->forceOffset = preset.forceOffset;
}

void Slime::OnCambia() {
    CambiaSlime();
    Play(suoniCambio, 1, 0.08f, 0.7f);
    // A new slime, pressed down from above as if it had just been put on the table: the old one's
    // dent would add to the press and punch a hole through it.
    scriptMeshDeformer->Rest();
    const Bounds forma = scriptMeshDeformer->deformingMesh->LocalBounds();
    const Vec3 cima = meshRenderer->Owner().PointToWorld({0, forma.max.y * 1.6f, 0});
    // One push, as eighteen times the finger's over a frame of a sixtieth of a second: scaled by
    // the frame's own length, a slow frame would punch a hole through the slime.
    scriptMeshDeformer->AddDeformingImpulse(cima, scriptMeshDeformerInput->force * 18 / 60);
}

}  // namespace Toys::Slime
