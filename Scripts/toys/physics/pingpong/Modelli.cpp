#include "Scripts/toys/physics/pingpong/Modelli.h"

#include "Art/Materials.h"
#include "Art/Shapes.h"
#include "Art/Stage.h"
#include "Art/sounds/Workshop.h"

namespace Toys::PingPong::Modelli {
namespace {

using namespace Art;
using namespace Shapes;

constexpr float spessore = 0.45f;
constexpr float altezzaRete = 1.3f;
constexpr Color vernice = Color::Hex(0x4A94B8);
constexpr Color telaio = Color::Hex(0x3B5563);

MeshData Blocco(Vec3 misure, Vec3 centro, Color colore, float raccordo = softEdge) {
    return Painted(Moved(RoundedBox(misure, raccordo, 0.6f), centro), colore);
}

MeshData Righe() {
    const Vec2 bordo = piano - 0.16f;
    const Figure cornice{RoundedRectangle(bordo, 0.2f), RoundedRectangle(bordo - 0.4f, 0.06f)};
    return Combine({Turned(Fill(cornice), {90, 0, 0}), Plane({0.09f, bordo.y - 0.4f})});
}

MeshData Gambe() {
    constexpr float altezza = -pavimento - spessore;
    MeshData gambe = Blocco({piano.x - 0.9f, 0.6f, piano.y - 0.9f}, {0, -0.7f, 0}, telaio);
    const MeshData gamba = Combine(
        {Painted(Cylinder(0.27f, altezza, softEdge, 0.4f), telaio),
         Painted(Moved(Cone(0.42f, 0.32f, 0.35f, softEdge, 0.4f), {0, 0.17f - altezza / 2, 0}),
                 Palette::white)});
    const float x = piano.x / 2 - 1, y = pavimento + altezza / 2;
    for (const float z : {1 - piano.y / 2, piano.y / 2 - 1}) {
        Append(gambe, Combine({Moved(gamba, {-x, y, z}), Moved(gamba, {x, y, z}),
                               Blocco({2 * x, 0.26f, 0.26f}, {0, y - 0.6f, z}, telaio)}));
    }
    return gambe;
}

void Rete(Object& tavolo) {
    constexpr float palo = piano.x / 2 + 0.45f;
    const MeshData sostegno = Combine(
        {Painted(Moved(Capsule(0.17f, altezzaRete + 0.6f, 0.5f), {palo, altezzaRete / 2, 0}),
                 telaio),
         Blocco({1.3f, 0.8f, 0.6f}, {palo - 0.35f, -0.22f, 0}, telaio, 0.14f),
         Painted(Moved(Sphere(0.23f, 0.4f), {palo, altezzaRete + 0.28f, 0}), Palette::coral)});
    AddPart(tavolo, "Sostegni",
            Combine({Radial(sostegno, 2),
                     Blocco({2 * palo, 0.22f, 0.1f}, {0, altezzaRete - 0.05f, 0}, Palette::white),
                     Blocco({2 * palo, 0.08f, 0.06f}, {0, 0.08f, 0}, Palette::white)}),
            Materials::Plastic());

    const MaterialPtr maglia =
        Material::Lit({Palette::white.WithAlpha(0.9f), 1}, Shader::Lit("rete.glsl"));
    maglia->Set("_Maglia", 0.29f);
    AddPart(tavolo, "Rete", MeshData::Quad({2 * palo, altezzaRete}), maglia,
            {0, altezzaRete / 2, 0});
}

}  // namespace

void Tavolo(Object& genitore) {
    const MeshData lastra = Extrude(RoundedRectangle(piano, 0.28f), spessore, 0.07f);
    AddPart(genitore, "Piano", Placed(lastra, {0, -spessore / 2, 0}, {90, 0, 0}),
            Material::Lit({vernice, 0.6f}));
    const MaterialPtr bianco = Materials::Matte(Palette::white);
    bianco->state.decal = true;
    AddPart(genitore, "Righe", Righe(), bianco, {0, 0.005f, 0}).Get<MeshRenderer>()->castsShadow =
        false;
    AddPart(genitore, "Gambe", Gambe(), Materials::Plastic());
    Rete(genitore);
}

Object& Racchetta(Object& genitore, Color gomma) {
    const Figure legno = SvgPath(
        "M0-108C58-108 100-62 100-4C100 46 68 76 40 92C26 100 19 110 18 130L-18 130"
        "C-19 110-26 100-40 92C-68 76-100 46-100-4C-100-62-58-108 0-108Z",
        raggioPiatto / 100);
    const Figure foglio = SvgPath(
        "M0-108C58-108 100-62 100-4C100 36 79 64 56 82L-56 82C-79 64-100 36-100-4"
        "C-100-62-58-108 0-108Z",
        raggioPiatto / 106);
    const Figure manico =
        SvgPath("M-16 84L16 84C15 120 17 150 23 190Q0 200-23 190C-17 150-15 120-16 84Z",
                raggioPiatto / 100);

    Object& racchetta = genitore.AddChild("Racchetta");
    const MeshData impugnatura =
        Striped(Extrude(manico, 0.44f, 0.16f), -0.05f, 0.05f, gomma.Darker(0.1f), Axis::right);
    AddPart(racchetta, "Legno", Combine({Extrude(legno, 0.16f, 0.05f), impugnatura}),
            Materials::Wood({.color = Color::Hex(0xF0D2A0), .along = Axis::up, .scale = 0.5f}));
    AddPart(racchetta, "Gomma", Extrude(foglio, 0.27f, 0.05f), Materials::Silicone(gomma));
    return racchetta;
}

Object& Pallina(Object& genitore) {
    const Finish celluloide{
        .color = Color::Hex(0xFFFBF2), .roughness = 0.5f, .emission = Color::Hex(0x5A544A)};
    return AddPart(genitore, "Sfera", Sphere(raggioPallina, 0.7f), Material::Lit(celluloide));
}

void Transenne(Object& genitore, float z) {
    constexpr Vec2 telo{6.4f, 2.8f};
    constexpr int perLato = 5;
    const MeshPtr cornice = Mesh::Create(
        Combine({Extrude(Figure{RoundedRectangle(telo, 0.6f), RoundedRectangle(telo - 0.4f, 0.4f)},
                         0.24f, 0.1f, 0.3f),
                 Blocco({0.3f, 0.25f, 1.5f}, {-2.3f, -telo.y / 2 - 0.1f, 0}, {}),
                 Blocco({0.3f, 0.25f, 1.5f}, {2.3f, -telo.y / 2 - 0.1f, 0}, {})}));
    const MeshPtr pannello =
        Mesh::Create(Extrude(RoundedRectangle(telo - 0.2f, 0.5f), 0.1f, 0, 0.5f));
    constexpr std::array colori{Palette::coral, Palette::sky, Palette::lavender, Palette::butter};
    for (int i = -perLato; i < perLato; ++i) {
        const Vec3 posto((i + 0.5f) * (telo.x + 0.2f), pavimento + telo.y / 2 + 0.22f, z);
        Object& transenna =
            AddPart(genitore, "Transenna", cornice, Materials::Plastic(Palette::white), posto);
        AddPart(transenna, "Telo", pannello,
                Materials::Matte(colori[(i + perLato) % colori.size()].Lighter(0.2f)));
    }
}

Object& Segnapunti(Object& genitore) {
    constexpr Vec2 misure{8.4f, 3.6f};
    Object& quadro = genitore.AddChild("Quadro", {0, 5.2f, 0}).SetLocalEuler({25, 0, 0});
    const MeshData asta = Moved(Cylinder(0.2f, 5, softEdge, 0.4f), {2.6f, 2.5f, 0.3f});
    AddPart(genitore, "Aste", Combine({asta, Scaled(asta, {-1, 1, 1})}),
            Materials::Plastic(telaio));
    AddPart(quadro, "Cornice", Extrude(RoundedRectangle(misure, 1), 0.5f, 0.2f),
            Materials::Plastic(Palette::white));
    AddPart(quadro, "Lavagna", Extrude(RoundedRectangle(misure - 0.6f, 0.7f), 0.56f, 0.04f),
            Materials::Matte(telaio));
    return quadro.AddChild("Punti", {0, 0, -0.35f});
}

// A thin hollow shell rings high and briefly over the duller knock of the wood.
Clips Colpi() {
    using namespace Sounds;
    return Variants("colpo", [](Dice& dice) {
        const float cavo = About(dice, 1180, 0.12f);
        return Ring({{cavo, 0.075f},
                     {cavo * 1.52f, 0.045f, 0.5f},
                     {cavo * 2.31f, 0.03f, 0.35f},
                     {About(dice, 5600, 0.03f), 0.025f, 0.2f}})
            .UnitPeak()
            .Add(Knock(dice, Wood, 0.45f), 0.45f)
            .Add(Tick(dice, 3800, 0.004f), 0.5f);
    });
}

ClipPtr Motivo(float prima, float seconda, float terza) {
    using namespace Sounds;
    const auto ricetta = [=](Dice& dice) {
        Signal motivo;
        float tempo = 0;
        for (const float nota : {prima, seconda, terza}) {
            const float hertz = NoteHertz(nota);
            motivo.Add(Ring({{hertz, 0.6f}, {hertz * 4, 0.15f, 0.25f}, {hertz * 9.2f, 0.04f, 0.1f}})
                           .Add(Tick(dice, 1800), 0.15f),
                       1, tempo);
            tempo += 0.09f;
        }
        return motivo;
    };
    return Variants({"motivo", {prima, seconda, terza}}, ricetta, {.variants = 1}).front();
}

}  // namespace Toys::PingPong::Modelli
