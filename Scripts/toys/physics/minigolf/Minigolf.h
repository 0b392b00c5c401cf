#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/physics/Body.h"
#include "Engine/render/ParticleSystem.h"
#include "Engine/render/TrailRenderer.h"
#include "Engine/ui/Ui.h"
#include "MirvoFramework/input/Tocco.h"

namespace Toys::Minigolf {

using namespace Engine;
using namespace MirvoFramework;

/// One ball and one hole on a green. A press sets the ball on the tee; pulling away from the tee
/// aims it and gives it power, shown by an arrow and an aiming line; the release putts it the other
/// way. Each ball holed scores, and the hole moves on to its next spot.
class Minigolf : public Component {
public:
    Handle<Body> pallina;
    /// Where the ball is set down, and the point that the pull is measured from.
    Handle<Object> spawer;
    Handle<TrailRenderer> sciaPallina;
    /// Points back at the finger and stretches along its local z.
    Handle<Object> freccia;
    /// Points where the ball will go.
    Handle<Object> traiettoria;
    Handle<ParticleSystem> particelleVittoria;
    Handle<UiText> scrittaPunti;
    Clips applauso;
    Handle<Object> buca;
    /// Visited in order, from the second on.
    std::vector<Handle<Object>> posizioniBuche;
    /// The touch area, whose `Touchable` calls the three handlers below.
    Handle<Object> trigger;
    /// The ball set down, the clicks of the power growing, the putt, and the ball dropping in.
    Clips suoniPosa, suoniCarica, suoniColpo, suoniBuca;

    /// The fastest that the ball may roll.
    float velocitaMassima = 70;

    int punti = 0;
    /// From the finger to the tee, not normalised.
    Vec3 direzioneLancio;
    float potenza = 5;
    int indiceBuca = 0;
    /// An aim is in progress.
    bool isOnOggetto = false;

    void OnPress(Tocco& tocco);
    void OnKeep(Tocco& tocco);
    void Lancia(Tocco& tocco);
    /// For the hole's trigger volume, when the ball enters it; the tag is not read.
    void TriggerBuca(const std::string& tag);

    /// 5 for no pull, rising to 8 for a pull of 5 or more.
    static float Potenza(float lunghezzaTiro);

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    void ResetPalla();
    void Buca();
    Routine PulisciScia();

    /// The step of power whose click was heard last.
    int scattoCarica = 0;
};

}  // namespace Toys::Minigolf
