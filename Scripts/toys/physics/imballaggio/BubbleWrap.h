// A sheet of bubble wrap: every bubble that a finger passes over pops, and a sheet popped to the
// last bubble is followed by a whole new one.
#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/input/Input.h"
#include "Engine/physics/Collider2D.h"
#include "Engine/render/Camera.h"
#include "Engine/render/SpriteRenderer.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Routine.h"
#include "Engine/ui/UiText.h"

namespace Toys::Imballaggio {

using namespace Engine;

class GestoreBubbleWrap;

/// One bubble of the sheet, which pops under any finger that is over it.
class BollaImballaggio : public Component {
public:
    Handle<GestoreBubbleWrap> gestoreBolle;
    Handle<SpriteRenderer> spriteRenderer;
    Handle<Collider2D> coll;
    /// The tint of a popped bubble; its first tint comes back with a new sheet.
    Color coloreScoppiata;
    /// Orthographic, so that a touch's point does not depend on its depth.
    Handle<Camera> teleCamera;

    bool scoppiata = false;
    /// Of its picture, intact or popped.
    int numero = 0;

    /// Shows intact picture `numero`, and takes the tint that it has now as its first.
    void Inizializza(int numeroSprite);
    /// Intact again, in its first tint.
    void Rigenera(int numeroSprite);
    void Scoppia();

private:
    void OnFrame() override;
    /// Whether a finger is over it now, or slid across it since the last frame.
    bool IsSottoIlDito(const Touch& tocco) const;

    Color coloreIniziale;
};

/// Lays out the sheet, counts the pops and brings a new sheet when one is finished.
class GestoreBubbleWrap : public Component {
public:
    int xRighe = 13;
    /// In an even row; odd rows have one fewer, shifted half a step.
    int yColonne = 7;
    /// Inactive; each bubble is a copy of it.
    Handle<Object> prefabBolla;
    /// Between the last pop and the new sheet, in seconds of real time; about 2.
    float tempoRigenerazione = 2;
    /// World x and y of the first bubble of the first row.
    float marginTop = 0, marginLeft = 0;
    /// From one column to the next, and from one row to the next (negative to go down).
    float distanzaX = 1, distanzaY = -0.87f;
    std::vector<Sprite> spriteBolleSane;
    std::vector<Sprite> spriteBolleRotte;
    Handle<UiText> scrittaBolle;
    Clips suoniBolla;
    ClipPtr suonoApplauso;

    int bolleDaGenerare = 0;
    /// In the order in which they were made: row by row, each from the left.
    std::vector<Handle<Object>> bolle;
    std::vector<Handle<BollaImballaggio>> bolleImballaggio;
    /// In this sheet.
    int scoppiate = 0;
    /// Since the toy opened.
    int scoppiateTotale = 0;

    void AumentaScoppio();

private:
    void OnStart() override;
    Routine NuovoFoglio();
};

}  // namespace Toys::Imballaggio
