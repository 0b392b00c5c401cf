/*
 * Assembles the minigolf scene and registers it as a toy. `Costruisci` sets up the stage, lays the
 * field, then adds the `Minigolf` component and fills its handles with the ball, hole, markers,
 * sounds and effects it builds. Two event paths lead back into that component: the touch area
 * calls its press, keep and release handlers, and the trigger in the hole reports the ball. The
 * visible meshes and the colliders are made separately from the same constants, so a change of
 * size must go through those constants.
 */
#include "Scripts/toys/Scena.h"

#include "Art/Controls.h"
#include "Art/Effects.h"
#include "Art/Pictures.h"
#include "MirvoFramework/core/TriggerCollisionCallback.h"
#include "Scripts/toykit/EffettiVelocita.h"
#include "Scripts/toykit/SuoniImpatto.h"
#include "Scripts/toys/physics/minigolf/Minigolf.h"
#include "Scripts/toys/physics/minigolf/Modelli.h"

namespace Toys::Minigolf {
namespace {

constexpr Color turf = Color::Hex(0x5FAE4E);
/// The hole's spots, in turn, as (x, z) on the green.
constexpr std::array<Vec2, 5> buche{
    {{0.6f, 3.2f}, {-1.3f, 2.1f}, {1.4f, 0.7f}, {-0.9f, 3.7f}, {0.2f, 1.3f}}};

void Campo(Object& root) {
    NoShadow(AddPart(root, "ErbaAlta", ModelloErbaAlta(),
                     Material::Lit({turf.Darker(0.25f), 0.95f}, Shader::Lit("erbaalta.glsl"))));
    Object& prato = NoShadow(AddPart(root, "Prato", ModelloPrato(),
                                     Material::Lit({turf, 0.9f}, Shader::Lit("prato.glsl"))));
    // One unit thick and centred at -0.5, so its top is exactly y = 0, where the green is drawn.
    // It reaches well past the borders.
    prato.Add<BoxCollider>(Vec3(20, 1, 20), Vec3(0, -0.5f, 0)).SetFriction(0.6f);

    const MaterialPtr stampa = Materials::Rubber(Palette::white);
    stampa->state.decal = true;
    NoShadow(
        AddPart(root, "Tappetino", ModelloTappetino(), stampa, Vec3(postoTee.x, 0, postoTee.z)));

    Object& bordi = AddPart(root, "Bordi", ModelloBordi(),
                            Materials::Wood({.along = Axis::forward, .grain = 0.6f}));
    // The middle of each rail's thickness: 2.2 + 0.14 = 2.34 across and 4.6 + 0.14 = 4.74 along.
    // `fuori` is the full outer length, 9.76, so the side colliders also close the corners.
    constexpr float x = mezzaLarghezza + spessoreBordo / 2, z = mezzaLunghezza + spessoreBordo / 2;
    constexpr float fuori = 2 * (mezzaLunghezza + spessoreBordo);
    for (const float lato : {-1.0f, 1.0f}) {
        // Two units high around y = 0.5, so the walls reach from -0.5 to 1.5. That is far above
        // the visible rails, and keeps in a ball that hops.
        bordi.Add<BoxCollider>(Vec3(spessoreBordo, 2, fuori), Vec3(lato * x, 0.5f, 0));
        bordi.Add<BoxCollider>(Vec3(2 * mezzaLarghezza, 2, spessoreBordo), Vec3(0, 0.5f, lato * z));
    }
    for (const auto& collider : bordi.GetAll<Collider>())
        collider->SetBounce(0.65f).SetFriction(0.1f);
}

// Cup, flag and trigger are all children of the returned object, so moving it to the next spot
// moves them together. The trigger's radius is 0.3 - 0.13 = 0.17; adding the ball's 0.13, they
// meet when the centres are 0.3 apart, the radius of the cup.
Object& Buca(Object& root) {
    Object& buca = root.AddChild("Buca", Vec3(buche[0].x, 0, buche[0].y));
    const MaterialPtr fondo = Material::Unlit(Palette::white, {}, Blend::Opaque);
    fondo->state.decal = true;
    NoShadow(AddPart(buca, "Coppa", ModelloBuca(), fondo));
    AddPart(buca, "Bandiera", ModelloBandiera(), Materials::Plastic());
    // Only a ball whose middle is over the cup touches it.
    buca.AddChild("Presa", {0, raggioPallina, 0})
        .Add<SphereCollider>(raggioBuca - raggioPallina)
        .SetTrigger();
    return buca;
}

Body& Pallina(Object& root) {
    Object& pallina =
        AddPart(root, "Pallina", Shapes::Sphere(raggioPallina, 0.8f),
                Material::Lit({Palette::white, 0.25f}, Shader::Lit("pallina.glsl")), postoTee);
    // Must match the tag that the hole's trigger callback listens for, or no ball would score.
    pallina.tag = "Player";
    pallina.Add<SphereCollider>(raggioPallina).SetBounce(0.4f).SetFriction(0.5f);
    Body& corpo = pallina.Add<Body>(0.05f);
    // At the top speed of 70 the ball covers about 1.17 in a sixtieth of a second, several times
    // the 0.28 thickness of a rail. Checking only the end of each step could let it pass straight
    // through.
    corpo.continuous = true;
    // Turf brakes a rolling ball soon.
    corpo.drag = 0.8f;
    corpo.angularDrag = 2;

    auto& urti = pallina.Add<ToyKit::SuonoCollisione>();
    urti.suoni = Sounds::Impact(Sounds::Wood, 0.2f);
    urti.sogliaRumore = 0.8f;
    urti.volumeMinimoImpatto = 0.25f;
    urti.modificatoreVolume = 0.8f;

    auto& rotola = pallina.Add<ToyKit::SuonoVariaConVelocita>();
    rotola.target = pallina;
    rotola.audioSource =
        pallina.Add<SoundSource>(SoundSource::Looping(Sounds::Rolling(Sounds::Soft, 0.15f)));
    rotola.deltaPosizionePerVariazioneMassima = 0.15f;
    rotola.volumeMassimo = 0.45f;
    return corpo;
}

TrailRenderer& Scia(Object& pallina) {
    // The trail starts at 1.6 times the ball's radius, a little narrower than the ball, and tapers
    // to 15 percent of that while it fades to clear.
    auto& scia = pallina.Add<TrailRenderer>(1.6f * raggioPallina,
                                            Material::Unlit({}, Pictures::SoftStroke()));
    scia.lifetime = 0.35f;
    scia.widthAlong = Curve::Linear({{0, 1}, {1, 0.15f}});
    scia.startColor = Palette::white.WithAlpha(0.45f);
    scia.endColor = Palette::white.WithAlpha(0);
    return scia;
}

void Costruisci(Object& root) {
    const Stage stage = AddStage(
        root, {.area = {{-mezzaLarghezza - spessoreBordo, 0, -mezzaLunghezza - spessoreBordo},
                        {mezzaLarghezza + spessoreBordo, 0.6f, mezzaLunghezza + spessoreBordo}},
               .pitch = 62,
               .fieldOfView = 30,
               .fill = {0.94f, 0.9f},
               .backdrop = Backdrop::None,
               .color = turf.Darker(0.3f)});
    stage.light.shadowSoftness = 0.5f;
    Campo(root);

    auto& gioco = root.Add<Minigolf>();
    gioco.pallina = Pallina(root);
    // Needs the ball made on the line before, as the trail is a component of the ball's own
    // object.
    gioco.sciaPallina = Scia(gioco.pallina->Owner());
    gioco.spawer = root.AddChild("Tee", postoTee);
    gioco.buca = Buca(root);
    // The spots hang from the root and not from the hole, so they stay put when the hole moves.
    // They keep the order of `buche`, whose first entry is where the hole already stands, matching
    // `indiceBuca` = 0.
    Object& spot = root.AddChild("PostiBuca");
    for (const Vec2& posto : buche)
        gioco.posizioniBuche.push_back(spot.AddChild("Posto", Vec3(posto.x, 0, posto.y)));

    const MaterialPtr vernice = Material::Unlit(Palette::white);
    // Holders at ground level under the tee, with their meshes as children. `Minigolf` turns and
    // stretches the holder, so the mesh's own +z always starts from the ball's place.
    Object& freccia = root.AddChild("Freccia", Vec3(postoTee.x, 0, postoTee.z));
    NoShadow(AddPart(freccia, "Cuneo", ModelloFreccia(), vernice));
    gioco.freccia = freccia;
    Object& linea = root.AddChild("Traiettoria", Vec3(postoTee.x, 0, postoTee.z));
    NoShadow(AddPart(linea, "Punti", ModelloTraiettoria(), vernice));
    gioco.traiettoria = linea;

    gioco.particelleVittoria = Effects::Confetti(root, 1.4f);
    gioco.scrittaPunti = AddCounter(root);
    gioco.applauso = Sounds::Applause();
    gioco.suoniPosa = Sounds::Impact(Sounds::Plastic, 0.08f);
    gioco.suoniCarica = Sounds::Ratchet(0.12f);
    gioco.suoniColpo = Sounds::Impact(Sounds::Metal, 0.12f);
    gioco.suoniBuca = Sounds::Drop(0.15f);

    // Added to the trigger's own object, and limited to colliders tagged as the ball is.
    auto& rilevatore = gioco.buca->Find("Presa")->Add<TriggerCollisionCallback>();
    rilevatore.usaTag = true;
    rilevatore.compareTag.listaTag = {"Player"};
    // The lambda outlives this function, so it captures a handle by value rather than the local
    // reference.
    rilevatore.eventiTrigger3D.eventoTriggerEnter.Bind(
        [gioco = Handle<Minigolf>(gioco)](Collider& pallina) {
            gioco->TriggerBuca(pallina.BodyObject().tag);
        });

    // At the height of the tee, round the mat: the first press lands on it, and later ones
    // anywhere.
    Object& area = root.AddChild("AreaTocco", postoTee).SetLayer(Layers::touch);
    // Sizes the unit box to 1.6 across for the first press; `Minigolf` later sets the scale to 80
    // and 40. Even at 80 the slab is only 0.04 thick, so touches land near tee height and the pull
    // stays almost level.
    area.SetLocalScale(1.6f);
    area.Add<BoxCollider>(Vec3(1, 0.0005f, 1));
    gioco.trigger = area;
    EventiTocco& eventi = RendiToccabile(area).eventiTocco;
    eventi.onPress.Bind(gioco, &Minigolf::OnPress);
    eventi.onKeep.Bind(gioco, &Minigolf::OnKeep);
    eventi.onRelease.Bind(gioco, &Minigolf::Lancia);
}

// Built during static initialisation, which hands over the toy's names, its order and the function
// that builds it.
const Giocattolo giocattolo(
    {.nome = "Minigolf", .titolo = "Minigolf", .titoloItaliano = "Minigolf", .ordine = 890},
    Costruisci);

}  // namespace
}  // namespace Toys::Minigolf
