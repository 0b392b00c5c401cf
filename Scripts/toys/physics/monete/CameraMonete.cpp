#include "Scripts/toys/physics/monete/CameraMonete.h"

#include "Engine/render/MeshRenderer.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::Monete {

using namespace MirvoFramework;

namespace {

/// The goal line lies this far behind the coins, on the desk.
constexpr Vec3 sulBanco{0, 0, 1};

}  // namespace

void CameraMonete::OnStart() {
    moneteGoal = {monete[1], monete[2]};
}

void CameraMonete::TagliaTraguardo(int index) {
    const Handle<Object>& moneta = monete[index];
    if (moneteGoal[1] == moneta || moneteGoal[0] == moneta) return;
    moneteGoal[0] = moneta;
    // The new post swells a little as it takes its place; its look, not its collider.
    if (const auto aspetto = moneta->GetInChildren<MeshRenderer>()) {
        MirvoTween::Punch(aspetto->Owner(), 1.15f);
    }
    Play(suoniGoal, 1, 0.05f, 0.8f);
    VibrationManager::Instance()->VibraMedium();
}

void CameraMonete::OnLateFrame() {
    const Vec3 palo0 = moneteGoal[0]->Position() + sulBanco;
    const Vec3 palo1 = moneteGoal[1]->Position() + sulBanco;
    const float lunghezza = Distance(palo0, palo1);

    if (lunghezza > 1e-4f) {
        trigger->SetPosition(palo0);
        trigger->SetRotation(LookRotation(Normalized(palo1 - palo0), Axis::left));
        trigger->SetLocalScale({1, 1, lunghezza});
    }
    linea->points = {palo0, palo1};
    linea->materials.front()->Set("_TilingOffset", Vec4(2 * lunghezza, 1, 0, 0));

    distanza = 0;
    for (const auto& [a, b] : {std::pair(0, 1), std::pair(0, 2), std::pair(1, 2)}) {
        const float tra = Distance(monete[a]->Position(), monete[b]->Position());
        if (tra > distanza) distanza = tra;
    }
    Inquadra();
}

void CameraMonete::Inquadra() {
    Vec2 basso(infinity), alto(-infinity);
    for (const Handle<Object>& moneta : monete) {
        basso = glm::min(basso, Vec2(moneta->Position()));
        alto = glm::max(alto, Vec2(moneta->Position()));
    }
    // The coins' spread sets the size; a window too narrow for the coins side by side widens it
    // just enough to keep them all in view.
    const float mezzaLarghezza = (alto.x - basso.x) / 2 + margine;
    myCam->orthographicSize =
        std::max(Clamp(distanza, 5.0f, 15.0f), mezzaLarghezza / myCam->Aspect());
    const Vec2 centro = (basso + alto) / 2.0f;
    cam->SetPosition({centro.x, centro.y, -10});
}

void TriggerMonete::OnOverlapBegin2D(Collider2D& other) {
    if (other.Owner().tag != CameraMonete::tagTraguardo) return;
    scriptMonete->TagliaTraguardo(indice);
}

}  // namespace Toys::Monete
