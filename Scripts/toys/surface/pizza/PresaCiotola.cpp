/*
 * Picks a piece for a finger that lands on a bowl's heap and passes the rest of that touch on to
 * it. OnPress pairs the touch with the chosen piece in prese, OnKeep forwards by that pair, and
 * OnRelease ends it. OnFrame meanwhile decides which pieces answer to their own touch.
 */
#include "Scripts/toys/surface/pizza/PresaCiotola.h"

#include "Engine/physics/Physics.h"
#include "Engine/render/Camera.h"

namespace Toys::Pizza {

void PresaCiotola::OnPress(Tocco& tocco) {
    // A touch that the system took raises no release.
    std::erase_if(prese, [](const Presa& presa) { return presa.tocco->IsFinito(); });
    const Ray raggioDito = Camera::Main()->ViewportRay(Vec2(tocco.posizioneScreen));
    // If the first piece under the finger answers to its own touch, it is left to do so; going on
    // would let one finger take two.
    if (const auto colpo = Physics::CastRay(raggioDito, infinity, layerPezzi)) {
        const Handle<Draggable> toccato = colpo->BodyObject().Get<Draggable>();
        if (toccato && toccato->touchable->IsEnabled()) return;
    }
    const Handle<Draggable> pezzo = Scegli(raggioDito);
    if (!pezzo) return;
    // A press may be turned down, so the pair is kept only if the piece has gained a constraint.
    const int prima = pezzo->NumeroVincoli();
    pezzo->OnPress(tocco);
    if (pezzo->NumeroVincoli() > prima) prese.push_back({tocco.Ptr(), pezzo});
}

void PresaCiotola::OnKeep(Tocco& tocco) {
    for (const Presa& presa : prese) {
        if (presa.tocco == tocco.Ptr() && presa.pezzo) presa.pezzo->OnKeep(tocco);
    }
}

void PresaCiotola::OnRelease(Tocco& tocco) {
    std::erase_if(prese, [&](const Presa& presa) {
        if (presa.tocco != tocco.Ptr()) return false;
        if (presa.pezzo) presa.pezzo->OnRelease(tocco);
        return true;
    });
}

bool PresaCiotola::InCiotola(const Draggable& pezzo) const {
    const Vec3 posto = pezzo.Owner().Position(), centro = Owner().Position();
    return Distance(Vec2(posto.x, posto.z), Vec2(centro.x, centro.z)) <= raggio;
}

// A held piece keeps its setting until it is let go, even when it crosses the bowl's edge.
void PresaCiotola::OnFrame() {
    for (const Handle<Draggable>& pezzo : pezzi) {
        const bool suoAlTocco = !InCiotola(*pezzo);
        if (pezzo->NumeroVincoli() == 0 && pezzo->touchable->IsEnabled() != suoAlTocco)
            pezzo->touchable->SetEnabled(suoAlTocco);
    }
}

// Returns an empty handle if no free piece lies within the radius.
Handle<Draggable> PresaCiotola::Scegli(const Ray& raggioDito) const {
    // A layer of the heap counts for this much of the way across it.
    constexpr float pesoAltezza = 1.5f;
    const Vec3 centro = Owner().Position();
    Handle<Draggable> scelto;
    float migliore = infinity;
    for (const Handle<Draggable>& pezzo : pezzi) {
        const Vec3 posto = pezzo->Owner().Position();
        if (pezzo->NumeroVincoli() > 0 ||
            Distance(Vec2(posto.x, posto.z), Vec2(centro.x, centro.z)) > raggio)
            continue;
        const Vec3 sotto = raggioDito.HitPlane(posto, Axis::up).value_or(posto);
        // The lowest score wins. A piece 0.4 off the finger and 0.5 up scores 0.4 - 0.75 = -0.35
        // and beats one that is 0.1 off and 0.2 up, at -0.2.
        const float punteggio = Distance(sotto, posto) - pesoAltezza * (posto.y - centro.y);
        if (punteggio < migliore) {
            migliore = punteggio;
            scelto = pezzo;
        }
    }
    return scelto;
}

}  // namespace Toys::Pizza
