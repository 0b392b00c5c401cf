/*
 * Builds the toy and wires it together: `Costruisci` puts up the stage and the case, then adds the
 * controller and gives it what it plays with, from the two models and the eight places to the
 * counter, the curtain, the ball pool and the plane that takes taps. Three bindings carry the game
 * afterwards: a press on the plane throws, the filled pool opens play, and a shattered glass is
 * counted. The models stay inactive and are what `CreaScena` copies for each set.
 */
#include "Scripts/toys/Scena.h"

#include "Art/Controls.h"
#include "Art/Pictures.h"
#include "Engine/physics/Physics.h"
#include "Engine/render/SpriteRenderer.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/tween/CurvaAnimazione.h"
#include "MirvoFramework/tween/Transizione.h"
#include "Scripts/toykit/RompiMesh.h"
#include "Scripts/toykit/SuoniImpatto.h"
#include "Scripts/toys/physics/vetri/ControllerGlassBreaker.h"
#include "Scripts/toys/physics/vetri/Modelli.h"
#include "Scripts/toys/physics/vetri/Vetro.h"

namespace Toys::Vetri {
namespace {

constexpr Color parete = Color::Hex(0x8FC3C4);
/// Four places along each shelf.
constexpr std::array postiX{-3.3f, -1.1f, 1.1f, 3.3f};
// For each object, so a full set of six brings 48 bodies.
constexpr int numeroSchegge = 8;
/// Pieces pass through each other: a heap of them would cost more than it shows.
constexpr int layerCocci = Layers::firstFree;
/// Pieces of glass fall as if they were heavier than a glass's few centimetres made them.
constexpr float gravitaSchegge = 4;

void Scaffale(Object& root) {
    NoShadow(AddPart(root, "Parete", ModelloParete(),
                     Material::Lit({parete, 0.9f}, Shader::Lit("carta.glsl"))));
    Object& palco = NoShadow(AddPart(root, "Palco", ModelloPalco(),
                                     Materials::Wood({.color = Materials::cherry,
                                                      .along = Axis::right,
                                                      .boards = 0.6f,
                                                      .roughness = 0.4f})));
    // Two thick and centred one below the floor, so that its top lies exactly at `quotaPavimento`.
    palco.Add<BoxCollider>(Vec3(200, 2, 200), Vec3(0, quotaPavimento - 1, 0)).SetFriction(0.6f);

    Object& scaffale = AddPart(root, "Scaffale", ModelloScaffale(),
                               Materials::Wood({.along = Axis::right, .roughness = 0.45f}));
    NoShadow(
        AddPart(scaffale, "Fodera", ModelloFodera(), Materials::Cloth(Color::Hex(0x6A3848), 0.4f)));
    constexpr float x = mezzaLarghezzaScaffale, z = profonditaScaffale / 2, s = spessoreAsse;
    const auto asse = [&](Vec3 min, Vec3 max) -> ColliderBase& {
        return scaffale.Add<BoxCollider>(max - min, (min + max) / 2.0f)
            .SetFriction(0.6f)
            .SetBounce(0.2f);
    };
    // The same five boxes as in `ModelloScaffale`: move a board there and its collider must follow
    // here, or balls bounce off empty air. The cornice has no collider.
    asse({-x - s, quotaPavimento, -z}, {x + s, 0, z});
    asse({-x, quotaRipianoAlto - s, -z}, {x, quotaRipianoAlto, z});
    asse({-x - s, quotaCielo, -z}, {x + s, quotaCielo + s, z});
    asse({-x - s, quotaPavimento, -z}, {-x, quotaCielo, z});
    asse({x, quotaPavimento, -z}, {x + s, quotaCielo, z});
    // The lining is soft: a ball drops from it instead of flying back.
    asse({-x, 0, z - 0.1f}, {x, quotaCielo, z}).SetBounce(0);

    NoShadow(AddPart(root, "Quinte", ModelloQuinte(), Materials::Cloth({}, 0.6f)));
}

Object& Sipario(Object& root) {
    constexpr float larghezza = 40, altezza = 24;
    Object& sipario =
        NoShadow(AddPart(root, "Sipario", ModelloSipario(larghezza, altezza),
                         Materials::Cloth({}, 0.6f), {0, quotaPavimento - 0.6f, -2.8f}));
    // It rests lowered, in front of the shelves; both moves are between there and `altezza`
    // higher, its own full height.
    auto& transizione = sipario.Add<Transizione>();
    transizione.animazioneEntrata.MOVIMENTO = transizione.animazioneUscita.MOVIMENTO = true;
    transizione.animazioneEntrata.movimento.vettoreMovimento =
        transizione.animazioneUscita.movimento.vettoreMovimento = {0, altezza, 0};
    // Just under the 0.4 seconds that `CambiaScena` waits before it clears the shelves: a slower
    // drop would show the set being swapped.
    transizione.animazioneEntrata.movimento.parametri = {0, 0.38f, CurvaAnimazione::Smooth()};
    transizione.animazioneUscita.movimento.parametri = {0, 0.7f, CurvaAnimazione::Smooth()};
    transizione.animazioneEntrata.SUONO = transizione.animazioneUscita.SUONO = true;
    transizione.animazioneEntrata.suono.suono = transizione.animazioneUscita.suono.suono =
        Sounds::Stroke(Sounds::Cloth, 0.45f);
    return sipario;
}

MaterialPtr Cristallo(Color colore) {
    MaterialPtr vetro = Material::Lit({colore, 0.05f}, Shader::Lit("cristallo.glsl"));
    vetro->state.blend = Blend::Alpha;
    return vetro;
}

/// A glass or a bottle that waits, inactive, to be copied: the whole one, and its pieces.
Object& Modello(Object& genitore, std::string nome, const MeshData& forma, const MeshData& sagoma,
                const MaterialPtr& vetro, int seme, ControllerGlassBreaker& gioco) {
    // The parent holds both states side by side: `Intero`, with the collider and the `Vetro` that
    // listens for blows, and `Rotto`, with the pieces.
    Object& modello = genitore.AddChild(std::move(nome));
    Object& intero = AddPart(modello, "Intero", forma, vetro);
    // A soft shade where the foot stands, which goes with it.
    intero.AddChild("Ombra", {0.08f, 0.01f, 0.05f})
        .SetLocalEuler({90, 0, 0})
        .Add<SpriteRenderer>(Sprite{Pictures::BlobShadow(), {1.7f, 1.3f}},
                             Color::Hex(0x3A2614, 0.35f));
    intero.Add<ConvexCollider>(sagoma).SetBounce(0.1f);

    Object& rotto = modello.AddChild("Rotto");
    const Clips tintinnii = Sounds::Impact(Sounds::Glass, 0.06f);
    // `seme` is fixed for each model, so it breaks into the same pieces at every start. The shape
    // is divided first, since the bottle's side is one step of its profile from 0.4 to 1.9.
    for (Shapes::Shard& coccio :
         Shapes::Shattered(Shapes::Subdivided(forma, 0.2f), numeroSchegge, seme)) {
        // Stands at its own centre: `Vetro` takes the way a piece flies from this position and the
        // point of the blow.
        Object& pezzo =
            AddPart(rotto, "Coccio", coccio.mesh, vetro, coccio.centre).SetLayer(layerCocci);
        // A box round the piece, which rattles much as the piece would, at a fraction of the cost.
        const Bounds ingombro = coccio.mesh.CalculateBounds();
        // Walls are as thin as 0.025, so no side of the box may be under 0.05: a shard 0.4 by 0.3
        // by 0.025 gets twice its thickness.
        pezzo.Add<BoxCollider>(glm::max(ingombro.Size(), Vec3(0.05f)), ingombro.Centre())
            .SetBounce(0.3f)
            .SetFriction(0.5f);
        Body& corpo = pezzo.Add<Body>(0.05f);
        corpo.gravityScale = gravitaSchegge;
        corpo.angularDrag = 0.8f;
        corpo.drag = 0.2f;
        auto& suono = pezzo.Add<ToyKit::SuonoCollisione>();
        suono.suoni = tintinnii;
        suono.sogliaRumore = 2.5f;
        suono.volumeMinimoImpatto = 0.04f;
        suono.volumeMassimoImpatto = 0.14f;
        suono.randomPitch = 0.2f;
    }
    rotto.SetActive(false);

    auto& rompi = modello.Add<ToyKit::RompiMesh>();
    // After the pieces are made: they are what `Vetro` finds in `pezziRigidbody` when it breaks.
    rompi.PrendiReferences();
    auto& rottura = intero.Add<Vetro>();
    rottura.rompi = rompi;
    rottura.onRotto.Bind(gioco, &ControllerGlassBreaker::RompiOggetto);
    // Stays off; `CreaScena` switches on each copy it places.
    modello.SetActive(false);
    return modello;
}

void Palle(Object& root, ControllerGlassBreaker& gioco) {
    Object& pool = root.AddChild("Palle");
    Object& palla = AddPart(pool, "Palla", Shapes::Sphere(raggioPalla, 0.6f),
                            Materials::Silicone(Palette::coral));
    palla.Add<SphereCollider>(raggioPalla).SetBounce(0.2f).SetFriction(0.5f);
    Body& corpo = palla.Add<Body>(0.4f);
    // Thrown from 20 away a ball does 80 a second, 1.3 in a sixtieth of a second and more than a
    // glass is wide; checked at steps alone, it could pass through.
    corpo.continuous = true;
    corpo.gravityScale = 1;
    auto& urti = palla.Add<ToyKit::SuonoCollisione>();
    urti.suoni = Sounds::Impact(Sounds::Rubber, 0.3f);
    urti.sogliaRumore = 1.5f;
    urti.volumeMinimoImpatto = 0.2f;
    urti.modificatoreVolume = 0.5f;

    auto& palle = pool.Add<PoolSystem>();
    // A ball for each throw of a set, and no more: all ten may lie about until `ResettaScena` puts
    // them away.
    palle.numeroOggetti = gioco.palleRimanenti;
    palle.canExpand = false;
    // `canTap` starts false, and for the first set this is what opens it.
    palle.callbackInizializzazione.Bind(gioco, &ControllerGlassBreaker::PoolSystemPronto);
    gioco.poolSystemPallina = palle;
}

void Costruisci(Object& root) {
    const Stage stage =
        AddStage(root, {.area = {{-mezzaLarghezzaScaffale - 0.4f, quotaPavimento - 0.2f, -1.2f},
                                 {mezzaLarghezzaScaffale + 0.4f, quotaCielo + 2.4f, 1.2f}},
                        .pitch = 3,
                        .fieldOfView = 24,
                        .fill = {0.9f, 0.8f},
                        .backdrop = Backdrop::None,
                        .color = parete});
    // The case's shade is painted into its lining, and each glass has its own soft shade: a
    // shadow map this coarse would draw their edges as steps.
    stage.light.shadowBounds = {};
    Scaffale(root);
    Physics::SetLayersCollide(layerCocci, layerCocci, false);
    // Forty pieces land at once: only the first few are heard over the break.
    root.Add<SetMaxSuoniContemporanei>().maxSuoniContemporanei = 6;

    auto& gioco = root.Add<ControllerGlassBreaker>();
    gioco.telecamera = stage.camera.Owner();
    gioco.velocitaLancioPalle = 4;
    gioco.container = root.AddChild("Oggetti");
    // Beside the container and not in it, because `ResettaScena` destroys the container's
    // children.
    Object& modelli = root.AddChild("Modelli");
    gioco.prefabCalice = Modello(modelli, "Calice", ModelloCalice(), SagomaCalice(),
                                 Cristallo(Color::Hex(0xBFE6EE, 0.16f)), 1, gioco);
    gioco.prefabBottiglia = Modello(modelli, "Bottiglia", ModelloBottiglia(), SagomaBottiglia(),
                                    Cristallo(Color::Hex(0x5FA571, 0.45f)), 2, gioco);
    for (const float quota : {0.0f, quotaRipianoAlto}) {
        // Places are 2.2 apart and a bottle is 1.34 wide, which leaves 0.86 between two; eight of
        // them are more than the six a set may need.
        for (const float x : postiX)
            gioco.posizioniCasuali.push_back(root.AddChild("Posto", {x, quota, -0.1f}));
    }
    gioco.suoniVetro = Sounds::Shatter(Sounds::Glass);
    gioco.suoniLancio = Sounds::Whoosh(0.2f);
    gioco.scrittaPalleRimanenti = AddCounter(root, std::to_string(gioco.palleRimanenti));
    gioco.sipario = Sipario(root);
    Palle(root, gioco);

    // At the glasses' depth, so that a ball flies there in a quarter of a second.
    PianoDiTocco(root, {0, 0, -0.1f}, Axis::back)
        .eventiTocco.onPress.Bind(gioco, &ControllerGlassBreaker::LanciaPallina);
}

// Hands `Costruisci` over during static initialisation, under the name by which the tests open the
// toy.
const Giocattolo giocattolo(
    {.nome = "Vetri", .titolo = "Glass breaker", .titoloItaliano = "Vetri", .ordine = 940},
    Costruisci);

}  // namespace
}  // namespace Toys::Vetri
