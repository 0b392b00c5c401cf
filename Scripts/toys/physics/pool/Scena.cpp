/*
 * Builds the pool scene: the stage with its rug and light, the table with its colliders, the
 * racked balls, the aiming marks and the touch area. Costruisci runs the steps in order, since the
 * balls are turned by the stage's camera and the balls and marks fill in handles of the PoolTable
 * made before them. What the game later recognises is set up here through tags, trigger colliders
 * and touch bindings. Sizes come from Modelli, so that the colliders fit the meshes.
 */
#include "Scripts/toys/Scena.h"

#include "Art/Controls.h"
#include "Art/Pictures.h"
#include "Engine/render/MeshRenderer.h"
#include "Scripts/toys/physics/pool/Modelli.h"
#include "Scripts/toys/physics/pool/PoolTable.h"
#include "Scripts/toys/physics/pool/Stecca.h"

namespace Toys::Pool {
namespace {

using namespace Modelli;

constexpr float pavimento = -1.15f;
// Halfway between the middle of the table and the head cushion: -14.4 / 4 = -3.6, with the
// cushion's nose at -7.2.
constexpr float testa = -campo.y / 4;
/// The apex of the rack, on the foot spot.
constexpr float piede = campo.y / 4;
/// Apex first, row by row: the eight in the middle, a solid and a stripe in the back corners.
constexpr int rastrelliera[15] = {1, 9, 2, 10, 8, 3, 11, 4, 12, 5, 6, 13, 7, 14, 15};

Stage Sala(Object& root) {
    const Stage stage = AddStage(root, {.area = {{-mezzoTavolo.x, 0, -mezzoTavolo.y},
                                                 {mezzoTavolo.x, altezzaLegno, mezzoTavolo.y}},
                                        .pitch = 78,
                                        .fieldOfView = 60,
                                        .fill = {0.94f, 0.9f},
                                        .backdrop = Backdrop::None});
    // Has to enclose the table, which reaches 4.87 across and 8.47 along, and the floor under it.
    stage.light.shadowBounds = {{-7, pavimento - 0.2f, -9.5f}, {7, 1.5f, 9.5f}};
    stage.light.shadowSoftness = 0.9f;
    // The table's own shadow is drawn on the rug, softer than the light's maps could make it.
    Renderer& tappeto = *AddPart(root, "Tappeto", Shapes::Plane({80, 80}),
                                 Materials::Cloth(Color::Hex(0xB88C7A), 0.35f), {0, pavimento, 0})
                             .Get<Renderer>();
    tappeto.castsShadow = tappeto.receivesShadow = false;
    // Raised 0.01 above the rug so that the two surfaces do not flicker through each other.
    AddPart(root, "OmbraTavolo", ModelloOmbraTavolo(), Material::Unlit(Colors::white),
            {0.3f, pavimento + 0.01f, -0.35f});
    return stage;
}

void Tavolo(Object& root) {
    Object& tavolo = root.AddChild("Tavolo");
    const MaterialPtr panno =
        Material::Lit({Color::Hex(0x2F8A5F), 0.92f}, Shader::Lit("panno.glsl"));
    AddPart(tavolo, "Panno", ModelloPanno(), panno).Get<Renderer>()->castsShadow = false;
    AddPart(tavolo, "Sponde", ModelloSponde(), panno);
    AddPart(tavolo, "Legno", ModelloLegno(),
            Materials::Wood({.color = Color::Hex(0x9A6240),
                             .along = Axis::forward,
                             .scale = 2.5f,
                             .grain = 0.8f,
                             .roughness = 0.3f}));
    const MaterialPtr madreperla = Materials::Ceramic(Color::Hex(0xF4EFE4));
    madreperla->state.decal = true;
    AddPart(tavolo, "Diamanti", ModelloDiamanti(), madreperla);
    AddPart(tavolo, "Buche", ModelloBuche(), Materials::Silicone()).Get<Renderer>()->castsShadow =
        false;
    AddPart(tavolo, "Reti", ModelloReti(), Material::Lit({}, Shader::Lit("rete.glsl")))
        .Get<Renderer>()
        ->castsShadow = false;

    // One solid slab with its top at height 0, pockets included: the holes exist only in the mesh.
    // That is why a fast ball can cross a pocket, and why PoolTable sinks a potted ball with
    // tweens instead of letting it fall.
    tavolo.Add<BoxCollider>(Vec3(2 * mezzoTavolo.x, 1, 2 * mezzoTavolo.y), Vec3(0, -0.5f, 0))
        .SetFriction(0.1f);
    Object& sponde = tavolo.AddChild("Sponde");
    // One tag serves all colliders on this object, the wood behind the pockets too, so hitting
    // either slows a ball and sounds like a cushion.
    sponde.tag = tagSponda;
    for (const auto& [centro, misura] : Sponde())
        sponde.Add<BoxCollider>(misura, centro).SetBounce(0.78f).SetFriction(0.15f);
    // The wood behind the pockets' mouths.
    for (const float lato : {-1.0f, 1.0f}) {
        // The inner face stands 0.25 beyond the wood's inner edge: the centre is at 4.87 - 0.95 +
        // 0.75 = 4.67 and half the width is 0.5, which gives 4.17.
        sponde
            .Add<BoxCollider>(Vec3(1, 1.2f, 2 * mezzoTavolo.y),
                              Vec3(lato * (mezzoTavolo.x - larghezzaLegno + 0.75f), 0.4f, 0))
            .SetBounce(0.5f);
        sponde
            .Add<BoxCollider>(Vec3(2 * mezzoTavolo.x, 1.2f, 1),
                              Vec3(0, 0.4f, lato * (mezzoTavolo.y - larghezzaLegno + 0.75f)))
            .SetBounce(0.5f);
    }
    for (const Buca& buca : buche) {
        // At the height of a resting ball's centre, so the overlap starts when the centres are
        // 0.32 + 0.34 = 0.66 apart. PallaInBuca also takes this position as the mouth to move the
        // ball to.
        Object& bocca = tavolo.AddChild("Buca", {buca.centro.x, raggioPalla, buca.centro.y});
        bocca.tag = tagBuca;
        bocca.Add<SphereCollider>(0.32f).SetTrigger();
    }
    Object& fuori = tavolo.AddChild("FuoriTavolo");
    fuori.tag = tagFuoriTavolo;
    // Spans heights -5.5 to -1.5, under the table. The side boxes below begin 0.5 outside the
    // wood, so a ball on the rail is not yet lost.
    fuori.Add<BoxCollider>(Vec3(40, 4, 50), Vec3(0, -3.5f, 0)).SetTrigger();
    for (const float lato : {-1.0f, 1.0f}) {
        fuori.Add<BoxCollider>(Vec3(4, 8, 50), Vec3(lato * (mezzoTavolo.x + 2.5f), 0, 0))
            .SetTrigger();
        fuori.Add<BoxCollider>(Vec3(40, 8, 4), Vec3(0, 0, lato * (mezzoTavolo.y + 2.5f)))
            .SetTrigger();
    }
}

Body& Palla(Object& root, PoolTable& gioco, std::string nome, MeshData modello, Color colore,
            Vec3 posto, Quat verso) {
    const MaterialPtr resina = Material::Lit({colore, 0.14f}, Shader::Lit("bilia.glsl"));
    Object& palla = root.AddChild(std::move(nome), posto).SetRotation(verso);
    // A child, so that a ball put back can swell into view while its body stays whole.
    AddPart(palla, "Aspetto", std::move(modello), resina);
    // The cue ball gets the same tag: PallaBiliardo knows another ball by comparing tags with its
    // own.
    palla.tag = "Palla";
    palla.Add<SphereCollider>(raggioPalla).SetFriction(0.1f).SetBounce(0.95f);
    auto& biliardo = palla.Add<PallaBiliardo>();
    biliardo.controller = gioco;
    biliardo.suoniPalla = Sounds::Impact(Sounds::Ceramic, 0.12f);
    biliardo.suoniSponda = Sounds::Impact(Sounds::Rubber, 0.4f);
    Body& corpo = palla.Add<Body>(1);
    // A full pull shoots at 6.5 * 3 = 19.5 units a second; continuous detection keeps so fast a
    // ball from passing through things between two steps.
    corpo.continuous = true;
    corpo.drag = 0.15f;
    corpo.angularDrag = 0.15f;
    return corpo;
}

void Palle(Object& root, PoolTable& gioco, Quat verso) {
    Object& palle = root.AddChild("Palle");
    // A gap of 4% keeps the racked balls from touching at the start: 0.68 * 1.04 = 0.7072 between
    // centres.
    const float passo = 2 * raggioPalla * 1.04f;
    for (int fila = 0, i = 0; fila < 5; ++fila) {
        for (int k = 0; k <= fila; ++k, ++i) {
            const int numero = rastrelliera[i];
            // Each row is centred on x = 0. Rows lie 0.866 of a step apart, the height of an
            // equilateral triangle, so neighbours in different rows are also 0.7072 apart.
            const Vec3 posto(passo * (k - fila / 2.0f), raggioPalla, piede + passo * 0.866f * fila);
            Body& corpo = Palla(palle, gioco, "Palla" + std::to_string(numero),
                                ModelloPalla(numero), coloriPalle[(numero - 1) % 8], posto, verso);
            // Tells the shader which balls are striped, 9 to 15. They share the colours of 1 to 7,
            // as (9 - 1) % 8 = 0 picks the same one as ball 1.
            corpo.Owner().Children().front()->Get<MeshRenderer>()->custom.x = numero > 8 ? 1 : 0;
            gioco.listaPalle.push_back(corpo);
        }
    }
    // Puts the list in number order instead of rack order. The digits follow the five letters of
    // "Palla" and are compared as numbers, or 10 would come before 2. The cue ball is not in the
    // list: its name has no number to read.
    std::ranges::sort(gioco.listaPalle, {}, [](const Handle<Body>& palla) {
        return std::stoi(palla->Owner().name.substr(5));
    });

    Body& bianca = Palla(root, gioco, "PallaBianca",
                         Shapes::Painted(Shapes::Sphere(raggioPalla, 0.75f), Palette::white),
                         Color::Hex(0xF6F2E8), {0, raggioPalla, testa}, verso);
    // Leaves the catch volume to PallaBiliardoBianca, added next, and makes PallaInBuca treat a
    // potted cue ball as a penalty.
    bianca.Owner().Get<PallaBiliardo>()->bianca = true;
    bianca.Owner().Add<PallaBiliardoBianca>().controller = gioco;
    gioco.pallaBianca = bianca;
}

void Segni(Object& root, PoolTable& gioco) {
    Object& cerchio = AddPart(root, "Cerchio", MeshData::Quad({1.5f, 1.5f}),
                              Material::Unlit(Colors::white.WithAlpha(0.8f), Pictures::Ring()),
                              {0, 0.015f, testa});
    cerchio.SetLocalEuler({90, 0, 0});
    // An upright parent holds the ring, which is itself turned flat, so PoolTable can move and
    // scale the parent without minding that turn.
    gioco.cerchioFeedback = root.AddChild("CerchioFeedback", {0, 0.015f, testa});
    cerchio.SetParent(gioco.cerchioFeedback, false);
    cerchio.SetLocalPosition({});

    // Lower than the ring and just above the cloth. PoolTable changes only x and z when it moves
    // the marks, so the heights given here last.
    gioco.traiettoria = AddPart(root, "Traiettoria", ModelloTraiettoria(),
                                Material::Unlit(Colors::white), {0, 0.012f, testa});
    // The game turns and stretches this parent; the cue hangs from it as a child.
    gioco.cursore = root.AddChild("Cursore", {0, raggioPalla, testa});
    Object& stecca = AddPart(*gioco.cursore, "Stecca", ModelloStecca(),
                             Materials::Wood({.color = Palette::white,
                                              .along = Axis::forward,
                                              .scale = 0.5f,
                                              .grain = 0.5f,
                                              .roughness = 0.3f}));
    stecca.Add<Stecca>();
}

void Costruisci(Object& root) {
    const Stage stage = Sala(root);
    Tavolo(root);
    auto& gioco = root.Add<PoolTable>();
    gioco.telecamera = stage.camera;
    // With the camera's rotation, the -z side of each ball, which bears a number, faces the
    // viewer.
    Palle(root, gioco, stage.camera.Owner().Rotation());
    Segni(root, gioco);
    gioco.scrittaTiri = AddCounter(root);
    gioco.lerpTelecamera = 6;
    gioco.suonoPallaInBuca = Sounds::Impact(Sounds::Soft, 0.55f);
    gioco.suonoVittoria = Fanfara();
    gioco.suonoTiro = Sounds::Impact(Sounds::Wood, 0.22f);
    gioco.suonoTirata = Sounds::Ratchet(0.15f);

    Object& area = root.AddChild("TriggerPallaBianca", {0, 0, testa}).SetLayer(Layers::touch);
    // So thin that, even grown forty times while the finger pulls, it stays at the cloth's height.
    area.Add<BoxCollider>(Vec3(1.2f, 0.0005f, 1.2f));
    // The resting size, 2.4 across and easier to hit than the 0.68 ball. AnnullaMira goes back to
    // this same 2, so change both together.
    area.SetLocalScale(2.0f);
    gioco.triggerPallaBianca = area;
    EventiTocco& eventi = RendiToccabile(area).eventiTocco;
    eventi.onPress.Bind(gioco, &PoolTable::OnPress);
    eventi.onBeginDrag.Bind(gioco, &PoolTable::OnBeginDrag);
    // OnDrag does nothing; the aim is worked out in OnKeep.
    eventi.onDrag.Bind(gioco, &PoolTable::OnDrag);
    eventi.onKeep.Bind(gioco, &PoolTable::OnKeep);
    eventi.onRelease.Bind(gioco, &PoolTable::OnRelease);
    eventi.onCancel.Bind(gioco, &PoolTable::OnCancel);
}

// Costruisci is handed over here, not called.
const Giocattolo giocattolo(
    {.nome = "Pool", .titolo = "Pool", .titoloItaliano = "Biliardo", .ordine = 80}, Costruisci);

}  // namespace
}  // namespace Toys::Pool
