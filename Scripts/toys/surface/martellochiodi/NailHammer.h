#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/physics/Collider.h"
#include "Engine/render/MeshRenderer.h"
#include "Engine/render/ParticleSystem.h"
#include "Engine/ui/UiText.h"
#include "MirvoFramework/input/Tocco.h"

namespace Toys::MartelloChiodi {

using namespace MirvoFramework;

/// One nail, which goes into the plank a step at each blow.
class Chiodo : public Component {
public:
    /// Blows still needed.
    int stato = 3;
    Handle<Object> mesh;
    /// Where the nail stands with so many blows still needed; the first is fully in.
    std::vector<Handle<Object>> posizioni;
    Handle<SphereCollider> colliderSfera;
    Handle<MeshRenderer> meshRenderer;
    Color coloreChiodoConficcato;
    bool conficcato = false;

    /// True when this blow drove it fully in.
    bool Martellata();
};

/// A plank with nails standing out of it, and a hammer that strikes where the plank is tapped.
class NailHammer : public Component {
public:
    bool canTap = false;
    /// Turned about x for the swing.
    Handle<Object> pernoMartelloManico;
    /// Moved to the tapped point, and turned about y.
    Handle<Object> pernoMartelloTestaHitPoint;
    Handle<Object> limiteSU, limiteGIU, limiteSX, limiteDX;
    Handle<Object> prefabChiodo;
    Handle<ParticleSystem> particelleLegnoColpito, particelleChiodoColpito;
    Handle<Object> containerChiodi;
    std::vector<Handle<Object>> listaChiodiObj;
    std::vector<Handle<Chiodo>> listaChiodi;
    LayerMask layerMaskChiodi = 0;
    Handle<Object> telecamera;
    Handle<UiText> scrittaPunteggio;
    Clips suoniLegno, suoniChiodo;

    bool isHammering = false;
    int numeroChiodi = 0;
    int numeroChiodiConficcati = 0;

    void OnPress(Tocco& tocco);

private:
    void OnStart() override;

    void MettiChiodiCaso();
    void Martellata(Vec3 punto);
    void Atterra(Vec3 punto, bool suChiodo);
    Routine SchemaFinito();
};

}  // namespace Toys::MartelloChiodi
