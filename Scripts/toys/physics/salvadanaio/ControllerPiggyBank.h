#pragma once

#include <deque>

#include "Engine/audio/Clip.h"
#include "Engine/physics/Body.h"
#include "Engine/physics/Contact.h"
#include "Engine/render/MeshRenderer.h"
#include "MirvoFramework/input/Tocco.h"

namespace Toys::Salvadanaio {

using namespace Engine;
using namespace MirvoFramework;

/// The layers by which a spat coin flies free of the pig, and only a coin's own collider reaches
/// the slot. Set up by the scene.
namespace Strati {
/// A spat coin, for a second: it meets only its like and the table.
inline constexpr int collideSoloConSeStesso = Layers::firstFree;
/// A coin's second collider: it meets everything but the slot, so that a coin counts once.
inline constexpr int nonCollideConDue = Layers::firstFree + 1;
/// The slot, which meets only the layer of a coin's own collider.
inline constexpr int fessura = Layers::firstFree + 2;
/// The table's top and rims.
inline constexpr int tavolo = Layers::firstFree + 3;
/// The pig's shell, which holds the slot and would otherwise be taken for a coin whenever its
/// squash moves it.
inline constexpr int maiale = Layers::firstFree + 4;
}  // namespace Strati

/// A coin on the table, of one of five kinds.
class MonetaPiggy : public Component {
public:
    enum class TipoMoneta {
        DueEuro = 0,
        UnEuro = 1,
        CinquantaCent = 2,
        VentiCent = 3,
        DieciCent = 4
    };

    TipoMoneta tipoMoneta = TipoMoneta::DueEuro;
    /// One for each kind, in the order of `TipoMoneta`.
    std::vector<MeshPtr> modelliMonete;
    Handle<MeshRenderer> meshFilter;
    Handle<ConvexCollider> meshCollider;
    /// The same shape again, on an object of its own whose layer can differ from the coin's.
    Handle<ConvexCollider> meshColliderBlocker;

    /// Gives the coin the shape of its kind.
    void CambiaMoneta();
    void Disattiva() {}
};

/// Swallows coins pushed into the slot, blinking and grunting, and spits the oldest back out
/// upright when the pig is touched. Coins that slide off the near edge of the table are pushed
/// back.
class ControllerPiggyBank : public Component {
public:
    /// Newtons a second that push a coin in front of the near limit back; about 600.
    float potenzaRitornoMoneteInCampo = 0;
    /// The upward speed of a spat coin, in units a second; about 5.
    float potenzaSputo = 0;
    /// Its z is the near limit of the table.
    Handle<Object> limiteMassimoRetro;
    /// Its direct children are the coins.
    Handle<Object> containerMonete;
    Handle<Object> salvadanaio;
    Handle<Object> occhioAperto, occhioChiuso;
    /// Where a spat coin appears: outside the pig, clear of the slot.
    Handle<Object> posizioneSputo;
    /// Its rotation stands a spat coin upright.
    Handle<Object> rotazioneMonetaDritta;
    Clips suoniMaiale;
    /// The coin dropping onto the others inside.
    Clips suoniMonetaDentro;

    /// Coins swallowed during the visit.
    int monete = 0;
    std::vector<Handle<Object>> listaMonete;
    std::vector<Handle<Body>> listaMoneteRigid;
    /// Oldest first.
    std::deque<Handle<Object>> moneteInSalvadanaio;
    bool isChiudendoOcchio = false;
    /// Swallowing or spitting.
    bool isSputando = false;

    void SputaMoneta();
    void MonetaInserita(Object& moneta);
    void ChiudiOcchio(float secondi);

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    Routine Sputa();
    Routine Chiudi(float secondi);
};

/// Sits on the slot's trigger and hands each coin that enters to the pig.
class MangiaMonetePiggy : public ContactListener {
public:
    Handle<ControllerPiggyBank> controllerPiggy;

private:
    void OnOverlapBegin(Collider& other) override;
};

}  // namespace Toys::Salvadanaio
