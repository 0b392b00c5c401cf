/*
 * Builds the maze toy: the board with its frame and seam, the interchangeable halves, the ball,
 * the goal and the tilt control. Costruisci puts it together, and Muri makes colliders and mesh
 * from the same list of lines, so the ball meets the walls where they are drawn. The halves are
 * made once and left inactive; the Labirinto component holds them together with the ball and its
 * start, and switches on a pair for each round.
 */
#include "Scripts/toys/Scena.h"

#include "Engine/animation/Animate.h"
#include "Engine/physics/Collider2D.h"
#include "MirvoFramework/input/Accelerometro.h"
#include "Scripts/shell/SuggerimentoTasti.h"
#include "Scripts/toykit/EffettiVelocita.h"
#include "Scripts/toykit/SuoniImpatto.h"
#include "Scripts/toys/music/labirinto/Labirinto.h"
#include "Scripts/toys/music/labirinto/Modelli.h"

namespace Toys::Labirinto {
namespace {

// A layer of their own lets a physics query look for walls without finding the ball or the goal.
constexpr int layerMuri = Layers::firstFree;
constexpr int variantiPerMeta = 4;
/// Small enough to lie clear of every wall in its cell.
constexpr float raggioArrivo = 0.2f;

/// Raises a half's walls out of the board as it comes into play.
class Comparsa : public Component {
    void OnEnable() override {
        // The scale is reset each time, so the rise plays again whenever the half is switched on.
        // Only z changes, and the walls' feet are at z = 0, so they grow out of the board without
        // shifting.
        Animate::Scale(Owner().SetLocalScale({1, 1, 0.01f}), Vec3(1), 0.3f).With(Ease::BackOut);
    }
};

MaterialPtr Legno() {
    return Materials::Wood({.color = Materials::maple, .grain = 0.8f, .roughness = 0.4f});
}

/// Walls that a 2D ball knocks against, and that are drawn as one piece.
Object& Muri(Object& genitore, const std::string& nome, const std::vector<Muro>& muri,
             const MaterialPtr& legno) {
    Object& oggetto = genitore.AddChild(nome).SetLayer(layerMuri);
    for (const auto& [da, a] : muri)
        oggetto.Add<BoxCollider2D>(glm::abs(a - da) + Vec2(spessoreMuro), (da + a) / 2.0f)
            .SetBounce(0.25f)
            .SetFriction(0.2f);
    AddPart(oggetto, "Legno", ModelloMuri(muri), legno);
    return oggetto;
}

void Tavola(Object& root, const MaterialPtr& legno) {
    AddPart(root, "Tavola", ModelloTavola(), Materials::PaintedWood(Color::Hex(0xF4EBDC)));
    AddPart(root, "Cornice", ModelloCornice(),
            Materials::Wood({.color = Materials::cherry, .grain = 0.7f, .roughness = 0.34f}));
    Muri(root, "Giunta", MuriGiunta(), legno);

    // The frame, thick enough that no throw leaves the board.
    Object& bordi = root.AddChild("Bordi").SetLayer(layerMuri);
    // Each box is 2 thick with its inner face on the board's edge: on the right its centre is at
    // 4.5 and its face at 3.5. The extra 4 in length makes the boxes overlap at the corners.
    for (const float lato : {-1.0f, 1.0f}) {
        bordi.Add<BoxCollider2D>(Vec2(2, 2 * mezzaTavola.y + 4),
                                 Vec2(lato * (mezzaTavola.x + 1), 0));
        bordi.Add<BoxCollider2D>(Vec2(2 * mezzaTavola.x + 4, 2),
                                 Vec2(0, lato * (mezzaTavola.y + 1)));
    }
}

void Meta(Object& root, std::vector<Handle<Object>>& pezzi, bool sopra, const MaterialPtr& legno) {
    for (int i = 0; i < variantiPerMeta; ++i) {
        // The lower halves take seeds 11, 13, 15 and 17 and the upper ones 12, 14, 16 and 18, so
        // no seed is shared.
        Object& meta =
            Muri(root, sopra ? "Sopra" : "Sotto", MuriMeta(sopra, 11 + 2 * i + sopra), legno);
        // The animation goes on the drawn part, apart from the object that carries the colliders.
        meta.GetInChildren<MeshRenderer>()->Owner().Add<Comparsa>();
        pezzi.push_back(meta.SetActive(false));
    }
}

Object& Pallina(Object& root) {
    // One radius in front of the board's face, so the ball just touches it.
    Object& pallina = root.AddChild("Pallina", Vec3(CentroCella(cellaPartenza), -raggioPallina));
    AddPart(pallina, "Acciaio", Shapes::Sphere(raggioPallina), Materials::Steel());
    pallina.Add<CircleCollider2D>(raggioPallina).SetBounce(0.25f).SetFriction(0.2f);
    Body2D& corpo = pallina.Add<Body2D>(0.2f);
    corpo.drag = 0.35f;
    // Seen from the front, a ball's turn about the view shows nothing, and would only keep it
    // from sleeping.
    corpo.lockedTurn.z = true;
    // Keeps a fast ball from passing through a wall only 0.16 thick between two physics steps.
    corpo.continuous = true;

    auto& urti = pallina.Add<ToyKit::SuonoCollisione>();
    urti.suoni = Sounds::Impact(Sounds::Wood, 0.12f);
    urti.sogliaRumore = 0.5f;
    urti.volumeMinimoImpatto = 0.15f;
    urti.modificatoreVolume = 0.8f;
    ToyKit::AggiungiFruscio(pallina, Sounds::Rolling(Sounds::Wood, 0.2f), 0.08f, 0.5f);
    return pallina;
}

void Arrivo(Object& root, Labirinto& labirinto) {
    Object& arrivo = root.AddChild("Arrivo", Vec3(CentroCella(cellaArrivo), 0));
    AddPart(arrivo, "Buca", ModelloBuca(), Material::Unlit({}, {}, Blend::Opaque));
    AddPart(arrivo, "Anello", ModelloAnello(), Materials::Brass());
    // The ball touches this once the centres are within 0.2 + 0.33 = 0.53. Cell centres are 1
    // apart, so a ball in the middle of the next cell doesn't set it off.
    arrivo.Add<CircleCollider2D>(raggioArrivo).SetTrigger();
    auto& meta = arrivo.Add<LabirintoCollider>();
    meta.labirinto = labirinto;
    meta.suonoVittoria = Sounds::Success().front();
}

void Costruisci(Object& root) {
    const Vec2 fuori = mezzaTavola + Vec2(0.6f);
    AddStage(root, {.area = {{-fuori.x, -fuori.y, -altezzaMuro - 0.2f}, {fuori.x, fuori.y, 0.1f}},
                    .pitch = 0,
                    .fill = {0.92f, 0.88f},
                    .backdrop = Backdrop::Wall,
                    .color = Palette::mint});
    const MaterialPtr legno = Legno();
    Tavola(root, legno);

    // Its OnStart draws a maze at once, so both lists, the ball and the start must be filled in
    // before it runs.
    auto& labirinto = root.Add<Labirinto>();
    Meta(root, labirinto.pezziSopra, true, legno);
    Meta(root, labirinto.pezziSotto, false, legno);
    labirinto.pallina = Pallina(root);
    // A fixed marker, since the ball's own position changes as it rolls.
    labirinto.partenzaPallina =
        root.AddChild("Partenza", Vec3(CentroCella(cellaPartenza), -raggioPallina));
    Arrivo(root, labirinto);

    // The tilt is the 2D gravity: 14 units a second squared as the device is usually held.
    auto& inclinazione = root.Add<AccelerometroGravita>();
    inclinazione.is2D = true;
    inclinazione.modificatoreGravita = 18;
    Shell::SuggerisciTasti(root, Shell::Movimento::Inclina);
}

const Giocattolo giocattolo(
    {.nome = "Labirinto", .titolo = "Maze", .titoloItaliano = "Labirinto", .ordine = 330},
    Costruisci);

}  // namespace
}  // namespace Toys::Labirinto
