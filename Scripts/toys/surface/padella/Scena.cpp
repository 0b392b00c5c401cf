#include "Scripts/toys/Scena.h"

#include "Art/Effects.h"
#include "Scripts/toys/surface/common/Pittura.h"
#include "Scripts/toys/surface/padella/ControllerPadella.h"
#include "Scripts/toys/surface/padella/Modelli.h"

namespace Toys::Padella {
namespace {

/// The mask's side: the square round the floor. The floor's circle is 0.785 of it, and the level
/// that ends the stage is 0.776, so that the butter must reach nearly every part of the floor;
/// the brush's soft edge, which passes the floor's by a little, gives a few hundredths to spare.
constexpr float latoMaschera = 2 * raggioFondo;
/// A pace that lets the egg be seen to fry for a few seconds after it has landed.
constexpr float velocitaCottura = 0.22f;
constexpr Vec3 centroFondo{0, yFondo, 0};

void Cucina(Object& root, ControllerPadella& gioco) {
    const Stage stage = AddStage(root, {.area = {{-3.3f, 0, zFineManico - 0.2f}, {3.3f, 1, 3.4f}},
                                        .pitch = 64,
                                        .fill = {0.94f, 0.86f},
                                        .color = Palette::linen});
    // A warm cream hob with a soft sheen, against which the dark iron and the gold of the butter
    // stand out.
    stage.backdrop->materials = {Material::Lit({.color = Color::Hex(0xEFE4D2), .roughness = 0.35f})};
    AddPart(root, "Piastra", ModelloPiastra(), Material::Unlit(Palette::white));

    // The pan turns about the end of its handle when it is tipped out.
    Object& perno = root.AddChild("Perno", {0, altezzaBordo + 0.25f, zFineManico});
    gioco.perno = perno;
    gioco.rotazionePernoAlzato = root.AddChild("PernoAlzato").SetLocalEuler({-38, 0, 0});
    Object& padella = perno.AddChild("Padella", -perno.LocalPosition());
    const MaterialPtr ghisa = Materials::Metal(Color::Hex(0x1C1C1F), 0.5f);
    AddPart(padella, "Ghisa", ModelloPadella(), ghisa).Get<Renderer>()->receivesShadow = true;
    AddPart(padella, "Impugnatura", ModelloImpugnatura(),
            Materials::Wood({.scale = 0.4f, .grain = 0.8f}));
    gioco.materialePadellaCentro = Material::Lit({.roughness = 0.5f}, Shader::Lit("padella.glsl"));
    gioco.materialePadellaCentro->Set("_Dimensioni", Vec4(latoMaschera, latoMaschera, 0, 0));
    AddPart(padella, "Fondo", ModelloFondo(), gioco.materialePadellaCentro)
        .Get<Renderer>()
        ->receivesShadow = true;

    // The floor, and a ring of walls that keeps the butter and the egg in.
    padella.AddChild("Pavimento").Add<BoxCollider>(Vec3(8, 1, 8), Vec3(0, yFondo - 0.5f, 0));
    constexpr int pareti = 18;
    for (int i = 0; i < pareti; ++i) {
        padella.AddChild("Parete")
            .SetLocalEuler({0, i * 360.0f / pareti, 0})
            .Add<BoxCollider>(Vec3(1.0f, 2, 0.2f), Vec3(0, 1, raggioFondo + 0.2f))
            .SetFriction(0);
    }
}

void Burro(Object& root, ControllerPadella& gioco) {
    auto& superficie = AggiungiSuperficie(root, {.dimensioni = Vec2(latoMaschera),
                                                 .centro = centroFondo,
                                                 .sguardo = Axis::down,
                                                 .risoluzione = 256});
    superficie.eventoInizializzato.Bind(gioco, &ControllerPadella::Inizializza);
    gioco.scriptCheDisegna = superficie;

    const Vec3 riposo{-0.9f, yFondo + 0.01f, -0.7f};
    gioco.posizioneInizialePanetto = root.AddChild("PostoPanetto", riposo);
    Object& panetto = root.AddChild("Panetto", riposo);
    gioco.panetto = panetto;
    auto& corpo = panetto.Add<Body>();
    corpo.lockedTurn = {.x = true, .z = true};
    corpo.drag = 3;
    corpo.angularDrag = 4;
    panetto.Add<BoxCollider>(dimensioniPanetto, Vec3(0, dimensioniPanetto.y / 2, 0))
        .SetFriction(0.1f);
    gioco.panettoRigid = corpo;
    Object& mesh = AddPart(panetto, "Burro", ModelloPanetto(),
                           Materials::Food(Color::Hex(0xF6DE86), 1, 0.22f));
    gioco.meshPanetto = mesh;

    // The melt under it, wider than the block, as the butter runs out from it.
    SpriteRenderer& punta =
        AggiungiPunta(panetto, {.larghezza = 1.9f, .morbidezza = 0.35f, .colore = Colors::white});
    punta.SharedMaterial()->state.blend = Blend::Lighten;
    // It paints wherever the block is, as long as the block is in the pan.
    punta.Owner().SetActive(true);

    auto& trascina = root.Add<TrascinaPanetto>();
    trascina.corpo = corpo;
    trascina.centro = centroFondo;
    trascina.raggio = raggioFondo - 0.55f;
    // A finger anywhere steers the butter, whatever stands over the floor.
    EventiTocco& eventi = PianoDiTocco(root, centroFondo, Axis::up).eventiTocco;
    eventi.onPress.Bind(trascina, &TrascinaPanetto::OnPress);
    eventi.onKeep.Bind(trascina, &TrascinaPanetto::OnKeep);
    eventi.onRelease.Bind(trascina, &TrascinaPanetto::OnRelease);
    eventi.onCancel.Bind(trascina, &TrascinaPanetto::OnRelease);
}

void Uovo(Object& root, ControllerPadella& gioco) {
    gioco.posizioneInizialeGuscioUovo = root.AddChild("PartenzaUovo", {-7, 7, 6});
    gioco.posizioneFinaleGuscioUovo = root.AddChild("SopraPadella", {0.1f, 3.2f, 0.4f});
    gioco.posizioneUovoInPadella = root.AddChild("UovoInPadella", {0.25f, yFondo + 0.12f, 0.35f});

    // Cracked on its side, so that its halves part to the left and right.
    Object& guscio = root.AddChild("Guscio", gioco.posizioneInizialeGuscioUovo->Position());
    guscio.SetLocalEuler({0, 0, 70});
    gioco.uovoGuscio = guscio;
    const MaterialPtr cuticola = Materials::Food(Palette::white, 1, 0.45f);
    gioco.uovoIntero = AddPart(guscio, "Intero", ModelloGuscio(0), cuticola);
    gioco.uovoGuscioSu = AddPart(guscio, "MetaSu", ModelloGuscio(1), cuticola);
    gioco.uovoGuscioGiu = AddPart(guscio, "MetaGiu", ModelloGuscio(-1), cuticola);
    // Waiting high off the view, the egg would still cast its shadow onto the hob.
    for (const Handle<Object>& parte : {gioco.uovoIntero, gioco.uovoGuscioSu, gioco.uovoGuscioGiu})
        parte->Get<Renderer>()->castsShadow = false;

    Object& molle = root.AddChild("UovoMolle");
    gioco.uovoMolle = molle;
    auto& corpo = molle.Add<Body>(0.5f);
    corpo.SetKinematic(true);
    corpo.lockedTurn = {.x = true, .z = true};
    corpo.drag = 2;
    corpo.angularDrag = 6;
    molle.Add<BoxCollider>(Vec3(1.9f, 0.16f, 1.9f), Vec3(0, 0.08f, 0));
    Object& osso = molle.AddChild("Osso");
    gioco.materialeAlbume = Material::Lit({.roughness = 0.1f}, Shader::Lit("albume.glsl"));
    gioco.materialeTuorlo = Material::Lit({.roughness = 0.08f}, Shader::Lit("tuorlo.glsl"));
    AddPart(osso, "Albume", ModelloAlbume(), gioco.materialeAlbume);
    AddPart(osso, "Tuorlo", ModelloTuorlo(), gioco.materialeTuorlo);
    auto& ossa = osso.Add<SpringBones>();
    ossa.tip = Axis::up;
    ossa.stiffness = 0.15f;
    ossa.damping = 0.06f;
    ossa.maxBend = 12;
    ossa.SetEnabled(false);
    gioco.scriptOssa = ossa;

    // Fat spitting round the egg.
    auto& bolle =
        molle.AddChild("Bolle").Add<ParticleSystem>(Materials::Plastic(Color::Hex(0xFFF2C8)));
    bolle.mesh = Mesh::Create(Shapes::Sphere(0.5f, 0.3f));
    bolle.loops = true;
    bolle.castsShadow = false;
    bolle.source = {.size = Vec3(2.2f, 0, 2.2f), .direction = Axis::up, .spread = 35};
    bolle.gravity = Axis::down * 9.0f;
    bolle.speed = {0.6f, 1.6f};
    bolle.lifetime = 0.35f;
    bolle.size = {0.03f, 0.08f};
    bolle.ratePerSecond = 40;
    gioco.particelleUovo = bolle;
}

void Costruisci(Object& root) {
    const std::vector<Clips> suoni{Clips{Sounds::Sizzling()}, Sounds::Crunch(0.15f),
                                   Sounds::Success(), Sounds::Squish(0.4f), Sounds::Whoosh(0.3f)};
    auto& gioco = root.Add<ControllerPadella>();
    gioco.velocitaCottura = velocitaCottura;
    Cucina(root, gioco);
    Burro(root, gioco);
    Uovo(root, gioco);
    gioco.suonoSfrigolio = root.Add<SoundSource>(SoundSource::Looping(suoni[0].front(), 0.5f));
    gioco.suonoUovoRotto = suoni[1];
    gioco.suonoCompletato = suoni[2];
    gioco.suonoPanetto = suoni[3];
    gioco.suonoAlza = suoni[4];
}

const Giocattolo giocattolo(
    {.nome = "Padella", .titolo = "Frying pan", .titoloItaliano = "Padella", .ordine = 380},
    Costruisci);

}  // namespace
}  // namespace Toys::Padella
