/*
 * Builds the looks and sounds of the ping-pong toy in code: the table with its net, the floor's
 * material, the paddles, the ball and its shadow, the score stand and the clips. The table is laid
 * out with its playing surface at y = 0 and everything under it at negative heights, down to the
 * floor at pavimento. Small helpers return meshes with their colours painted in, which are merged
 * so that one material can serve many pieces. The functions for the paddle, ball, shadow and stand
 * hang their parts under the given parent and return what the caller goes on to use.
 */
#include "Scripts/toys/physics/pingpong/Modelli.h"

#include "Art/Materials.h"
#include "Art/Pictures.h"
#include "Art/Shapes.h"
#include "Art/Stage.h"
#include "Art/sounds/Workshop.h"
#include "Engine/render/SpriteRenderer.h"

namespace Toys::PingPong::Modelli {
namespace {

using namespace Art;
using namespace Shapes;

// The top's thickness, which hangs wholly below y = 0; the frame and the net's clamps take their
// heights from it.
constexpr float spessore = 0.42f;
/// The rounding of the top's edge, which the white band covers.
constexpr float smusso = 0.12f;
// Height of the tape's upper edge above the playing surface.
constexpr float altezzaRete = 1.3f;
/// How far the net's posts stand out from the table's sides.
constexpr float palo = piano.x / 2 + 0.32f;
constexpr Color vernice = Color::Hex(0x2F78B0);
constexpr Color acciaio = Color::Hex(0x3A4651);
constexpr Color piedino = Color::Hex(0x2A3036);

// Places the box within the mesh itself, so that many blocks can be merged into one part without
// an object for each.
MeshData Blocco(Vec3 misure, Vec3 centro, Color colore, float raccordo = softEdge) {
    return Painted(Moved(RoundedBox(misure, raccordo, 0.6f), centro), colore);
}

// The top is blue and its rounded edge white, so the side lines run on over it.
MeshData Lastra() {
    // The outline is drawn upright and extruded in depth. The quarter turn lays it flat, and
    // lowering it by half its thickness brings the upper face to y = 0.
    const MeshData lastra = Placed(Extrude(RoundedRectangle(piano, 0.3f), spessore, smusso),
                                   {0, -spessore / 2, 0}, {90, 0, 0});
    // White runs from well below the slab to just short of the face, so the sides and the
    // underside take it too and only the flat surface at y = 0 keeps the blue.
    return Striped(Painted(lastra, vernice), -spessore - 1, -0.004f, Palette::white);
}

MeshData Righe() {
    // The flat part of the top: the rounding takes 0.12 off each side, 0.24 off each measure.
    const Vec2 bordo = piano - 2 * smusso;
    // The second outline cuts a hole in the first. Being 0.36 smaller, it leaves a border 0.18
    // wide on each side, and the centre line is shortened by the same 0.36 so that it meets the
    // border without lying over it.
    const Figure cornice{RoundedRectangle(bordo, 0.18f), RoundedRectangle(bordo - 0.36f, 0.04f)};
    return Combine({Turned(Fill(cornice), {90, 0, 0}), Plane({0.08f, bordo.y - 0.36f})});
}

// A steel frame under the top, and at each end a pair of legs braced to the other pair.
MeshData Telaio() {
    // Leaves a gap of 0.04 under the slab, so that the frame's upper face never shares a plane
    // with the slab's underside.
    constexpr float sotto = -spessore - 0.04f;
    constexpr float alto = 0.34f;
    const Figure anello{RoundedRectangle(piano - 1.3f, 0.3f), RoundedRectangle(piano - 1.7f, 0.1f)};
    MeshData telaio =
        Painted(Placed(Extrude(anello, alto, 0.1f), {0, sotto - alto / 2, 0}, {90, 0, 0}), acciaio);

    // The legs begin 0.05 inside the frame, which hides the joint, and stop 0.18 above the floor,
    // where the foot, 0.2 high, takes over with a slight overlap.
    constexpr float cima = sotto - alto + 0.05f;
    constexpr float altezza = cima - pavimento - 0.18f;
    constexpr float traverso = pavimento + 0.95f;
    const float x = piano.x / 2 - 1.05f, z = piano.y / 2 - 1.7f;
    // One leg with its foot, modelled about x = z = 0 and then copied to the four corners.
    const MeshData gamba = Combine(
        {Blocco({0.44f, altezza, 0.44f}, {0, cima - altezza / 2, 0}, acciaio, 0.12f),
         Painted(Moved(Cylinder(0.3f, 0.2f, 0.07f, 0.5f), {0, pavimento + 0.1f, 0}), piedino),
         Painted(Moved(Cylinder(0.1f, 0.12f, 0.03f, 0.4f), {0, pavimento + 0.24f, 0}), piedino)});
    for (const float lato : {-z, z}) {
        Append(telaio, Combine({Moved(gamba, {-x, 0, lato}), Moved(gamba, {x, 0, lato}),
                                Blocco({2 * x, 0.3f, 0.3f}, {0, traverso, lato}, acciaio, 0.1f)}));
    }
    // Joins the two cross bars, running lengthwise at their height.
    Append(telaio, Blocco({0.3f, 0.3f, 2 * z}, {0, traverso, 0}, acciaio, 0.1f));
    return telaio;
}

// A post on each side, clamped over the table's edge, and the net with its white tape between.
void Rete(Object& tavolo) {
    constexpr float orlo = piano.x / 2;
    // Only the clamp and post on the positive x side are modelled; the other side is the same mesh
    // mirrored. The lower plate, screw and knob are set from the slab's underside, so they follow
    // a change of thickness.
    const MeshData morsetto = Combine({
        Blocco({0.6f, 0.2f, 0.5f}, {orlo - 0.18f, 0.1f, 0}, acciaio, 0.08f),
        Blocco({0.26f, spessore + 0.5f, 0.5f}, {palo - 0.02f, -spessore / 2, 0}, acciaio, 0.1f),
        Blocco({0.6f, 0.16f, 0.5f}, {orlo - 0.18f, -spessore - 0.1f, 0}, acciaio, 0.06f),
        Painted(Moved(Cylinder(0.07f, 0.4f, 0.02f, 0.4f), {orlo - 0.25f, -spessore - 0.35f, 0}),
                Palette::white),
        Painted(Moved(Cylinder(0.2f, 0.13f, 0.05f, 0.5f), {orlo - 0.25f, -spessore - 0.6f, 0}),
                Palette::white),
        Painted(Moved(Capsule(0.11f, altezzaRete + 0.3f, 0.5f), {palo, altezzaRete / 2, 0}),
                acciaio),
        Painted(Moved(Sphere(0.16f, 0.4f), {palo, altezzaRete + 0.14f, 0}), Palette::white),
    });
    // Its centre lies 0.1 below the net's height and it is 0.2 tall, so its upper edge is exactly
    // at altezzaRete.
    const MeshData nastro =
        Blocco({2 * palo, 0.2f, 0.07f}, {0, altezzaRete - 0.1f, 0}, Palette::white, 0.03f);
    const MeshData cavo = Blocco({2 * palo, 0.05f, 0.05f}, {0, 0.03f, 0}, Palette::white, 0.02f);
    AddPart(tavolo, "Sostegni", Combine({morsetto, Scaled(morsetto, {-1, 1, 1}), nastro, cavo}),
            Materials::Plastic());

    // The mesh has its own shader and a colour that lets a little through, so it stays a part of
    // its own beside the merged plastic.
    const MaterialPtr maglia =
        Material::Lit({Color::Hex(0x24313B, 0.95f), 0.8f}, Shader::Lit("rete.glsl"));
    maglia->Set("_Maglia", 0.2f);
    // 1.1 tall and centred at 0.55, it fills the space from the table up to the tape's lower edge.
    AddPart(tavolo, "Rete", MeshData::Quad({2 * palo, altezzaRete - 0.2f}), maglia,
            {0, altezzaRete / 2 - 0.1f, 0});
}

}  // namespace

void Tavolo(Object& genitore) {
    AddPart(genitore, "Piano", Lastra(),
            Material::Lit({.roughness = 0.3f}, Shader::Lit("tavolo.glsl")));
    const MaterialPtr bianco = Materials::Matte(Palette::white);
    // The lines lie at y = 0, in the very plane of the top, where two ordinary surfaces would
    // contend for the same depth.
    bianco->state.decal = true;
    AddPart(genitore, "Righe", Righe(), bianco).Get<MeshRenderer>()->castsShadow = false;
    AddPart(genitore, "Telaio", Telaio(), Materials::Plastic());
    Rete(genitore);
}

MaterialPtr MaterialePavimento() {
    return Material::Lit({.color = Color::Hex(0xE6CCB4), .roughness = 0.75f},
                         Shader::Lit("pavimento.glsl"));
}

// Plies of wood under two sheets of rubber on sponge, and a flared handle with a darker strip.
Object& Racchetta(Object& genitore, Color gomma) {
    constexpr float spessoreLegno = 0.16f;
    // The thickness through both sheets together, not of one: a single slab with the wood buried
    // in its middle. With 0.16 of wood, 0.07 stands out on each face.
    constexpr float spessoreGomma = 0.3f;
    // The blade is drawn 100 units to either side of its middle, so this scale makes its
    // half-width raggioPiatto. The handle shares the scale and so fits the neck.
    const Figure legno = SvgPath(
        "M0-108C58-108 100-62 100-4C100 46 68 76 40 92C26 100 19 110 18 130L-18 130"
        "C-19 110-26 100-40 92C-68 76-100 46-100-4C-100-62-58-108 0-108Z",
        raggioPiatto / 100);
    // Divided by 107, the sheet comes out about 6.5% smaller than the blade and leaves a rim of
    // wood. It is cut straight at 82 / 107 = 0.77 of the radius, short of the handle, which begins
    // at 0.84.
    const Figure foglio = SvgPath(
        "M0-108C58-108 100-62 100-4C100 36 79 64 56 82L-56 82C-79 64-100 36-100-4"
        "C-100-62-58-108 0-108Z",
        raggioPiatto / 107);
    const Figure manico = SvgPath(
        "M-17 84L17 84C16 116 17 148 25 182Q28 198 12 200L-12 200Q-28 198-25 182"
        "C-17 148-16 116-17 84Z",
        raggioPiatto / 100);

    constexpr Color chiaro = Color::Hex(0xF0D3A2);
    constexpr Color scuro = Color::Hex(0xA8754A);
    MeshData lama = Painted(Extrude(legno, spessoreLegno, 0.04f), chiaro);
    // Two dark plies, from -0.045 to -0.02 and from 0.02 to 0.045, mirror each other about the
    // middle of the wood, which reaches 0.08 each way.
    for (const float z : {-0.045f, 0.02f})
        lama = Striped(lama, z, z + 0.025f, scuro, Axis::forward);
    const MeshData impugnatura = Striped(Painted(Extrude(manico, 0.46f, 0.17f), chiaro), -0.06f,
                                         0.06f, Materials::walnut, Axis::right);

    // Faintly domed, so that the light slides over the sheet as it turns.
    const MeshData lastra = Subdivided(Extrude(foglio, spessoreGomma, 0.1f), 0.3f);
    // Depth grows by half at the centre, from 0.15 to 0.225, and stays as it was where r = 1. Only
    // vertices can move, so the slab is subdivided first to give its flat faces points inside the
    // outline.
    MeshData gomme = Painted(Deformed(lastra,
                                      [](Vec3 p) {
                                          const float r = Length(Vec2(p.x, p.y)) / raggioPiatto;
                                          return p + Vec3(0, 0, p.z * 0.5f * (1 - r * r));
                                      }),
                             gomma);
    constexpr Color spugna = Color::Hex(0xF2DC9A);
    // Sponge shows between the wood's face at 0.08 and 0.15 - 0.035 = 0.115; the rest, out to the
    // surface, keeps the rubber's colour.
    constexpr float spugnaFino = spessoreGomma / 2 - 0.035f;
    for (const float lato : {-1.0f, 1.0f}) {
        // On the negative side the bounds come out as -0.08 and -0.115, so they are put in rising
        // order before striping.
        const float a = lato * spessoreLegno / 2, b = lato * spugnaFino;
        gomme = Striped(gomme, std::min(a, b), std::max(a, b), spugna, Axis::forward);
    }

    Object& racchetta = genitore.AddChild("Racchetta");
    AddPart(racchetta, "Legno", Combine({lama, impugnatura}),
            Materials::Wood({.along = Axis::up, .scale = 0.5f, .grain = 0.8f}));
    const MaterialPtr superficie = Material::Lit({.roughness = 0.55f}, Shader::Lit("gomma.glsl"));
    AddPart(racchetta, "Gomma", gomme, superficie);
    return racchetta;
}

Object& Pallina(Object& genitore) {
    // The faint glow lifts the side of the ball turned away from the light.
    const Finish celluloide{
        .color = Color::Hex(0xFFFBF4), .roughness = 0.42f, .emission = Color::Hex(0x4E4A42)};
    return AddPart(genitore, "Sfera", Sphere(raggioPallina, 0.7f), Material::Lit(celluloide));
}

Object& OmbraPallina(Object& genitore) {
    // Turned to lie flat; its place is left for the caller to set.
    Object& ombra = genitore.AddChild("Ombra").SetLocalEuler({90, 0, 0});
    ombra.Add<SpriteRenderer>(Sprite::Of(Pictures::BlobShadow()), Color::Hex(0x1E2A33, 0.55f));
    return ombra;
}

// Two cards on rings, one in each paddle's colour, in a frame on the scorer's little table.
Cartellini& Segnapunti(Object& genitore) {
    constexpr Vec2 carta{2.1f, 2.6f};
    constexpr Vec3 ripiano{7.4f, 0.34f, 2.8f};
    constexpr float altezza = 4.7f;
    // The uprights stand at 2.6 either side of the middle, clear of the cards, whose outer edges
    // reach 2.17.
    constexpr float lato = carta.x + 0.5f;
    constexpr float cima = altezza + 3.5f;
    // The leg rises from y = 0, so the stand's origin is at its feet, unlike the table's. Flipping
    // x, z or both gives the other three.
    const MeshData gamba = Blocco({0.3f, altezza, 0.3f}, {3.3f, altezza / 2, 1}, {}, 0.1f);
    const MeshData montante =
        Blocco({0.3f, cima - altezza, 0.3f}, {lato, (altezza + cima) / 2, 0.2f}, {}, 0.1f);
    AddPart(genitore, "Tavolino",
            Combine({Blocco(ripiano, {0, altezza, 0}, {}, 0.12f), gamba, Scaled(gamba, {-1, 1, 1}),
                     Scaled(gamba, {1, 1, -1}), Scaled(gamba, {-1, 1, -1}),
                     Blocco({2 * lato + 0.8f, 0.3f, 1.3f}, {0, altezza + 0.3f, 0.2f}, {}, 0.12f),
                     montante, Scaled(montante, {-1, 1, 1}),
                     Blocco({2 * lato + 0.5f, 0.28f, 0.28f}, {0, cima, 0.2f}, {}, 0.12f)}),
            Materials::Wood({.color = Materials::cherry, .along = Axis::right, .scale = 1.5f}));

    // Centred at 8.2 - 1.3 - 0.3 = 6.6, the cards have their upper edge 0.3 below the middle of
    // the top bar.
    Object& quadro = genitore.AddChild("Quadro", {0, cima - carta.y / 2 - 0.3f, 0.2f});
    const MeshData foglio = Extrude(RoundedRectangle(carta, 0.3f), 0.08f, 0.03f);
    const MeshData anello = Turned(Torus(0.2f, 0.04f, 0.5f), {0, 0, 90});
    for (const float verso : {-1.0f, 1.0f}) {
        // Centres at 1.12 either side leave a gap of 0.14 between the cards. South is on the
        // negative side here and in the loop for the numbers, and the two must agree for a number
        // to hang on its own colour.
        const Vec3 posto(verso * (carta.x / 2 + 0.07f), 0, 0);
        AddPart(quadro, "Carta", foglio, Materials::Paper(verso < 0 ? gommaSud : gommaNord, 2),
                posto);
        // The cards already turned hang behind.
        AddPart(quadro, "Retro", foglio, Materials::Paper(Palette::white, 2),
                posto + Vec3(0, 0.06f, 0.14f));
        // Each ring is centred 0.1 above the cards' upper edge and midway in depth between the
        // front card and the one behind, so it passes through both and reaches up to the bar.
        AddPart(quadro, "Anelli",
                Combine({Moved(anello, posto + Vec3(-0.55f, carta.y / 2 + 0.1f, 0.07f)),
                         Moved(anello, posto + Vec3(0.55f, carta.y / 2 + 0.1f, 0.07f))}),
                Materials::Steel());
    }
    // The card's front face is at -0.04, so the numbers float 0.02 before it.
    Object& punti = quadro.AddChild("Punti", {0, -0.05f, -0.06f});
    auto& cartellini = punti.Add<Cartellini>();
    cartellini.punteggio = punti.Add<TextRenderer>("0 - 0", 2, Palette::white);
    // Only its drawing is switched off; Cartellini goes on reading its text, so the component has
    // to stay.
    cartellini.punteggio->SetEnabled(false);
    cartellini.larghezza = carta.x - 0.45f;
    cartellini.grandezza = 2;
    for (const float verso : {-1.0f, 1.0f}) {
        Object& numero =
            punti.AddChild(verso < 0 ? "Sud" : "Nord", {verso * (carta.x / 2 + 0.07f), 0, 0});
        (verso < 0 ? cartellini.sud : cartellini.nord) =
            numero.Add<TextRenderer>("0", 2, Palette::white);
    }
    return cartellini;
}

Clips Rimbalzi() {
    using namespace Sounds;
    return Variants("rimbalzo", [](Dice& dice) {
        // The thin hollow shell rings high and briefly; the wooden top answers below it.
        const float guscio = About(dice, 1500, 0.1f);
        const float piano = About(dice, 260, 0.1f);
        // The overtones sit at uneven ratios, 1500 giving about 2355 and 3630, so the shell clicks
        // instead of singing a clear note. It is brought to full peak before the rest is added,
        // which makes the later weights relative to it.
        return Ring({{guscio, 0.045f},
                     {guscio * 1.57f, 0.032f, 0.55f},
                     {guscio * 2.42f, 0.022f, 0.35f},
                     {About(dice, 5400, 0.05f), 0.016f, 0.25f}})
            .UnitPeak()
            .Add(Knock(dice, Wood, 0.4f), 0.5f)
            .Add(Ring({{piano, 0.07f}, {piano * 1.8f, 0.04f, 0.5f}}), 0.3f)
            .Add(Tick(dice, 4600, 0.003f), 0.6f);
    });
}

Clips Colpi() {
    using namespace Sounds;
    const auto ricetta = [](Dice& dice) {
        // The sponge under the rubber takes the edge off, and the blade rings low behind it.
        const float guscio = About(dice, 1150, 0.1f);
        // Built like the bounce, but lower, with fewer overtones and more of the knock. The
        // low-pass comes after the additions, so that it dulls the whole mix, tick included.
        return Ring({{guscio, 0.03f}, {guscio * 1.55f, 0.02f, 0.35f}})
            .UnitPeak()
            .Add(Knock(dice, Wood, 0.6f), 0.6f)
            .Add(Knock(dice, Rubber, 0.3f), 0.4f)
            .Add(Tick(dice, 1900, 0.006f), 0.3f)
            .LowPass(3400)
            .Decay(0.3f, 0.0015f);
    };
    return Variants("colpo", ricetta, {.decibels = -2});
}

Clips Motivo(float prima, float seconda, float terza) {
    using namespace Sounds;
    const auto ricetta = [=](Dice& dice) {
        // Starts empty; each note is mixed in at its own start time.
        Signal motivo;
        float tempo = 0;
        // The notes start about 0.09 apart but ring for 0.6, so they overlap into a chord. Pitch,
        // loudness and spacing each stray a little, which keeps the variants from sounding alike.
        for (const float nota : {prima, seconda, terza}) {
            const float hertz = NoteHertz(nota) * About(dice, 1, 0.004f);
            motivo.Add(Ring({{hertz, 0.6f}, {hertz * 4, 0.15f, 0.25f}, {hertz * 9.2f, 0.04f, 0.1f}})
                           .Add(Tick(dice, 1800), 0.15f),
                       About(dice, 1, 0.08f), tempo);
            tempo += About(dice, 0.09f, 0.08f);
        }
        return motivo;
    };
    // The three pitches go into the name, so that motifs with different notes are told apart.
    return Variants({"motivo", {prima, seconda, terza}}, ricetta, {.variants = 3});
}

}  // namespace Toys::PingPong::Modelli
