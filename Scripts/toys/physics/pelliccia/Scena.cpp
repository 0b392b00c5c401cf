#include "Scripts/toys/Scena.h"

#include "Engine/physics/Body.h"
#include "Engine/physics/Collider2D.h"
#include "Scripts/toys/physics/pelliccia/ControllerPeli.h"
#include "Scripts/toys/physics/pelliccia/Modelli.h"

namespace Toys::Pelliccia {
namespace {

/// The grid's step, and how far a tuft reaches over the next.
constexpr float passo = 0.3f;
constexpr float lunghezzaPelo = 2.3f * passo;
/// What the camera must always show; the fur reaches beyond it as far as a window of any shape
/// from 9:21 to 4:3 shows, and a wider one shows the bare skin, of the same colour, at its sides.
constexpr float mezzoCampo = 4;
constexpr Vec2 mezzaPelliccia{4.0f / 3 * mezzoCampo + passo, 21.0f / 9 * mezzoCampo + passo};
/// About as wide as a fingertip.
constexpr float raggioDito = 0.55f;

Camera& Telecamera(Object& root) {
    const Stage stage =
        AddStage(root, {.area = {{-mezzoCampo, -mezzoCampo, -1}, {mezzoCampo, mezzoCampo, 1}},
                        .pitch = 0,
                        .fieldOfView = 0,
                        .fill = {1, 1},
                        .backdrop = Backdrop::None});
    stage.light.shadowBounds = {};
    return stage.camera;
}

Manto& Pelliccia(Object& root) {
    auto& manto = root.AddChild("Pelliccia").Add<Manto>();
    manto.ciuffo = ModelloCiuffo(lunghezzaPelo);
    manto.materiale = Material::Lit({Colors::white, 0.8f}, Shader::Lit("pelo.glsl"));
    // Where the hairs part, the pelt behind them shows.
    manto.materiale->Set(Property::cutoff, 0.5f);
    manto.latoChiazza = 4 * passo;
    manto.scarto = passo;
    return manto;
}

/// Kept inactive; the controller copies it over the field.
Object& Ciuffo(Object& root, Manto& manto) {
    Object& ciuffo = root.AddChild("Pelo");
    ciuffo.Add<CircleCollider2D>(0.45f * passo).SetTrigger();
    // At rest the fur lies down the screen and a little away from the light, where it shines most,
    // so that wherever a finger has turned it shows darker.
    Object& mesh = ciuffo.AddChild("Mesh");
    mesh.SetRotation(LookRotation(Vec3(0.35f, -1, 0), Axis::back));
    auto& pelo = ciuffo.Add<Pelo>();
    pelo.mesh = mesh;
    pelo.manto = manto;
    ciuffo.SetActive(false);
    return ciuffo;
}

/// Behind the fur, and wide enough for a window of twice the height, where the long fur ends.
void Sottopelo(Object& root, Camera& telecamera) {
    const Vec2 misure(4 * mezzoCampo + 1, 2 * mezzaPelliccia.y + 1);
    Object& pelle =
        AddPart(root, "Sottopelo", MeshData::Quad(misure),
                Material::Lit({Colors::white, 0.9f}, Shader::Lit("sottopelo.glsl")), {0, 0, 0.4f});
    NoShadow(pelle);
    auto& sottopelo = pelle.Add<Pelliccia::Sottopelo>();
    sottopelo.telecamera = telecamera;
    sottopelo.vista = pelle.Get<MeshRenderer>();
    sottopelo.ombra = 0.27f;
}

Object& Dito(Object& root) {
    Object& dito = root.AddChild("Dito", {0, -40, 0});
    dito.Add<CircleCollider2D>(raggioDito).SetTrigger();
    Body2D& corpo = dito.Add<Body2D>();
    corpo.SetKinematic(true);
    auto& segue = dito.Add<DitoPelliccia>();
    segue.corpo = corpo;
    segue.fruscio = dito.Add<SoundSource>(SoundSource::Looping(Sounds::Rubbing(Sounds::Cloth)));
    segue.velocitaPiena = 0.5f;
    return dito;
}

void Costruisci(Object& root) {
    auto& peli = root.Add<ControllerPeli>();
    peli.telecamera = Telecamera(root);
    Sottopelo(root, *peli.telecamera);
    peli.offset = passo;
    peli.altoSx = root.AddChild("AltoSx", {-mezzaPelliccia.x, mezzaPelliccia.y, 0});
    peli.bassoDx = root.AddChild("BassoDx", {mezzaPelliccia.x, -mezzaPelliccia.y, 0});
    Manto& manto = Pelliccia(root);
    peli.container = manto.Owner();
    peli.petaloPrefab = Ciuffo(root, manto);
    peli.tocco = Dito(root);
}

const Giocattolo giocattolo(
    {.nome = "Pelliccia", .titolo = "Fur field", .titoloItaliano = "Pelliccia", .ordine = 920},
    Costruisci);

}  // namespace
}  // namespace Toys::Pelliccia
