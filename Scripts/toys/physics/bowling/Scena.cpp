/*
 * Builds the bowling toy: a lane, ten pins and a ball with their sounds, and a controller that is
 * handed them. Costruisci runs the builders, stores what they return in the controller together
 * with marker objects and tuning numbers, and last binds the touch events to it. What is drawn and
 * what is solid are kept apart on the lane: its meshes are for the eye, while a few long boxes
 * carry the ball. Those boxes go on past the curtain, since a throw ends well behind it.
 */
#include "Scripts/toys/Scena.h"

#include "Scripts/toykit/EffettiVelocita.h"
#include "Scripts/toykit/SuoniImpatto.h"
#include "Scripts/toys/physics/bowling/ControllerBowling.h"
#include "Scripts/toys/physics/bowling/Modelli.h"

namespace Toys::Bowling {
namespace {

constexpr Vec3 postoPalla{0, raggioPalla, 1};
/// Far behind the curtain, so that the pins have time to fall before they are counted.
constexpr float zFineLancio = 28;
/// The pins are as tall as people; under plain gravity they would topple like trees.
constexpr float gravita = 2.6f;

/// Lets the ball's rumble die away behind the curtain, where it rolls on unseen.
class SordinaDelFondo : public Component {
    void OnFrame() override {
        // Needs the rumble on the same object, as Palla arranges. At z = 15.9 the ball still
        // sounds, from 16 on it does not, and once it is put back in front it can sound again.
        Owner().Get<ToyKit::SuonoVariaConVelocita>()->attivo = Owner().Position().z < zFondo;
    }
};

/// An unseen box that runs the whole length of a throw.
ColliderBase& Guida(Object& pista, Vec2 centro, Vec2 sezione) {
    // 59 units from z = -11, so the box ends at 48. The 20 units past zFineLancio keep a floor
    // under a ball that crosses the end of the throw.
    constexpr float lunghezza = zFineLancio + 20 - zInizio;
    return pista.Add<BoxCollider>(Vec3(sezione, lunghezza), Vec3(centro, zInizio + lunghezza / 2));
}

void Pista(Object& root) {
    Object& pista =
        AddPart(root, "Pista", ModelloTavole(),
                Materials::Wood(
                    {.along = Axis::forward, .grain = 0.62f, .boards = 0.35f, .roughness = 0.34f}));
    const MaterialPtr intarsio = Materials::Plastic(Color::Hex(0x9A6650));
    intarsio->state.decal = true;
    AddPart(pista, "Segni", ModelloSegni(), intarsio);
    AddPart(pista, "Sala", ModelloSala(), Materials::Rubber({})).Get<Renderer>()->castsShadow =
        false;
    // Only a picture, given no collider here, so the ball and the pins pass through it. It hangs
    // from y = 3.8 down to -0.6, below the gutters' floor at -0.42, and leaves no gap there.
    AddPart(pista, "Tenda", MeshData::Quad({2 * mezzaCorsia, 4.4f}),
            Material::Unlit(Palette::night.Darker(0.3f), {}, Blend::Opaque),
            {0, 1.6f, zFondo - 0.1f});

    // Each box is set back by half its size, so that the face the ball touches lies on the drawn
    // surface: the boards' top at y = 0, the gutters' at -0.42, the rails' inner sides at x = 3.25
    // and -3.25. Change a size and its centre must follow.
    Guida(pista, {0, -1}, {2 * mezzaPista, 2}).SetFriction(0.35f);
    for (const float lato : {-1.0f, 1.0f}) {
        Guida(pista, {lato * (mezzaPista + 1), -profonditaCanale - 1}, {2, 2}).SetFriction(0.2f);
        Guida(pista, {lato * (mezzaCorsia + 1), 4}, {2, 12}).SetBounce(0.3f).SetFriction(0.1f);
    }
}

Object& Birilli(Object& root) {
    constexpr float passo = 1.08f;
    const MeshPtr modello = Mesh::Create(ModelloBirillo());
    // A coarser shape for the colliders; the finer mesh is made once and shared by all ten pins.
    const MeshData sagoma = ModelloBirillo(0.5f);
    const MaterialPtr lacca = Materials::Plastic();

    Object& birilli = root.AddChild("Birilli");
    for (int fila = 0; fila < 4; ++fila) {
        for (int i = 0; i <= fila; ++i) {
            // 0.866 is the height of an equilateral triangle of side 1, so neighbours stand 1.08
            // apart in every direction. The last row, fila = 3, has x = -1.62, -0.54, 0.54 and
            // 1.62 at z = 14.81.
            const Vec3 posto(passo * (i - fila / 2.0f), 0, zPrimoBirillo + passo * 0.866f * fila);
            Object& birillo = AddPart(birilli, "Birillo", modello, lacca, posto);
            birillo.Add<ConvexCollider>(sagoma).SetBounce(0.35f).SetFriction(0.3f);
            Body& corpo = birillo.Add<Body>(1.1f);
            corpo.gravityScale = gravita;
            corpo.angularDrag = 0.5f;

            auto& urti = birillo.Add<ToyKit::SuonoCollisione>();
            urti.suoni = Sounds::Impact(Sounds::Wood, 0.6f);
            urti.sogliaRumore = 2;
            urti.volumeMinimoImpatto = 0.2f;
            urti.modificatoreVolume = 0.8f;
        }
    }
    return birilli;
}

Body& Palla(Object& root) {
    const MaterialPtr resina =
        Material::Lit({Color::Hex(0x6F6BCB), 0.2f}, Shader::Lit("palla.glsl"));
    Object& palla = AddPart(root, "Palla", Shapes::Sphere(raggioPalla), resina, postoPalla);
    palla.Add<SphereCollider>(raggioPalla).SetFriction(0.25f);

    auto& rombo = palla.Add<ToyKit::SuonoVariaConVelocita>();
    rombo.target = palla;
    rombo.audioSource =
        palla.Add<SoundSource>(SoundSource::Looping(Sounds::Rolling(Sounds::Wood, 0.9f)));
    rombo.deltaPosizionePerVariazioneMassima = 0.3f;
    rombo.volumeMassimo = 0.6f;
    palla.Add<SordinaDelFondo>();

    Body& corpo = palla.Add<Body>(6.0f);
    corpo.gravityScale = gravita;
    corpo.continuous = true;
    return corpo;
}

void Costruisci(Object& root) {
    const Stage stage = AddStage(root, {.area = {{-mezzaPista, 0, -0.9f}, {mezzaPista, 1.8f, 15}},
                                        .pitch = 20,
                                        .fieldOfView = 36,
                                        .fill = {1.12f, 0.88f},
                                        .backdrop = Backdrop::None,
                                        .color = Palette::teal});
    stage.light.shadowSoftness = 0.8f;
    Pista(root);

    auto& gioco = root.Add<ControllerBowling>();
    gioco.pallaRigid = Palla(root);
    gioco.containerBirilli = Birilli(root);
    gioco.PrendiBirilli();
    gioco.posizionePallaIniziale = root.AddChild("PostoPalla", postoPalla);
    gioco.lineaLancio = root.AddChild("LineaLancio", {0, 0, zLancio});
    gioco.lineaFineLancio = root.AddChild("LineaFineLancio", {0, 0, zFineLancio});
    // At x = -1.54 and 1.54 the ball's side is flush with the edge of the boards, as 1.54 + 0.56 =
    // 2.1.
    gioco.fugaSinistra = root.AddChild("FugaSinistra", {raggioPalla - mezzaPista, 0, 0});
    gioco.fugaDestra = root.AddChild("FugaDestra", {mezzaPista - raggioPalla, 0, 0});
    gioco.potenzaLancio = 6;
    gioco.spintaCostante = 30;
    gioco.intervalloPotenzaLancio = {14, 19};
    gioco.massimaAmpiezzaOrizzontale = 1.6f;
    gioco.potenzaEffetto = 400;
    gioco.potenzaEffettoMassima = 40;
    gioco.suoniPallaToccaTerra = Sounds::Impact(Sounds::Wood, 1);
    gioco.suoniRimozione = Sounds::Whoosh();
    gioco.suoniNuoviBirilli = Sounds::Clatter(Sounds::Wood, 0.6f);

    // At the height of the ball's centre, so that the ball stays under the finger.
    EventiTocco& eventi = PianoDiTocco(root, postoPalla, Axis::up).eventiTocco;
    eventi.onPress.Bind(gioco, &ControllerBowling::OnPress);
    eventi.onKeep.Bind(gioco, &ControllerBowling::OnKeep);
    eventi.onRelease.Bind(gioco, &ControllerBowling::OnRelease);
}

const Giocattolo giocattolo({.nome = "Bowling", .titolo = "Bowling", .ordine = 30}, Costruisci);

}  // namespace
}  // namespace Toys::Bowling
