#include "Scripts/toys/Scena.h"

#include "Art/Controls.h"
#include "Art/Effects.h"
#include "Art/Pictures.h"
#include "Engine/render/SpriteRenderer.h"
#include "MirvoFramework/core/Telecamere.h"
#include "MirvoFramework/input/Draggable.h"
#include "MirvoFramework/services/AudioManager.h"
#include "Scripts/toykit/SuoniImpatto.h"
#include "Scripts/toys/physics/bicchiere/GestoreCestinismo.h"
#include "Scripts/toys/physics/bicchiere/Modelli.h"

namespace Toys::Bicchiere {
namespace {

constexpr int layerChiusura = Layers::firstFree;
/// Half the width that is always in view. The room's side walls follow the window's edges beyond.
constexpr float mezzaStanza = 3;
constexpr float soffitto = 12;
/// The wall behind, a little behind the cup's back.
constexpr float zParete = 0.85f;
constexpr float altezzaPannelli = 1.5f;
constexpr Vec3 postoPallina{-2.35f, raggioPallina + 0.03f, 0};
/// What a cup can stand on, besides the table.
constexpr Vec3 postoLibri{-1.05f, 0, 0};
constexpr float larghezzaLibri = 1.35f, altezzaLibri = 0.6f;
struct Mensola {
    float da, a, quota;
    float Centro() const { return (da + a) / 2; }
};
constexpr Mensola mensolaDestra{0.95f, mezzaStanza + 0.4f, 2.6f};
constexpr Mensola mensolaSinistra{-mezzaStanza - 0.4f, -0.9f, 4.5f};
constexpr Mensola mensolaAlta{0.6f, mezzaStanza + 0.4f, 6.3f};
constexpr float profonditaMensola = zParete + raggioBocca + 0.2f;

/// Keeps the side walls of the room at the window's edges, whatever its shape, so that the ball
/// neither leaves the view nor meets a wall that cannot be seen.
class PareteAiBordi : public Component {
public:
    /// Which edge: -1 the left, 1 the right.
    float lato = 1;
    /// Put back inside when the window narrows past it.
    Handle<Body> pallina;

private:
    void OnFrame() override {
        if (!telecamera) telecamera = TelecameraPrincipale(Owner());
        // Where the window's edge meets the ball's plane, at the height where it mostly flies.
        const float altezza = telecamera->WorldToViewport({0, 2, 0}).y;
        const Ray raggio = telecamera->ViewportRay({lato > 0 ? 1.0f : 0.0f, altezza});
        const std::optional<Vec3> bordo = raggio.HitPlane({}, Axis::back);
        if (!bordo || std::abs(bordo->x - Owner().Position().x) < 1e-3f) return;
        const float x = bordo->x;
        Owner().SetPosition({x, 0, 0});
        const Vec3 palla = pallina->Owner().Position();
        const float dentro = x - lato * raggioPallina;
        if (lato * (palla.x - dentro) > 0) pallina->Owner().SetPosition({dentro, palla.y, palla.z});
    }

    Handle<Camera> telecamera;
};

/// What makes the wall a room: a window high on the left, clear of every place of the cup and of
/// the counter, and a plant on the floor at the right, behind the ball's plane.
void Arredi(Object& root) {
    constexpr Vec2 luce{1.45f, 1.4f};
    const Vec3 davanzale{-1.9f, 6.85f, zParete};
    AddPart(root, "Cielo", ModelloCielo(luce), Material::Unlit(), davanzale - Vec3(0, 0, 0.003f));
    AddPart(root, "Finestra", ModelloFinestra(luce), Materials::PaintedWood(Color::Hex(0xF7F1E4)),
            davanzale);
    NoShadow(AddPart(root, "Tenda", ModelloTenda(2.15f),
                     Materials::Cloth(Color::Hex(0xE99A78), 1.5f),
                     davanzale + Vec3(-0.93f, -0.45f, 0)));

    const Vec3 vaso{2.45f, 0, 0.52f};
    AddPart(root, "Vaso", ModelloVaso(), Materials::Ceramic(Colors::white), vaso);
    AddPart(root, "Foglie", ModelloFoglie(), Materials::Leaves(Colors::white), vaso);
}

/// Printed paper: a broad pale stripe and a fine one beside it in each repeat.
MaterialPtr CartaDaParati() {
    MaterialPtr carta = Material::Lit({.roughness = 1}, Shader::Lit("carta.glsl"));
    carta->Set("_Passo", 0.7f);
    carta->Set("_Larga", Color::Hex(0xA9D0C7));
    carta->Set("_Sottile", Color::Hex(0xE7E3CF));
    return carta;
}

void Stanza(Object& root, Body& pallina) {
    const Stage stage = AddStage(root, {.area = {{-mezzaStanza, 0, -1}, {mezzaStanza, 8.2f, 1}},
                                        .pitch = 12,
                                        .fieldOfView = 30,
                                        .fill = {0.96f, 0.84f}});
    stage.light.shadowBounds = {{-mezzaStanza - 0.6f, -0.2f, -1}, {mezzaStanza + 0.6f, 8, zParete}};
    stage.light.shadowSoftness = 1.8f;
    stage.light.shadowStrength = 0.55f;
    stage.backdrop->materials = {
        Materials::Wood({.color = Materials::oak, .scale = 1.4f, .grain = 0.8f, .boards = 1.1f})};
    // The shelves would throw long, hard shadows down it; each has a soft one of its own instead.
    Renderer& parete =
        *AddPart(root, "Parete", ModelloParete(), CartaDaParati(), {0, 0, zParete}).Get<Renderer>();
    parete.castsShadow = false;
    parete.receivesShadow = false;
    // Evening light through the window: a little warmer and lower than the day's.
    stage.light.key = Vec3(1.0f, 0.9f, 0.75f) * 0.76f;
    stage.light.ambientBelow = {0.39f, 0.31f, 0.24f};
    NoShadow(AddPart(root, "Pannelli", ModelloPannelli(altezzaPannelli),
                     Materials::PaintedWood(Color::Hex(0x6C9A86)), {0, 0, zParete}));
    Arredi(root);

    // On a layer of their own, so that the front one, between the camera and the ball, does not
    // shield the ball from the finger.
    Object& chiusura = root.AddChild("Chiusura").SetLayer(layerChiusura);
    constexpr float lato = 20;
    const auto muro = [&](Vec3 punto, Vec3 fuori) -> ColliderBase& {
        return chiusura.Add<BoxCollider>(Vec3(lato), punto + fuori * (lato / 2));
    };
    muro({}, Axis::down).SetFriction(0.5f).SetBounce(0.6f);
    muro({0, soffitto, 0}, Axis::up);
    for (const float verso : {-1.0f, 1.0f}) {
        Object& fianco = chiusura.AddChild("Fianco", {verso * mezzaStanza, 0, 0});
        fianco.Add<BoxCollider>(Vec3(lato), Vec3(verso * lato / 2, 0, 0)).SetBounce(0.6f);
        auto& bordo = fianco.Add<PareteAiBordi>();
        bordo.lato = verso;
        bordo.pallina = pallina;
    }
    muro({0, 0, -1}, Axis::back);
    muro({0, 0, zParete}, Axis::forward);
}

void Appoggi(Object& root) {
    Object& libri = AddPart(root, "Libri", ModelloLibri(larghezzaLibri, altezzaLibri),
                            Materials::Paper(Palette::white, 2), postoLibri);
    libri.Add<BoxCollider>(Vec3(larghezzaLibri, altezzaLibri, 1.3f), Vec3(0, altezzaLibri / 2, 0))
        .SetBounce(0.4f);

    const MaterialPtr legno = Materials::Wood({.color = Materials::maple, .grain = 0.7f});
    for (const Mensola& mensola : {mensolaDestra, mensolaSinistra, mensolaAlta}) {
        const float lunghezza = mensola.a - mensola.da;
        Object& asse = AddPart(root, "Mensola", ModelloMensola(lunghezza, profonditaMensola), legno,
                               {mensola.Centro(), mensola.quota, zParete});
        asse.AddChild("Ombra", {0.25f, -0.45f, -0.02f})
            .Add<SpriteRenderer>(Sprite{Pictures::BlobShadow(), {lunghezza + 0.8f, 1.2f}},
                                 Palette::night.WithAlpha(0.22f));
        asse.Add<BoxCollider>(Vec3(lunghezza, 0.14f, profonditaMensola),
                              Vec3(0, -0.07f, -profonditaMensola / 2))
            .SetBounce(0.5f);
    }
}

/// The cup's places, in turn: the table, the right shelf, the books, the left shelf, the top shelf.
std::vector<Handle<Object>> Posti(Object& root) {
    Object& posti = root.AddChild("Posti");
    std::vector<Handle<Object>> tutti;
    for (const Vec3& punto :
         {Vec3(0.3f, 0, 0), Vec3(2.05f, mensolaDestra.quota, 0),
          postoLibri + Vec3(0, altezzaLibri, 0), Vec3(-1.95f, mensolaSinistra.quota, 0),
          Vec3(1.75f, mensolaAlta.quota, 0)})
        tutti.push_back(posti.AddChild("Posto", punto));
    return tutti;
}

/// The cup's side walls and floor where the ball's plane cuts them.
void Pareti(Object& bicchiere) {
    const float inclinazione = Degrees(std::atan((raggioBocca - raggioFondo) / altezzaBicchiere));
    const float lunghezza = altezzaBicchiere / std::cos(Radians(inclinazione));
    const float mezzoRaggio = (raggioFondo + raggioBocca) / 2;
    for (const float lato : {-1.0f, 1.0f}) {
        Object& parete =
            bicchiere.AddChild("Parete", {lato * (mezzoRaggio - 0.04f), altezzaBicchiere / 2, 0});
        parete.SetLocalEuler({0, 0, -lato * inclinazione});
        parete.Add<BoxCollider>(Vec3(0.08f, lunghezza, 2 * mezzoRaggio)).SetBounce(0.3f);
    }
    bicchiere.AddChild("Fondo", {0, quotaFondo / 2, 0})
        .Add<BoxCollider>(Vec3(2 * raggioFondo, quotaFondo, 2 * raggioFondo))
        .SetBounce(0.2f);
}

GestoreCestinismo& Coppa(Object& root) {
    Object& bicchiere = root.AddChild("Bicchiere");
    auto& colore = bicchiere.Add<Bicchiere>();
    colore.sprites = {
        AddPart(bicchiere, "Esterno", ModelloEsterno(), Materials::Plastic(Palette::white))
            .Get<MeshRenderer>()};
    colore.colori = {Palette::coral, Palette::sky, Palette::sage, Palette::lavender,
                     Palette::apricot};
    AddPart(bicchiere, "Interno", ModelloInterno(), Materials::Plastic(Palette::white));
    Pareti(bicchiere);

    // Low in the cup, so that only a ball that has dropped in is counted.
    bicchiere.Add<BoxCollider>(Vec3(2 * raggioFondo - 0.2f, 0.45f, 1), Vec3(0, 0.32f, 0))
        .SetTrigger();
    auto& gestore = bicchiere.Add<GestoreCestinismo>();
    gestore.bicchiere = bicchiere;
    gestore.festa = Effects::Confetti(bicchiere, 1.6f);
    gestore.festa->Owner().SetLocalPosition({0, altezzaBicchiere, 0});
    return gestore;
}

Body& Pallina(Object& root) {
    AddPart(root, "Anello", ModelloAnello(), Materials::Wood({.grain = 0.6f}),
            Vec3(postoPallina.x, 0, 0));

    Object& pallina = AddPart(root, "Pallina", ModelloPallina(),
                              Material::Lit({Palette::white, 0.25f}), postoPallina);
    pallina.tag = "Player";
    pallina.Add<SphereCollider>(raggioPallina).SetBounce(0.6f).SetFriction(0.4f);
    Body& corpo = pallina.Add<Body>(0.1f);
    corpo.lockedMove.z = true;
    corpo.gravityScale = 1.4f;
    corpo.drag = 0.2f;
    corpo.angularDrag = 0.4f;
    corpo.continuous = true;

    auto& urti = pallina.Add<ToyKit::SuonoCollisione>();
    urti.suoni = Sounds::Impact(Sounds::Plastic, 0.1f);
    urti.sogliaRumore = 0.6f;
    urti.volumeMinimoImpatto = 0.25f;

    // A fingertip is broad: the ball is taken from a little way round it.
    pallina.AddChild("Presa")
        .SetLayer(Layers::touch)
        .Add<SphereCollider>(raggioPallina * 2.6f)
        .SetTrigger();
    Draggable& presa = RendiTrascinabile(pallina);
    presa.centerOfMass = true;
    presa.potenza = 25;
    presa.forzaMassimaPerVincolo = 40;
    presa.opzioniRigidbodyPreso = {18, 6};
    presa.modificatorePotenzaThrow = 1;
    presa.eventoOnBeginDrag.Bind([suoni = Sounds::Click(0.1f)] { Play(suoni, 1.3f, 0.1f, 0.35f); });
    return corpo;
}

void Costruisci(Object& root) {
    Body& pallina = Pallina(root);
    Stanza(root, pallina);
    Appoggi(root);
    GestoreCestinismo& gestore = Coppa(root);
    gestore.posizioni = Posti(root);
    gestore.bicchiere->SetPosition(gestore.posizioni.front()->Position());
    gestore.pallina = pallina;
    gestore.presa = pallina.Owner().Get<Draggable>();
    gestore.posPallinaIniziale = root.AddChild("PostoPallina", postoPallina);
    gestore.scritta = AddCounter(root);
    gestore.potenzaShake = 0.5f;
    gestore.suonoVittoria = Sounds::Applause();
    gestore.suoniSalto = Sounds::Whoosh(0.25f);
    gestore.suoniAtterraggio = Sounds::Impact(Sounds::Plastic, 0.5f);
    gestore.suoniRitorno = Sounds::Pop(0.3f);
}

const Giocattolo giocattolo({.nome = "Bicchiere",
                             .titolo = "Ball in the cup",
                             .titoloItaliano = "Pallina nel bicchiere",
                             .ordine = 840},
                            Costruisci);

}  // namespace
}  // namespace Toys::Bicchiere
