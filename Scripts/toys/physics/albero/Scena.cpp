#include "Scripts/toys/Scena.h"

#include "Art/Effects.h"
#include "MirvoFramework/input/ShakeTrigger.h"
#include "MirvoFramework/input/Touchable.h"
#include "Scripts/shell/SuggerimentoTasti.h"
#include "Scripts/toykit/SuoniImpatto.h"
#include "Scripts/toys/physics/albero/Modelli.h"
#include "Scripts/toys/physics/albero/Pino.h"

namespace Toys::Albero {
namespace {

constexpr int layerPalle = Layers::firstFree;
constexpr int layerPareti = Layers::firstFree + 1;
/// Where the loose baubles lie, and the unseen plane that a held one follows the finger in.
constexpr float zPalle = -2.6f;
constexpr float zAlbero = 0.2f;
/// Between two loose baubles at the start.
constexpr float passoPalle = 0.6f;
struct Palco {
    float raggio, altezza;
};
/// From the bottom up. Each hangs from the top of the one below it.
constexpr Palco palchi[] = {{1.95f, 1.25f}, {1.65f, 1.15f}, {1.38f, 1.05f},
                            {1.1f, 0.95f},  {0.82f, 0.85f}, {0.55f, 0.72f}};
constexpr float passoPalchi = 0.72f;
constexpr float baseAlbero = 1.8f;

void Stanza(Object& root) {
    AddStage(root, {.area = {{-2.2f, 0, zPalle - 0.3f}, {2.2f, 6.4f, 1.8f}},
                    .pitch = 7,
                    .fieldOfView = 32,
                    .backdrop = Backdrop::Wall,
                    .color = Color::Hex(0xC9785F)});
    AddPart(root, "Pavimento", Shapes::Plane({40, 40}, {8, 8}),
            Materials::Wood({.color = Materials::cherry, .boards = 1.1f}), {0, 0, -8})
        .Add<BoxCollider>(Vec3(40, 2, 40), Vec3(0, -1, 0))
        .SetFriction(0.7f);
    // Unseen walls keep the baubles in view, on a layer that no finger looks at.
    Object& pareti = root.AddChild("Pareti").SetLayer(layerPareti);
    pareti.Add<BoxCollider>(Vec3(40, 20, 2), Vec3(0, 10, 3));
    pareti.Add<BoxCollider>(Vec3(40, 20, 2), Vec3(0, 10, -5.6f));
    for (const float lato : {-1.0f, 1.0f})
        pareti.Add<BoxCollider>(Vec3(2, 20, 20), Vec3(lato * 3.4f, 10, 0));
}

Handle<SpringBones> Albero(Object& root) {
    Object& albero = root.AddChild("Albero", {0, 0, zAlbero});
    AddPart(albero, "Tronco", ModelloTronco(), Materials::Wood({.color = Materials::walnut}));
    const MaterialPtr aghi = Materials::Leaves(Color::Hex(0xFFFFFF), 2);
    const MaterialPtr luci =
        Material::Lit({.color = Palette::white, .emission = Color::Hex(0xC07A28)});
    const MaterialPtr oro = Material::Lit({.color = Palette::white,
                                           .roughness = 0.3f,
                                           .metal = 0.6f,
                                           .emission = Color::Hex(0x8A6412)});

    // The rings are a chain of bones, each the branches that sway and the hooks for the baubles.
    Handle<Object> sopra = albero;
    Vec3 posto(0, baseAlbero, 0);
    int seme = 0;
    for (const Palco& palco : palchi) {
        Object& anello = sopra->AddChild("Palco", posto).SetLayer(layerRami);
        const bool cima = seme == std::ssize(palchi) - 1;
        std::vector<MeshData> parti = {ModelloPalco(palco.raggio, palco.altezza, seme),
                                       ModelloLuci(palco.raggio, palco.altezza, seme)};
        if (cima) parti.push_back(Shapes::Moved(ModelloStella(), {0, 0.32f, 0}));
        std::vector<MaterialPtr> materiali = {aghi, luci};
        if (cima) materiali.push_back(oro);
        auto& disegno = anello.Add<MeshRenderer>(Mesh::Create(Shapes::Sections(parti)), aghi);
        disegno.materials = materiali;
        // The shadow is soft: a ring in a quarter of the steps casts it, and the ring's own bones
        // stay as they are.
        disegno.castsShadow = false;
        MeshData sagoma = ModelloOmbraPalco(palco.raggio, palco.altezza, seme);
        if (cima) Shapes::Append(sagoma, Shapes::Moved(ModelloStella(), {0, 0.32f, 0}));
        auto& ombra = anello.Add<MeshRenderer>(Mesh::Create(sagoma), aghi);
        ombra.onlyCastsShadow = true;
        ombra.receivesShadow = false;
        anello.Add<BoxCollider>(
            Vec3(palco.raggio * 1.7f, palco.altezza * 0.9f, palco.raggio * 1.4f),
            Vec3(0, -palco.altezza * 0.5f, 0));
        sopra = anello;
        posto = {0, passoPalchi, 0};
        ++seme;
    }
    auto& ossa = albero.Add<SpringBones>();
    ossa.root = albero.Child(1);
    ossa.tip = Vec3(0, passoPalchi, 0);
    ossa.stiffness = 0.06f;
    ossa.damping = 0.05f;
    ossa.maxBend = 8;
    return ossa;
}

/// The shapes that every bauble shares, whole and broken: one of each, so that the baubles are drawn
/// together and so are the pieces of all that have broken.
struct FormePalla {
    MeshPtr intera = Mesh::Create(Shapes::Sections({ModelloPalla(), ModelloCappuccio()}));
    std::vector<std::pair<MeshPtr, Vec3>> schegge;

    FormePalla() {
        for (auto& [forma, centro] : ModelliSchegge(0))
            schegge.emplace_back(Mesh::Create(std::move(forma)), centro);
    }
};

Handle<PallaNatale> Palla(Object& root, Pino& pino, Vec3 posto, Color colore,
                          const FormePalla& forme, ParticleSystem& scintille) {
    Object& palla = root.AddChild("Palla", posto).SetLayer(layerPalle);
    palla.Add<SphereCollider>(raggioPalla).SetBounce(0.35f).SetFriction(0.5f);
    Body& corpo = palla.Add<Body>(0.1f);
    // Rolling on the floor it slows and stops, rather than wandering for ever.
    corpo.angularDrag = 4;
    corpo.drag = 0.5f;
    auto& urti = palla.Add<ToyKit::SuonoCollisione>();
    urti.suoni = Sounds::Impact(Sounds::Glass, 0.15f);
    urti.sogliaRumore = 0.6f;
    urti.volumeMinimoImpatto = 0.2f;
    // A bauble is small on a wide screen: a finger a little off it still takes it, though not one
    // nearer to its neighbour.
    palla.AddChild("Presa").SetLayer(layerPalle).Add<SphereCollider>(passoPalle / 2).SetTrigger();
    RendiToccabile(palla).eventiTocco.onPress.Bind(pino, &Pino::OnPress, Handle<Object>(palla));

    // Shiny glass, a little see-through at its rim, under a gold cap.
    const MaterialPtr vetro = Material::Lit({.color = colore, .roughness = 0.08f, .metal = 0.35f});
    const MaterialPtr cappuccio = Materials::Metal(Color::Hex(0xE3C070));
    Object& intera = palla.AddChild("Intera");
    intera.Add<MeshRenderer>(forme.intera, vetro).materials = {vetro, cappuccio};

    Object& spezzata = root.AddChild("PallaSpezzata").SetLayer(layerPareti);
    for (const auto& [forma, centro] : forme.schegge) {
        Object& scheggia = AddPart(spezzata, "Scheggia", forma, vetro, centro);
        scheggia.Add<BoxCollider>(Vec3(0.08f, 0.02f, 0.08f)).SetBounce(0.2f).SetFriction(0.8f);
        Body& pezzo = scheggia.Add<Body>(0.01f);
        pezzo.angularDrag = 2;
    }
    spezzata.SetActive(false);

    auto& vita = palla.Add<PallaNatale>();
    vita.pallaIntera = intera;
    vita.pallaSpezzata = spezzata;
    vita.suonoPallaRotta = Sounds::Shatter(Sounds::Glass);
    vita.scintille = scintille;
    vita.velocitaSchegge = 1.6f;
    return vita;
}

void Costruisci(Object& root) {
    Stanza(root);
    auto& pino = root.Add<Pino>();
    pino.scriptOssaElastiche = Albero(root);
    pino.suonoPallinaAttaccata = Sounds::Click(0.25f);
    pino.suonoPresa = Sounds::Bell(100);
    pino.suonoLancio = Sounds::Whoosh(0.3f);

    ParticleSystem& scintille = Effects::Sparkles(root, 0.8f, Color::Hex(0xFFF4D6));
    const Color colori[] = {Color::Hex(0xC8303A), Color::Hex(0xD9A935), Color::Hex(0x2F6FB3),
                            Color::Hex(0xC8303A), Color::Hex(0xB7C2C9), Color::Hex(0x7B3F9E),
                            Color::Hex(0xD9A935)};
    const FormePalla forme;
    int posto = 0;
    for (const Color colore : colori) {
        const float x = -1.8f + passoPalle * static_cast<float>(posto);
        pino.palleNatale.push_back(
            Palla(root, pino, {x, raggioPalla, zPalle}, colore, forme, scintille));
        ++posto;
    }

    EventiTocco& dito = PianoDiTocco(root, {0, 0, zPalle}, Axis::back).eventiTocco;
    dito.onKeep.Bind(pino, &Pino::OnKeep);
    dito.onRelease.Bind(pino, &Pino::OnRelease);

    auto& scossa = root.AddChild("Scossa").Add<ShakeTrigger>();
    scossa.callbackShake.Bind(pino, &Pino::Shake);
    Shell::SuggerisciTasti(root, Shell::Movimento::InclinaEScuoti);

    pino.potenzaThrow = 25;
    pino.velocitaDrag = 18;
    pino.velocitaMassima = 12;
    pino.potenzaShake = 3;
    // A drop from the finger is gentle; a fall from the treetop or a hard throw breaks it.
    for (const Handle<PallaNatale>& palla : pino.palleNatale) palla->sogliaRottura = 7;
}

const Giocattolo giocattolo({.nome = "AlberoNatale",
                             .titolo = "Christmas tree",
                             .titoloItaliano = "Albero di Natale",
                             .ordine = 560},
                            Costruisci);

}  // namespace
}  // namespace Toys::Albero
