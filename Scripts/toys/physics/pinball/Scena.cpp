#include "Scripts/toys/Scena.h"

#include "Art/Effects.h"
#include "Art/Pictures.h"
#include "Engine/math/Curve.h"
#include "Engine/physics/Collider2D.h"
#include "Engine/physics/Physics.h"
#include "Engine/render/SpriteRenderer.h"
#include "Engine/render/TrailRenderer.h"
#include "MirvoFramework/input/ShakeTrigger.h"
#include "Scripts/shell/SuggerimentoTasti.h"
#include "Scripts/toykit/Ombre.h"
#include "Scripts/toykit/SuoniImpatto.h"
#include "Scripts/toys/physics/pinball/Pinball.h"

namespace Toys::Pinball {
namespace {

using Shapes::Outline;

/// Sensors meet only the ball, never the table's own parts.
constexpr int layerSensori = Layers::firstFree;
constexpr int layerTavolo = Layers::firstFree + 1;

/// Half the playfield's width; its straight sides rise to the arch's centre.
constexpr float mezzaLarghezza = 8.4f;
constexpr float yArco = 9;
constexpr float yFondo = -15;
/// Where the inlane guides meet the sides, and the flippers' pivots.
constexpr float yGuida = -7.2f;
constexpr Vec2 perno{4.6f, -10.4f};
constexpr float lunghezzaBraccio = 3.6f, raggioPerno = 0.55f, raggioPunta = 0.28f;
/// Degrees above level at rest, and of the swing up. Lowered, each flipper and its inlane guide
/// make a crook where a ball left alone comes to rest, so that the table falls quiet.
constexpr float angoloRiposo = 10, corsa = 38;
constexpr float raggioPallina = 0.55f;
constexpr float raggioBumper = 1.15f;
constexpr float yMorte = -13.5f;
/// The playfield lies behind everything, as the camera sees it.
constexpr float zPiano = 0.6f;

const Color blu = Color::Hex(0x23306E);
const Color rosso = Color::Hex(0xE0473C);

/// Where each inlane guide ends, just above its lowered flipper and out along it, so that a ball
/// left alone rests in the crook on the flipper itself, where a flick can reach it.
constexpr Vec2 fineGuida{3.35f, -9.6f};

/// The wall round the playfield, from the left flipper up and over to the right one.
Outline Sponda() {
    Outline punti{{-fineGuida.x, fineGuida.y}, {-mezzaLarghezza, yGuida}};
    for (int i = 0; i <= 32; ++i) {
        const float angolo = Radians(180 - 180.0f * float(i) / 32);
        punti.push_back(
            {mezzaLarghezza * std::cos(angolo), yArco + mezzaLarghezza * std::sin(angolo)});
    }
    punti.push_back({mezzaLarghezza, yGuida});
    punti.push_back(fineGuida);
    return punti;
}

Outline Piano() {
    Outline punti = Shapes::Arc(mezzaLarghezza + 0.4f, 0, 180, {0, yArco}, 2);
    punti.push_back({-mezzaLarghezza - 0.4f, yFondo});
    punti.push_back({mezzaLarghezza + 0.4f, yFondo});
    return punti;
}

void Tavolo(Object& root) {
    const Stage stage = AddStage(
        root, {.area = {{-mezzaLarghezza - 0.8f, yFondo + 1, -1.2f},
                        {mezzaLarghezza + 0.8f, yArco + mezzaLarghezza + 0.6f, zPiano + 0.5f}},
               .pitch = 0,
               .fieldOfView = 0,
               .fill = {0.96f, 0.94f},
               .backdrop = Backdrop::Wall,
               .color = Palette::night});
    stage.light.shadowSoftness = 0.8f;
    stage.light.shadowStrength = 0.6f;
    stage.backdrop->materials = {Materials::Wood(
        {.color = Materials::walnut, .along = Axis::up, .grain = 0.7f, .roughness = 0.4f})};

    using namespace Shapes;
    AddPart(root, "Piano", Extrude(Piano(), 0.4f, 0.1f),
            Material::Lit({.color = blu, .roughness = 0.28f}, Shader::Lit("piano.glsl")),
            {0, 0, zPiano + 0.2f});

    // A chrome rail along the wall, and the plastic aprons below the inlane guides.
    Path rotaia;
    for (const Vec2& punto : Sponda()) rotaia.push_back(Vec3(punto, zPiano - 0.2f));
    AddPart(root, "Rotaia", Tube(rotaia, 0.22f, {.smooth = false, .cap = 1}), Materials::Chrome());
    for (const float lato : {-1.0f, 1.0f}) {
        const Outline grembiule{{lato * mezzaLarghezza, yGuida},
                                {lato * (perno.x + 0.3f), perno.y + 0.4f},
                                {lato * (perno.x + 0.3f), yFondo},
                                {lato * mezzaLarghezza, yFondo}};
        AddPart(root, "Grembiule", Extrude(RoundCorners(grembiule, 0.4f), 0.5f, 0.15f),
                Materials::Plastic(Color::Hex(0xF3D573)), {0, 0, zPiano - 0.25f});
    }

    Object& pareti = root.AddChild("Pareti").SetLayer(layerTavolo);
    pareti.Add<EdgeCollider2D>(Sponda()).SetBounce(0.3f).SetFriction(0.05f);
}

Handle<HingeJoint2D> Braccio(Object& root, float lato) {
    using namespace Shapes;
    Object& braccio =
        root.AddChild(lato < 0 ? "BraccioSx" : "BraccioDx", Vec3(lato * perno.x, perno.y, 0));
    braccio.SetLocalEuler({0, 0, lato < 0 ? angoloRiposo : -angoloRiposo});
    const Vec2 punta(-lato * lunghezzaBraccio, 0);
    braccio.Add<CircleCollider2D>(raggioPerno).SetBounce(0.2f);
    braccio.Add<CircleCollider2D>(raggioPunta, punta).SetBounce(0.2f);
    braccio
        .Add<PolygonCollider2D>(std::vector<Vec2>{
            {0, raggioPerno}, {punta.x, raggioPunta}, {punta.x, -raggioPunta}, {0, -raggioPerno}})
        .SetBounce(0.2f);
    // It swings under the end of its guide.
    braccio.SetLayer(layerTavolo);
    Body2D& corpo = braccio.Add<Body2D>(2.0f);
    corpo.gravityScale = 0;
    corpo.angularDrag = 0;
    corpo.continuous = true;

    // A tapered red paddle with a chrome cap on its pivot.
    Outline sagoma = Arc(raggioPerno, 90, 270, {}, 2);
    for (const Vec2& punto : Arc(raggioPunta, 270, 450, {lunghezzaBraccio, 0}, 2)) {
        sagoma.push_back(punto);
    }
    if (lato > 0) {
        for (Vec2& punto : sagoma) punto.x = -punto.x;
        std::ranges::reverse(sagoma);
    }
    AddPart(braccio, "Pala", Extrude(sagoma, 0.5f, 0.2f), Materials::Plastic(rosso),
            {0, 0, zPiano - 0.35f});
    AddPart(braccio, "Perno", Cylinder(0.3f, 0.2f), Materials::Chrome(), {0, 0, zPiano - 0.65f})
        .SetLocalEuler({90, 0, 0});

    HingeJoint2D& cerniera = braccio.Add<HingeJoint2D>();
    cerniera.limits = lato < 0 ? Hinge::Limits{0, corsa} : Hinge::Limits{-corsa, 0};
    cerniera.motor = {.speed = 0, .maxTorque = 6000};
    return cerniera;
}

void Bumper(Object& root, Pinball& gioco, Vec2 posto, Color colore) {
    using namespace Shapes;
    // The mushroom that the ball bounces off stands still; its trigger and its look swell.
    root.AddChild("Fungo", Vec3(posto, 0))
        .SetLayer(layerTavolo)
        .Add<CircleCollider2D>(raggioBumper)
        .SetBounce(1.0f)
        .SetFriction(0);

    Object& bumper = root.AddChild("Bumper", Vec3(posto, 0)).SetLayer(layerSensori);
    bumper.Add<CircleCollider2D>(raggioBumper + 0.15f).SetTrigger();
    bumper.Add<Pinball_Bumper>().pinballScript = gioco;
    Object& aspetto = bumper.AddChild("Aspetto", {0, 0, zPiano});
    // The light it throws on the playfield round it.
    aspetto.AddChild("Alone", {0, 0, -0.02f})
        .Add<SpriteRenderer>(Sprite{Pictures::BlobShadow(), Vec2(3.4f * raggioBumper)},
                             colore.WithAlpha(0.55f), Material::Additive());
    AddPart(aspetto, "Base", Cylinder(raggioBumper, 0.3f), Materials::Plastic(Palette::white))
        .SetLocalEuler({90, 0, 0});
    AddPart(aspetto, "Cappello",
            Lathe({{0.95f * raggioBumper, 0.1f},
                   {raggioBumper, 0.45f},
                   {0.75f * raggioBumper, 0.85f},
                   {0, 0.95f}}),
            Material::Lit({.color = colore, .roughness = 0.2f, .emission = colore.Darker(0.3f)}))
        .SetLocalEuler({-90, 0, 0});
}

Object& Pallina(Object& root) {
    Object& pallina = root.AddChild("Pallina");
    pallina.Add<CircleCollider2D>(raggioPallina).SetBounce(0.35f).SetFriction(0.1f);
    Body2D& corpo = pallina.Add<Body2D>(0.5f);
    // The table leans away from the player.
    corpo.gravityScale = 1.5f;
    corpo.drag = 0.45f;
    corpo.continuous = true;
    corpo.canSleep = false;
    // A painted shadow: a cast one would redraw the light's maps in every frame of play.
    AddPart(pallina, "Aspetto", Shapes::Sphere(raggioPallina), Materials::Chrome(),
            {0, 0, zPiano - raggioPallina})
        .Get<Renderer>()
        ->castsShadow = false;
    TrailRenderer& scia =
        pallina.Add<TrailRenderer>(0.7f, Material::Additive(Color::Hex(0x9FD8FF, 0.35f)));
    scia.lifetime = 0.12f;
    scia.widthAlong = Curve::Linear();
    scia.castsShadow = false;

    Object& ombra = root.AddChild("OmbraPallina");
    auto& segue = ombra.Add<ToyKit::ShadowSprite>();
    segue.parent = pallina;
    segue.offset = {0.25f, -0.3f, zPiano - 0.01f};
    ombra.Add<SpriteRenderer>(Sprite{Pictures::BlobShadow(), Vec2(3 * raggioPallina)},
                              Color::Hex(0x0A0F2A, 0.7f));

    auto& urti = pallina.Add<ToyKit::SuonoCollisione>();
    urti.suoni = Sounds::Impact(Sounds::Metal, 0.2f);
    urti.sogliaRumore = 1.5f;
    urti.volumeMinimoImpatto = 0.15f;
    urti.modificatoreVolume = 0.5f;
    return pallina;
}

/// A glowing star let into the playfield, which the ball rolls over.
Object& Obiettivo(Object& root, Pinball& gioco) {
    Object& obiettivo = root.AddChild("Obiettivo").SetLayer(layerSensori);
    obiettivo.Add<CircleCollider2D>(0.9f).SetTrigger();
    obiettivo.Add<Pinball_Obiettivo>().scriptPinball = gioco;
    const Color oro = Palette::butter;
    AddPart(obiettivo, "Stella",
            Shapes::Extrude(Shapes::Star(5, 0.95f, 0.45f, 0.08f), 0.12f, 0.05f),
            Material::Lit({.color = oro, .roughness = 0.25f, .emission = oro.Darker(0.2f)}),
            {0, 0, zPiano - 0.02f});
    ParticleSystem& scintille = Effects::Sparkles(obiettivo, 2.2f, oro);
    gioco.particelle = scintille;
    return obiettivo;
}

void Costruisci(Object& root) {
    Physics2D::SetLayersCollide(layerSensori, layerTavolo, false);
    Physics2D::SetLayersCollide(layerSensori, layerSensori, false);
    Physics2D::SetLayersCollide(layerTavolo, layerTavolo, false);
    Tavolo(root);

    auto& gioco = root.Add<Pinball>();
    gioco.telecamera = root.Find("Rig");
    gioco.braccioSx = Braccio(root, -1);
    gioco.braccioDx = Braccio(root, 1);
    gioco.potenzaAlzata = 1500;
    gioco.potenzaRitorno = -700;

    Object& pallina = Pallina(root);
    gioco.pallina = pallina;
    gioco.pallinaRigid = pallina.Get<Body2D>();
    gioco.spawner = root.AddChild("Spawner", {0, -6.5f, 0});
    gioco.lineaMorte = root.AddChild("LineaMorte", {0, yMorte, 0});

    Bumper(root, gioco, {-3.3f, 6.2f}, Palette::coral);
    Bumper(root, gioco, {3.3f, 6.2f}, Palette::sky);
    Bumper(root, gioco, {0, 11.4f}, Palette::rose);
    gioco.obiettivo = Obiettivo(root, gioco);
    for (const Vec2& posto :
         {Vec2(-5.6f, 0.5f), Vec2(5.6f, 0.5f), Vec2(-3.4f, 12.2f), Vec2(3.4f, 12.2f)}) {
        gioco.posizioniObiettivo.push_back(root.AddChild("Posto", Vec3(posto, 0)));
    }

    TextRenderer& punti = root.AddChild("Punti", {0, yArco + 5.2f, zPiano - 0.1f})
                              .Add<TextRenderer>("0", 1.9f, Palette::butter);
    gioco.scrittaPunti = punti;

    auto& colpo = root.AddChild("Scossa").Add<ColpoAlTavolo>();
    colpo.pinball = gioco;
    auto& scossa = colpo.Owner().Add<ShakeTrigger>();
    scossa.callbackShake.Bind(colpo, &ColpoAlTavolo::Scossa);
    scossa.callbackFineShake.Bind(colpo, &ColpoAlTavolo::FineScossa);
    Shell::SuggerisciTasti(root, Shell::Movimento::Scuoti);

    gioco.suonoBumper = Sounds::Pop(0.35f);
    gioco.suonoMorte = Sounds::Disappear();
    gioco.suonoLancio = Sounds::Whoosh(0.3f);
    gioco.suonoShake = Sounds::Rattle(Sounds::Metal, 0.3f);
    gioco.suonoObiettivo = Sounds::Sparkle();
    gioco.suonoBraccio = Sounds::Impact(Sounds::Plastic, 0.25f);
}

const Giocattolo giocattolo(
    {.nome = "Pinball", .titolo = "Pinball", .titoloItaliano = "Flipper", .ordine = 720},
    Costruisci);

}  // namespace
}  // namespace Toys::Pinball
