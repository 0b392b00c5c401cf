#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/physics/Body.h"
#include "Engine/physics/Contact.h"
#include "Engine/render/Camera.h"
#include "Engine/ui/UiText.h"
#include "MirvoFramework/input/Tocco.h"

namespace Toys::Pool {

using namespace Engine;
using namespace MirvoFramework;

/// What pockets are tagged with; any other trigger is not a pocket.
inline constexpr std::string_view tagBuca = "Buca";
/// The catch volume around the table.
inline constexpr std::string_view tagFuoriTavolo = "ColliderMonete";
/// The cushions, and the wood behind the pockets' mouths.
inline constexpr std::string_view tagSponda = "Sponda";

/// The cue ball is drawn back like a slingshot and shot; slow balls that reach a pocket drop into
/// it, and when all are down the table is racked again.
class PoolTable : public Component {
public:
    /// The cue ball counts as still at or below this speed.
    float sogliaVelocitaPerConsiderareFermo = 0.1f;
    /// A ball faster than this rolls over a pocket.
    float velocitaVolaSuBuca = 3;
    /// The longest pull that counts.
    float potenzaMassima = 6.5f;
    /// Shot speed for each unit of pull.
    float modificatorePotenza = 3;
    /// How fast the field of view follows the pull, per second.
    float lerpTelecamera = 6;
    /// Object balls to pot for a new rack.
    int numeroPalle = 15;

    Handle<Body> pallaBianca;
    std::vector<Handle<Body>> listaPalle;
    /// The touch area on the cue ball, a flat collider at the table's height.
    Handle<Object> triggerPallaBianca;
    Clips suonoPallaInBuca, suonoVittoria;
    /// The tip striking the cue ball.
    Clips suonoTiro;
    /// A soft notch for each step of the pull, higher as it grows.
    Clips suonoTirata;
    /// The pull between two notches.
    float passoTirata = 0.65f;
    Handle<Camera> telecamera;
    Handle<UiText> scrittaTiri;
    /// Around the resting cue ball.
    Handle<Object> cerchioFeedback;
    /// Points where the ball will go.
    Handle<Object> traiettoria;
    /// Points back at the finger, and is stretched along its z.
    Handle<Object> cursore;

    int palleInBuca = 0;
    int tiri = 0;
    float potenza = 0;
    bool azioneFerma = false;
    bool hasPressed = false;
    bool hasDragged = false;
    bool vinto = false;

    void OnPress(Tocco& tocco);
    void OnBeginDrag(Tocco& tocco);
    void OnDrag(Tocco&) {}
    void OnKeep(Tocco& tocco);
    void OnRelease(Tocco& tocco);
    /// A touch taken away: the aim is given up and nothing is shot.
    void OnCancel(Tocco&) { AnnullaMira(); }

    void PallaInBuca(Body& palla, const Object& buca, bool bianca);
    void PallaBiancaInBuca();
    /// An object ball that has left the table goes back to its spot.
    void PallaFuoriTavolo(Body& palla);
    bool IsPallaFerma(const Body& palla) const;
    /// Whether a knock may sound now: a break sets off dozens in one step, and together they
    /// would clip, so they take turns a few milliseconds apart.
    bool PuoSuonareUrto();

private:
    void OnStart() override;
    void OnFrame() override;

    /// Puts the touch area, the cue and the line back as they are before a press.
    void AnnullaMira();
    void Lancia(Vec3 direzione, float velocita);
    void ScriviTiri() const;
    void Vittoria();
    void ResettaTavolo();
    /// Puts a ball back on the cloth, still and in play.
    void Rimetti(Body& palla, Vec3 posto);
    /// `posto`, or the nearest point behind it along the table where no other ball lies.
    Vec3 PostoLibero(const Body& palla, Vec3 posto) const;

    double ultimoUrto = -1;
    int taccaTirata = 0;
    std::vector<Vec3> posizioniInizialiPalle;
    std::vector<Quat> rotazioniInizialiPalle;
    Vec3 posizionePallaBiancaIniziale;
    Vec3 posizionePallaBiancaAlLancio;
};

/// On every ball: tells the table of pockets and of the catch volume, clicks against other balls
/// and the cushions, and slows on the cloth until it lies still and asleep.
class PallaBiliardo : public ContactListener {
public:
    Handle<PoolTable> controller;
    bool bianca = false;
    /// Units a second lost to the cloth in each second, besides the body's drag.
    float attritoPanno = 0.35f;
    /// Below this speed a ball on the cloth is put to sleep.
    float velocitaSonno = 0.06f;
    /// The share of its speed that a ball keeps from a cushion: bounces take the livelier of two
    /// surfaces' bounce, which for a cushion would be the ball's.
    float rimbalzoSponda = 0.8f;
    /// Against another ball, and against a cushion.
    Clips suoniPalla, suoniSponda;

private:
    void OnPhysicsStep() override;
    void OnContactBegin(const Contact& urto) override;
    void OnOverlapBegin(Collider& altro) override;
    /// A ball that rolled over a pocket too fast and slowed in its mouth drops all the same.
    void OnOverlapStay(Collider& altro) override;
};

/// On the cue ball: tells the table when it has left it.
class PallaBiliardoBianca : public ContactListener {
public:
    Handle<PoolTable> controller;

private:
    void OnOverlapBegin(Collider& altro) override;
};

}  // namespace Toys::Pool
