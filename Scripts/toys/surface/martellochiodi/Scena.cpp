/*
 * Builds the hammer toy in code and registers it through a static Giocattolo that holds
 * Costruisci. Costruisci calls the builders for the view, plank, hammer and nail prefab, then
 * hands NailHammer the objects, effects and sounds it works with. Depth runs along z: the plank's
 * face is at 0 with the wood behind it at positive z, while standing nails and the hammer are at
 * negative z. The nail's steps and the hammer's resting face both derive from passoChiodo, so they
 * change together.
 */
#include "Scripts/toys/Scena.h"

#include "Art/Controls.h"
#include "Art/Effects.h"
#include "Scripts/toys/surface/martellochiodi/NailHammer.h"

namespace Toys::MartelloChiodi {
namespace {

using namespace Shapes;

// Nails have a layer of their own, so the hammer's sphere search can pick them out from the plank,
// which is on Layers::touch.
constexpr int layerChiodi = Layers::firstFree;
constexpr Vec2 misuraAsse{9, 11.5f};
constexpr float spessoreAsse = 0.8f;
/// A nail's travel from standing out to lying flush, in three blows.
constexpr float passoChiodo = 0.3f;
constexpr float lunghezzaChiodo = 1.25f;
/// The striking face rests just above the heads of the nails still out.
constexpr float zFaccia = -3 * passoChiodo - 0.12f;
constexpr float lunghezzaManico = 3.1f;

// Returns the camera's parent, which SchemaFinito slides along x; the camera's own local placement
// is left as it is.
Object& Banco(Object& root) {
    const Stage stage =
        AddStage(root, {.area = {{-misuraAsse.x / 2, -misuraAsse.y / 2, -2.4f},
                                 {misuraAsse.x / 2, misuraAsse.y / 2, spessoreAsse}},
                        .pitch = -40,
                        .yaw = 24,
                        .backdrop = Backdrop::Wall,
                        .color = Color::Hex(0xA9C8C2)});
    stage.light.up = {0, -0.45f, -0.89f};
    stage.light.Owner().SetLocalRotation(LookRotation({0.36f, 0.3f, 0.88f}));
    return *stage.camera.Owner().Parent();
}

/// The plank, its face at z = 0 where the nails stand, touchable all over.
Touchable& Asse(Object& root) {
    Object& asse =
        AddPart(root, "Asse", RoundedBox({misuraAsse, spessoreAsse}, 0.12f),
                Materials::Wood({.color = Materials::maple, .along = Axis::up, .scale = 1.4f}),
                {0, 0, spessoreAsse / 2});
    asse.SetLayer(Layers::touch).Add<BoxCollider>(Vec3(misuraAsse, spessoreAsse));
    Touchable& tocco = RendiToccabile(asse);
    tocco.tocchiMassimiConsentitiSuQuestoTouchable = 1;
    return tocco;
}

// The origin is the underside of the head, where the shank begins. With the mesh at z = 0 the
// whole shank is therefore in the wood and the head lies on the face.
MeshData ModelloChiodo() {
    const MeshData testa = Lathe({{0, -0.1f}, {0.3f, -0.06f}, {0.32f, -0.02f}, {0.3f, 0}, {0, 0}},
                                 0.6f);
    const MeshData gambo = Moved(Cone(0.075f, 0.0f, lunghezzaChiodo, 0.01f, 0.4f),
                                 {0, lunghezzaChiodo / 2, 0});
    // Modelled along +y; the nail goes in along +z.
    return Turned(Combine({testa, gambo}), {90, 0, 0});
}

// Entry i of posizioni lies at -0.3 * i, giving 0, -0.3, -0.6 and -0.9. There must be one more
// entry than the starting stato of 3, and the mesh starts at the last of them.
Object& PrefabChiodo(Object& root) {
    Object& chiodo = root.AddChild("Chiodo").SetLayer(layerChiodi);
    auto& nail = chiodo.Add<Chiodo>();
    for (int i = 0; i <= 3; ++i) {
        nail.posizioni.push_back(chiodo.AddChild("Posizione", {0, 0, -passoChiodo * i}));
    }
    nail.mesh = AddPart(chiodo, "Modello", ModelloChiodo(),
                        Materials::Metal(Color::Hex(0xD8DEE4), 0.3f), {0, 0, -3 * passoChiodo});
    nail.meshRenderer = nail.mesh->Get<MeshRenderer>();
    nail.colliderSfera = chiodo.Add<SphereCollider>(0.4f);
    nail.coloreChiodoConficcato = Color::Hex(0xE9B75E);
    // Kept inactive as a template; MettiChiodiCaso switches on each clone it makes.
    return chiodo.SetActive(false);
}

/// The steel head, its face on the origin looking along +z, and its claw curling back up.
MeshData ModelloTesta() {
    // Turned so that its length lies along z; 0.8 long and centred at -0.4, it ends exactly at the
    // origin.
    const MeshData faccia = Placed(Cylinder(0.42f, 0.8f, 0.08f, 0.9f), {0, 0, -0.4f}, {90, 0, 0});
    const MeshData occhio = Placed(RoundedBox({0.62f, 0.8f, 0.7f}, 0.12f, 0.6f), {0, 0, -1.05f});
    MeshData penna;
    for (const float lato : {-1.0f, 1.0f}) {
        const Path curva{{0.12f * lato, 0.1f, -1.3f},
                         {0.14f * lato, 0.0f, -1.85f},
                         {0.17f * lato, -0.4f, -2.25f}};
        // The radius tapers from 0.2 at the block to 0.05 at the tip.
        Append(penna, Tube(curva, [](float t) { return 0.2f * (1 - 0.75f * t); }, {.cap = 0.3f}));
    }
    return Combine({faccia, occhio, penna});
}

NailHammer& Martello(Object& root) {
    auto& gioco = root.Add<NailHammer>();
    Object& punto = root.AddChild("PuntoColpo", {0, 0, -2.5f});
    // The pivot is at the handle's end, one handle length below the tapped point, and the head is
    // the same length above the pivot. At angle 0 the face is thus right over the tap, at z = -0.9
    // - 0.12 = -1.02, just clear of a standing nail's head, whose top is at -1.0.
    Object& perno = punto.AddChild("PernoManico", {0, -lunghezzaManico, zFaccia});
    AddPart(perno, "Testa", ModelloTesta(), Materials::Steel(), {0, lunghezzaManico, 0});
    // The -1.05 matches the middle of the block in ModelloTesta, so the handle meets the head;
    // change both together.
    AddPart(perno, "Manico", Scaled(Capsule(0.24f, lunghezzaManico + 0.2f, 0.7f), {1, 1, 0.75f}),
            Materials::Wood({.color = Materials::cherry, .along = Axis::up, .scale = 0.5f,
                             .roughness = 0.35f}),
            {0, lunghezzaManico / 2 - 0.3f, -1.05f});
    gioco.pernoMartelloTestaHitPoint = punto;
    gioco.pernoMartelloManico = perno;
    return gioco;
}

void Costruisci(Object& root) {
    Object& telecamera = Banco(root);
    Touchable& asse = Asse(root);
    NailHammer& gioco = Martello(root);
    asse.eventiTocco.onPress.Bind(gioco, &NailHammer::OnPress);
    gioco.telecamera = telecamera;
    // Nails keep 0.9 away from the plank's edges: x stays within 3.6 and y within 4.85 of the
    // middle.
    gioco.limiteSX = root.AddChild("LimiteSX", {-misuraAsse.x / 2 + 0.9f, 0, 0});
    gioco.limiteDX = root.AddChild("LimiteDX", {misuraAsse.x / 2 - 0.9f, 0, 0});
    gioco.limiteGIU = root.AddChild("LimiteGIU", {0, -misuraAsse.y / 2 + 0.9f, 0});
    gioco.limiteSU = root.AddChild("LimiteSU", {0, misuraAsse.y / 2 - 0.9f, 0});
    gioco.prefabChiodo = PrefabChiodo(root);
    gioco.containerChiodi = root.AddChild("Chiodi");
    gioco.layerMaskChiodi = LayerBit(layerChiodi);
    gioco.particelleChiodoColpito = Effects::Sparkles(root, 1.5f, Color::Hex(0xFFD27A));
    gioco.particelleLegnoColpito = Effects::Crumbs(root, 0.8f, Materials::maple);
    gioco.scrittaPunteggio = AddCounter(root);
    gioco.suoniLegno = Sounds::Impact(Sounds::Wood, 0.75f);
    gioco.suoniChiodo = Sounds::Impact(Sounds::Metal, 0.3f);
}

const Giocattolo giocattolo(
    {.nome = "MartelloChiodi", .titolo = "Hammer and nails", .titoloItaliano = "Martello",
     .ordine = 400},
    Costruisci);

}  // namespace
}  // namespace Toys::MartelloChiodi
