#pragma once

#include <vector>

#include "Engine/audio/Clip.h"
#include "Engine/render/Camera.h"
#include "Engine/render/Material.h"
#include "Engine/render/MeshRenderer.h"
#include "Engine/render/ParticleSystem.h"
#include "Engine/scene/Component.h"

namespace Toys::Acquario {

using namespace Engine;

/// A fish tank. The fish cross from wall to wall and back, and wobble as they go; a tap on the
/// glass knocks and sends the fish near it darting to the wall on their side; holding the food box
/// pours food that follows the finger, and the fish near it turn to it and stop.
class Acquario : public Component {
public:
    Handle<Object> ciboTrans;
    Handle<Object> ciboScatola;
    float volumeSuonoCibo = 0.3f;
    Clips suonoTap;
    ClipPtr suonoCibo;
    Handle<MeshRenderer> acquarioOndoso;
    std::vector<MaterialPtr> materiali;
    std::vector<Handle<MeshRenderer>> pesciSkin;
    std::vector<Handle<Object>> pesci;
    /// Seconds for one crossing, also the rate of the wobble.
    std::vector<float> velocitaPesci;
    float velocitaOnde = 1;
    float coefficenteDeformazioneAcqua = 50;
    Handle<Object> limiteDx;
    Handle<Object> limiteSx;
    LayerMask layerMaskVetro = 0;
    LayerMask layerMaskCibo = 0;

    Handle<ParticleSystem> ciboParticle;
    bool isFeeding = false;
    std::vector<bool> isFleeing;
    /// Whether the food holds the fish still, its tweens paused.
    std::vector<bool> staMangiando;
    bool inputGiu = false;
    bool inputSu = false;
    bool inputOn = false;
    Vec3 inputPosition;
    Handle<Camera> teleCamera;

    /// The longest dart away from a knock, in seconds; a fish near a wall would take for ever.
    static constexpr float fugaMassima = 1.2f;

    static void CambiaScala(Object& pesce, float direzione);

private:
    void OnStart() override;
    void OnFrame() override;

    Routine Cammina(int pesce, float direzione);
    Routine Scappa(int pesce, float xTocco);
    void Mangia(int pesce, float xCibo);
    void LeggiTocchi();
    void Colpo();
    Vec3 PuntoNelMondo(float z) const;
    void Nuota(int pesce, float direzione);

    std::vector<RoutineHandle> nuoto;
    std::vector<RoutineHandle> fuga;
    /// The finger that holds the food box, while it does.
    int ditoCibo = -1;
    double inizio = 0;
};

}  // namespace Toys::Acquario
