/*
 * Builds the billiard table and one template ball, and hands them to the `PalleBiliardo`
 * component, which makes the balls in play from that template when it starts. The constant at the
 * end ties the toy's name and titles to `Costruisci`, which sets up the stage, the table, the
 * template and the forces, in that order. The drawn parts and the 2D walls are separate objects
 * that agree only because both are worked out from the same sizes.
 */
#include "Scripts/toys/Scena.h"

#include <string>

#include "Engine/physics/Collider2D.h"
#include "Scripts/shell/SuggerimentoTasti.h"
#include "Scripts/toys/physics/pallebiliardo/Biglia.h"
#include "Scripts/toys/physics/pallebiliardo/PalleBiliardo.h"

namespace Toys::PalleBiliardo {
namespace {

/// Half the cloth's width and length, inside the cushions; it holds every place where a ball may
/// be made, ±4.5, with room for the ball.
constexpr Vec2 mezzoPanno{5.1f, 6.9f};
// Collider, drawn ball, rolling and the depth of the cloth all take their size from here.
constexpr float raggioPalla = 0.6f;
/// The cushions' width, and the rails' round them.
constexpr float cuscino = 0.28f;
constexpr float sponda = 0.62f;
/// The cloth lies behind the balls, as seen from the camera.
constexpr float zPanno = raggioPalla;

// A bevelled frame: the outer rectangle with the inner one as its hole. The hole's corner radius
// stays 0.05 above the bevel, so a bevel of 0.3 gives 0.35.
MeshData Cornice(Vec2 dentro, Vec2 fuori, float angoloFuori, float spessore, float smusso) {
    using namespace Shapes;
    return Extrude(
        Figure{RoundedRectangle(fuori, angoloFuori), RoundedRectangle(dentro, smusso + 0.05f)},
        spessore, smusso);
}

void Tavolo(Object& root) {
    const Vec2 panno = 2.0f * mezzoPanno;
    const Vec2 cuscini = panno + Vec2(2 * cuscino);
    // The rails' hole is 0.02 smaller than the cushions' nominal outline, and the cushions are
    // made 0.04 larger than it, so that the two overlap and leave no gap.
    AddPart(root, "Sponde",
            Cornice(cuscini - Vec2(0.02f), cuscini + Vec2(2 * sponda), 0.5f, 1.5f, 0.3f),
            Materials::Wood({.color = Materials::walnut, .grain = 0.7f, .roughness = 0.28f}),
            {0, 0, -0.2f});
    const Color verde = Color::Hex(0x2F8563);
    AddPart(root, "Cuscini", Cornice(panno, cuscini + Vec2(0.04f), 0.1f, 0.6f, 0.22f),
            Materials::Cloth(verde.Darker(0.1f), 0.4f), {0, 0, zPanno - 0.35f});
    AddPart(root, "Panno", Shapes::Plane(cuscini), Materials::Cloth(verde, 0.4f), {0, 0, zPanno})
        .SetLocalEuler({-90, 0, 0});

    Object& bordi = root.AddChild("Bordi");
    for (const float lato : {-1.0f, 1.0f}) {
        // Each wall is 1 thick and centred half a unit beyond the cloth, so its inner face falls
        // on the cloth's edge: 5.1 + 0.5 - 0.5 = 5.1. The extra 2 in length makes the walls
        // overlap at the corners.
        bordi.Add<BoxCollider2D>(Vec2(1, panno.y + 2), Vec2(lato * (mezzoPanno.x + 0.5f), 0))
            .SetBounce(0.3f)
            .SetFriction(0.1f);
        bordi.Add<BoxCollider2D>(Vec2(panno.x + 2, 1), Vec2(0, lato * (mezzoPanno.y + 0.5f)))
            .SetBounce(0.3f)
            .SetFriction(0.1f);
    }
}

/// A ball of radius 1 with its number on both poles, in ink that its colour does not reach.
MeshData ModelloBiglia(int numero) {
    using namespace Shapes;
    MeshData biglia = Painted(Sphere(1, 0.9f), Palette::white);
    if (numero == 0) return biglia;
    MeshData cifre = Fill(Letters(std::to_string(numero), 0.4f));
    for (Vertex& vertice : cifre.vertices) {
        // Projects the flat digits from the plane z = -1 onto the sphere: (0.3, 0) becomes the
        // direction (0.287, 0, -0.958). The factor 1.004 lifts them just clear of the surface, so
        // that they do not flicker against it, and the normal shades them like the ball.
        const Vec3 verso = Normalized(Vec3(Vec2(vertice.position), -1));
        vertice.position = verso * 1.004f;
        vertice.normal = verso;
    }
    cifre = Painted(cifre, Color::Hex(0x1E2226));
    return Combine({biglia, cifre, Turned(cifre, {0, 180, 0})});
}

// Eleven numbered looks and the cue ball make twelve, as many as `numPalle`; with more balls than
// looks, `Biglia` would begin the list again and repeat some.
std::vector<Biglia::Aspetto> Aspetti() {
    // The colours of a set of pool balls, solid from 1 to 8 and striped from 9; 0 is the cue ball.
    constexpr Color colori[] = {Color::Hex(0xF6F1E4), Color::Hex(0xF2C230), Color::Hex(0x2E5FB0),
                                Color::Hex(0xD8402F), Color::Hex(0x6B4399), Color::Hex(0xEE8430),
                                Color::Hex(0x2D8A55), Color::Hex(0x8E2E2A), Color::Hex(0x1C1D21)};
    std::vector<Biglia::Aspetto> aspetti;
    for (int numero = 1; numero <= 11; ++numero) {
        // A striped ball borrows the colour of the solid one eight below it: 9 takes entry 1, and
        // 11 takes entry 3.
        aspetti.push_back({.modello = Mesh::Create(ModelloBiglia(numero)),
                           .colore = colori[numero > 8 ? numero - 8 : numero],
                           .rigata = numero > 8});
    }
    aspetti.push_back({.modello = Mesh::Create(ModelloBiglia(0)), .colore = colori[0]});
    return aspetti;
}

Object& Palla(Object& root) {
    Object& palla = root.AddChild("Palla");
    palla.Add<CircleCollider2D>(raggioPalla).SetBounce(0.5f).SetFriction(0.3f);
    // Flat: 2D gravity would pull them down the screen, where only the tilt should.
    Body2D& corpo = palla.Add<Body2D>(1.0f);
    corpo.gravityScale = 0;
    corpo.drag = 0.6f;
    // The body must not spin, because `Biglia` turns the child in the ball's local space; a turned
    // parent would swing the rolling axis away from the path.
    corpo.lockedTurn.z = true;

    std::vector<Biglia::Aspetto> aspetti = Aspetti();
    const MaterialPtr resina =
        Material::Lit({.color = Palette::white, .roughness = 0.1f}, Shader::Lit("resina.glsl"));
    // Reads the first look's mesh before the list is moved into `Biglia` below.
    Object& aspetto = AddPart(palla, "Aspetto", aspetti.front().modello, resina);
    aspetto.SetLocalScale(raggioPalla);
    Biglia& biglia = palla.Add<Biglia>();
    biglia.aspetti = std::move(aspetti);
    biglia.aspetto = aspetto.Get<MeshRenderer>();
    // Must match the scale above, or the ball would seem to slip: the default 0.45 would turn it a
    // third too fast.
    biglia.raggio = raggioPalla;

    SuonoBiglia& suoni = palla.Add<SuonoBiglia>();
    suoni.suoniBiglia = Sounds::Impact(Sounds::Ceramic, 0.12f);
    suoni.suoniSponda = Sounds::Impact(Sounds::Soft, 0.35f);
    suoni.sogliaRumore = 0.3f;
    return palla;
}

void Costruisci(Object& root) {
    // Half the size of the whole table with a margin of 0.05: 5.1 + 0.28 + 0.62 + 0.05 = 6.05
    // across.
    const Vec2 fuori = mezzoPanno + Vec2(cuscino + sponda + 0.05f);
    AddStage(root, {.area = {{-fuori.x, -fuori.y, -1}, {fuori.x, fuori.y, zPanno + 0.1f}},
                    .pitch = 0,
                    .fill = {0.92f, 0.86f},
                    .backdrop = Backdrop::Wall,
                    .color = Palette::linen});
    Tavolo(root);

    auto& toy = root.Add<PalleBiliardo>();
    toy.numPalle = 12;
    toy.pallaPrefab = Palla(root);
    toy.potenzaInclinazione = 9;
    toy.potenzaShake = 1.2f;
    Shell::SuggerisciTasti(root, Shell::Movimento::InclinaEScuoti);
}

const Giocattolo giocattolo({.nome = "PalleBiliardo",
                             .titolo = "Tilt balls",
                             .titoloItaliano = "Palle da biliardo",
                             .ordine = 450},
                            Costruisci);

}  // namespace
}  // namespace Toys::PalleBiliardo
