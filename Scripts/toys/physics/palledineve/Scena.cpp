/*
 * Assembles the snow globe as a scene and registers it as a toy. Costruisci adds the controller
 * first, because the later builders store the head, the balls and the flakes in it and bind
 * touches to its methods. The snowballs are 2D bodies held in one upright plane by an edge
 * collider, while the glass, landscape and snowman around them are only drawn or touched. One snow
 * material is shared by the landscape, the snowman and the balls.
 */
#include "Scripts/toys/Scena.h"

#include "Engine/math/Random.h"
#include "Engine/physics/Collider2D.h"
#include "MirvoFramework/services/AudioManager.h"
#include "Scripts/shell/SuggerimentoTasti.h"
#include "Scripts/toykit/SuoniImpatto.h"
#include "Scripts/toys/physics/palledineve/ControllerPalleNeve.h"
#include "Scripts/toys/physics/palledineve/Modelli.h"

namespace Toys::PalleDiNeve {
namespace {

/// The snowballs move in a plane in front of the snowman, where the glass is this wide.
constexpr float zPalle = -0.95f;
// At z = -0.95 the glass itself has a radius of 2.85. The smaller track leaves room for a ball's
// depth: one of radius 0.3 touching it reaches 2.94 from the globe's centre, still under 3.
constexpr float raggioPista = 2.76f;

void Stanza(Object& root) {
    const Stage stage =
        AddStage(root, {.area = {{-raggioGlobo, yTavolo, -1}, {raggioGlobo, raggioGlobo, 1}},
                        .pitch = 13,
                        .fill = {0.92f, 0.76f},
                        .color = Palette::night});
    stage.light.shadowBounds = {{-4, yTavolo - 0.2f, -4}, {7, raggioGlobo, 5}};
    stage.light.shadowStrength = 0.7f;
    stage.backdrop->materials = {Materials::Wood({.scale = 1.6f, .grain = 0.7f, .boards = 2.4f})};

    constexpr Vec2 parete{26, 19.5f};
    AddPart(root, "Parete", MeshData::Quad(parete),
            Material::Unlit({}, Texture::Load("sera.svg"), Blend::Opaque),
            {0, yTavolo + parete.y / 2, 5})
        .Get<Renderer>()
        ->castsShadow = false;
}

void Globo(Object& root, const MaterialPtr& neve) {
    AddPart(root, "Base", ModelloBase(),
            Materials::Wood({.color = Color::Hex(0xC4584A), .grain = 0.35f, .roughness = 0.3f}));
    AddPart(root, "Ottoni", ModelloOttoni(), Material::Lit({Color::Hex(0xFBD985), 0.35f, 0.55f}))
        .Get<Renderer>()
        ->castsShadow = false;
    AddPart(root, "Paesaggio", ModelloPaesaggio(), neve);
    AddPart(root, "Vetro", Shapes::Sphere(raggioGlobo, 1.5f),
            Material::Create(Shader::Unlit("vetro.glsl"), Blend::Alpha));

    // The angle at which the track meets the snow: asin(-1.85 / 2.76) is about -42 degrees. The
    // arc runs from there over the top to 222, so both its ends lie at yNeve and the line between
    // them is level with the snow.
    const float suolo = Degrees(std::asin(yNeve / raggioPista));
    root.AddChild("Pista").Add<EdgeCollider2D>(Shapes::Arc(raggioPista, suolo, 180 - suolo), true);
}

void Pupazzo(Object& root, ControllerPalleNeve& toy, const MaterialPtr& neve) {
    // The mound is 0.5 high at this spot, so the feet sink 0.05 into it.
    Object& pupazzo = AddPart(root, "Pupazzo", ModelloCorpo(), neve, {0, yNeve + 0.45f, 0.4f});
    pupazzo.SetLocalScale(1.04f);
    toy.testaPupazzo = AddPart(pupazzo, "Testa", ModelloTesta(), neve, {0, altezzaCollo, 0});
    // Reaches from below the feet to above the hat, so that a press anywhere on the figure counts.
    pupazzo.Add<CapsuleCollider>(1.0f, 3.9f, Axis::up, Vec3(0, 1.7f, 0));

    EventiTocco& eventi = RendiToccabile(pupazzo).eventiTocco;
    eventi.onPress.Bind(toy, &ControllerPalleNeve::PupazzoPremuto);
    eventi.onPress.Bind([suoni = Sounds::Crunch(0.85f)] { Play(suoni, 1, 0.1f); });
    eventi.onRelease.Bind(toy, &ControllerPalleNeve::PupazzoLasciato);
    // A cancelled touch ends like a lifted one, or the controller would never hear that the press
    // was over.
    eventi.onCancel.Bind(toy, &ControllerPalleNeve::PupazzoLasciato);
}

void Palle(Object& root, ControllerPalleNeve& toy, const MaterialPtr& neve) {
    constexpr int numero = 34;
    const MeshPtr modello = Mesh::Create(ModelloPalla());
    Dice dadi(3);
    for (int i = 0; i < numero; ++i) {
        // Every third ball is large, 12 of the 34. The gap between the two ranges lets the 0.2
        // test further down tell the groups apart by radius alone.
        const float raggio = i % 3 == 0 ? dadi.Range(0.22f, 0.3f) : dadi.Range(0.1f, 0.18f);
        // Spread like a sunflower's seeds, so that the toy opens on a flurry.
        const Vec3 posto = Euler(0, 0, 137.5f * i) * Axis::up * (0.36f * std::sqrt(i + 0.5f));
        // The last centre lies 0.36 * sqrt(33.5) = 2.08 from the middle of the spiral, which is
        // raised by 0.4, so the balls start inside the track. More balls or a wider spacing must
        // be checked against raggioPista.
        Object& palla = AddPart(root, "Palla", modello, neve, posto + Vec3(0, 0.4f, zPalle));
        palla.SetLocalScale(raggio).Get<MeshRenderer>()->custom.x = raggio;
        palla.Add<CircleCollider2D>(1.0f).SetBounce(0.25f).SetFriction(0.4f);

        // They are in water: slow to sink, and soon stopped.
        Body2D& corpo = palla.Add<Body2D>(0.32f);
        corpo.gravityScale = 0.08f;
        // Small balls are held back more: 2.5 at a radius of 0.1, about 0.83 at 0.3.
        corpo.drag = 0.25f / raggio;
        corpo.angularDrag = 1.5f;
        // The track is a line without thickness, which a fast ball could otherwise cross between
        // two physics steps.
        corpo.continuous = true;
        toy.palleRigid.push_back(corpo);

        auto& urti = palla.Add<ToyKit::SuonoOnCollision>();
        urti.suoni = raggio > 0.2f ? Sounds::Crunch(0.6f) : Sounds::Impact(Sounds::Soft, 0.2f);
        urti.sogliaRumore = 1.4f;
        urti.modificatoreVolume = 0.15f;
        urti.vibrazione = 0;
    }
}

void NeveCheCade(Object& root, ControllerPalleNeve& toy) {
    constexpr int numero = 110;
    const MeshPtr modello = Mesh::Create(ModelloFiocco());
    const MaterialPtr cristallo = Material::Lit(
        {.color = Palette::white, .roughness = 0.3f, .emission = Color::Hex(0x2A3140)});
    Fiocchi& fiocchi = root.AddChild("Fiocchi").Add<Fiocchi>();
    Dice dadi(5);
    for (int i = 0; i < numero; ++i) {
        // Flakes have no body or collider; they are handed to Fiocchi, and are children of its
        // object, which is where the test looks for them.
        Object& fiocco = AddPart(fiocchi.Owner(), "Fiocco", modello, cristallo);
        fiocco.SetLocalScale(dadi.Range(0.16f, 0.3f)).Get<MeshRenderer>()->castsShadow = false;
        fiocchi.Aggiungi(fiocco);
    }
    toy.fiocchi = fiocchi;
}

void Costruisci(Object& root) {
    const MaterialPtr neve = Material::Lit({.roughness = 0.7f}, Shader::Lit("neve.glsl"));
    auto& toy = root.Add<ControllerPalleNeve>();
    toy.potenzaInclinazione = 2.3f;
    Stanza(root);
    Globo(root, neve);
    Pupazzo(root, toy, neve);
    Palle(root, toy, neve);
    NeveCheCade(root, toy);
    Shell::SuggerisciTasti(root, Shell::Movimento::InclinaEScuoti);
}

const Giocattolo giocattolo({.nome = "PalleDiNeve",
                             .titolo = "Snow globe",
                             .titoloItaliano = "Palle di neve",
                             .ordine = 510},
                            Costruisci);

}  // namespace
}  // namespace Toys::PalleDiNeve
