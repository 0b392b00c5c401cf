#include "Scripts/toys/Scena.h"

#include "Art/Effects.h"
#include "Art/Pictures.h"
#include "Engine/render/SpriteRenderer.h"
#include "MirvoFramework/tween/CurvaAnimazione.h"
#include "MirvoFramework/tween/Transizione.h"
#include "Scripts/toykit/EffettiVelocita.h"
#include "Scripts/toykit/Ombre.h"
#include "Scripts/toykit/SuoniImpatto.h"
#include "Scripts/toys/physics/rigori/ControllerCalcio.h"
#include "Scripts/toys/physics/rigori/Modelli.h"
#include "Scripts/toys/physics/rigori/Rete.h"

namespace Toys::Rigori {
namespace {

constexpr Vec3 dischetto{0, raggioPalla, zDischetto};
/// Off to the right of the spot, where a new ball starts rolling in.
constexpr Vec3 spawn{4.2f, raggioPalla, zDischetto + 0.4f};
constexpr Color erba = Color::Hex(0x6DAA52);
/// Balls at once on the pitch; the next one retires the oldest.
constexpr int palleInCampo = 6;

/// Stands the camera just behind the ball, as a kicker's eyes, and as far back as it must for the
/// whole goal to show at any shape of the window; the spot stays low on the screen. A window
/// narrower than `formaPiena` sees wider from top to bottom instead, so that the ball and the goal
/// keep their share of its width rather than shrinking into the distance.
class Inquadratura : public Component {
public:
    /// Degrees, from the bottom of the screen to the top, at `formaPiena` and wider.
    float campoVisivo = 64;
    /// Width over height below which the view widens: 0.5625 (9:16).
    float formaPiena = 0.5625f;
    /// How high the eyes are, and the least and most that they stand behind the spot.
    float altezza = 0.75f;
    Vec2 distanzaDalDischetto{1.2f, 4.5f};
    /// Of the screen's width, that the goal may take.
    float larghezzaPorta = 0.9f;
    /// Where the spot shows, from -1 at the bottom of the screen to 1 at the top.
    float quotaDischetto = -0.6f;

private:
    void OnFrame() override {
        Camera& camera = *Owner().Get<Camera>();
        if (camera.Aspect() == inquadrato) return;
        inquadrato = camera.Aspect();
        const float pendenza =
            std::tan(Radians(campoVisivo) / 2) * std::max(1.0f, formaPiena / inquadrato);
        const float perLaPorta =
            (mezzaPorta + 0.2f) / (larghezzaPorta * pendenza * inquadrato) + zDischetto;
        const float dietro = Clamp(perLaPorta, distanzaDalDischetto.x, distanzaDalDischetto.y);
        const float sottoOrizzonte = Degrees(std::atan((altezza - raggioPalla) / dietro));
        const float beccheggio = sottoOrizzonte - Degrees(std::atan(-quotaDischetto * pendenza));
        camera.fieldOfView = Degrees(2 * std::atan(pendenza));
        camera.nearPlane = 0.1f;
        camera.farPlane = 300;
        Owner()
            .SetLocalPosition({0, altezza, zDischetto - dietro})
            .SetLocalEuler({beccheggio, 0, 0});
    }

    float inquadrato = 0;
};

void Campo(Object& root) {
    Object& prato = NoShadow(AddPart(root, "Prato", ModelloPrato(),
                                     Material::Lit({erba, 0.85f}, Shader::Lit("erba.glsl"))));
    prato.Add<BoxCollider>(Vec3(200, 2, 200), Vec3(0, -1, 0)).SetFriction(0.7f).SetBounce(0.5f);

    const MaterialPtr gesso = Materials::Matte(Color::Hex(0xF4F2EA));
    gesso->state.decal = true;
    NoShadow(AddPart(prato, "Linee", ModelloLinee(), gesso));
    NoShadow(AddPart(root, "Cartelloni", ModelloStadio(), Materials::Plastic()));
    const MaterialPtr sedili = Material::Lit({Palette::white, 0.6f}, Shader::Lit("tribuna.glsl"));
    sedili->Set("_Alzata", alzataGradino);
    NoShadow(AddPart(root, "Tribuna", ModelloTribuna(), sedili));
    NoShadow(AddPart(root, "Cielo", ModelloCielo(), Material::Unlit({}, {}, Blend::Opaque)));
    // The boards stop a ball that misses the goal.
    root.AddChild("Sponda", {0, 0.5f, zCartelloni})
        .Add<BoxCollider>(Vec3(120, 1, 0.2f))
        .SetBounce(0.3f);
}

void Porta(Object& root) {
    Object& porta = AddPart(root, "Porta", ModelloPorta(), Materials::Plastic());
    const float x = mezzaPorta + raggioPalo;
    for (const float lato : {-x, x})
        porta.Add<CapsuleCollider>(raggioPalo, altezzaPorta + raggioPalo, Axis::up,
                                   Vec3(lato, altezzaPorta / 2, 0));
    porta.Add<CapsuleCollider>(raggioPalo, 2 * x, Axis::right,
                               Vec3(0, altezzaPorta + raggioPalo, 0));
    auto& urti = porta.Add<ToyKit::SuonoCollisione>();
    urti.suoni = Sounds::Impact(Sounds::Metal, 0.45f);
    urti.sogliaRumore = 1;
    urti.volumeMinimoImpatto = 0.4f;

    // The net is drawn from both sides and lets the pitch show through.
    const MaterialPtr maglia =
        Material::Lit({Color::Hex(0xFFFFFF, 0.92f), 0.7f}, Shader::Lit("rete.glsl"));
    maglia->state.twoSided = true;
    Object& rete = NoShadow(AddPart(root, "Rete", ModelloRete(), maglia));
    rete.Get<Renderer>()->vertexReach = 0.6f;

    // Its cords as unseen walls: the roof, the back, and a side each way.
    constexpr float spessore = 0.1f;
    const float fuori = mezzaPorta + spessore;
    rete.Add<BoxCollider>(Vec3(2 * fuori, spessore, profonditaTetto),
                          Vec3(0, altezzaPorta + spessore / 2, profonditaTetto / 2));
    std::vector<Vec3> retro;
    for (const float lato : {-fuori, fuori}) {
        for (const float dietro : {0.0f, spessore}) {
            retro.emplace_back(lato, altezzaPorta, profonditaTetto + dietro);
            retro.emplace_back(lato, 0, profonditaRete + dietro);
        }
    }
    rete.Add<ConvexCollider>(retro);
    for (const float lato : {-mezzaPorta, mezzaPorta}) {
        std::vector<Vec3> fianco;
        for (const float spessoreLato : {0.0f, spessore * (lato < 0 ? -1 : 1)}) {
            for (const Vec2& zy : {Vec2(0, 0), Vec2(0, altezzaPorta),
                                   Vec2(profonditaTetto, altezzaPorta), Vec2(profonditaRete, 0)})
                fianco.emplace_back(lato + spessoreLato, zy.y, zy.x);
        }
        rete.Add<ConvexCollider>(fianco);
    }
    for (const auto& collider : rete.GetAll<Collider>()) collider->SetBounce(0).SetFriction(0.8f);

    auto& cede = rete.Add<Rete>();
    cede.maglia = maglia;
    cede.suoni = Sounds::Stroke(Sounds::Cloth, 0.3f);
}

/// The ball that the pool copies.
void Pallone(Object& pool) {
    const MaterialPtr cuoio = Material::Lit({Palette::white, 0.32f}, Shader::Lit("pallone.glsl"));
    Object& palla = AddPart(pool, "Pallone", ModelloPallone(), cuoio);
    palla.Add<SphereCollider>(raggioPalla).SetBounce(0.55f).SetFriction(0.6f);
    Body& corpo = palla.Add<Body>(0.43f);
    corpo.continuous = true;
    corpo.drag = 0.15f;
    // Grass brakes a rolling ball far more than a floor would.
    corpo.angularDrag = 2.5f;

    // A soft dark patch on the grass under it, wherever it flies.
    Object& ombra = palla.AddChild("Ombra");
    ombra.Add<ToyKit::OmbraPallone>().coordinataY = 0.005f;
    ombra.AddChild("Macchia")
        .SetLocalEuler({90, 0, 0})
        .Add<SpriteRenderer>(Sprite{Pictures::BlobShadow(), {0.34f, 0.34f}},
                             Color::Hex(0x0A1A0A, 0.85f));

    auto& rimbalzi = palla.Add<ToyKit::SuonoCollisione>();
    rimbalzi.suoni = Sounds::Impact(Sounds::Soft, 0.35f);
    rimbalzi.sogliaRumore = 1.2f;
    rimbalzi.volumeMinimoImpatto = 0.3f;

    auto& rotola = palla.Add<ToyKit::SuonoVariaConVelocita>();
    rotola.target = palla;
    rotola.audioSource =
        palla.Add<SoundSource>(SoundSource::Looping(Sounds::Rolling(Sounds::Soft, 0.3f)));
    rotola.deltaPosizionePerVariazioneMassima = 0.08f;
    rotola.volumeMassimo = 0.5f;

    // The oldest ball on the pitch shrinks away, with a soft breath.
    auto& svanisce = palla.Add<Transizione>();
    svanisce.statico = false;
    svanisce.animazioneUscita.SCALA = true;
    svanisce.animazioneUscita.scala.parametri = {0, 0.45f, CurvaAnimazione::BackIn()};
    svanisce.animazioneUscita.SUONO = true;
    svanisce.animazioneUscita.suono.suono = Sounds::Puff(0.2f);
    svanisce.animazioneUscita.suono.volume = 0.5f;
}

void Costruisci(Object& root) {
    const Stage stage = AddStage(root, {.area = {{-3.9f, 0, zDischetto - 0.3f}, {3.9f, 2.6f, 1}},
                                        .pitch = 7,
                                        .fieldOfView = 52,
                                        .fill = {0.94f, 0.86f},
                                        .backdrop = Backdrop::None,
                                        .color = Color::Hex(0xBFDCE6)});
    stage.camera.Owner().Get<CameraFit>()->SetEnabled(false);
    stage.camera.Owner().Add<Inquadratura>();
    stage.light.shadowBounds = {{-6, -1, zDischetto - 2}, {6, 4, 3}};
    stage.light.shadowSoftness = 0.6f;
    Campo(root);
    Porta(root);

    auto& gioco = root.Add<ControllerCalcio>();
    gioco.velocitaEntrataPalla = 1.1f;
    gioco.modificatorePotenzaTiro = 24;
    gioco.posizioneDischetto = root.AddChild("Dischetto", dischetto);
    gioco.posizioneSpawnPalla = root.AddChild("SpawnPalla", spawn);
    // Just inside the posts, and above the bar: a hard shot dips under it.
    gioco.angoloBassoSinistraPorta = root.AddChild("AngoloBassoSinistra", {-3.35f, 0, 0});
    gioco.angoloAltoDestraPorta = root.AddChild("AngoloAltoDestra", {3.35f, 3.1f, 0});
    gioco.suoniPallaCalcio = Sounds::Impact(Sounds::Soft, 0.6f);

    // Chalk dust from the spot, and torn blades of grass.
    ParticleSystem& sbuffo = Effects::Puff(*gioco.posizioneDischetto, 0.2f, Color::Hex(0xF1F4E8));
    sbuffo.Owner().SetLocalPosition({0, 0.03f, 0.05f});
    ParticleSystem& zolle = Effects::Crumbs(sbuffo.Owner(), 0.12f, erba.Darker(0.1f));
    zolle.floorHeight = 0.01f;
    zolle.size = {0.012f, 0.025f};
    zolle.speed = {0.8f, 2.2f};
    gioco.particellaColpo = sbuffo;

    Object& pool = root.AddChild("Palle");
    Pallone(pool);
    auto& palle = pool.Add<PoolSystem>();
    palle.numeroOggetti = palleInCampo;
    palle.canExpand = false;
    palle.callbackInizializzazione.Bind(gioco, &ControllerCalcio::PoolInizializzato);
    gioco.poolPalle = palle;

    // Over the ball on the spot, a little wider than it, so that a finger finds its sides.
    Object& tocco = root.AddChild("ToccoPalla", dischetto).SetLayer(Layers::touch);
    tocco.Add<SphereCollider>(mezzaLarghezzaTocco);
    RendiToccabile(tocco).eventiTocco.onExit.Bind(gioco, &ControllerCalcio::OnExit);
}

const Giocattolo giocattolo(
    {.nome = "Rigori", .titolo = "Penalty kicks", .titoloItaliano = "Rigori", .ordine = 790},
    Costruisci);

}  // namespace
}  // namespace Toys::Rigori
