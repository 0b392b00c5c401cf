/*
 * Builds the stretch ball: a stage, a resting point, a container with a physics body, and inside
 * it the visible ball and a flat touch area. The StretchBall component sits on the root and is
 * given handles to these parts. Touch events on the container are bound to its methods, which do
 * the pulling and launching, while the values set here tune the flight, the squeal and the sounds.
 */
#include "Scripts/toys/Scena.h"

#include "Engine/physics/Body.h"
#include "Scripts/toys/surface/pallaelastica/Modelli.h"
#include "Scripts/toys/surface/pallaelastica/StretchBall.h"

namespace Toys::PallaElastica {
namespace {

/// How far the touch area reaches from the ball's middle along the pull: leaving it lets go.
constexpr float presa = 1.15f;

void Costruisci(Object& root) {
    const Stage stage = AddStage(root, {.area = {{-0.95f, -1.15f, -0.6f}, {0.95f, 1.15f, 0.9f}},
                                        .pitch = 0,
                                        .fieldOfView = 30,
                                        .fill = {0.96f, 0.9f},
                                        .backdrop = Backdrop::Wall,
                                        .color = Palette::teal});
    stage.light.shadowSoftness = 2.2f;
    stage.light.shadowStrength = 0.45f;

    Object& centro = root.AddChild("Centro");
    // Its +z follows the pull and its +y looks away from the viewer, as when a finger holds it.
    Object& container = root.AddChild("PallaContainer");
    container.LookAt(Axis::down, Axis::forward);
    Body& corpo = container.Add<Body>(0.3f);
    // Without gravity the launch runs in a straight line from the finger through the resting
    // point.
    corpo.gravityScale = 0;
    corpo.angularDrag = 1;

    auto& gioco = root.Add<StretchBall>();
    gioco.centro = centro;
    gioco.pallaContainer = container;
    gioco.textureDorme = Texture::Load("dorme.svg", {Filter::Linear});
    gioco.textureSpaventata = Texture::Load("spaventata.svg", {Filter::Linear});
    gioco.materiale = Material::Lit({Color::Hex(0xF6CF4E), 0.24f}, Shader::Lit("palla.glsl"));
    gioco.materiale->Set("_Matcap", gioco.textureDorme);
    Object& palla = AddPart(container, "Palla", ModelloPalla(), gioco.materiale);
    gioco.palla = palla;
    gioco.meshPalla = palla.Get<MeshRenderer>();

    Object& areaTocco = container.AddChild("Presa").SetLayer(Layers::touch);
    // The area is thin along the container's y, which is the line of sight, and reaches 1.15 to
    // either side. In a one-finger pull the container stays at the resting point, so the stretch
    // at the edge is 1.15 / 1.6 = 0.72, beyond the 0.5 at which the ball takes fright.
    areaTocco.Add<BoxCollider>(Vec3(2 * presa, 0.2f, 2 * presa)).SetTrigger();
    Touchable& tocco = RendiToccabile(container);
    // Both limits are two, as the stretch between two fingers needs two touches on this same
    // object.
    tocco.tocchiMassimiConsentiti = 2;
    tocco.tocchiMassimiConsentitiSuQuestoTouchable = 2;
    gioco.scriptTouchable = tocco;
    EventiTocco& eventi = tocco.eventiTocco;
    eventi.onPress.Bind(gioco, &StretchBall::EntraTocco);
    eventi.onKeep.Bind(gioco, &StretchBall::Deforma);
    eventi.onExit.Bind(gioco, &StretchBall::EsciTocco);
    eventi.onRelease.Bind(gioco, &StretchBall::EsciTocco);
    eventi.onCancel.Bind(gioco, &StretchBall::AnnullaTocco);
    eventi.onBeginDrag.Bind(gioco, &StretchBall::OnDrag);
    tocco.eventiGestures.onPinchBegin.Bind(gioco, &StretchBall::OnPinch);

    gioco.myAudio = container.Add<SoundSource>(SoundSource::Looping(Sounds::Squeal()));
    // At a stretch of 0.72 the volume comes to 0.72 / 20 * 24, about 0.86.
    gioco.guadagnoSquittio = 24;
    gioco.velocitaAllungamento = 1;
    gioco.distanzaRitorno = 4.5f;
    // At the top speed of 20 the ball covers about 6 units in this time and is past
    // distanzaRitorno when the timer ends. A launch at 15, from a stretch of 0.5, gets about 4.5
    // units far, just to that limit.
    gioco.maxTimerRitorno = 0.3f;
    gioco.suoniPresa = Sounds::Squish(0.35f);
    gioco.suoniRilascio = Sounds::Squish(0.55f);
    gioco.suoniLancio = Sounds::Boing(0.45f);
    gioco.suoniArrivo = Sounds::Pop(0.3f);
}

const Giocattolo giocattolo({.nome = "PallaElastica",
                             .titolo = "Stretch ball",
                             .titoloItaliano = "Pallina elastica",
                             .ordine = 1100},
                            Costruisci);

}  // namespace
}  // namespace Toys::PallaElastica
