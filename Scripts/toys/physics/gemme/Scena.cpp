/*
 * Builds the scene of the gem toy and registers it under the name "Gemme". Costruisci makes the
 * stage, the tray's colliders, the press and one inactive gem, then hands them, with curves,
 * particles and sounds, to a single Gemme component that runs the play. Finger events and the
 * press button are bound to that same component. The half width and half depth below size the
 * tray, plate, bed, shadow and burst together, so a change to them carries through.
 */
#include "Scripts/toys/Scena.h"

#include "Art/Controls.h"
#include "Art/Effects.h"
#include "Art/Pictures.h"
#include "Art/sounds/Workshop.h"
#include "Engine/math/Random.h"
#include "Engine/physics/Body.h"
#include "Engine/render/MeshRenderer.h"
#include "Scripts/toykit/SuoniImpatto.h"
#include "Scripts/toys/physics/gemme/Gemme.h"

namespace Toys::Gemme {
namespace {

// Half extents of the tray's inside: the inner faces of the walls stand at x = ±2.6 and z = ±1.1.
constexpr float mezzaLarghezza = 2.6f, mezzaProfondita = 1.1f;
constexpr float raggioGemma = 0.34f;
// Heights of the plate's centre, not of its underside. Lowered, the underside is at 0.42 - 0.7 / 2
// = 0.07, so the plate stops just short of the floor at 0.
constexpr float quotaPressaSu = 4.6f, quotaPressaGiu = 0.42f, spessorePiastra = 0.7f;

/// The colours of the stones, drawn at random for each copy.
constexpr Color colori[] = {Color::Hex(0xE8405A), Color::Hex(0x3F7BE0), Color::Hex(0x2DBE7A),
                            Color::Hex(0x9A5BE0), Color::Hex(0xF2B33A), Color::Hex(0x6ED8E8)};

/// Gives each gem a colour of its own when it is first shown.
class ColoreGemma : public Component {
    void OnStart() override {
        Owner().Get<MeshRenderer>()->tint = colori[Random().Range(0, int(std::size(colori)))];
    }
};

/// A round brilliant of eight facets a row: table, crown, girdle and pavilion, each facet flat so
/// that it flashes as the stone turns.
MeshData ModelloGemma(float r) {
    constexpr int lati = 8;
    // Proportions follow the girdle's radius r. For r = 0.34 the table lies at about 0.14, with a
    // radius of 0.19, and the point at -0.27; y = 0 is the girdle's plane.
    const float quotaTavola = 0.42f * r, raggioTavola = 0.56f * r, quotaPunta = -0.8f * r;
    // The offset is counted in facets, not radians: 0.5 turns a ring by half of 45 degrees.
    const auto anello = [&](float raggio, float quota, float sfasamento) {
        std::vector<Vec3> punti;
        for (int i = 0; i < lati; ++i) {
            const float angolo = 2 * pi * (i + sfasamento) / lati;
            punti.emplace_back(raggio * std::cos(angolo), quota, raggio * std::sin(angolo));
        }
        return punti;
    };
    // Turned half a step, so that corner i of the table lies between corners i and i + 1 of the
    // girdle. The crown's triangles rely on this.
    const std::vector<Vec3> tavola = anello(raggioTavola, quotaTavola, 0.5f);
    const std::vector<Vec3> cintura = anello(r, 0, 0);
    MeshData mesh;
    const auto faccia = [&](Vec3 a, Vec3 b, Vec3 c) {
        Vec3 normale = Normalized(Cross(b - a, c - a));
        // The origin lies inside the stone, so a normal that points back towards it faces inwards.
        // Swapping two corners reverses the winding along with the normal, which lets callers pass
        // corners in either order.
        if (Dot(normale, (a + b + c) / 3.0f) < 0) {
            std::swap(b, c);
            normale = -normale;
        }
        // Corners are repeated for each triangle rather than shared, because a shared vertex would
        // have one normal for several facets and the flat look would be lost. Four triangles on
        // each of eight sides make 96 vertices.
        const auto base = static_cast<uint32_t>(mesh.vertices.size());
        for (const Vec3& p : {a, b, c}) mesh.vertices.push_back({.position = p, .normal = normale});
        mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2});
    };
    const Vec3 centroTavola(0, quotaTavola, 0), punta(0, quotaPunta, 0);
    for (int i = 0; i < lati; ++i) {
        // Wraps from 7 back to 0 to close the ring.
        const int j = (i + 1) % lati;
        faccia(centroTavola, tavola[i], tavola[j]);
        faccia(tavola[i], cintura[j], tavola[j]);
        faccia(tavola[i], cintura[i], cintura[j]);
        faccia(cintura[i], punta, cintura[j]);
    }
    return mesh;
}

Object& Gemma(Object& root) {
    const MeshData forma = ModelloGemma(raggioGemma);
    Object& gemma = AddPart(root, "Gemma", forma,
                            Material::Lit({Palette::white, 0.06f}, Shader::Lit("gemma.glsl")));
    // Built from the same mesh that is drawn, so a change to the cut changes how the stone rolls
    // too.
    gemma.Add<ConvexCollider>(forma).SetBounce(0.35f).SetFriction(0.4f);
    Body& corpo = gemma.Add<Body>(0.2f);
    corpo.angularDrag = 0.4f;
    gemma.Add<ColoreGemma>();
    auto& urti = gemma.Add<ToyKit::SuonoCollisione>();
    urti.suoni = Sounds::Impact(Sounds::Glass, 0.08f);
    urti.sogliaRumore = 0.8f;
    urti.volumeMinimoImpatto = 0.1f;
    urti.modificatoreVolume = 0.4f;
    // Stays inactive because it serves as the model for the gems in play. ColoreGemma picks a tint
    // at its own start, so the colour is not fixed here.
    return gemma.SetActive(false);
}

/// A closed tray: the floor, the sides, the back and an unseen front.
void Vassoio(Object& root) {
    Object& vassoio = root.AddChild("Vassoio");
    constexpr float lato = 20;
    // A cube of side 20 centred at y = -10, which puts its top face at 0. The other boxes are
    // placed the same way: their centre is half a side beyond the face that gems touch.
    vassoio.Add<BoxCollider>(Vec3(lato), Vec3(0, -lato / 2, 0)).SetFriction(0.6f);
    for (const float verso : {-1.0f, 1.0f}) {
        vassoio.Add<BoxCollider>(Vec3(lato), Vec3(verso * (mezzaLarghezza + lato / 2), 0, 0));
        vassoio.Add<BoxCollider>(Vec3(lato), Vec3(0, 0, verso * (mezzaProfondita + lato / 2)));
    }
    // The lid's underside is at y = 10, where the walls, centred on 0, also end, so no gap is left
    // between them.
    vassoio.Add<BoxCollider>(Vec3(lato), Vec3(0, 10 + lato / 2, 0));
}

Object& Pressa(Object& root) {
    // The plate overhangs the tray's inside by 0.15 on each side, so no gem at the edge is left
    // uncovered.
    Object& pressa = AddPart(
        root, "Pressa",
        Shapes::RoundedBox({2 * mezzaLarghezza + 0.3f, spessorePiastra, 2 * mezzaProfondita + 0.3f},
                           0.12f),
        Materials::Steel(), {0, quotaPressaSu, 0});
    // A child of the plate, so it travels with it. Its length of 12 is centred 6 above the plate's
    // top face, which sets its foot on that face.
    AddPart(pressa, "Pistone", Shapes::Cylinder(0.5f, 12, 0.05f), Materials::Chrome(),
            {0, spessorePiastra / 2 + 6, 0});
    AddPart(pressa, "Flangia", Shapes::Cylinder(0.85f, 0.3f, 0.08f), Materials::Steel(),
            {0, spessorePiastra / 2, 0});
    return pressa;
}

ClipPtr Scintillio() {
    return Sounds::Loop(Sounds::Label("scintillio"), [](Sounds::Dice& dice) {
        using namespace Sounds;
        return Grains(dice, loopSeconds, 22,
                      [&dice] {
                          // The note is drawn again for each grain, so the grains differ slightly
                          // in pitch instead of repeating one tone.
                          const float nota = NoteHertz(About(dice, 98, 0.05f));
                          return Tone(0.25f, nota, {1, 0.3f, 0.1f}).Decay(0.2f);
                      })
            .HighPass(1500);
    });
}

void Costruisci(Object& root) {
    const Stage stage =
        AddStage(root, {.area = {{-mezzaLarghezza, 0, -mezzaProfondita},
                                 {mezzaLarghezza, quotaPressaSu + 0.6f, mezzaProfondita}},
                        .pitch = 18,
                        .fieldOfView = 30,
                        .fill = {0.96f, 0.86f},
                        .color = Palette::teal});
    Vassoio(root);
    // A workbench, the press's steel bed on it, and the two columns that the plate rides between.
    stage.backdrop->materials = {
        Materials::Wood({.color = Color::Hex(0xC0915F), .grain = 0.8f, .boards = 1.4f})};
    // With a thickness of 0.3 the top comes to 0.002, a hair above the floor collider, so gems
    // that rest on the collider seem to lie on the steel.
    AddPart(root, "Letto",
            Shapes::RoundedBox({2 * mezzaLarghezza + 0.6f, 0.3f, 2 * mezzaProfondita + 0.6f}, 0.05f),
            Materials::Metal(Color::Hex(0x626B76), 0.45f), {0, -0.148f, 0});
    for (const float verso : {-1.0f, 1.0f}) {
        AddPart(root, "Colonna", Shapes::Cylinder(0.24f, 12, 0.02f), Materials::Chrome(),
                {verso * (mezzaLarghezza - 0.05f), 6, mezzaProfondita + 0.12f});
    }

    auto& gioco = root.Add<Gemme>();
    gioco.prefabGemma = Gemma(root);
    gioco.containerGemme = root.AddChild("Gemme");
    gioco.pressaIdraulica = Pressa(root);
    // Two empty objects mark the ends of the plate's travel. The upper one has to match the height
    // at which Pressa places the plate.
    gioco.posizionePressaIniziale = root.AddChild("PressaSu", {0, quotaPressaSu, 0});
    gioco.posizionePressaFinale = root.AddChild("PressaGiu", {0, quotaPressaGiu, 0});
    Object& ombra = root.AddChild("OmbraPressa", {0, 0.01f, 0});
    // Turned to lie flat. At 0.01 it is above the bed's top at 0.002, so the two surfaces do not
    // fight for the same depth.
    ombra.SetLocalEuler({90, 0, 0});
    gioco.ombraPressa = ombra.Add<SpriteRenderer>(
        Sprite{Pictures::BlobShadow(), {2 * mezzaLarghezza + 1, 2 * mezzaProfondita + 1}},
        Palette::night.WithAlpha(gioco.alfaOmbraSu));
    // At 0.7 of the time the plate has covered just 0.35 of the way, so it starts slowly and does
    // most of its travel at the end.
    gioco.curvaPressaGiu = Curve::Smooth({{0, 0}, {0.7f, 0.35f}, {1, 1}});
    gioco.curvaPressaSu = Curve::Smooth();
    gioco.telecamera = stage.camera.Owner().Parent();

    gioco.particellaCreazione = Effects::Sparkles(root, 0.7f, Palette::white);
    gioco.particelleEsplosione = Effects::Crumbs(root, 2.4f, Color::Hex(0xBFE6F2));
    // Shards of every stone, glinting as they tumble.
    gioco.particelleEsplosione->mesh =
        Mesh::Create(Shapes::Shattered(ModelloGemma(0.6f), 4).front().mesh);
    gioco.particelleEsplosione->materials = {
        Material::Lit({Palette::white, 0.05f}, Shader::Lit("gemma.glsl"))};
    // These are positions in colori, so reordering that table also changes the tints of the
    // shards.
    gioco.particelleEsplosione->startColor = colori[3];
    gioco.particelleEsplosione->otherStartColor = colori[5];
    // Squirting out from under the plate's front edge, towards the player.
    gioco.particelleEsplosione->Owner()
        .SetPosition({0, 0.25f, -mezzaProfondita - 0.25f})
        .SetLocalEuler({-55, 0, 0});
    gioco.particelleEsplosione->source.size = Vec3(2 * mezzaLarghezza, 0.1f, 0.1f);
    gioco.suonoScintillio = root.Add<SoundSource>(SoundSource::Looping(Scintillio()));
    gioco.suonoImpatto = Sounds::Impact(Sounds::Metal, 1).front();
    gioco.suonoVetriRotti = Sounds::Shatter(Sounds::Glass);

    UiButton& bottone =
        AddIconButton(root, "down", ControlSpot::Bottom(), {Palette::coral, Palette::white, 72});
    auto& transizione = bottone.Owner().Add<Transizione>();
    transizione.animazioneEntrata.SCALA = transizione.animazioneUscita.SCALA = true;
    bottone.onClick.Bind(gioco, &Gemme::AbbassaPressa);
    // Hidden at first; the component shows it through the Transizione once enough gems lie in the
    // tray.
    bottone.Owner().SetActive(false);
    gioco.pulsanteEntraPressa = transizione;

    EventiTocco& eventi = PianoDiTocco(root, {0, 1.5f, 0}).eventiTocco;
    eventi.onPress.Bind(gioco, &Gemme::OnPress);
    eventi.onKeep.Bind(gioco, &Gemme::OnKeep);
    eventi.onRelease.Bind(gioco, &Gemme::OnRelease);
}

// Constructed when the program loads, which is what makes Costruisci known to the rest of the
// game.
const Giocattolo giocattolo({.nome = "Gemme",
                             .titolo = "Gems and press",
                             .titoloItaliano = "Gemme e pressa",
                             .ordine = 550},
                            Costruisci);

}  // namespace
}  // namespace Toys::Gemme
