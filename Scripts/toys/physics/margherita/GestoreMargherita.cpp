/*
 * Lets fingers pluck a flower's petals and grows a new flower when all have fallen. Each petal
 * polls the touches itself; on a hit it tells the flower, which counts it and plays the sound,
 * then frees its own body. Reaching the catch zone clears its entry in `visibili`, and once none
 * is left the flower's frame puts every petal back. A petal's `gravityScale` is its state: 0 while
 * attached, anything else once plucked.
 */
#include "Scripts/toys/physics/margherita/GestoreMargherita.h"

#include <algorithm>

#include "Engine/input/Input.h"
#include "Engine/math/Random.h"
#include "Engine/platform/Log.h"
#include "Engine/render/Camera.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::Margherita {

using namespace MirvoFramework;

void PetaloMargherita::OnStart() {
    col = Owner().Get<Collider2D>();
    rigid = Owner().Get<Body2D>();
}

void PetaloMargherita::OnFrame() {
    const Handle<Camera> camera = Camera::Main();
    if (!camera || !col || !rigid) return;
    for (const Touch& tocco : Input::Touches()) {
        if (tocco.phase == Touch::Phase::Began && rigid->gravityScale == 0) {
            const Vec3 punto = camera->ScreenToWorld(Vec3(tocco.position, 0));
            if (!col->Contains(Vec2(punto))) continue;
            gestoreMargherita->Strappa();
            // On the flower it goes where the flower puts it, as the new one grows in; it wakes to
            // fall.
            rigid->SetKinematic(false);
            // `gravita` must not be 0: the petal would still count as attached, and each new touch
            // on it would pluck it again.
            rigid->gravityScale = gravita;
            rigid->Wake();
            // Behind the stem at 0 and the attached petals at 1 and 2, but in front of the meadow
            // at -10.
            if (const auto sprite = Owner().Get<SpriteRenderer>()) sprite->sortingOrder = -1;
            VibrationManager::Instance()->VibraMedium(true, 0);
        } else if (tocco.IsOver() && rigid->gravityScale != 0) {
            // The end of any touch, not just the plucking one, takes the drag off a falling petal.
            rigid->drag = 0;
            rigid->gravityScale = gravita;
        }
    }
}

void PetaloMargherita::OnOverlapBegin2D(Collider2D& other) {
    if (other.Owner().tag == zonaRaccolta) gestoreMargherita->Nascondi(indice);
}

void GestoreMargherita::OnStart() {
    Colora();
    visibili.assign(petali.size(), true);
    for (const Handle<Object>& petalo : petali) {
        // World poses, which ResetPetali gives back by the same index.
        posizioniIniziali.push_back(petalo->Position());
        rotazioniIniziali.push_back(petalo->Rotation());
    }
}

void GestoreMargherita::Colora() {
    if (colori.empty()) return;
    const Color colore = colori[static_cast<size_t>(Random().Range(0, static_cast<int>(colori.size())))];
    for (const Handle<Object>& petalo : petali)
        if (const auto sprite = petalo->Get<SpriteRenderer>()) sprite->color = colore;
}

void GestoreMargherita::Strappa() {
    ++strappati;
    Play(suono, 1, 0.1f, 1, 0, false, true);
}

void GestoreMargherita::Nascondi(int indice) {
    if (indice >= 0 && static_cast<size_t>(indice) < visibili.size())
        visibili[static_cast<size_t>(indice)] = false;
}

void GestoreMargherita::OnFrame() {
    // This is true for an empty list too, hence the check below: a flower without petals would
    // otherwise reset every frame.
    tuttiNascosti = std::ranges::none_of(visibili, [](bool visibile) { return visibile; });
    if (!tuttiNascosti || visibili.empty()) return;
    ResetPetali();
    Log::Info("SS");
}

void GestoreMargherita::ResetPetali() {
    Colora();
    visibili.assign(petali.size(), true);
    tuttiNascosti = false;
    strappati = 0;
    for (size_t i = 0; i < petali.size(); ++i) {
        Object& petalo = *petali[i];
        petalo.SetParent(Owner());
        petalo.SetPosition(posizioniIniziali[i]);
        petalo.SetRotation(rotazioniIniziali[i]);
        if (const auto rigid = petalo.Get<Body2D>()) {
            rigid->gravityScale = 0;
            rigid->SetVelocity({});
            rigid->SetSpin(0);
            rigid->SetKinematic(true);
        }
        if (const auto sprite = petalo.Get<SpriteRenderer>())
            sprite->sortingOrder = Random().Value() < 0.5f ? 2 : 1;
        petalo.SetParent(containerPetali);
    }
    // Shrunk only once the petals are back inside, as their saved poses belong to a full-size
    // container. The flower then grows in over half a second.
    containerPetali->SetLocalScale(0);
    MirvoTween::Scala(containerPetali, 1, 0.5f);
}

}  // namespace Toys::Margherita
