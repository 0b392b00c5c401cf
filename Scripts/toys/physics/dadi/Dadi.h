#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/audio/SoundSource.h"
#include "Engine/physics/Body.h"
#include "Engine/physics/Contact.h"
#include "Engine/render/ParticleSystem.h"
#include "Engine/ui/UiText.h"
#include "MirvoFramework/input/ShakeTrigger.h"
#include "MirvoFramework/services/StringaTradotta.h"

namespace Toys::Dadi {

using namespace Engine;
using namespace MirvoFramework;

/// One die: which face is up, whether it has stopped, and its click.
class Dado : public Component {
public:
    Handle<Body> rigid;
    /// Marker i sits in the middle of the face with i + 1 pips.
    std::vector<Handle<Object>> numeri;
    Handle<SoundSource> audioSource;
    /// The clicks that the source picks from.
    Clips suoni;

    /// 1 to the number of markers: the face whose marker is highest.
    int GetNumero() const;
    bool IsFermo() const;
    void Rumore();

private:
    void OnCreate() override { rigid = Owner().Get<Body>(); }
};

/// A die's sensor, a little larger than the die: it clicks when it meets something while moving.
class ColliderDado : public ContactListener {
public:
    Handle<Dado> dado;
    /// The least `velocita` that clicks; about 0.3.
    float sogliaSuono = 0.3f;
    /// The distance moved in the last physics step, times the step in milliseconds.
    float velocita = 0;

private:
    void OnStart() override { oldPosition = Owner().Position(); }
    void OnPhysicsStep() override;
    void OnOverlapBegin(Collider& other) override;

    Vec3 oldPosition;
};

/// Two dice in a closed tray. A shake throws them; once it is over and both lie still, their sum
/// shows for a second and the throw is counted, with applause for a seven.
class Dadi : public Component {
public:
    /// The throw is read from the first two.
    std::vector<Handle<Dado>> dadi;
    /// The widest sideways impulse of a throw, and the upward one; about 3 and 6.
    float potenzaShake = 3;
    float potenzaShakeY = 6;
    /// Each component of a throw's twist, in newton metres for one physics step; about 60.
    float torquePotenza = 60;
    Handle<ShakeTrigger> shakeTrigger;
    Handle<UiText> scrittaWins, scrittaLoss;
    /// The big sum, shown by scaling it up from 0.
    Handle<Object> scrittaPunti;
    /// The colour of the sum, and of a seven.
    Color colorePunti, colorePuntiVincenti;
    Clips suonoApplauso;
    /// Thrown up over the tray for a seven.
    Handle<ParticleSystem> festa;
    /// A soft note as the sum shows.
    Clips suonoPunti;
    StringaTradotta stringaVittoria = StringaTradotta::Da("Wins ", "Vittorie ");
    StringaTradotta stringaTiri = StringaTradotta::Da("Throws ", "Tiri ");

    /// Throws read, and sevens among them, during the visit.
    int rolls = 0;
    int wins = 0;
    bool isChecking = false;

    void Agita();
    void FineShake();

private:
    void OnStart() override;
    void OnFrame() override;

    void ScriviRighe();
    void MostraPunti(bool mostra);
    Routine ControllaDadi();

    RoutineHandle lettura;
    std::vector<Handle<Body>> dadiRigid;
};

}  // namespace Toys::Dadi
