#include "Scripts/toys/Scena.h"

#include "Art/Controls.h"
#include "Art/Effects.h"
#include "Art/Pictures.h"
#include "Engine/physics/Contact.h"
#include "Engine/scene/Time.h"
#include "Engine/render/SpriteRenderer.h"
#include "MirvoFramework/tween/CurvaAnimazione.h"
#include "MirvoFramework/tween/MirvoTween.h"
#include "MirvoFramework/tween/Rotazione.h"
#include "MirvoFramework/tween/Transizione.h"
#include "Scripts/toykit/Ombre.h"
#include "Scripts/toykit/Riflessi.h"
#include "Scripts/toys/physics/skimming/ControllerStoneSkimming.h"
#include "Scripts/toys/physics/skimming/Modelli.h"

namespace Toys::Skimming {
namespace {

constexpr Vec3 postoSasso{0, altezzaSasso, 0};
constexpr Color acqua = Color::Hex(0x3D5A78);

/// Stands the camera just behind the stone, as the thrower's eyes, and opens its view as far as it
/// must for the buoy to show at either end of its range at any shape of the window.
class Inquadratura : public Component {
public:
    Vec3 occhi{0, 0.95f, -2.2f};
    /// Degrees below the horizon.
    float beccheggio = 6;
    /// Degrees from the bottom of the screen to the top, at least.
    float campoVisivoMinimo = 44;
    /// Half the width that must show at the buoy's distance.
    float mezzaLarghezza = xMassimaBoa + 0.9f;

private:
    void OnFrame() override {
        Camera& camera = *Owner().Get<Camera>();
        if (camera.Aspect() == inquadrato) return;
        inquadrato = camera.Aspect();
        const float pendenza = mezzaLarghezza / (zBoa - occhi.z) / inquadrato;
        camera.fieldOfView = std::max(campoVisivoMinimo, Degrees(2 * std::atan(pendenza)));
        camera.nearPlane = 0.1f;
        camera.farPlane = 400;
        Owner().SetLocalPosition(occhi).SetLocalEuler({beccheggio, 0, 0});
    }

    float inquadrato = 0;
};

/// Lets the stone turn in the hand a couple of times after each throw and then lie still, so that a
/// lake left alone costs nothing.
class RiposoSasso : public Component {
public:
    Handle<ControllerStoneSkimming> gioco;
    Handle<Rotazione> gira;
    /// Real seconds that it turns for, once it is waiting.
    float durata = 4.3f;

private:
    void OnFrame() override {
        if (gioco->isLanciando) {
            attesa = 0;
            return;
        }
        attesa += Time::RealDelta();
        if (attesa > durata) gira->isPlaying = false;
    }

    float attesa = 0;
};

/// A ring on the water that spreads and fades, then goes back to its pool.
class Increspatura : public Component {
public:
    float durata = 1.8f;
    float raggioFinale = 2.6f;

private:
    void OnEnable() override {
        Owner().SetLocalScale(0.15f);
        MirvoTween::Scala(Owner(), raggioFinale, durata)
            .SetCurva(CurvaAnimazione::Logaritmica())
            .SetIgnoreTimeScale();
        for (const auto& anello : Owner().GetAllInChildren<SpriteRenderer>()) {
            anello->color = anello->color.WithAlpha(1);
            MirvoTween::Alpha(*anello, 0, durata)
                .SetCurva(CurvaAnimazione::Esponenziale())
                .SetIgnoreTimeScale();
        }
        After(RealSeconds(durata), [this] { Owner().SetActive(false); });
    }
};

/// Tells the toy when the stone reaches the buoy.
class ColpoBoa : public ContactListener {
public:
    Handle<ControllerStoneSkimming> gioco;
    Handle<Object> sasso;

private:
    void OnOverlapBegin(Collider& altro) override {
        if (&altro.Owner() == sasso.Get()) gioco->BandierinaColpita();
    }
};

void Paesaggio(Object& root) {
    const MaterialPtr cielo = Material::Create(Shader::Unlit("lago.glsl"));
    cielo->SetColor(Palette::white);
    cielo->Set("_SoloCielo", 1.0f);
    Object& volta = AddPart(
        root, "Cielo", Shapes::Moved(Shapes::Grid({600, 260}, {1, 1}), {0, 120, zRiva + 60}),
        cielo);
    volta.Get<Renderer>()->castsShadow = false;

    Object& riva = AddPart(root, "Riva", ModelloRiva(), Material::Unlit({}, {}, Blend::Opaque));
    riva.Get<Renderer>()->castsShadow = false;

    const MaterialPtr lago = Material::Create(Shader::Unlit("lago.glsl"), Blend::Alpha);
    lago->SetColor(Palette::white);
    lago->Set("_ZRiva", zRiva);
    Object& superficie =
        AddPart(root, "Lago", Shapes::Plane({320, zRiva + 20}, {1, 1}), lago, {0, 0, zRiva / 2 - 8});
    superficie.Get<Renderer>()->castsShadow = false;
    superficie.Get<Renderer>()->sortingOrder = -1;
    AddPart(root, "Fondale", Shapes::Plane({320, zRiva + 20}),
            Material::Unlit(acqua.Darker(0.45f), {}, Blend::Opaque), {0, -6, zRiva / 2 - 8})
        .Get<Renderer>()
        ->castsShadow = false;

    AddPart(root, "Pontile", ModelloPontile(),
            Materials::Wood({.color = Color::Hex(0xB68A62), .along = Axis::right, .grain = 0.8f,
                             .roughness = 0.7f}));
}

Object& Sasso(Object& root, ControllerStoneSkimming& gioco) {
    const MaterialPtr asciutto = Materials::Stone(Color::Hex(0x8F8E8A), 0.12f);
    const MaterialPtr bagnato = Materials::Stone(Color::Hex(0x6E7A84, 0.55f), 0.12f);
    const MeshPtr forma = Mesh::Create(ModelloSasso());
    Object& sasso = AddPart(root, "Sasso", forma, asciutto, postoSasso);
    auto& renderer = *sasso.Get<MeshRenderer>();
    // Drawn before the water, which then veils it as it sinks.
    renderer.sortingOrder = -2;
    renderer.castsShadow = false;
    sasso.Add<SphereCollider>(raggioSasso);
    // A soft patch on the planks under it; it keeps to their height as the stone flies.
    Object& ombra = sasso.AddChild("Ombra");
    ombra.Add<ToyKit::OmbraPallone>().coordinataY = altezzaSasso - 0.03f;
    ombra.AddChild("Macchia")
        .SetLocalEuler({90, 0, 0})
        .Add<SpriteRenderer>(Sprite{Pictures::BlobShadow(), {0.58f, 0.46f}},
                             Color::Hex(0x2A1A10, 0.8f));

    auto& pietra = sasso.Add<PietraSkimming>();
    pietra.materialeNormale = asciutto;
    pietra.materialeInabissato = bagnato;
    pietra.meshRenderer = renderer;

    // Now and then it turns a little in the hand, waiting.
    auto& gira = sasso.Add<Rotazione>();
    gira.tipoRotazione = Rotazione::TipoRotazione::Curva;
    gira.asseRotazione = Asse::Y;
    gira.velocita = 1.2f;
    gira.curva = Curve::Smooth({{0, 0}, {1, 0.25f}});
    gira.pausaTraAnimazioni = 1.5f;
    auto& riposo = sasso.Add<RiposoSasso>();
    riposo.gioco = gioco;
    riposo.gira = gira;
    gira.isPlaying = false;

    auto& torna = sasso.Add<Transizione>();
    // Back on the jetty, where it was built: it drops in from a little above and swells.
    torna.animazioneEntrata.SCALA = torna.animazioneEntrata.MOVIMENTO = true;
    torna.animazioneEntrata.scala.parametri = {0, 0.4f, CurvaAnimazione::BackOut()};
    torna.animazioneEntrata.movimento.vettoreMovimento = {0, 0.35f, 0};
    torna.animazioneEntrata.movimento.parametri = {0, 0.35f, CurvaAnimazione::Esponenziale()};
    torna.animazioneEntrata.SUONO = true;
    torna.animazioneEntrata.suono.suono = Sounds::Tap();
    torna.animazioneEntrata.suono.volume = 0.35f;

    // Its reflection, under the water's veil.
    Object& riflesso = AddPart(root, "RiflessoSasso", forma, asciutto->Clone(), postoSasso);
    riflesso.Get<Renderer>()->castsShadow = false;
    riflesso.Get<MeshRenderer>()->SharedMaterial()->state.twoSided = true;
    auto& specchio = root.Add<ToyKit::RiflessoPietra>();
    specchio.pietra = sasso;
    specchio.riflesso = riflesso;
    specchio.riflessoRenderer = *riflesso.Get<MeshRenderer>();

    gioco.sassoDaLanciare = sasso;
    gioco.scriptSasso = pietra;
    return sasso;
}

void Boa(Object& root, ControllerStoneSkimming& gioco, Object& sasso) {
    Object& boa = AddPart(root, "Boa", ModelloBoa(), Materials::Plastic(), {0, 0, zBoa});
    boa.Get<Renderer>()->castsShadow = false;
    auto& collider = boa.Add<SphereCollider>(0.75f, Vec3(0, 0.3f, 0));
    collider.SetTrigger();
    auto& colpo = boa.Add<ColpoBoa>();
    colpo.gioco = gioco;
    colpo.sasso = sasso;

    auto& transizione = boa.Add<Transizione>();
    transizione.statico = false;
    auto& entra = transizione.animazioneEntrata;
    entra.SCALA = entra.MOVIMENTO = true;
    entra.scala.parametri = {0, 0.6f, CurvaAnimazione::BackOut()};
    entra.movimento.vettoreMovimento = {0, -0.8f, 0};
    entra.movimento.parametri = {0, 0.7f, CurvaAnimazione::BackOut()};
    entra.SUONO = true;
    entra.suono.suono = Sounds::Drop(0.6f);
    entra.suono.volume = 0.4f;
    auto& esce = transizione.animazioneUscita;
    esce.SCALA = esce.MOVIMENTO = true;
    esce.scala.parametri = {0.25f, 0.35f, CurvaAnimazione::BackIn()};
    esce.movimento.vettoreMovimento = {0, -0.8f, 0};
    esce.movimento.parametri = {0.1f, 0.5f, CurvaAnimazione::Esponenziale()};

    gioco.boa = boa;
    gioco.colliderBandierina = collider;
}

void Spruzzi(Object& root, ControllerStoneSkimming& gioco) {
    Object& schizzi = root.AddChild("Schizzi");
    for (const float forza : {0.55f, 0.48f, 0.4f, 0.34f}) {
        ParticleSystem& schizzo = Effects::Splash(schizzi, forza, Color::Hex(0xF4F1EC));
        gioco.schizzi.push_back(schizzo);
    }

    Object& onde = root.AddChild("Onde");
    // Two rings, one inside the other, as a stone leaves them.
    Object& onda = onde.AddChild("Onda");
    onda.Add<SpriteRenderer>(Sprite{Pictures::Ring(), {1, 1}}, Color::Hex(0xFFF6EC)).sortingOrder = 1;
    onda.AddChild("Dentro")
        .SetLocalScale(0.6f)
        .Add<SpriteRenderer>(Sprite{Pictures::Ring(), {1, 1}}, Color::Hex(0xFFF6EC))
        .sortingOrder = 1;
    onda.Add<Increspatura>();
    auto& pool = onde.Add<PoolSystem>();
    pool.numeroOggetti = 8;
    gioco.poolOnde = pool;
}

void Costruisci(Object& root) {
    const Stage stage = AddStage(root, {.area = {{-4.4f, 0, -0.6f}, {4.4f, 1.2f, zBoa + 1}},
                                        .pitch = 12,
                                        .fieldOfView = 40,
                                        .fill = {0.95f, 0.8f},
                                        .backdrop = Backdrop::None,
                                        .color = Color::Hex(0xE9B8A8)});
    stage.camera.Owner().Get<CameraFit>()->SetEnabled(false);
    stage.camera.Owner().Add<Inquadratura>();
    stage.light.shadowBounds = {{-2, -1, -6}, {2, 1, 1}};
    Paesaggio(root);

    auto& gioco = root.Add<ControllerStoneSkimming>();
    gioco.modificatoreAltezzaManiglie = 3.2f;
    gioco.velocitaSalti = 0.32f;
    gioco.tempoCadutaSasso = 3;
    Object& sasso = Sasso(root, gioco);
    Boa(root, gioco, sasso);
    Spruzzi(root, gioco);
    gioco.scrittaPunteggio = AddCounter(root);
    gioco.suonoLancio = Sounds::Whoosh(0.3f);
    gioco.suoniRimbalzo = Sounds::Drop(0.25f);
    gioco.suonoFondo = Sounds::Drop(0.9f);
    gioco.suonoBandierinaColpita = {Sounds::Chime(88)};

    // The whole lake takes the swipe, whatever stands on it.
    Touchable& lago = PianoDiTocco(root, {}, Axis::up);
    lago.eventiTocco.onSwipe.Bind(gioco, &ControllerStoneSkimming::OnSwipe);
}

const Giocattolo giocattolo({.nome = "Skimming",
                             .titolo = "Stone skimming",
                             .titoloItaliano = "Rimbalzello",
                             .ordine = 1000},
                            Costruisci);

}  // namespace
}  // namespace Toys::Skimming
