#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/physics/Contact.h"
#include "Engine/render/MeshRenderer.h"
#include "Engine/render/ParticleSystem.h"
#include "Engine/ui/UiText.h"
#include "MirvoFramework/input/Draggable.h"
#include "Scripts/toys/physics/common/ForzeInclinazione.h"

namespace Toys::Bicchiere {

using namespace Engine;

/// Sits on the cup's trigger: counts the ball that drops in, cheers, then moves the cup to its next
/// place and puts the ball back at its start. A shake kicks the ball.
class GestoreCestinismo : public ContactListener, public ForzeInclinazione {
public:
    Handle<UiText> scritta;
    /// Balls landed during the visit.
    int buche = 0;
    /// The cheer.
    Clips suonoVittoria;
    /// The cup lifting off, and setting down on its new place.
    Clips suoniSalto, suoniAtterraggio;
    /// The ball coming back to its start.
    Clips suoniRitorno;
    /// Thrown up from the cup's mouth as the ball lands; a child of the cup.
    Handle<ParticleSystem> festa;
    /// The index in `posizioni` of the place that the cup stands on.
    int posCasuale = 0;
    /// The cup's places: a position and a rotation each.
    std::vector<Handle<Object>> posizioni;
    Handle<Object> bicchiere;
    /// Tagged "Player".
    Handle<Body> pallina;
    /// Lets go of the ball when it is put back, so that a finger that held it in the cup does not
    /// carry it in again.
    Handle<Draggable> presa;
    Handle<Object> posPallinaIniziale;
    /// Whether a landing counts now; not during the half second after one.
    bool canScore = true;
    /// Seconds that the cup takes to sink out of its place and rise in the next; about 0.4.
    float tempoSalto = 0.4f;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnOverlapBegin(Collider& other) override;

    Routine Canestro();
    Routine Salta(const Object& posto);
};

/// Gives every part of the cup's shell one colour, drawn at random at the start.
class Bicchiere : public Component {
public:
    std::vector<Handle<MeshRenderer>> sprites;
    std::vector<Color> colori;

private:
    void OnStart() override;
};

}  // namespace Toys::Bicchiere
