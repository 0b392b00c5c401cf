/*
 * Lets one finger drag the rake across the sand. Touches are projected onto the sand: one that
 * begins on the rake takes hold, and from then on the handle turns towards that finger while the
 * head is drawn after it. The head's new place is pushed off the stones first and clamped to the
 * garden last.
 */
#include "Scripts/toys/surface/giardinozen/Rastrello.h"

#include "Engine/input/Input.h"
#include "Engine/physics/Physics.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "Scripts/toys/surface/giardinozen/Modelli.h"
#include "Scripts/toys/surface/giardinozen/ZenGarden.h"

namespace Toys::GiardinoZen {

void Rastrello::OnFrame() {
    const Handle<Camera> telecamera = Camera::Main();
    if (!telecamera) return;
    for (const Touch& touch : Input::Touches()) {
        const Vec3 punto = SullaSabbia(*telecamera, touch.position);
        if (touch.id == dito) {
            if (touch.IsOver())
                dito = -1;
            else
                Tira(punto);
        } else if (!Preso() && touch.phase == Touch::Phase::Began &&
                   Physics2D::TopAt(Vec2(punto), layerMask)) {
            Prendi(punto, touch.id);
        }
    }
    if (Preso() && !Input::FindTouch(dito)) dito = -1;
}

void Rastrello::Prendi(Vec3 punto, int id) {
    dito = id;
    const Vec2 lungo = Vec2(Owner().Up());
    // With a least hold of 0.9, a finger 0.3 along the handle holds it at 0.9, and `scarto` keeps
    // the other -0.6.
    presa = Clamp(Dot(Vec2(punto - Owner().Position()), lungo), presaMinima, lunghezza);
    // Where the finger is from the hold, which turns with the rake: it does not jump to the finger.
    scarto = Owner().DirectionToLocal(punto - Owner().PointToWorld({0, presa, 0}));
    scarto.z = 0;
    Play(suonoPresa, 1, 0.1f, 0.6f);
    VibrationManager::Instance()->VibraLight(true, 0);
}

void Rastrello::Tira(Vec3 punto) {
    // The hold goes where the finger is, and the head comes after it along the handle.
    const Vec3 testa = Owner().Position();
    const Vec2 tenuto = Vec2(punto - Owner().DirectionToWorld(scarto));
    const Vec2 verso = tenuto - Vec2(testa);
    // With the hold on the head itself there is no direction to normalize, so the rake keeps its
    // pose.
    if (Length(verso) < 1e-3f) return;
    const Vec2 lungo = Normalized(verso);
    const Vec2 nuova = glm::clamp(Scansa(tenuto - lungo * presa, lungo), minimo, massimo);
    Owner().SetPosition({nuova.x, nuova.y, testa.z});
    // Local +y turned by an angle a points to (-sin a, cos a), hence the negated x; a pull along
    // +x gives -90 degrees.
    Owner().SetRotation(AngleAxis(Degrees(std::atan2(-lungo.x, lungo.y)), Axis::forward));
}

Vec2 Rastrello::Scansa(Vec2 testa, Vec2 lungo) const {
    // The bar, and the line of the tines' points behind it.
    const Vec2 traverso(lungo.y, -lungo.x);
    const float mezza = larghezzaTesta / 2;
    for (const Vec3& sasso : sassi) {
        const Vec2 centro(sasso);
        const Vec2 barra = testa + lungo * Clamp(Dot(centro - testa, lungo), dietroDenti, 0.15f);
        const Vec2 vicino = barra + traverso * Clamp(Dot(centro - barra, traverso), -mezza, mezza);
        const Vec2 via = vicino - centro;
        const float distanza = Length(via), minima = sasso.z + 0.1f;
        // A stone of radius 0.8 needs 0.9 of room, so at a distance of 0.7 the head moves by 0.2.
        // A centre inside the bar gives no direction, and the head then backs away from the hand.
        if (distanza < minima)
            testa += (distanza > 1e-4f ? via / distanza : -lungo) * (minima - distanza);
    }
    return testa;
}

}  // namespace Toys::GiardinoZen
