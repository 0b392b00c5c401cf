/*
 * Puts the whole toy together from code: the kitchen with its camera, the dough, the bowls with
 * their toppings, the ladle and the buttons. Costruisci calls the builders in turn, and they pass
 * their results on through the fields of ControllerPizza and CondimentiPizza, so each one relies
 * on those before it. Much of what is built starts hidden, disabled or off screen, and the
 * controller's coroutines bring it into play. Touches reach the toy's methods through the events
 * bound here. Sauce and melted cheese are painted in red and green into one mask over the pizza.
 */
#include "Scripts/toys/Scena.h"

#include "Art/Controls.h"
#include "Art/Effects.h"
#include "Art/Pictures.h"
#include "MirvoFramework/input/Draggable.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/tween/CurvaAnimazione.h"
#include "Scripts/toys/surface/common/Pittura.h"
#include "Scripts/toys/surface/pizza/Aspetto.h"
#include "Scripts/toys/surface/pizza/ControllerPizza.h"
#include "Scripts/toys/surface/pizza/Modelli.h"
#include "Scripts/toys/surface/pizza/PresaCiotola.h"

namespace Toys::Pizza {
namespace {

using namespace Modelli;

// The pieces, the plane on which things are carried and the painted surface have a layer each, so
// that a ray or a mask can pick out one kind.
constexpr int layerCondimenti = Layers::firstFree;
constexpr int layerTrasporto = Layers::firstFree + 1;
constexpr int layerSuperficie = Layers::firstFree + 2;

// Used for both the painted surface and the pizza's material, which have to agree or the sauce
// would show in the wrong place.
constexpr float latoMaschera = 2 * raggioPala;
/// The height at which toppings and the ladle are carried, clear of the bowls.
constexpr float quotaTrasporto = 1.3f;
constexpr Vec3 boccaDelForno{0, 0, 14};

/// A kind of topping, and how it is heaped in its bowl.
struct Ingrediente {
    std::string nome;
    MeshData forma;
    MaterialPtr materiale;
    // From 2 to 8: seven at most go round the ring and an eighth into the middle, where a ninth
    // would overlap it.
    int perStrato;
    int strati;
};

// The corners of a flat twelve-sided prism between the heights da and a, from which a convex
// collider is made.
std::vector<Vec3> Disco(float raggio, float da, float a) {
    std::vector<Vec3> punti;
    for (const Vec2& punto : Shapes::RegularPolygon(12, raggio))
        punti.insert(punti.end(), {{punto.x, da, punto.y}, {punto.x, a, punto.y}});
    return punti;
}

/// Hides the object until it is told to appear.
Transizione& AScomparsa(Object& oggetto, Clips suono) {
    auto& transizione = oggetto.SetActive(false).Add<Transizione>();
    transizione.animazioneEntrata.SCALA = transizione.animazioneUscita.SCALA = true;
    transizione.animazioneEntrata.scala.parametri.curva = CurvaAnimazione::BackOut();
    transizione.animazioneEntrata.SUONO = true;
    transizione.animazioneEntrata.suono.suono = std::move(suono);
    return transizione;
}

void Cucina(Object& root, ControllerPizza& toy) {
    constexpr float sulTavolo = 76, sulForno = 23;
    const Stage stage = AddStage(root, {.area = {{-3.75f, 0, -6.3f}, {3.75f, 1, 6.3f}},
                                        .pitch = sulTavolo,
                                        .fill = {0.95f, 0.9f}});
    Apparecchia(root, *stage.backdrop);
    root.AddChild("Tavolo").Add<BoxCollider>(Vec3(80, 2, 80), Vec3(0, -0.98f, 0));

    // One turn about the right point both lowers the camera and carries it over to the oven.
    // The light goes with it, or the oven's front would be in shade.
    const Quat giro = Euler(sulForno - sulTavolo, 0, 0);
    // Where the stage's centre has to end up: 14 units back along the new line of sight from a
    // point 2.6 above the oven's mouth, so that the camera looks at that point from farther off.
    const Vec3 mira = boccaDelForno + Vec3(0, 2.6f, 0) + Euler(sulForno, 0, 0) * Axis::back * 14.0f;
    // The centre of the turn that takes the origin to mira: the middle between the two, shifted at
    // right angles by half their distance over the tangent of half the angle. For -53 degrees and
    // mira at (0, 8.07, 1.11) it is about (0, 5.15, -7.54). The two pitches must differ, or the
    // tangent is 0.
    const Vec3 perno =
        (mira + Cross(Axis::right, mira) / std::tan(Radians(sulForno - sulTavolo) / 2)) / 2.0f;
    toy.pernoCamera = root.AddChild("PernoCamera", perno);
    stage.camera.Owner().Parent()->SetParent(toy.pernoCamera);
    stage.light.Owner().SetParent(toy.pernoCamera);
    // Holds nothing but a rotation, which the controller reads when it turns the camera to the
    // oven.
    toy.posizioneCameraInforna = root.AddChild("VersoIlForno").SetLocalRotation(giro);

    Object& forno = root.AddChild("Forno", boccaDelForno);
    // Must come before anything else is added to the oven, because it ends by looking for a
    // renderer on each child.
    Forno(forno);
    toy.posizioneFinaleBloccoPizza = forno.AddChild("PostoPizza", {0, 0.03f, 1.5f});
    toy.suonoFuoco = forno.Add<SoundSource>(SoundSource::Looping(Sounds::Fire(0.8f), 0.08f));
    ParticleSystem& fumo = Effects::Smoke(forno, 5);
    fumo.Owner().SetLocalPosition(cimaDelCamino);
    fumo.startColor = Color::Hex(0xB5AEA8);
    // One puff as long as the baking. The time is copied here, so a later change to tempoDiCottura
    // would not reach the smoke.
    fumo.loops = false;
    fumo.duration = toy.tempoDiCottura;
    toy.particelleFumo = fumo;
}

void Pasta(Object& root, ControllerPizza& toy) {
    constexpr int ossa = 24;
    // Lies on top of the peel and is its child, so it slides into the oven with it.
    Object& oggetto = toy.bloccoPizza->AddChild("Pasta", {0, spessorePala, 0});
    auto& pasta = oggetto.Add<PastaPizza>();
    pasta.controller = toy;
    pasta.raggioInfluenzaMassimo = 2.6f;
    // Against 60, this moves a bone right under the finger by 27 / 60 = 0.45 of the finger's
    // travel, so the dough takes several strokes.
    pasta.potenzaStesuraPasta = 27;
    pasta.movimentoMassimoOsso = 0.25f;
    pasta.raggioMassimoOssa = 2.9f;
    pasta.suoniPasta = Sounds::Squish(0.8f);
    pasta.ossoInMezzo = oggetto.AddChild("OssoInMezzo");
    pasta.posizioneOssoInMezzoIniziale = oggetto.AddChild("Palla", {0, 2.1f, 0});
    pasta.posizioneOssoInMezzoFinale = oggetto.AddChild("Stesa", {0, -0.35f, 0});
    for (int i = 0; i < ossa; ++i) {
        // One bone every 15 degrees. Its up axis is turned outwards because PastaPizza::OnKeep
        // pushes bones along it.
        const Vec2 verso = Direction(i * 360.0f / ossa);
        const Vec3 fuori{verso.x, 0, verso.y};
        pasta.listaOssaRadiali.push_back(oggetto.AddChild("Osso", fuori * 1.3f)
                                             .SetLocalRotation(FromToRotation(Axis::up, fuori)));
    }
    toy.scriptPastaPizza = pasta;

    auto& pelle = oggetto.Add<PellePasta>();
    pelle.pasta = pasta;
    toy.materialePizza = MaterialePizza(latoMaschera);
    oggetto.Add<MeshRenderer>(pelle.mesh, toy.materialePizza);
    // The board, and over it the dough as it is spread.
    oggetto.Add<ConvexCollider>(Disco(raggioPala, -spessorePala, 0.01f));
    pelle.layerSuperficie = layerSuperficie;
    // The mask is 256 pixels over 7 units, about 37 to a unit. It reaches the material through the
    // event, once it has been made.
    AggiungiSuperficie(
        oggetto, {.dimensioni = Vec2(latoMaschera), .sguardo = Axis::down, .risoluzione = 256})
        .eventoInizializzato.Bind(toy, &ControllerPizza::InizializzaSplatMap);

    // One unit wider than the board, so that a stroke may begin or end a little outside it. The
    // same touch moves the bones and goes to the dough's skin; FineImpasto switches the trigger
    // off.
    Object& trigger = root.AddChild("TriggerImpasto", {0, 0.5f, 0}).SetLayer(Layers::touch);
    trigger.Add<BoxCollider>(Vec3(2 * raggioPala + 1, 0.1f, 2 * raggioPala + 1));
    EventiTocco& eventi = RendiToccabile(trigger).eventiTocco;
    eventi.onKeep.Bind(pasta, &PastaPizza::OnKeep);
    eventi.onKeep.Bind(pelle, &PellePasta::OnKeep);
    toy.triggerImpasto = trigger;
}

/// A bowl that waits off screen, even one twice as wide as it is high, and the marker of its place.
std::pair<Handle<Object>, Handle<Object>> CiotolaPer(Object& root, const std::string& nome,
                                                     Vec3 posto, Color smalto) {
    constexpr int pareti = 10;
    constexpr float fuoriVista = 30;
    Object& ciotola =
        root.AddChild("Ciotola" + nome, posto + Vec3(fuoriVista * Sign(posto.x), 0, 0));
    Ciotola(ciotola, smalto);
    // The floor goes down to 0.5 below the bowl, so that a piece dropped hard does not pass
    // through it.
    ciotola.Add<ConvexCollider>(Disco(raggioCiotola, -0.5f, fondoCiotola));
    // Ten boxes stand in for the round wall. Their inner faces are 1.17 - 0.08 - 0.06 = 1.03 from
    // the centre, where a side of the ring measures about 0.67, so a width of 0.7 makes them
    // overlap and leaves no gaps. Without friction the pieces slide down the wall instead of
    // hanging on it.
    for (int i = 0; i < pareti; ++i) {
        ciotola.AddChild("Parete")
            .SetLocalEuler({0, i * 360.0f / pareti, 0})
            .Add<BoxCollider>(Vec3(0.7f, altezzaCiotola, 0.12f),
                              Vec3(0, altezzaCiotola / 2, raggioCiotola - 0.08f))
            .SetFriction(0);
    }
    return {ciotola, root.AddChild("Posto" + nome, posto)};
}

void RendiCondimento(Object& pezzo, Object& osso, CondimentiPizza& condimenti) {
    // It stays face up; the wobble is all in its bone.
    auto& corpo = pezzo.Add<Body>();
    // The pieces start out held still, so that they ride in with the bowl. The controller lets go
    // of them once the bowls have arrived.
    corpo.SetKinematic(true);
    corpo.lockedTurn = {.x = true, .z = true};
    corpo.gravityScale = 2.5f;
    corpo.drag = 2;
    corpo.angularDrag = 6;
    // BloccaRigidbody is given this list, so a piece left out of it would be neither freed nor
    // held with the others.
    condimenti.rigidbodiesCondimenti.push_back(corpo);

    auto& ossa = osso.Add<SpringBones>();
    ossa.tip = Axis::up;
    ossa.stiffness = ossa.damping = 0.2f;
    ossa.maxBend = 25;
    ossa.SetEnabled(false);
    condimenti.ossaElastiche.push_back(ossa);

    Draggable& presa = RendiTrascinabile(pezzo);
    // The drag goes by the layer of the plane at quotaTrasporto, which Condimenti adds and which
    // is active only during the toppings stage.
    presa.modalita = Draggable::Modalita::TriggerCollider;
    presa.layerMaskCollider = LayerBit(layerTrasporto);
    presa.usaPianoOrthographic = false;
    presa.centerOfMass = presa.ignoraKinematic = true;
    presa.potenza = 480;
    presa.forzaMassimaPerVincolo = 1500;
    presa.opzioniRigidbodyPreso = {24, 10};
    presa.modificatorePotenzaThrow = 0.15f;
    // Only in the air does it need a shadow from the light.
    const Handle<MeshRenderer> renderer = osso.Get<MeshRenderer>();
    renderer->castsShadow = false;
    presa.eventoOnBeginDrag.Bind([renderer] { renderer->castsShadow = true; });
    presa.eventoOnEndDrag.Bind([renderer] { renderer->castsShadow = false; });
    // Lifted clear at once, so that a quick pull does not drag its neighbours out of the bowl.
    presa.eventoOnBeginDrag.Bind([preso = Handle(pezzo)] {
        // A piece at a height of 0.4 goes up by 0.9; one that is already at the carrying height
        // stays where it is.
        preso->Move(Axis::up * (quotaTrasporto - preso->Position().y));
    });
    presa.eventoOnBeginDrag.Bind([suono = Sounds::Pop(0.7f)] { Play(suono, 1, 0.15f, 0.6f); });
    presa.eventoOnEndDrag.Bind([suono = Sounds::Squish(0.35f)] { Play(suono, 1, 0.15f, 0.7f); });
}

/// Returns the object that shows each piece.
std::vector<Handle<Object>> Riempi(Object& ciotola, const Ingrediente& ingrediente,
                                   ControllerPizza& toy) {
    const MeshPtr mesh = Mesh::Create(ingrediente.forma);
    const Vec3 misura = mesh->LocalBounds().Size();
    // A little less than half the width and less than the full height, so that the pieces pack
    // closely.
    const float raggio = 0.47f * std::max(misura.x, misura.z), spessore = 0.9f * misura.y;
    // Small pieces leave room for one more in the middle of their ring.
    const int inCerchio = std::min(ingrediente.perStrato, 7);
    // Neighbours on the ring end up 2.06 radii apart, a gap of 3%. The chord between them is twice
    // the ring's radius times the sine of pi / inCerchio; with two pieces the sine is 1 and the
    // ring's radius is 1.03 of the piece's.
    const float anello = 1.03f * raggio / std::sin(pi / inCerchio);
    toy.Owner().Get<CotturaCondimenti>()->materiali.push_back(ingrediente.materiale);

    // A slice is too thin for the light's own shadow to seat it on the pizza.
    const MaterialPtr scuro = Material::Unlit(Color::Hex(0x4A1A08, 0.55f), Pictures::BlobShadow());

    Dice dado(ingrediente.perStrato);
    std::vector<Handle<Object>> pezzi;
    for (int i = 0; i < ingrediente.perStrato * ingrediente.strati; ++i) {
        const int strato = i / ingrediente.perStrato, n = i % ingrediente.perStrato;
        // Each layer is turned by 0.36 of a step against the one below, so that its pieces lie
        // over the gaps. With three in a ring that is 43.2 degrees.
        const Vec2 posto =
            n < inCerchio ? Direction((n + 0.36f * strato) * 360 / inCerchio) * anello : Vec2(0);
        Object& pezzo = ciotola.AddChild(
            ingrediente.nome, {posto.x, fondoCiotola + (strato + 0.5f) * spessore, posto.y});
        pezzo.SetLayer(layerCondimenti).SetLocalEuler({0, dado.Range(0.0f, 360.0f), 0});
        // The collider is on the piece and the mesh on its bone, so the wobble does not disturb
        // the physics.
        pezzo.Add<ConvexCollider>(Disco(raggio, -spessore / 2, spessore / 2));
        Object& osso = AddPart(pezzo, "Osso", mesh, ingrediente.materiale);
        // The pieces share one mesh and one material, so what differs from one to the next has to
        // travel with the renderer.
        osso.Get<MeshRenderer>()->custom = Vec4(dado.InsideSphere() * 8.0f, 0);
        // A child of the bone, so that it tilts with the slice; it lies just below and a little to
        // one side.
        AddPart(osso, "Ombra", Mesh::UnitQuad(), scuro)
            .SetLocalScale(3 * raggio)
            .SetLocalEuler({90, 0, 0})
            .Move({0.04f, -0.015f, -0.04f});
        RendiCondimento(pezzo, osso, *toy.scriptCondimenti);
        pezzi.push_back(osso);
    }
    return pezzi;
}

/// Lets a finger that lands anywhere on the heap take a piece of it, from where the bowl stands
/// during the stage. It goes with `piano`, which is there only then.
void Presa(Object& piano, const Object& posto, const std::vector<Handle<Object>>& pezzi) {
    // The difference puts the area where the bowl will stand, as the bowl itself is still off
    // screen. The plane is at 1.3, so the area's own height comes back to 0 and its lid lies at
    // 1.02 to 1.06.
    Object& area =
        piano.AddChild("Presa", posto.Position() - piano.Position()).SetLayer(Layers::touch);
    // A lid over the heap, which the pieces do not reach: one that held them would cost the
    // physics dearly while they settle.
    area.Add<ConvexCollider>(Disco(raggioCiotola, altezzaCiotola + 0.3f, altezzaCiotola + 0.34f));
    auto& presa = area.Add<PresaCiotola>();
    presa.raggio = raggioCiotola;
    presa.layerPezzi = LayerBit(layerCondimenti);
    // The list holds the bones, while the Draggable sits on their parents.
    for (const Handle<Object>& pezzo : pezzi)
        presa.pezzi.push_back(pezzo->Parent()->Get<Draggable>());
    EventiTocco& eventi = RendiToccabile(area).eventiTocco;
    eventi.onPress.Bind(presa, &PresaCiotola::OnPress);
    eventi.onKeep.Bind(presa, &PresaCiotola::OnKeep);
    eventi.onRelease.Bind(presa, &PresaCiotola::OnRelease);
}

/// Gives each slice the pool that it melts into, and every other one a leaf of basil.
void RendiFondenti(const std::vector<Handle<Object>>& fette, CotturaCondimenti& cottura) {
    const MeshPtr foglia = Mesh::Create(Basilico());
    const MaterialPtr verde = Materials::Plastic();
    for (size_t i = 0; i < fette.size(); ++i) {
        Object& pezzo = *fette[i]->Parent();
        SpriteRenderer& pozza =
            AggiungiPunta(pezzo, {.larghezza = 2.4f, .morbidezza = 0.85f, .colore = Colors::green});
        // Additive, so that the green is added to the red of the sauce below and does not wipe it
        // out.
        pozza.materials.front()->state.blend = Blend::Additive;
        cottura.mozzarelle.push_back({fette[i], pozza.Owner()});
        // Of nine slices, numbers 0, 2, 3, 5, 6 and 8 get a leaf, which makes two in each layer of
        // three.
        if (i % 3 != 1) AddPart(pezzo, "Basilico", foglia, verde, {0, 0.1f, 0});
    }
}

// `lato` is 1 or -1 and puts the drops on that side of the rim. From rest a drop falls 14 x 0.4 x
// 0.4 / 2 = 1.12 units in its life, a little more than the way from the carrying height down to
// the pizza.
ParticleSystem& Gocce(Object& mestolo, float lato) {
    auto& gocce = mestolo.AddChild("Gocce", {lato * raggioMestolo, 0, 0})
                      .Add<ParticleSystem>(Materials::Plastic(pomodoro));
    gocce.mesh = Mesh::Create(Shapes::Sphere(0.5f, 0.3f));
    gocce.loops = gocce.playsWhenEnabled = true;
    gocce.castsShadow = false;
    gocce.source = {.size = Vec3(0.15f), .direction = Axis::down, .spread = 20};
    gocce.gravity = Axis::down * 14.0f;
    gocce.lifetime = 0.4f;
    gocce.size = {0.14f, 0.28f};
    return gocce;
}

void SugoEMestolo(Object& root, ControllerPizza& toy) {
    CondimentiPizza& condimenti = *toy.scriptCondimenti;
    Sugo(*condimenti.ciotolaSugo);
    Object& trigger = condimenti.ciotolaSugo->AddChild("TriggerSugo").SetLayer(Layers::touch);
    toy.triggerSugo = trigger.Add<SphereCollider>(raggioCiotola + 0.1f, Vec3(0, 0.5f, 0));
    // Off until FineImpasto turns it on, as the bowl brings it along when it slides in.
    toy.triggerSugo->SetEnabled(false);
    Touchable& tocco = RendiToccabile(trigger);
    // There is a single ladle, so a second finger must not take it.
    tocco.tocchiMassimiConsentiti = 1;
    tocco.eventiTocco.onPress.Bind(condimenti, &CondimentiPizza::OnPressCiotolaSugo);
    tocco.eventiTocco.onKeep.Bind(condimenti, &CondimentiPizza::OnKeep);
    tocco.eventiTocco.onRelease.Bind(condimenti, &CondimentiPizza::OnRelease);
    // A touch that is cancelled has to put the ladle away just as a lifted finger does.
    tocco.eventiTocco.onCancel.Bind(condimenti, &CondimentiPizza::OnRelease);

    // Two objects, so that the growing and shrinking of the outer one stays apart from the tilt of
    // the ladle inside it.
    Object& cucchiaio = root.AddChild("Cucchiaio");
    AScomparsa(cucchiaio, Sounds::Drop(0.9f));
    Object& mestolo = cucchiaio.AddChild("Mestolo");
    Mestolo(mestolo);
    condimenti.cucchiaio = cucchiaio;
    condimenti.meshCucchiaio = mestolo;
    condimenti.rotazioneCucchiaioDestra = root.AddChild("Destra").SetLocalEuler({0, 0, -28});
    condimenti.rotazioneCucchiaioSinistra = root.AddChild("Sinistra").SetLocalEuler({0, 0, 28});
    condimenti.velocitaRotazioneCucchiaio = 1.5f;
    condimenti.particelleSugoDestra = Gocce(mestolo, 1);
    condimenti.particelleSugoSinistra = Gocce(mestolo, -1);
    condimenti.pennelloSugo =
        AggiungiScia(cucchiaio, {.larghezza = 2.3f, .morbidezza = 0.6f, .colore = Colors::red});
    condimenti.suoniSugo = Sounds::Squish(0.35f);
}

// Needs the dough, its material and the slide's sound to be set on the controller already.
void Condimenti(Object& root, ControllerPizza& toy) {
    auto& c = root.Add<CondimentiPizza>();
    toy.scriptCondimenti = c;
    c.velocitaEntrataCondimenti = 0.7f;
    c.suonoSlide = toy.suonoSlide;
    c.centroPizza = toy.scriptPastaPizza->Owner();

    Object& piano = root.AddChild("TriggerCondimenti", {0, quotaTrasporto, 0});
    piano.SetLayer(layerTrasporto).SetActive(false);
    // A trigger, so that pieces and ladle pass through it: it is there to be hit by rays, not to
    // hold anything up.
    piano.Add<BoxCollider>(Vec3(60, 0.02f, 60)).SetTrigger();
    toy.triggerCondimenti = c.triggerKeep = piano;

    std::tie(c.ciotolaFunghetti, c.posizioneFinaleCiotolaFunghetti) =
        CiotolaPer(root, "Funghetti", {-2.5f, 0, 4.3f}, Palette::lavender);
    std::tie(c.ciotolaOlive, c.posizioneFinaleCiotolaOlive) =
        CiotolaPer(root, "Olive", {0, 0, 5.1f}, Palette::butter);
    std::tie(c.ciotolaSalame, c.posizioneFinaleCiotolaSalame) =
        CiotolaPer(root, "Salame", {2.5f, 0, 4.3f}, Palette::sage);
    std::tie(c.ciotolaSugo, c.posizioneFinaleCiotolaSugo) =
        CiotolaPer(root, "Sugo", {-2.2f, 0, -4.5f}, Palette::apricot);
    std::tie(c.ciotolaMozzarella, c.posizioneFinaleCiotolaMozzarella) =
        CiotolaPer(root, "Mozzarella", {2.2f, 0, -4.5f}, Palette::sky);

    // Has to be on the root before Riempi runs, which looks it up there to add its materials.
    auto& cottura = root.Add<CotturaCondimenti>();
    cottura.materialePizza = toy.materialePizza;
    cottura.condimenti = c;
    cottura.pelle = toy.scriptPastaPizza->Owner().Get<PellePasta>();
    // The last two numbers are pieces in a layer and layers: 9 mushrooms, 16 olives, 8 slices of
    // salami and 9 of mozzarella, 42 bodies in all. Olives are small enough to fill the ring and
    // its middle.
    const std::tuple<Handle<Object>, Handle<Object>, Ingrediente> ingredienti[] = {
        {c.ciotolaFunghetti,
         c.posizioneFinaleCiotolaFunghetti,
         {"Funghetto", Funghetto(), MaterialeCondimento(0.55f), 3, 3}},
        {c.ciotolaOlive,
         c.posizioneFinaleCiotolaOlive,
         {"Oliva", Oliva(), MaterialeCondimento(0.28f), 8, 2}},
        {c.ciotolaSalame,
         c.posizioneFinaleCiotolaSalame,
         {"Salame", Salame(), MaterialeCondimento(0.42f, 1), 2, 4}},
        {c.ciotolaMozzarella,
         c.posizioneFinaleCiotolaMozzarella,
         {"Mozzarella", Mozzarella(), MaterialeCondimento(0.35f), 3, 3}}};
    for (const auto& [ciotola, posto, ingrediente] : ingredienti) {
        const std::vector<Handle<Object>> pezzi = Riempi(*ciotola, ingrediente, toy);
        // Given the marker and not the bowl, since the bowl has yet to slide in.
        Presa(piano, *posto, pezzi);
        if (ciotola == c.ciotolaMozzarella) RendiFondenti(pezzi, cottura);
    }
    SugoEMestolo(root, toy);
}

void Bottoni(Object& root, ControllerPizza& toy) {
    // The three buttons share one spot, as each belongs to a different stage, and start hidden
    // until the controller shows them.
    const auto bottone = [&](TexturePtr icona, void (ControllerPizza::*premi)(),
                             Clips suono) -> Transizione& {
        UiButton& nuovo =
            AddPictureButton(root, std::move(icona), ControlSpot::Bottom().Moved({0, -14}),
                             {Palette::coral, Palette::white, 72});
        nuovo.onClick.Bind(toy, premi);
        return AScomparsa(nuovo.Owner(), std::move(suono));
    };
    toy.bottoneFineImpasto =
        bottone(Icon("check"), &ControllerPizza::PremiBottoneFineImpasto, Sounds::Appear());
    toy.bottoneFineCondimento =
        bottone(Texture::Load("fiamma.svg"), &ControllerPizza::PremiBottoneFineCondimenti,
                Sounds::Appear());
    toy.bottoneShare =
        bottone(Icon("share"), &ControllerPizza::PremiBottoneShare, Sounds::Success());
}

// The order matters: the dough is hung on the peel's block, and the toppings need the dough, its
// material and suonoSlide.
void Costruisci(Object& root) {
    auto& toy = root.Add<ControllerPizza>();
    Cucina(root, toy);
    toy.bloccoPizza = root.AddChild("BloccoPizza", {0, 0.03f, 0});
    toy.suonoSlide = Sounds::Stroke(Sounds::Plank, 0.7f).front();
    Pala(*toy.bloccoPizza);
    // The handle's collider, from z = -5.75 to -3.25. It is centred on the block's origin, so its
    // upper half is as thick as the peel and their tops are level.
    toy.bloccoPizza->Add<BoxCollider>(Vec3(1, 2 * spessorePala, 2.5f), Vec3(0, 0, -1 - raggioPala));
    Pasta(root, toy);
    Condimenti(root, toy);
    Bottoni(root, toy);
}

// Made when the program starts, as it is at namespace scope; the scene itself is built only when
// Costruisci is called.
const Giocattolo giocattolo({.nome = "Pizza", .titolo = "Pizza", .ordine = 350}, Costruisci);

}  // namespace
}  // namespace Toys::Pizza
