/*
 * Builds the log-sawing scene: yard, trestles, slide, slice prefab, saw and the markers that steer
 * them. ControllerSega takes its geometry from empty marker objects, so limits, heights and leans
 * are tuned here and read there. Costruisci makes the prefab before the sample slice cloned from
 * it, then binds the tilt sensor to MuoviVisuale and the touch plane to OnKeep. The slice is built
 * with its motion, grip and dragging off, the state that TrancioTronco::Libera reverses.
 */
#include "Scripts/toys/Scena.h"

#include "Art/Controls.h"
#include "Art/Effects.h"
#include "Engine/physics/Body.h"
#include "MirvoFramework/input/AccelerometroEventi.h"
#include "Scripts/toykit/SuoniImpatto.h"
#include "Scripts/toys/surface/segatronco/ControllerSega.h"
#include "Scripts/toys/surface/segatronco/Modelli.h"

namespace Toys::SegaTronco {
namespace {

constexpr float larghezza = 0.5f;
/// The end slice's outer face; the saw runs just inside it.
constexpr float xFine = 0.5f;
// This gives -0.02: the end slice fills x from 0 to 0.5, and the blade, 0.028 thick, runs wholly
// behind its inner face.
constexpr float xTaglio = xFine - larghezza - 0.02f;
constexpr float yCima = altezzaTronco + raggioTronco;
constexpr float yFondo = altezzaTronco - raggioTronco;
/// How far the end slice leans out as the cut deepens, in degrees.
constexpr float inclinazione = 7;
// Both trestles stand behind the cut, so the end slice overhangs and is free to drop.
constexpr std::array postiCavalletto{-0.75f, -2.7f};

Camera& Cortile(Object& root) {
    const Stage stage = AddStage(root, {.area = {{-1.6f, 0, -2.4f}, {2.0f, yCima + 0.5f, 1.6f}},
                                        .pitch = 46,
                                        .yaw = -34,
                                        .fill = {0.98f, 0.86f},
                                        .color = Color::Hex(0xB9CFA0)});
    stage.light.shadowStrength = 0.65f;
    root.AddChild("Terreno", {0, -0.5f, 0}).Add<BoxCollider>(Vec3(16, 1, 16)).SetFriction(0.8f);
    Object& cavalletto =
        AddPart(root, "Cavalletto", ModelloCavalletto(postiCavalletto),
                Materials::Wood({.color = Color::Hex(0xB08458), .along = Axis::up, .scale = 0.6f}));
    for (const float x : postiCavalletto) {
        // A plain block as high as the log's underside stands in for the crossed arms.
        cavalletto.Add<BoxCollider>(Vec3(0.4f, yFondo, 2), Vec3(x, yFondo / 2, 0));
    }
    // A board leant under the log's end, down which each cut slice slides away from the saw.
    constexpr Vec3 scivolo{2.7f, 0.08f, 1.7f};
    // Tilted by 21 degrees, the board has its upper end near x = 0 and y = 0.81, just under the
    // log at 0.9. Its lower end dips into the ground, so no step stops a slice there.
    AddPart(root, "Scivolo", Shapes::RoundedBox(scivolo, 0.03f, 0.5f),
            Materials::Wood({.color = Materials::maple, .boards = 0.42f}), {1.25f, 0.33f, 0})
        .SetLocalEuler({0, 0, -21})
        .Add<BoxCollider>(scivolo)
        .SetFriction(0.12f);
    return stage.camera;
}

/// The slice that the log is made of, hidden: its pivot is its outer lower edge, round which it
/// leans as it is cut free.
Object& Trancio(Object& root) {
    Object& trancio = root.AddChild("Trancio", {0, yFondo, 0});
    // The pivot is at the origin, so the slice extends from x = -0.5 to 0 and its axis lies one
    // radius up. Placing a slice at some x therefore places its outer face.
    const Vec3 centro(-larghezza / 2, raggioTronco, 0);
    Object& legno = AddPart(trancio, "Legno", ModelloTrancio(larghezza),
                            Materials::Wood({.color = Color::Hex(0xE8C596),
                                             .along = Axis::right,
                                             .rings = 14,
                                             .roughness = 0.8f}),
                            centro);
    // Materials go by section: the end grain came with AddPart, and this second one is for the
    // bark. White leaves the bark's painted colours untinted.
    legno.Get<Renderer>()->materials.push_back(
        Materials::Wood({.color = Colors::white, .along = Axis::right, .scale = 0.5f,
                         .roughness = 0.9f}));
    const MeshData forma = Shapes::Moved(
        Shapes::Turned(Shapes::Cylinder(raggioTronco, larghezza, 0, 0.5f), {0, 0, -90}), centro);
    trancio.Add<ConvexCollider>(forma).SetFriction(0.2f);
    Object& appiglio = trancio.AddChild("Presa", centro).SetLayer(Layers::touch);
    // The shape is moved back to its own centre before scaling, so that it grows evenly on all
    // sides, to a radius of 0.72 and a length of 0.6. Scaled about the pivot, it would sit off the
    // slice.
    appiglio.Add<ConvexCollider>(Shapes::Scaled(Shapes::Moved(forma, -centro), 1.2f));
    Body& corpo = trancio.Add<Body>();
    // ControllerSega's breaking torque is matched to this mass, so a change here alters how hard
    // the slice tips over.
    corpo.mass = 20;
    corpo.angularDrag = 0.4f;
    corpo.SetKinematic(true);

    auto& urti = trancio.Add<ToyKit::SuonoCollisione>();
    urti.suoni = Sounds::Impact(Sounds::Wood, 0.55f);
    // A slice lands at a few units a second, far below the speed that gives the full volume.
    urti.sogliaRumore = 0.4f;
    urti.volumeMinimoImpatto = 0.4f;

    Draggable& presa = RendiTrascinabile(trancio);
    presa.potenza = 1200;
    presa.forzaMassimaPerVincolo = 5000;
    presa.opzioniRigidbodyPreso = {8, 8};
    // While the slice belongs to the log, a finger must reach the saw's touch plane rather than
    // drag the slice.
    presa.SetEnabled(false);
    presa.touchable->SetEnabled(false);

    auto& fetta = trancio.Add<TrancioTronco>();
    fetta.myRigidbody = corpo;
    fetta.draggable = presa;
    // This field is the grip object made above, not the Draggable that is called `presa` in this
    // function.
    fetta.presa = appiglio.SetActive(false);
    return trancio;
}

// An empty object that carries just a place or a rotation for the controller to read.
Handle<Object> Segno(Object& root, std::string nome, Vec3 posto, Vec3 gradi = {}) {
    return root.AddChild(std::move(nome), posto).SetLocalEuler(gradi);
}

void Sega(Object& root, ControllerSega& gioco) {
    Object& sega = AddPart(root, "Sega", ModelloSega(), Materials::Steel(), {xTaglio, yCima, 0});
    auto& materiali = sega.Get<Renderer>()->materials;
    // The order follows the sections of ModelloSega: steel blade first, then wooden handle, then
    // brass screws.
    materiali.push_back(Materials::Wood({.color = Materials::cherry, .along = Axis::back,
                                         .scale = 0.5f, .roughness = 0.35f}));
    materiali.push_back(Materials::Brass());
    gioco.sega = sega;
    gioco.velocitaLerpSega = 14;
    gioco.posizioneSegaMinima = Segno(root, "SegaMinima", {xTaglio, yCima, -1.3f});
    gioco.posizioneSegaMassima = Segno(root, "SegaMassima", {xTaglio, yCima, 1.1f});
    // Despite their names, this marker and the next drive posizioneSegaMassima. As the cut
    // deepens, the far limit moves from z = 1.1 to 1.35 and the stroke grows from 2.4 to 2.65.
    gioco.posizioneSegaMinimaProgresso_0 = Segno(root, "SegaMassima0", {xTaglio, yCima, 1.1f});
    gioco.posizioneSegaMinimaProgresso_1 = Segno(root, "SegaMassima1", {xTaglio, yCima, 1.35f});
    gioco.posizioneSegaAlto = Segno(root, "SegaAlto", {xTaglio, yCima, 0});
    // The teeth end 0.04 below the log, so the cut is seen to go right through.
    gioco.posizioneSegaBasso = Segno(root, "SegaBasso", {xTaglio, yFondo - 0.04f, 0});

    auto& suono = ToyKit::AggiungiFruscio(sega, SuonoSega(), 0.12f, 0.9f);
    suono.pitchMinimo = 0.85f;
    suono.pitchMassimo = 1.2f;
    gioco.suonoSega = suono;
    auto& vibrazione = sega.Add<VibrazioneVariaConVelocita>();
    vibrazione.deltaPosizionePerVariazioneMassima = 0.12f;
    vibrazione.vibrazioneMassima = 6;
    vibrazione.millisecondiDiPausa = 120;
    gioco.vibrazioneSega = vibrazione;

    // Sawdust spills from the kerf as far as the saw travels.
    ParticleSystem& segatura = Effects::Crumbs(sega, 0.45f, Color::Hex(0xEBCB9A));
    // The burst gives way to a steady flow tied to distance: a stroke of 2.4 sheds about 108
    // crumbs, and a resting saw none.
    segatura.bursts.clear();
    segatura.loops = true;
    segatura.ratePerDistance = 45;
    segatura.source.spread = 40;
    segatura.Owner().SetLocalPosition({0, 0, 0}).SetLocalEuler({0, 0, 0});
    segatura.Play();
    gioco.particelleSegatura = segatura.Owner();
    // The marker hangs from the root, not the saw, so it keeps its height while the blade sinks.
    gioco.posizioneParticelle = Segno(root, "Segatura", {xTaglio, yCima + 0.02f, 0});
}

void Costruisci(Object& root) {
    Camera& camera = Cortile(root);
    auto& gioco = root.Add<ControllerSega>();
    gioco.larghezzaTrancio = larghezza;
    gioco.trancioPrefab = Trancio(root).SetActive(false);
    gioco.containerTranci = root.AddChild("Tronco");
    // The first pivot lies at 0.5 - 11 * 0.5 = -5, so the twelfth slice, 11 widths further on,
    // ends exactly at xFine.
    gioco.posizionePrimoTrancio = Segno(root, "PrimoTrancio", {xFine - 11 * larghezza, yFondo, 0});
    gioco.rotazioneTroncoNormale = Segno(root, "TroncoNormale", {});
    // A negative turn about z tips the top outwards, along +x. Over the log's 1.2 of height, 7
    // degrees open the cut by about 0.15 at the top.
    gioco.rotazioneTroncoTagliato = Segno(root, "TroncoTagliato", {}, {0, 0, -inclinazione});
    Sega(root, gioco);

    Object& esempio = gioco.trancioPrefab->Clone(root);
    // Gives the field a valid slice until ControllerSega::OnStart hides it and takes the last
    // slice of the log instead.
    gioco.trancioAttuale = esempio.Get<TrancioTronco>();

    gioco.scrittaPunteggio = AddCounter(root);
    gioco.suoniStacco = Sounds::Crunch(0.75f);
    gioco.suoniScorrimento = Sounds::Stroke(Sounds::Plank, 0.8f);

    gioco.pernoCamera = *camera.Owner().Parent();
    gioco.pernoCameraSu = Segno(root, "CameraSu", {}, {-5, 0, 0});
    gioco.pernoCameraGiu = Segno(root, "CameraGiu", {}, {4, 0, 0});
    auto& sensore = root.Add<AccelerometroEventi>();
    // MuoviVisuale smooths the readings itself; smoothing them here too would make the view lag
    // twice.
    sensore.accelerazioneSmoothOnEvento = false;
    sensore.onUpdate.Bind(gioco, &ControllerSega::MuoviVisuale);

    Touchable& piano = PianoDiTocco(root, {0, 0, 0}, Axis::up);
    // A single finger drives the saw, since OnKeep adds up movements and two fingers would both
    // push the same target.
    piano.tocchiMassimiConsentitiSuQuestoTouchable = 1;
    piano.eventiTocco.onKeep.Bind(gioco, &ControllerSega::OnKeep);
}

const Giocattolo giocattolo(
    {.nome = "SegaTronco", .titolo = "Log saw", .titoloItaliano = "Sega", .ordine = 570},
    Costruisci);

}  // namespace
}  // namespace Toys::SegaTronco
