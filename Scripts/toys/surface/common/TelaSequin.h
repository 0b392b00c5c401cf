// A cloth sewn with rows of sequins, and the round brush that a finger draws over it. The two
// sequin toys share it and differ only in what a stroke does to the sequins under the brush.
#pragma once

#include <vector>

#include "Engine/audio/Clip.h"
#include "Engine/physics/Contact.h"
#include "Engine/render/MeshData.h"
#include "Engine/render/Material.h"
#include "MirvoFramework/input/Tocco.h"

namespace Toys {

using namespace MirvoFramework;

/// Sits on the brush, a trigger volume deep enough to reach every sequin whatever its depth.
class TelaSequin : public ContactListener {
public:
    Handle<Object> prefabSequin;
    /// The sequins inside the brush now.
    std::vector<Handle<Object>> listaSequinToccati;
    Handle<Object> myTrans;
    /// The cloth's corners; the rows run from the top left down to the bottom right.
    Handle<Object> angoloAltoSx, angoloBassoDx;
    int numeroSequin = 0;
    std::vector<Handle<Object>> listaSequin;
    float gapTraRighe = 0.2f;
    /// Between neighbours in a row, less `raggioSequin`.
    float distanzaTraFili = 0.15f;
    Handle<Object> containerSequin;
    Color colore;
    std::vector<Color> coloriCausali;
    float velocitaFinisciTratto = 10;
    float velocitaLerp = 10;
    /// It widens the step along a row, and shifts the odd rows.
    float raggioSequin = 0.15f;
    MaterialPtr materialeSequin;
    Vec3 wantedPos;
    /// Where the brush stood at the last physics step.
    Vec3 oldTransPosition;
    bool isTouching = false;
    /// The brush's largest step in a frame.
    float diametroTrigger = 0.4f;
    /// A buzz is due after `sogliaVibra` seconds.
    bool vibra = false;
    float timerVibra = 0;
    float sogliaVibra = 0.15f;
    /// The tick of sequins that turn, at most once in `intervalloSuono` seconds.
    Clips suoniSequin;
    float intervalloSuono = 0.06f;

    void OnPress(Tocco& tocco);
    void Tocca(Tocco& tocco);
    void FinisciTratto(Tocco& tocco);
    void Rigenera();
    void Genera();
    void Cancella();
    /// Whether the end of a stroke is still bringing the brush in.
    bool IsFinendoTratto() const { return finendo.IsRunning(); }

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    /// The brush's move since the last physics step, when it moved.
    virtual void Spostato(Vec3 d) = 0;
    /// The colour drawn for a new cloth.
    virtual void Colora(Color nuovo) = 0;
    /// Sets a new sequin where it belongs, in row `riga` at `posto`, and with its start rotation.
    virtual void Posa(Object& sequin, Vec3 posto, int riga) = 0;
    /// Moves the brush towards `verso` as a stroke does, at `velocita`.
    void MuoviTrigger(Vec3 verso, float velocita);
    /// A buzz is due, and the tick of a turning sequin.
    void Vibra();

private:
    void OnOverlapBegin(Collider& altro) override;
    void OnOverlapEnd(Collider& altro) override;
    Routine FinisciTrattoVerso(Vec3 punto);

    RoutineHandle finendo;
    /// Where the brush waits between strokes, off the cloth.
    Vec3 parcheggio;
    double ultimoSuono = -1;
};

/// How a scene lays out its cloth, in the plane z = 0 seen from in front along +z.
struct OpzioniTela {
    /// The cloth's size, centred on the origin; the stage frames it.
    Vec2 dimensioni{21, 36};
    /// The corners' depths, top left and bottom right.
    float zAlto = 0, zBasso = 0;
    /// The brush's; more than half of its largest step, so that the volume sweeps on without a gap
    /// at every physics step, and a step may come only every other frame.
    float raggioPennello = 1;
    /// How far in front of the cloth fingers find it.
    float zTocco = -5;
    /// The start rotation of every sequin.
    Quat rotazioneIniziale;
    MeshData modello;
    MaterialPtr materiale;
};

/// The radius of the sequins that the cloth is laid out for.
inline constexpr float raggioSequinTela = 0.83f;

/// The cloth's layout and brush; the stage, the corners, the sequin template, the brush's volume
/// and the cloth's touch area, bound to `tela`, which sits on an object of its own; and the new-cloth button. Returns the
/// marker of the start rotation.
Object& CostruisciTela(Object& root, TelaSequin& tela, const OpzioniTela& opzioni);

/// A cupped sequin `raggio` in radius, its face up along +y.
MeshData ModelloSequin(float raggio);
/// Shining metal foil with a hole for its thread, for a sequin whose face looks along `asse` in its
/// mesh; its back is `rovescio`, or the same colour where that is clear.
MaterialPtr MaterialeSequin(Color colore, float raggio, Vec3 asse = Axis::up,
                            Color rovescio = Colors::clear);

}  // namespace Toys
