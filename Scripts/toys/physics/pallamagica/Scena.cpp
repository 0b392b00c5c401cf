/*
 * Builds the fortune ball on its wooden ring, with a window at the front and, behind it, the die
 * that carries the answer. Palla hangs the parts on one tilted object and passes the die, its
 * pivot and the ink to MagicBall, so that component must be added first. Inside the window depth
 * runs along z, with the glass nearest the viewer, then the ink, then the die. Costruisci finally
 * connects the camera's parent, the sounds and the hint.
 */
#include "Scripts/toys/Scena.h"

#include "Engine/audio/SoundSource.h"
#include "Engine/render/SpriteRenderer.h"
#include "Engine/ui/TextRenderer.h"
#include "Scripts/shell/SuggerimentoTasti.h"
#include "Scripts/toys/physics/pallamagica/MagicBall.h"

namespace Toys::PallaMagica {
namespace {

using namespace Shapes;

constexpr float raggioPalla = 1.6f;
/// Of the round window at the front, and how far in from the ball's centre its glass lies.
constexpr float raggioFinestra = 0.7f;
// The depth at which the ball is as wide as the window: the root of 1.6 * 1.6 - 0.7 * 0.7 is 1.44.
// Changing either radius calls for a new value here.
constexpr float quotaFinestra = 1.44f;
constexpr float altezzaSupporto = 0.44f;
// The ball's lowest point is at 0.17, inside the ring. At the ring's top, 0.44, the ball's radius
// is 0.89, between the 0.8 and 0.95 of the rim, so it looks seated.
constexpr Vec3 centroPalla{0, 1.77f, 0};
/// How far the camera looks down; the window faces it.
constexpr float inclinazione = 20;
/// Where the white disc sits on the ball, seen from its centre.
constexpr Vec3 versoOtto{-0.5f, 0.72f, -0.48f};

/// The blended layers inside the window, from the back.
enum Strato { Testo = 1, Inchiostro, Vetro };

// English first, then Italian; the test reads the Italian text at index 1.
std::vector<StringaTradotta> Risposte() {
    return {StringaTradotta::Da("Yes", "Sì"),
            StringaTradotta::Da("No", "No"),
            StringaTradotta::Da("Surely", "Certamente"),
            StringaTradotta::Da("Maybe", "Forse"),
            StringaTradotta::Da("Not yet", "Non ancora"),
            StringaTradotta::Da("Trust it", "Fidati"),
            StringaTradotta::Da("Ask again later", "Chiedi più tardi"),
            StringaTradotta::Da("Very likely", "Molto probabile"),
            StringaTradotta::Da("Unlikely", "Improbabile"),
            StringaTradotta::Da("Breathe, then ask", "Respira, poi chiedi"),
            StringaTradotta::Da("The stars say yes", "Le stelle dicono sì"),
            StringaTradotta::Da("Let it go", "Lascia andare"),
            StringaTradotta::Da("Soon", "Presto"),
            StringaTradotta::Da("Follow your heart", "Segui il cuore")};
}

Stage Tavolo(Object& root) {
    // The height stays 0 here, so `-mezzo` is a corner on the table. The upper corner reaches 1.77
    // + 1.6 + 0.7 = 4.07, which leaves room for the hint at 3.77.
    const Vec3 mezzo(1.75f, 0, 1.75f);
    return AddStage(root,
                    {.area = {-mezzo, Vec3(mezzo.x, centroPalla.y + raggioPalla + 0.7f, mezzo.z)},
                     .pitch = inclinazione,
                     .fieldOfView = 30,
                     .fill = {0.9f, 0.8f},
                     .backdrop = Backdrop::Table,
                     .color = Color::Hex(0xC7BCE3)});
}

void Supporto(Object& root) {
    const MeshData anello = Lathe({{0.7f, 0},
                                   {1.08f, 0},
                                   {1.08f, 0},
                                   {1.15f, 0.12f},
                                   {1.02f, 0.36f},
                                   {0.95f, altezzaSupporto},
                                   {0.8f, altezzaSupporto - 0.02f},
                                   {0.7f, altezzaSupporto - 0.1f}});
    AddPart(root, "Supporto", Occluded(anello),
            Materials::Wood({.color = Materials::walnut, .along = Axis::up, .roughness = 0.4f}));
}

/// Black and glossy, with a white disc on its shoulder and a hole at the front for the window.
MeshData ModelloPalla() {
    MeshData guscio = Painted(Sphere(raggioPalla, 2), Color::Hex(0x16181D));
    const Vec3 otto = Normalized(versoOtto);
    // The distance is taken between unit directions and is negative inside the disc, whose radius
    // on the ball is thus about 0.28 * 1.6 = 0.45.
    guscio = Patched(
        guscio, [otto](Vec3 p) { return Distance(Normalized(p), otto) - 0.28f; }, Palette::white);
    // Positive where z is below -1.46, the cap at the front. The hole left there has a radius of
    // about 0.65, a little less than the window's 0.7, so the frame's ring lies over its edge.
    return Clipped(guscio, [](Vec3 p) { return -quotaFinestra - 0.02f - p.z; });
}

MeshData ModelloCornice() {
    const MeshData anello = Turned(Torus(raggioFinestra, 0.07f, 1.5f), {90, 0, 0});
    // The chamber of ink behind the glass, seen from within.
    const MeshData camera = Turned(
        InsideOut(Lathe(
            {{0, 0}, {raggioFinestra, 0}, {raggioFinestra, 0}, {raggioFinestra + 0.02f, 0.42f}})),
        {-90, 0, 0});
    // Two sections, in the order of the two materials that Palla gives the frame: the ring, then
    // the chamber. The chamber's floor is at z = -1.02 and its open end meets the window at -1.44.
    return Sections({Painted(Moved(anello, {0, 0, -quotaFinestra}), Color::Hex(0x202329)),
                     Painted(Moved(camera, {0, 0, 0.42f - quotaFinestra}), Color::Hex(0x0A1552))});
}

Object& Otto(Object& palla) {
    const Vec3 verso = Normalized(versoOtto);
    // Lifted 0.004 off the surface so that the figure does not flicker against the disc.
    Object& otto = palla.AddChild("Otto", verso * (raggioPalla + 0.004f));
    // Text is read from its -z side, so its forward axis points into the ball.
    otto.SetLocalRotation(LookRotation(-verso, Axis::up));
    otto.Add<TextRenderer>("8", 0.62f, Color::Hex(0x16181D)).castsShadow = false;
    return otto;
}

/// The die that floats in the ink: a blue triangle with the answer on its face.
Object& Dado(Object& perno, MagicBall& gioco) {
    Object& dado = perno.AddChild("Dado");
    AddPart(dado, "Faccia", Extrude(RegularPolygon(3, 0.68f, 0.09f), 0.08f, 0.03f),
            Material::Lit({Color::Hex(0x2D4FB3), 0.45f}));
    // Starts empty, and Rivela fills it in. It sits just in front of the die's face.
    TextRenderer& testo = dado.AddChild("Risposta", {0, -0.1f, -0.045f})
                              .Add<TextRenderer>("", 0.115f, Color::Hex(0xE9F0FF));
    testo.wrapWidth = 0.5f;
    testo.lineSpacing = 0.95f;
    testo.castsShadow = false;
    // The lowest blended layer, so the ink is drawn over the answer and can hide it.
    testo.sortingOrder = Testo;
    gioco.scrittaRisposta = testo;
    gioco.dado = dado;
    gioco.profonditaDado = 0.28f;
    return dado;
}

Object& Palla(Object& root, MagicBall& gioco) {
    Object& palla = root.AddChild("Palla", centroPalla);
    // The same angle as the camera's pitch, which turns the window straight towards it.
    palla.SetLocalEuler({inclinazione, 0, 0});
    palla.Add<MeshRenderer>(Mesh::Create(ModelloPalla()), Material::Lit({Palette::white, 0.12f}));
    auto& cornice = palla.AddChild("Cornice").Add<MeshRenderer>(
        Mesh::Create(ModelloCornice()), Material::Lit({Palette::white, 0.2f, 0.3f}));
    // The second material, for the chamber.
    cornice.materials.push_back(Materials::Matte());
    cornice.castsShadow = false;
    Otto(palla);

    // At rest the die's pivot is at z = -1.24, behind the ink at -1.39 and the glass at -1.44.
    Object& perno = palla.AddChild("Perno", {0, 0, 0.08f - quotaFinestra + 0.12f});
    gioco.pernoDelPerno = perno;
    Dado(perno, gioco);

    Object& inchiostro = palla.AddChild("Inchiostro", {0, 0, 0.05f - quotaFinestra});
    auto& velo = inchiostro.Add<SpriteRenderer>(Sprite::Load("inchiostro.svg", 2 * raggioFinestra),
                                                Palette::white);
    velo.sortingOrder = Inchiostro;
    velo.castsShadow = false;
    gioco.spriteRisposta = velo;

    // A sphere flattened to 0.08 of its depth, so it bulges only 0.056 either way. That brings it
    // very close to the ink, and the sorting orders settle which is drawn last.
    auto& vetro =
        palla.AddChild("Vetro", {0, 0, -quotaFinestra})
            .Add<MeshRenderer>(Mesh::Create(Scaled(Sphere(raggioFinestra, 1), {1, 1, 0.08f})),
                               Materials::Glass(Color::Hex(0xDDE6F8, 0.1f)));
    vetro.sortingOrder = Vetro;
    vetro.castsShadow = false;
    return palla;
}

Object& Tutorial(Object& root) {
    // Translated once, while the scene is built, whereas an answer is translated each time one is
    // revealed.
    const StringaTradotta invito = StringaTradotta::Da("Shake for an answer", "Agita per sapere");
    Object& tutorial = root.AddChild("Tutorial", {0, centroPalla.y + raggioPalla + 0.4f, 0});
    tutorial.SetLocalEuler({inclinazione, 0, 0});
    tutorial.Add<TextRenderer>(invito.GetStringaTradotta(), 0.26f, Palette::ink).castsShadow =
        false;
    return tutorial;
}

void Costruisci(Object& root) {
    const Stage stage = Tavolo(root);
    Supporto(root);

    auto& gioco = root.Add<MagicBall>();
    gioco.stringheRisposte = Risposte();
    Palla(root, gioco);
    // MagicBall moves the camera's parent and brings it back to the origin, so the camera's own
    // framing within it is left untouched.
    gioco.telecamera = stage.camera.Owner().Parent();
    // Shaken gives several clips, and the first is enough for the loop.
    gioco.suonoCassa = root.Add<SoundSource>(
        SoundSource::Looping(Sounds::Shaken(Sounds::Plastic, 6, 1.2f).front()));
    gioco.suonoAppari = Sounds::Appear();
    gioco.volumeAppari = 0.6f;
    gioco.scrittaTutorial = Tutorial(root);
    Shell::SuggerisciTasti(root, Shell::Movimento::Scuoti);
}

// Static initialization passes Costruisci on with the toy's names; `nome` is the one the test
// opens.
const Giocattolo giocattolo({.nome = "PallaMagica",
                             .titolo = "Magic ball",
                             .titoloItaliano = "Palla magica",
                             .ordine = 820},
                            Costruisci);

}  // namespace
}  // namespace Toys::PallaMagica
