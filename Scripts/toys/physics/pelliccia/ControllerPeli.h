#pragma once

#include "Engine/audio/SoundSource.h"
#include "Engine/physics/Contact.h"
#include "Engine/render/Camera.h"
#include "Engine/render/MeshRenderer.h"

namespace Toys::Pelliccia {

using namespace Engine;

class Manto;

/// One tuft of fur. While the finger's marker stays in its trigger it turns to point at it, and it
/// keeps pointing that way once the finger has gone, so that a stroke leaves its trail.
class Pelo : public ContactListener {
public:
    /// The part that turns.
    Handle<Object> mesh;
    /// The finger's marker, given by the controller.
    Handle<Object> tocco;
    /// What draws the tuft, together with its neighbours; the fur sets it.
    Handle<MeshRenderer> spriteRend;
    /// The fur that draws it.
    Handle<Manto> manto;
    Color colore;

    /// Nearer than this across, in world units, it keeps its last direction.
    static constexpr float sogliaX = 0.01f;

    void CambiaColore(Color col);

private:
    void OnEnable() override;
    void OnOverlapBegin2D(Collider2D&) override { Guarda(); }
    void OnOverlapStay2D(Collider2D&) override { Guarda(); }
    void Guarda();
};

/// Draws the tufts in patches, each patch one mesh that is made again only when one of its tufts
/// has turned or changed colour: a field of a thousand tufts costs no more to keep on the screen
/// than a few dozen things do.
class Manto : public Component {
public:
    /// One tuft, growing from its root along +z.
    MeshData ciuffo;
    MaterialPtr materiale;
    /// The side of a patch, in world units; about 2.5.
    float latoChiazza = 2.5f;
    /// How far a tuft may stand off its place on the grid, in world units; it also leans a little
    /// its own way and grows a little longer or shorter, so that the pelt shows no rows.
    float scarto = 0;

    /// Takes a tuft into the patch where it stands.
    void Aggiungi(Pelo& pelo);
    /// Draws the tuft's patch again before the next picture.
    void Segna(const Pelo& pelo);

private:
    struct Chiazza {
        Int2 cella;
        Handle<MeshRenderer> vista;
        std::vector<Handle<Pelo>> peli;
        bool cambiata = true;
    };

    void OnLateFrame() override;
    Chiazza& ChiazzaDi(const Pelo& pelo);
    void Ricostruisci(Chiazza& chiazza) const;

    std::vector<Chiazza> chiazze;
};

/// A field of short fur over the whole screen, in one colour drawn at the start, that lies the way
/// a stroking finger goes.
class ControllerPeli : public Component {
public:
    Handle<Camera> telecamera;
    /// The grid's step, in world units; about 0.3.
    float offset = 0.3f;
    /// The field runs from the first marker's x and the second's y up to, but not onto, the others.
    Handle<Object> altoSx, bassoDx;
    /// The tufts' parent.
    Handle<Object> container;
    /// One tuft, carrying a `Pelo`; it is kept inactive.
    Handle<Object> petaloPrefab;
    /// The finger's marker, with a 2D trigger and a body.
    Handle<Object> tocco;
    Color colore;

    /// Lays the tufts out on the grid, each in `colore`.
    void GeneraPetali();

private:
    void OnStart() override;
};

/// The short underfur that shows where the long hairs part, in the colour that the camera's
/// background has been given, a shade darker.
class Sottopelo : public Component {
public:
    Handle<Camera> telecamera;
    Handle<MeshRenderer> vista;
    /// How much darker than the fur, 0..1; about 0.25.
    float ombra = 0.25f;

private:
    // The controller draws the colour at its start, which may come after this one's.
    void OnFrame() override;
};

/// Keeps the finger's marker under the first finger on the screen, and lets the fur rustle as fast
/// as that finger strokes it. Between strokes the marker waits where the last one ended.
class DitoPelliccia : public Component {
public:
    Handle<Body2D> corpo;
    /// Loops, at a volume that follows the finger's speed.
    Handle<SoundSource> fruscio;
    /// The finger's speed, in screen heights a second, that rustles at full volume; about 0.5.
    float velocitaPiena = 0.5f;
    /// The share of the way to the new volume that the sound goes a second; about 12.
    float prontezza = 12;

private:
    void OnFrame() override;
};

}  // namespace Toys::Pelliccia
