#include "Scripts/toys/Scena.h"

#include "Art/Effects.h"
#include "Engine/physics/Physics.h"
#include "MirvoFramework/input/Draggable.h"
#include "MirvoFramework/services/AudioManager.h"
#include "Scripts/toys/music/biscotti/ControllerBiscottiNatale.h"
#include "Scripts/toys/music/biscotti/Modelli.h"

namespace Toys::Biscotti {
namespace {

using Controller = ControllerBiscottiNatale;

constexpr int layerBiscotti = Layers::firstFree;
constexpr int layerInScatola = Layers::firstFree + 1;
/// Unseen walls that meet only the cookies.
constexpr int layerPareti = Layers::firstFree + 2;
/// The level that a held cookie is drawn along, which meets nothing.
constexpr int layerTrascinamento = Layers::firstFree + 3;

/// The box's rim is at y = 0, so that the cavities lie below it, and the table under the box.
constexpr float yTavolo = -altezzaScatola;
constexpr Vec3 postoScatola{0, 0, -1.7f};
constexpr Vec3 postoTeglia{0, yTavolo, 1.85f};
/// The cookies' container rides this far above the tray's origin.
constexpr Vec3 sopraTeglia{0, 1.3f, 0};
constexpr Int2 grigliaTeglia{4, 3};
constexpr Vec2 passoTeglia{1.08f, 1.02f};
/// A held cookie floats this high, clear of the rim.
constexpr float quotaPresa = 0.75f;
/// How far a boxed cookie leans back, in degrees from lying flat.
constexpr float inclinazioneInScatola = 40;
constexpr float passoInScatola = 0.32f;
/// The oven stands on the table to the right, out of view.
constexpr Vec3 postoForno{13.5f, yTavolo, 6.5f};
constexpr float xFuoriVista = 11;

/// Turns the camera about itself as its parent, the pivot, turns: the pivot moves so that the
/// camera stays where the stage fitted it.
class TestaFerma : public Component {
    void OnLateFrame() override {
        const Vec3 occhio = Owner().Child(0)->LocalPosition();
        const Vec3 posto = occhio - Owner().LocalRotation() * occhio;
        if (posto != Owner().LocalPosition()) Owner().SetLocalPosition(posto);
    }
};

void Strati() {
    for (int strato = 0; strato < 32; ++strato) {
        Physics::SetLayersCollide(layerTrascinamento, strato, false);
        if (strato != layerBiscotti) Physics::SetLayersCollide(layerPareti, strato, false);
    }
}

MaterialPtr Cartone() {
    return Material::Lit({.roughness = 0.85f}, Shader::Lit("cartone.glsl"));
}

MaterialPtr Tinta() {
    return Material::Lit({.roughness = 0.6f}, Shader::Lit("tinta.glsl"));
}

/// The wooden table and the unseen walls that keep a thrown cookie in reach.
void Tavolo(Object& root, const Stage& stage) {
    stage.backdrop->materials = {Materials::Wood(
        {.color = Materials::cherry.Lighter(0.25f), .scale = 1.8f, .boards = 1.4f})};
    Object& tavolo = root.AddChild("Tavolo", {0, yTavolo, 0});
    tavolo.Add<BoxCollider>(Vec3(60, 2, 60), Vec3(0, -1, 0)).SetFriction(0.6f);

    // Their inner faces stand at the edges of what the camera keeps in view at any shape.
    Object& pareti = root.AddChild("Pareti").SetLayer(layerPareti);
    constexpr float alto = 8, spesso = 2;
    const Bounds& area = stage.camera.Owner().Get<CameraFit>()->area;
    const Vec3 centro = area.Centre(), misura = area.Size() + Vec3(0.1f, 0, 0.2f);
    for (const float lato : {-1.0f, 1.0f}) {
        pareti.Add<BoxCollider>(Vec3(spesso, alto, misura.z),
                                Vec3(lato * (misura.x + spesso) / 2, yTavolo + alto / 2, centro.z));
        pareti.Add<BoxCollider>(
            Vec3(misura.x, alto, spesso),
            Vec3(0, yTavolo + alto / 2, centro.z + lato * (misura.z + spesso) / 2));
    }
    pareti.Add<BoxCollider>(Vec3(misura.x, spesso, misura.z), Vec3(0, 2.2f + spesso / 2, centro.z));
}

/// The oven on the table, and the tiled wall behind it.
void Forno(Object& root, Vec3 occhio) {
    const Vec3 verso = occhio - postoForno;
    Object& forno = root.AddChild("Forno", postoForno);
    forno.SetLocalEuler({0, Degrees(std::atan2(-verso.x, -verso.z)), 0});
    const MaterialPtr smalto = Material::Lit({Color::Hex(0xE59A8C), 0.32f});
    const MaterialPtr vetro =
        Material::Lit({.color = Color::Hex(0x6A4A3A, 0.2f), .roughness = 0.05f});
    const MaterialPtr luce = Material::Unlit({}, {}, Blend::Opaque);
    // It stands beyond the reach of the light's maps, which redraw whenever a cookie moves.
    Renderer& corpo = *NoShadow(AddPart(forno, "Corpo", ModelloForno(), smalto)).Get<Renderer>();
    corpo.materials = {smalto, Materials::Chrome(), vetro, luce};
    NoShadow(AddPart(forno, "Piastrelle", ModelloPiastrelle(),
                     Material::Lit({{}, 0.3f}, Shader::Lit("piastrelle.glsl")), {0, 0, 3.2f}));
    AddPart(forno, "Ghirlanda", ModelloGhirlanda(), Materials::Leaves(Colors::white, 0.3f),
            {0, 5.7f, 3.0f});
}

Object& Teglia(Object& root, Controller& gioco) {
    Object& teglia = root.AddChild("Teglia", postoTeglia);
    // Too thin to shade the table, and the light's maps redraw whenever a cookie moves.
    NoShadow(AddPart(teglia, "Lamiera", ModelloTeglia(), Materials::Steel()))
        .Get<Renderer>()
        ->materials = {Materials::Metal(Color::Hex(0x9C9FA3), 0.38f),
                       Materials::Paper(Palette::white, 0.6f)};
    teglia
        .Add<BoxCollider>(Vec3(piantaTeglia.x, altezzaTeglia, piantaTeglia.y),
                          Vec3(0, altezzaTeglia / 2, 0))
        .SetFriction(0.55f);
    gioco.teglia = teglia;
    gioco.posizioneTegliaInPosa = root.AddChild("TegliaInPosa", postoTeglia);
    gioco.posizioneTegliaFuori =
        root.AddChild("TegliaFuori", postoTeglia + Vec3(xFuoriVista, 0, 0));

    ParticleSystem& fumo = Effects::Smoke(teglia, 1.6f, Palette::white);
    fumo.Owner().SetLocalPosition({0, 0.3f, 0});
    fumo.source.form = ParticleSystem::Source::Form::Box;
    fumo.source.size = Vec3(piantaTeglia.x * 0.8f, 0.1f, piantaTeglia.y * 0.7f);
    fumo.ratePerSecond = 30;
    // It rides in with the tray rather than trailing behind it.
    fumo.followsObject = true;
    gioco.particelleFumo = fumo;
    return teglia;
}

Handle<IncavoBiscotti> Incavo(Object& scatola, Controller& gioco, int i, const Clips& sputo,
                              const MaterialPtr& cartaMateriale) {
    const float x = passoIncavi * static_cast<float>(i - 1);
    const float fondo = -altezzaScatola + spessoreFondo;
    Object& oggetto = scatola.AddChild("Incavo", {x, 0, zIncavi});
    // Up to where a held cookie floats, so that one let go there is taken at once.
    constexpr float cima = quotaPresa + 0.25f;
    oggetto
        .Add<BoxCollider>(Vec3(piantaIncavo.x - 0.1f, cima - fondo, piantaIncavo.y - 0.1f),
                          Vec3(0, (cima + fondo) / 2, 0))
        .SetTrigger();
    auto& incavo = oggetto.Add<IncavoBiscotti>();
    incavo.controller = gioco;
    incavo.velocitaSputo = 5;
    incavo.biscottiMassimi = gioco.numeroBiscottiPerTipo;
    incavo.suonoSputo = sputo;

    // The first leans on the back wall; the others lean on it, one after another.
    const float altezza = 0.95f * std::sin(Radians(inclinazioneInScatola));
    const float lungo = 0.95f * std::cos(Radians(inclinazioneInScatola));
    const Vec3 primo(0, fondo + altezza / 2 + 0.05f, piantaIncavo.y / 2 - lungo / 2 - 0.06f);
    incavo.limitePosizioniDaAssumere_A = oggetto.AddChild("PrimoPosto", primo);
    incavo.limitePosizioniDaAssumere_A->SetLocalEuler({-inclinazioneInScatola, 0, 0});
    incavo.limitePosizioniDaAssumere_B = oggetto.AddChild(
        "UltimoPosto",
        primo - Vec3(0, 0, passoInScatola * static_cast<float>(incavo.biscottiMassimi)));

    Object& carta = AddPart(oggetto, "Carta", ModelloCarta(), cartaMateriale);
    carta.Get<Renderer>()->castsShadow = false;

    Object& icona = AddPart(scatola, "Icona", gioco.listaMesh.front(), gioco.materialeIcone,
                            {x, 0.004f, zIcone});
    icona.SetLocalScale({0.6f, 0.12f, 0.6f});
    incavo.meshIcona = icona.Get<MeshRenderer>();
    incavo.meshIcona->vertexReach = 0;
    incavo.meshIcona->castsShadow = false;
    return incavo;
}

void Scatola(Object& root, Controller& gioco, const Clips& sputo) {
    gioco.materialeCartone = Cartone();
    gioco.materialeIcone = Tinta();
    gioco.materialeIcone->state.decal = true;
    gioco.coloriScatolaCartone = {{Color::Hex(0xD65A4C), Color::Hex(0xF7E9C8)},
                                  {Color::Hex(0x6FA77E), Palette::white},
                                  {Color::Hex(0xD3AB7C), Color::Hex(0xC8463D)},
                                  {Color::Hex(0x7DB4CC), Palette::white}};

    Object& scatola =
        AddPart(root, "Scatola", ModelloScatola(), gioco.materialeCartone, postoScatola);
    gioco.scatola = scatola;
    gioco.posizioneScatolaInPosa = root.AddChild("ScatolaInPosa", postoScatola);
    gioco.posizioneScatolaUscita =
        root.AddChild("ScatolaUscita", postoScatola - Vec3(xFuoriVista, 0, 0));
    gioco.posizioneScatolaUscita->SetLocalEuler({0, -25, 0});

    // The cardboard walls, as the cavities leave them.
    const float x = piantaScatola.x / 2, z = piantaScatola.y / 2;
    const float fondo = -altezzaScatola + spessoreFondo;
    const float dentro = passoIncavi + piantaIncavo.x / 2;
    const float davanti = zIncavi - piantaIncavo.y / 2, dietro = zIncavi + piantaIncavo.y / 2;
    const auto blocco = [&](Vec3 min, Vec3 max) {
        scatola.Add<BoxCollider>(max - min, (min + max) / 2.0f).SetFriction(0.5f);
    };
    blocco({-x, -altezzaScatola, -z}, {x, fondo, z});
    blocco({-x, fondo, -z}, {x, 0, davanti});
    blocco({-x, fondo, dietro}, {x, 0, z});
    blocco({-x, fondo, davanti}, {-dentro, 0, dietro});
    blocco({dentro, fondo, davanti}, {x, 0, dietro});
    for (const float lato : {-1.0f, 1.0f}) {
        const float tra = lato * passoIncavi / 2;
        blocco({tra - 0.06f, fondo, davanti}, {tra + 0.06f, 0, dietro});
    }

    const MaterialPtr carta = Materials::Paper(Color::Hex(0xFBF7EE), 0.4f);
    carta->state.twoSided = true;
    for (int i = 0; i < 3; ++i) gioco.listaIncavi[i] = Incavo(scatola, gioco, i, sputo, carta);

    Object& coperchio =
        AddPart(scatola, "Coperchio", ModelloCoperchio(), gioco.materialeCartone, {0, -0.22f, 0});
    coperchio.Get<Renderer>()->materials = {gioco.materialeCartone, gioco.materialeIcone};
    gioco.coperchio = coperchio;
    gioco.posizioneCoperchioChiuso = scatola.AddChild("CoperchioChiuso", {0, -0.22f, 0});
    gioco.posizioneCoperchioAperto = scatola.AddChild("CoperchioAperto", {0, 6.5f, -1.5f});
    gioco.posizioneCoperchioAperto->SetLocalEuler({-25, 8, 0});
}

/// What every cookie shares.
struct Dispensa {
    MaterialPtr pasta = Materials::Food(Colors::white, 0.35f, 0.55f);
    /// Casts a shadow, and shows nothing.
    MaterialPtr invisibile = Material::Unlit(Colors::white.WithAlpha(0), {}, Blend::Alpha);
    MaterialPtr stampa = Material::Create(Shader::Unlit("tinta.glsl"), Blend::Alpha);
    Clips presa, urti;
};

/// Its unseen shadow caster, and the print under it while it is held.
void Ombre(Object& root, BiscottoNatalizio& biscotto, const Dispensa& dispensa) {
    const Controller& gioco = *biscotto.controller;
    biscotto.meshFilterOmbra =
        AddPart(biscotto.Owner(), "Ombra", gioco.listaMeshCollider.front(), dispensa.invisibile)
            .Get<MeshRenderer>();
    biscotto.meshFilterOmbra->castsShadowWhenBlended = true;
    biscotto.meshFilterOmbra->receivesShadow = false;

    Object& stampa = AddPart(root, "Stampa", gioco.listaMesh.front(), dispensa.stampa);
    stampa.SetLocalScale({1.05f, 0.02f, 1.05f});
    biscotto.stampa = stampa.Get<MeshRenderer>();
    biscotto.stampa->vertexReach = 0;
    biscotto.stampa->castsShadow = false;
    biscotto.stampa->SetEnabled(false);
}

/// A finger pulls it along the level of `quotaPresa`.
void Trascinabile(BiscottoNatalizio& biscotto, const Dispensa& dispensa) {
    Object& oggetto = biscotto.Owner();
    // A fingertip is broad: the cookie is taken from a little way round it.
    biscotto.presa = oggetto.AddChild("Presa").SetLayer(Layers::touch).Add<SphereCollider>(0.52f);
    biscotto.presa->SetTrigger();
    Draggable& presa = RendiTrascinabile(oggetto);
    presa.modalita = Draggable::Modalita::TriggerCollider;
    presa.layerMaskCollider = LayerBit(layerTrascinamento);
    presa.usaPianoOrthographic = false;
    presa.centerOfMass = true;
    presa.ignoraKinematic = true;
    presa.potenza = 16;
    presa.forzaMassimaPerVincolo = 24;
    // Held, it hangs level rather than spinning on the finger.
    presa.opzioniRigidbodyPreso = {14, 40};
    presa.eventoOnBeginDrag.Bind([suoni = dispensa.presa] { Play(suoni, 1.5f, 0.1f, 0.35f); });
    biscotto.draggable = presa;
    biscotto.touchable = oggetto.Get<Touchable>();
    biscotto.touchable->tocchiMassimiConsentitiSuQuestoTouchable = 1;
}

Handle<BiscottoNatalizio> Biscotto(Object& root, Controller& gioco, Vec3 posto,
                                   const Dispensa& dispensa) {
    Object& oggetto = AddPart(*gioco.containerBiscotti, "Biscotto", gioco.listaMesh.front(),
                              dispensa.pasta, posto);
    oggetto.SetLayer(layerBiscotti);
    oggetto.Get<Renderer>()->castsShadow = false;
    auto& biscotto = oggetto.Add<BiscottoNatalizio>();
    biscotto.controller = gioco;
    biscotto.layerAttivo = layerBiscotti;
    biscotto.layerDisattivo = layerInScatola;
    biscotto.meshFilter = oggetto.Get<MeshRenderer>();
    biscotto.meshCollider = oggetto.Add<MeshCollider>(gioco.listaMeshCollider.front());
    biscotto.meshCollider->SetFriction(0.6f).SetBounce(0.15f);
    Body& corpo = oggetto.Add<Body>(0.06f);
    corpo.angularDrag = 1.5f;
    corpo.drag = 0.2f;
    biscotto.myRigidbody = corpo;
    Ombre(root, biscotto, dispensa);

    auto& suono = oggetto.Add<ToyKit::SuonoCollisione>();
    suono.suoni = dispensa.urti;
    suono.sogliaRumore = 0.6f;
    suono.volumeMinimoImpatto = 0.2f;
    suono.modificatoreVolume = 0.7f;
    biscotto.suonoCollisione = suono;
    biscotto.particelleBriciole = Effects::Crumbs(oggetto, 0.25f, Color::Hex(0xD9A867));
    Trascinabile(biscotto, dispensa);
    return biscotto;
}

void Biscotti(Object& root, Controller& gioco, const Clips& presa, const Clips& urti) {
    for (int i = 0; i < tipiBiscotto; ++i) {
        gioco.listaMesh.push_back(Mesh::Create(ModelloBiscotto(static_cast<TipoBiscotto>(i))));
        gioco.listaMeshCollider.push_back(
            Mesh::Create(ModelloColliderBiscotto(static_cast<TipoBiscotto>(i))));
    }
    gioco.rotazioneBiscotti_A = root.AddChild("GiroA");
    gioco.rotazioneBiscotti_B = root.AddChild("GiroB");
    gioco.rotazioneBiscotti_B->SetLocalEuler({0, 150, 0});

    const Vec3 posto = postoTeglia + sopraTeglia;
    gioco.containerBiscotti = root.AddChild("Biscotti", posto);
    Dispensa dispensa{.presa = presa, .urti = urti};
    dispensa.stampa->SetColor(Palette::ink.WithAlpha(0.25f));
    dispensa.stampa->state.decal = true;
    // Lying on the tray's paper.
    const float y = yTavolo + altezzaTeglia + spessoreBiscotto / 2 + 0.01f - posto.y;
    for (int j = 0; j < grigliaTeglia.y; ++j)
        for (int i = 0; i < grigliaTeglia.x; ++i) {
            const Vec2 cella = Vec2(i, j) - Vec2(grigliaTeglia - 1) / 2.0f;
            gioco.listaBiscotti.push_back(Biscotto(
                root, gioco, Vec3(passoTeglia.x * cella.x, y, passoTeglia.y * cella.y), dispensa));
        }
    root.AddChild("Trascinamento", {0, quotaPresa, 0})
        .SetLayer(layerTrascinamento)
        .Add<BoxCollider>(Vec3(60, 0.01f, 60))
        .SetTrigger();
}

/// The pivot turns the camera from the table to the oven and back.
void Sguardi(Object& root, Controller& gioco, const Stage& stage, float pitch) {
    Object& perno = *stage.camera.Owner().Parent();
    perno.Add<TestaFerma>();
    gioco.pernoCamera = perno;
    gioco.rotazioneCameraTavolo = root.AddChild("VersoTavolo");
    const Vec3 occhio = stage.camera.Owner().Position();
    const Vec3 forno = postoForno + Vec3(0, 3, 0);
    gioco.rotazioneCameraForno = root.AddChild("VersoForno");
    gioco.rotazioneCameraForno->SetLocalRotation(LookRotation(forno - occhio) *
                                                 Inverse(Euler(pitch, 0, 0)));
    Forno(root, occhio);
}

/// The clips, made side by side: the bell, the tray, a cookie settling and one spat out, the lid,
/// the box leaving, a cookie taken and cookies knocking.
enum Suono { Campanello, Slitta, Inserito, Sputato, Chiusa, Uscita, Presa, Urto };

void Costruisci(Object& root) {
    const std::vector<Clips> suoni{Sounds::Bell(88),
                                   Sounds::Stroke(Sounds::Blade, 0.7f),
                                   Sounds::Impact(Sounds::Cardboard, 0.35f),
                                   Sounds::Boing(0.25f),
                                   Sounds::Impact(Sounds::Cardboard, 0.75f),
                                   Sounds::Whoosh(0.6f),
                                   Sounds::Click(0.06f),
                                   Sounds::Impact(Sounds::Wood, 0.1f)};
    constexpr float pitch = 58;
    const Stage stage = AddStage(root, {.area = {{-2.45f, yTavolo, -3.25f}, {2.45f, 0.5f, 3.65f}},
                                        .pitch = pitch,
                                        .fieldOfView = 26,
                                        .fill = {0.94f, 0.9f},
                                        .color = Color::Hex(0xB8D3C7)});
    stage.light.shadowSoftness = 1.1f;
    Strati();
    Tavolo(root, stage);

    auto& gioco = root.Add<Controller>();
    gioco.numeroBiscottiPerTipo = 4;
    Biscotti(root, gioco, suoni[Presa], suoni[Urto]);
    Teglia(root, gioco);
    Scatola(root, gioco, suoni[Sputato]);
    Sguardi(root, gioco, stage, pitch);

    gioco.suonoCampanelloForno = suoni[Campanello];
    gioco.suonoSlideTeglia = suoni[Slitta];
    gioco.suonoInsert = suoni[Inserito];
    gioco.suonoScatolaChiusa = suoni[Chiusa];
    gioco.suonoScatolaUscita = suoni[Uscita];
}

const Giocattolo giocattolo({.nome = "BiscottiNatale",
                             .titolo = "Christmas cookies",
                             .titoloItaliano = "Biscotti di Natale",
                             .ordine = 1030},
                            Costruisci);

}  // namespace
}  // namespace Toys::Biscotti
