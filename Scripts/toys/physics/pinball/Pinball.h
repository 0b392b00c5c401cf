#pragma once

#include <unordered_map>

#include "Engine/audio/Clip.h"
#include "Engine/physics/Contact.h"
#include "Engine/physics/Joint.h"
#include "Engine/render/ParticleSystem.h"
#include "Engine/ui/TextRenderer.h"

namespace Toys::Pinball {

using namespace Engine;

/// A small table seen from above. Holding a half of the screen raises the flipper on that side;
/// bumpers and a target that jumps between spots score, and a ball that drains costs points and
/// is launched again.
class Pinball : public Component {
public:
    enum class Braccio { Sx, Dx };

    int punteggio = 0;
    Handle<TextRenderer> scrittaPunti;
    Handle<HingeJoint2D> braccioSx, braccioDx;
    /// Motor speeds in degrees a second, for the left flipper; the right one turns the other way.
    /// About 1500 up and -700 down.
    float potenzaAlzata = 0;
    float potenzaRitorno = 0;
    Handle<Object> pallina;
    Handle<Body2D> pallinaRigid;
    Handle<Object> spawner;
    /// Its height is the drain's.
    Handle<Object> lineaMorte;
    Handle<Object> telecamera;
    /// World units either way, and frames of it, for each tilt.
    float potenzaShake = 1;
    int frameShake = 20;
    Handle<Object> obiettivo;
    /// At least two.
    std::vector<Handle<Object>> posizioniObiettivo;
    Handle<ParticleSystem> particelle;
    Clips suonoBumper, suonoMorte, suonoLancio, suonoShake, suonoObiettivo, suonoBraccio;

    /// The target's spot.
    int indiceObiettivo = 0;
    bool toccoSx = false, toccoDx = false;

    void AddPunti(int punti);
    void TogliPunti(int punti);
    void PrendiObiettivo();
    /// Shakes the camera, not the ball.
    void Tilt();

private:
    void OnStart() override;
    void OnFrame() override;

    void SpawnaPallina();
    void SpawnaObiettivo();
    void PlaySuonoBraccio();
    void AlzaBraccio(Braccio braccio);
    void AbbassaBraccio(Braccio braccio);
    void Perdi();
    void AnimazioneScritta();
    Routine Shake();

    Vec3 posTelecameraIniziale;
    /// The side that each finger pressed, by its id, for as long as it is down.
    std::unordered_map<int, Braccio> latiDita;
};

/// A knock on the table: the first frame of each shake of the device tilts it once.
class ColpoAlTavolo : public Component {
public:
    Handle<Pinball> pinball;

    void Scossa() {
        if (!std::exchange(inCorso, true)) pinball->Tilt();
    }
    void FineScossa() { inCorso = false; }

private:
    bool inCorso = false;
};

/// The target's trigger volume: whatever enters it scores.
class Pinball_Obiettivo : public ContactListener {
public:
    Handle<Pinball> scriptPinball;

private:
    void OnOverlapBegin2D(Collider2D&) override { scriptPinball->PrendiObiettivo(); }
};

/// A bumper that swells when something enters its trigger volume, scores, and eases back.
class Pinball_Bumper : public ContactListener {
public:
    Handle<Pinball> pinballScript;
    int punteggio = 5;
    /// The share of the way back to its size that it covers in a second.
    float velocitaRitorno = 1;
    float scalaGigante = 1.5f;
    /// Drawn mirrored in x.
    bool flipped = false;

    float scala = 1;

private:
    void OnStart() override { trans = Owner(); }
    void OnFrame() override;
    void OnOverlapBegin2D(Collider2D&) override;

    void Scala(float valore);

    Handle<Object> trans;
};

}  // namespace Toys::Pinball
