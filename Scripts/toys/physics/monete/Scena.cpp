#include "Scripts/toys/Scena.h"

#include "Art/Pictures.h"
#include "Engine/physics/Body.h"
#include "Engine/physics/Collider2D.h"
#include "Engine/render/SpriteRenderer.h"
#include "MirvoFramework/input/Draggable.h"
#include "MirvoFramework/services/AudioManager.h"
#include "Scripts/toykit/Ombre.h"
#include "Scripts/toykit/SuoniImpatto.h"
#include "Scripts/toys/physics/monete/CameraMonete.h"
#include "Scripts/toys/physics/monete/Modelli.h"

namespace Toys::Monete {
namespace {

/// Half the felt's width and length, inside the rim.
constexpr Vec2 mezzoCampo{6, 9};
constexpr float larghezzaSponda = 0.7f;
constexpr float altezzaSponda = 0.5f;
/// The felt lies behind the coins, as the camera sees them; the goal line just in front of it.
constexpr float zPanno = 1.01f;
constexpr Vec3 postiIniziali[] = {{0, -3.6f, 0}, {-1.7f, 1.6f, 0}, {1.7f, 1.6f, 0}};

/// A knock of metal on metal, which only one of the two coins sounds, and a duller one on the rim.
class SuonoMoneta : public ToyKit::RumoreImpatto {
public:
    Clips suoniMoneta;
    Clips suoniSponda;

private:
    void OnContactBegin2D(const Contact2D& urto) override {
        const Object& altra = urto.OtherObject();
        if (!altra.Get<SuonoMoneta>()) {
            Suona(suoniSponda, urto.Speed(), 0.55f);
        } else if (std::less<const Object*>()(&altra, &Owner())) {
            Suona(suoniMoneta, urto.Speed(), 0.7f);
        }
    }
};

/// A light tick of the fingernail as it takes a coin.
class PresaMoneta : public Component {
public:
    Clips suoni;

    void OnPress(Tocco&) { Play(suoni, 1, 0.12f, 0.45f); }
};

Camera& Campo(Object& root) {
    const Vec2 fuori = mezzoCampo + Vec2(larghezzaSponda);
    const Stage stage = AddStage(
        root, {.area = {{-fuori.x, -fuori.y, zPanno - altezzaSponda}, {fuori.x, fuori.y, zPanno}},
               .pitch = 0,
               .fieldOfView = 0,
               .backdrop = Backdrop::None,
               .color = Color::Hex(0xB98A58)});
    stage.light.shadowSoftness = 0.8f;
    stage.light.shadowStrength = 0.75f;
    // The camera follows the coins, not the window.
    stage.camera.Owner().Get<CameraFit>()->SetEnabled(false);
    stage.camera.nearPlane = 0.5f;
    stage.camera.farPlane = 40;

    // The school desk under the pitch, as far as any view reaches.
    Renderer& banco = *AddPart(root, "Banco", Shapes::Grid({140, 140}, {1, 1}),
                               Materials::Wood({.color = Color::Hex(0xD9AE76),
                                                .scale = 6,
                                                .grain = 0.8f,
                                                .boards = 7,
                                                .roughness = 0.45f}),
                               {0, 0, zPanno + altezzaSponda})
                           .Get<Renderer>();
    banco.castsShadow = false;
    AddPart(root, "Sponda", ModelloCornice(2.0f * mezzoCampo, larghezzaSponda, altezzaSponda),
            Materials::Wood(
                {.color = Materials::walnut, .along = Axis::up, .grain = 0.8f, .roughness = 0.32f}),
            {0, 0, zPanno});
    AddPart(root, "Panno", Shapes::Grid(2.0f * mezzoCampo + Vec2(0.3f), {1, 1}),
            Materials::Cloth(Color::Hex(0x3E8A5E), 1.6f), {0, 0, zPanno})
        .Get<Renderer>()
        ->castsShadow = false;

    Object& bordi = root.AddChild("Bordi");
    for (const float lato : {-1.0f, 1.0f}) {
        bordi.Add<BoxCollider2D>(Vec2(2, 2 * fuori.y + 4), Vec2(lato * (mezzoCampo.x + 1), 0))
            .SetBounce(0.45f)
            .SetFriction(0.2f);
        bordi.Add<BoxCollider2D>(Vec2(2 * fuori.x + 4, 2), Vec2(0, lato * (mezzoCampo.y + 1)))
            .SetBounce(0.45f)
            .SetFriction(0.2f);
    }
    return stage.camera;
}

struct Metallo {
    const char* valore;
    Color colore;
};

Object& Moneta(Object& root, int indice, const Metallo& metallo, const MaterialPtr& materiale,
               const Clips& prese, const Clips& urti, const Clips& sponde) {
    Object& moneta = root.AddChild("Moneta" + std::to_string(indice), postiIniziali[indice]);
    moneta.Add<CircleCollider2D>(raggioMoneta).SetBounce(0.55f).SetFriction(0.15f);
    Body2D& corpo = moneta.Add<Body2D>(1.0f);
    corpo.gravityScale = 0;
    // Sliding on felt, a flicked coin stops in a second or two.
    corpo.drag = 1.4f;
    corpo.angularDrag = 3;
    corpo.continuous = true;

    Object& aspetto = AddPart(moneta, "Aspetto", ModelloMoneta(metallo.valore), materiale,
                              {0, 0, zPanno - spessoreMoneta / 2 - 0.005f});
    aspetto.Get<MeshRenderer>()->tint = metallo.colore;

    // A soft shadow on the felt, down and to the right of the light, however the coin turns.
    Object& ombra = root.AddChild("Ombra" + std::to_string(indice));
    auto& segue = ombra.Add<ToyKit::ShadowSprite>();
    segue.parent = moneta;
    segue.offset = {0.1f, -0.13f, zPanno - 0.004f};
    ombra.Add<SpriteRenderer>(Sprite{Pictures::BlobShadow(), Vec2(3.1f * raggioMoneta)},
                              Color::Hex(0x0E2416, 0.8f));

    SuonoMoneta& suoni = moneta.Add<SuonoMoneta>();
    suoni.suoniMoneta = urti;
    suoni.suoniSponda = sponde;
    suoni.sogliaRumore = 0.25f;

    Draggable& presa = RendiTrascinabile(moneta);
    presa.centerOfMass = true;
    presa.potenza = 90;
    presa.forzaMassimaPerVincolo = 260;
    presa.opzioniRigidbodyPreso = {9, 10};
    presa.modificatorePotenzaThrow = 1.15f;
    PresaMoneta& tocco = moneta.Add<PresaMoneta>();
    tocco.suoni = prese;
    presa.touchable->eventiTocco.onPress.Bind(tocco, &PresaMoneta::OnPress);
    return moneta;
}

void Costruisci(Object& root) {
    Camera& camera = Campo(root);
    auto& gioco = root.Add<CameraMonete>();
    gioco.cam = camera.Owner();
    gioco.myCam = camera;
    const MaterialPtr metallo = Material::Lit(
        {.color = Palette::white, .roughness = 0.2f, .metal = 1}, Shader::Lit("moneta.glsl"));
    metallo->Set("_Monete", Vec4(raggioMoneta, 90, 0, 0));
    const Metallo metalli[] = {
        {"1", Color::Hex(0xE7C063)}, {"2", Color::Hex(0xBFC4CB)}, {"5", Color::Hex(0xD08A5C)}};
    const Clips prese = Sounds::Impact(Sounds::Metal, 0.06f);
    const Clips urti = Sounds::Impact(Sounds::Metal, 0.14f);
    const Clips sponde = Sounds::Impact(Sounds::Wood, 0.3f);
    for (int i = 0; i < 3; ++i) {
        Object& moneta = Moneta(root, i, metalli[i], metallo, prese, urti, sponde);
        auto& orecchio = moneta.Add<TriggerMonete>();
        orecchio.indice = i;
        orecchio.scriptMonete = gioco;
        gioco.monete[i] = moneta;
    }

    // The goal line's trigger reaches from post 0 along its forward axis, stretched to post 1. A
    // flat shape is seen by its x and y, so it lies on a child whose x is that forward axis.
    Object& trigger = root.AddChild("Traguardo");
    trigger.tag = CameraMonete::tagTraguardo;
    Object& volume = trigger.AddChild("Volume").SetLocalEuler({0, -90, 0});
    volume.tag = CameraMonete::tagTraguardo;
    volume.Add<BoxCollider2D>(Vec2(1, 0.06f), Vec2(0.5f, 0)).SetTrigger();
    gioco.trigger = trigger;

    const MaterialPtr gesso =
        Material::Lit({.color = Color::Hex(0xF6F2E6), .roughness = 1}, Shader::Lit("linea.glsl"));
    gesso->Set(Property::cutoff, 0.5f);
    LineRenderer& linea = root.AddChild("Linea").Add<LineRenderer>(0.11f, gesso);
    linea.castsShadow = false;
    gioco.linea = linea;
    gioco.suoniGoal = Sounds::Success();
}

const Giocattolo giocattolo({.nome = "CalcioMonete",
                             .titolo = "Coin football",
                             .titoloItaliano = "Calcio con le monete",
                             .ordine = 680},
                            Costruisci);

}  // namespace
}  // namespace Toys::Monete
