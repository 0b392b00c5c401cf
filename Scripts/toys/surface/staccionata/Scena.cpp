/*
 * Builds the fence painting scene and registers it. Costruisci adds one ControllerStaccionata and
 * takes it through the helpers, each of which makes its part of the scene and writes the handles
 * and settings into the controller's public fields. Paesaggio has to run before Staccionate,
 * because it creates the object that both fences hang from. Pittura binds the events of the touch
 * area and the paint surface to the controller, which runs the toy from then on.
 */
#include "Scripts/toys/Scena.h"

#include "Art/Controls.h"
#include "Art/Effects.h"
#include "Scripts/toykit/EffettiVelocita.h"
#include "Scripts/toys/surface/staccionata/ControllerStaccionata.h"
#include "Scripts/toys/surface/staccionata/Modelli.h"

namespace Toys::Staccionata {
namespace {

/// The paint, which stands out against the grass.
constexpr Color vernice = Palette::coral;
/// The brush rides just in front of the boards.
constexpr float zPennello = -0.15f;
/// How far the touch area reaches past the boards, so that a stroke may run off their edges.
constexpr float margineTocco = 0.45f;
/// Where a fence waits under the ground.
constexpr float ySotterrata = -3;

void Paesaggio(Object& root, ControllerStaccionata& gioco) {
    // A hundredth below the ground, so that it does not flicker against surfaces at y = 0.
    AddPart(root, "Prato", Shapes::Plane({400, 400}),
            Material::Lit({Color::Hex(0x86BE67), 0.9f}, Shader::Lit("prato.glsl")),
            {0, -0.01f, 150});
    // No handle is kept, as the mountains are not scrolled.
    AddPart(root, "Monti", ModelloMonti(), Materials::Matte()).Get<Renderer>()->castsShadow = false;
    gioco.livelloErba = AddPart(root, "Erba", ModelloErba(), Materials::Matte());
    gioco.livelloSfondo = AddPart(root, "Colline", ModelloColline(), Materials::Matte());
    gioco.livelloNuvole = AddPart(root, "Nuvole", ModelloNuvole(), Material::Unlit());
    // Only the fence and the brush are near enough to cast a shadow that could be seen.
    for (const Handle<Object>& livello :
         {gioco.livelloErba, gioco.livelloSfondo, gioco.livelloNuvole})
        livello->Get<Renderer>()->castsShadow = false;
    gioco.livelloStaccionata = root.AddChild("Staccionate");

    // Each layer moves on by one period of its pattern, or by a part of one, so that it can jump
    // back unseen. Farther layers move less.
    gioco.incrementoErba = periodoPaesaggio;
    // The same as the grass, so that the fence seems to stand in it. At 12 it is also well over
    // the fence's own width of 6.82, so the painted fence clears the place where the next one
    // rises.
    gioco.incrementoStaccionata = periodoPaesaggio;
    // Three units a fence, so the hills are back at their start after four fences; the clouds, at
    // one unit, need twelve.
    gioco.incrementoSfondo = periodoPaesaggio / 4;
    gioco.incrementoNuvole = periodoPaesaggio / 12;
    // The shared reset of -12 works only while each step divides the period evenly. A step of 5
    // would first pass it at -15, and the jump back would show.
    gioco.coordinataResetErba = gioco.coordinataResetSfondo = gioco.coordinataResetNuvole =
        -periodoPaesaggio;
    gioco.velocitaSpostamento = 1.1f;
}

void Staccionate(Object& root, ControllerStaccionata& gioco) {
    const MeshPtr staccionata = Mesh::Create(ModelloStaccionata());
    const ShaderPtr legno = Shader::Lit("staccionata.glsl");
    // Holds the paint surface's width, height and lower edge: 6.82, 2.18 and 0.32.
    const Vec4 dimensioni(dimensioniVernice, yVernice, 0);
    gioco.materialeStaccionataDaDipingere = Material::Lit({vernice, 0.3f}, legno);
    // Differs from the finished material in `_Pieno` alone. Its splatmap is not set here but in
    // Inizializza, once the surface has one.
    gioco.materialeStaccionataDaDipingere->Set("_Dimensioni", dimensioni).Set("_Pieno", 0.0f);
    gioco.materialeStaccionataDipinta = Material::Lit({vernice, 0.3f}, legno);
    gioco.materialeStaccionataDipinta->Set("_Dimensioni", dimensioni).Set("_Pieno", 1.0f);

    gioco.posizioneStaccionataNormale = root.AddChild("Normale");
    gioco.posizioneStaccionataSotterrata = root.AddChild("Sotterrata", {0, ySotterrata, 0});
    gioco.staccionataCorrente = AddPart(*gioco.livelloStaccionata, "Staccionata", staccionata,
                                        gioco.materialeStaccionataDaDipingere);
    // The second fence shares the mesh and waits below ground. Its peaks, 2.74 above its feet,
    // stay 0.26 under the surface at a depth of 3.
    gioco.staccionataVecchia = AddPart(*gioco.livelloStaccionata, "Staccionata", staccionata,
                                       gioco.materialeStaccionataDipinta, {0, ySotterrata, 0});

    // The empty material is replaced by two, one for each section of the tin in the model's order.
    AddPart(root, "Barattolo", ModelloBarattolo(vernice), {}, {-2.3f, 0, -1.5f})
        .SetLocalEuler({0, 25, 0})
        .Get<Renderer>()
        ->materials = {Materials::Plastic(), Materials::Metal(Color::Hex(0xC9CDD2), 0.35f)};

    auto& terra = Effects::Crumbs(root, 1.2f, Color::Hex(0x7B5B3F));
    terra.Owner().SetLocalPosition({0, 0.1f, -0.3f});
    // The crumbs come up along the whole foot of the fence, in a band just in front of the boards.
    terra.source.size = {dimensioniStaccionata.x, 0, 0.3f};
    gioco.particellaTerra = terra;
}

void Pittura(Object& root, ControllerStaccionata& gioco) {
    const Vec2 d = dimensioniVernice;
    // The middle of the paintable part, 0.32 + 1.09 = 1.41. The surface and the touch area are
    // both centred on it, which keeps them aligned.
    const float yMezzo = yVernice + d.y / 2;
    auto& superficie = AggiungiSuperficie(root, {.dimensioni = d, .centro = {0, yMezzo, 0}});
    superficie.eventoInizializzato.Bind(gioco, &ControllerStaccionata::Inizializza);
    gioco.scriptCheDisegna = superficie;

    Object& area = root.AddChild("Tocco", {0, yMezzo, zPennello});
    // The margin counts on both sides, which makes the area 7.72 by 3.08. It stands at the brush's
    // depth, so touch points come out about where the brush should be.
    area.Add<BoxCollider>(Vec3(d + 2 * margineTocco, 0.05f));
    Touchable& tocchi = RendiToccabile(area);
    tocchi.eventiTocco.onPress.Bind(gioco, &ControllerStaccionata::OnPress);
    tocchi.eventiTocco.onDrag.Bind(gioco, &ControllerStaccionata::OnDrag);
    tocchi.eventiTocco.onKeep.Bind(gioco, &ControllerStaccionata::OnKeep);
    tocchi.eventiTocco.onRelease.Bind(gioco, &ControllerStaccionata::OnRelease);
    // Needed as much as the release: SetCanTap cancels touches, and unless the controller hears of
    // it `dito` would stay held.
    tocchi.eventiTocco.onCancel.Bind(gioco, &ControllerStaccionata::OnCancel);
    gioco.triggerTouchable = tocchi;
}

void Pennello(Object& root, ControllerStaccionata& gioco, const ClipPtr& fruscio) {
    Object& pennello = root.AddChild("Pennello", {1.4f, 0.9f, zPennello});
    gioco.pennelloTransform = pennello;
    gioco.pennelloScia =
        AggiungiScia(pennello, {.larghezza = 0.8f, .morbidezza = 0.2f, .colore = Colors::white});
    // The model is a child of its own, so that OnDrag can turn it while the object that carries it
    // only moves. Its resting pose uses the same up vector as OnDrag, so the first stroke turns it
    // smoothly from there.
    gioco.pennelloMesh = AddPart(pennello, "Modello", ModelloPennello(), {});
    gioco.pennelloMesh->SetLocalScale(1.5f);
    gioco.pennelloMesh->Get<Renderer>()->materials = {Materials::Plastic(), Materials::Steel()};
    // At rest it is about to paint up and to the right.
    gioco.pennelloMesh->SetRotation(LookRotation({0.8f, 0.6f, 0}, -Axis::forward));
    gioco.direzione = root.AddChild("Direzione");
    // The field starts at 0, with which the brush would never turn.
    gioco.lerpRotazione = 12;

    ToyKit::AggiungiFruscio(pennello, fruscio, 0.15f);
}

void Costruisci(Object& root) {
    // The sounds take longest to make, so they are made side by side.
    const std::vector<Clips> suoni{Clips{Sounds::Rubbing(Sounds::WetBrush)},
                                   Sounds::Stroke(Sounds::WetBrush, 0.45f), Sounds::Crunch(0.9f),
                                   Sounds::Success()};
    // The landscape fills the view, so the stage brings no backdrop, only a sky colour.
    AddStage(root, {.area = {{-3.9f, -0.3f, -2}, {3.9f, 7, 0.4f}},
                    .pitch = 6,
                    .fill = {0.95f, 0.95f},
                    .backdrop = Backdrop::None,
                    .color = Color::Hex(0xBFE2EC)});

    // The helpers below pick their sounds by position: rubbing, stroke, crunch and success, in the
    // order of the list above.
    auto& gioco = root.Add<ControllerStaccionata>();
    Paesaggio(root, gioco);
    Staccionate(root, gioco);
    Pittura(root, gioco);
    Pennello(root, gioco, suoni[0].front());
    // Matches `metriDipinti`, which starts at 0. The controller rewrites just the number, so the
    // unit is added apart from it.
    gioco.scrittaMetri = AddCounter(root, "0");
    AddUnit(*gioco.scrittaMetri, "m");
    gioco.suoniPennello = suoni[1];
    gioco.suonoTerra = suoni[2];
    gioco.suoniMetro = suoni[3];
}

// Constructed during static initialization, which is how the toy and its builder become known
// without a call from here.
const Giocattolo giocattolo({.nome = "Staccionata",
                             .titolo = "Fence painting",
                             .titoloItaliano = "Staccionata",
                             .ordine = 410},
                            Costruisci);

}  // namespace
}  // namespace Toys::Staccionata
