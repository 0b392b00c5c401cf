/*
 * Builds the toy: a stand, unseen limits, and a ball on a spring, with the components that draw
 * its string, bend its spikes and sound its touches. The sizes at the top tie these together, so
 * the spring, the drawn string and the starting place agree. Costruisci wires each component to
 * the ball's body, material or string ends, and the touch events drive Presa. The toy is
 * registered at the end with Costruisci as its builder.
 */
#include "Scripts/toys/Scena.h"

#include "Engine/physics/Joint.h"
#include "MirvoFramework/input/Draggable.h"
#include "Scripts/toykit/SuoniImpatto.h"
#include "Scripts/toys/physics/pallapelosa/Modelli.h"
#include "Scripts/toys/physics/pallapelosa/PufferBall.h"

namespace Toys::PallaPelosa {
namespace {

constexpr float altezzaSostegno = 5.4f, braccio = 1.5f;
/// Half the width that the ball may go in, and that must be in view.
constexpr float mezzaLarghezza = 2.6f;
/// Where the string is tied, under the arm's end.
constexpr Vec3 gancio{braccio - 0.6f, altezzaSostegno - 0.27f, 0};
// The spring's maxLength. The ball hangs 0.25 lower, stretched by its weight, which puts its
// middle at 5.13 - 2.7 = 2.43.
constexpr float lunghezzaCorda = 1.9f;
/// Where the ball hangs at rest, under its weight.
constexpr Vec3 postoPalla = gancio - Vec3(0, lunghezzaCorda + raggioNucleo + 0.25f, 0);

void Sostegno(Object& root) {
    Object& sostegno =
        AddPart(root, "Sostegno", ModelloSostegno(altezzaSostegno, braccio),
                Materials::Wood({.color = Materials::cherry, .along = Axis::up}), {-0.6f, 0, 0});
    // The colliders are in the stand's own space, which is 0.6 to the left, so they follow the
    // shapes in ModelloSostegno and have to change with them.
    sostegno.Add<CapsuleCollider>(0.13f, altezzaSostegno, Axis::up,
                                  Vec3(0, altezzaSostegno / 2, 0));
    sostegno.Add<CapsuleCollider>(0.12f, braccio + 0.3f, Axis::right,
                                  Vec3(braccio / 2, altezzaSostegno - 0.1f, 0));
    sostegno.Add<BoxCollider>(Vec3(1.8f, 0.22f, 1.8f), Vec3(0, 0.11f, 0));

    // The table, and unseen walls that keep a thrown ball in view, as far as the area reaches.
    Object& limiti = root.AddChild("Limiti");
    // Two thick and centred at -1, so its top is at y = 0, where the stand stands.
    limiti.Add<BoxCollider>(Vec3(40, 2, 40), Vec3(0, -1, 0)).SetBounce(0.3f);
    // Each wall is 2 thick and centred at 3.6, so its inner face is at mezzaLarghezza, 2.6.
    for (const float lato : {-1.0f, 1.0f})
        limiti.Add<BoxCollider>(Vec3(2, 30, 10), Vec3(lato * (mezzaLarghezza + 1), 10, 0))
            .SetBounce(0.4f);
    // The underside is at 5.7, the top of the stage's area.
    limiti.Add<BoxCollider>(Vec3(10, 2, 10), Vec3(0, altezzaSostegno + 1.3f, 0)).SetBounce(0.4f);
}

void Costruisci(Object& root) {
    const Stage stage = AddStage(root, {.area = {{-mezzaLarghezza, 0, -1.2f},
                                                 {mezzaLarghezza, altezzaSostegno + 0.3f, 1.2f}},
                                        .pitch = 10,
                                        .fieldOfView = 28,
                                        .fill = {0.92f, 0.86f},
                                        .backdrop = Backdrop::Wall,
                                        .color = Palette::mint});
    stage.light.shadowSoftness = 1.2f;
    // No collider is added here; the box under Limiti is what stops a falling ball.
    AddPart(root, "Tavolo", Shapes::Plane({40, 40}, {4, 4}),
            Materials::Wood({.color = Materials::oak}), {0, 0, -18})
        .Get<Renderer>()
        ->castsShadow = false;
    Sostegno(root);

    MaterialPtr gomma = Material::Lit({Colors::white, 0.36f}, Shader::Lit("pelosa.glsl"));
    // The same radii that shaped the mesh, so that shader and model agree.
    gomma->Set("_Misure", Vec4(raggioNucleo, raggioPunte, 0, 0));
    Object& palla = AddPart(root, "Palla", ModelloPalla(Color::Hex(0xEE86AE)), gomma, postoPalla);
    // A little more than the 0.3 that Ciuffi lets the tips go, as the shader moves them outside
    // the mesh.
    palla.Get<Renderer>()->vertexReach = 0.35f;
    // At 0.97 the collider lies just inside the tips, so they sink slightly into what the ball
    // touches.
    palla.Add<SphereCollider>(raggioPunte * 0.9f).SetBounce(0.5f).SetFriction(0.6f);
    Body& corpo = palla.Add<Body>(0.4f);
    // Its fluff holds the air, so that it swings a few times and soon hangs still.
    corpo.drag = 1.1f;
    corpo.angularDrag = 3;
    // Keeps the ball in the plane of the knot, between the side walls.
    corpo.lockedMove.z = true;
    // Fixed to the top of the core, the same point as Attacco below, so the drawn string ends
    // where the spring pulls.
    auto& molla = palla.Add<SpringJoint>(Vec3(0, raggioNucleo, 0));
    molla.Connect({}, gancio);
    molla.maxLength = lunghezzaCorda;
    molla.stiffness = 18;
    molla.damping = 0.25f;

    auto& ciuffi = palla.Add<Ciuffi>();
    ciuffi.corpo = corpo;
    // The very material the ball is drawn with; Ciuffi writes the lag into it.
    ciuffi.materiale = gomma;
    // A change of speed of 25 units a second squared already reaches the full lag of 0.3.
    ciuffi.cedevolezza = 0.012f;
    auto& urti = palla.Add<ToyKit::SuonoCollisione>();
    urti.suoni = Sounds::Impact(Sounds::Rubber, 0.35f);
    urti.sogliaRumore = 1.2f;
    urti.volumeMinimoImpatto = 0.25f;

    auto& stringa = root.Add<PufferBall>();
    stringa.startPoint = root.AddChild("Nodo", gancio);
    stringa.endPoint = palla.AddChild("Attacco", {0, raggioNucleo, 0});
    stringa.linea = root.AddChild("Stringa").Add<LineRenderer>(
        0.035f, Material::Lit({Color::Hex(0xF4EEE4), 0.5f}));

    Draggable& presa = RendiTrascinabile(palla);
    presa.potenza = 120;
    presa.forzaMassimaPerVincolo = 240;
    presa.opzioniRigidbodyPreso = {8, 4};
    auto& mano = palla.Add<Presa>();
    mano.startPoint = stringa.startPoint;
    mano.endPoint = stringa.endPoint;
    // Comes to 2.15, lunghezzaCorda and the 0.25 of stretch, so a ball at rest counts as not
    // pulled.
    mano.lunghezzaRiposo = Distance(gancio, postoPalla + Vec3(0, raggioNucleo, 0));
    mano.suoniPresa = Sounds::Squish(0.3f);
    mano.suoniLancio = Sounds::Boing(0.35f);
    EventiTocco& eventi = presa.touchable->eventiTocco;
    eventi.onPress.Bind(mano, &Presa::OnPress);
    eventi.onRelease.Bind(mano, &Presa::OnRelease);
    // A cancelled touch counts as a release, or dita would stay above zero and the next press
    // would be silent.
    eventi.onCancel.Bind(mano, &Presa::OnRelease);
}

const Giocattolo giocattolo({.nome = "PallaPelosa",
                             .titolo = "Puffer ball",
                             .titoloItaliano = "Palla pelosa",
                             .ordine = 930},
                            Costruisci);

}  // namespace
}  // namespace Toys::PallaPelosa
