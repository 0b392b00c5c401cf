/*
 * Builds the playable scene of the marbles toy: pit, marbles, shooter, buttons and the gold ring
 * shown once the chalk ring is empty. Costruisci makes ControllerBiglie first, and each later step
 * fills in the handles that the controller works through. Small marbles and shooter come from the
 * same Biglia_, and differ in their Fattura, their swirl and the isBiglione flag. The visible
 * meshes and the colliders are separate, and both are measured from the constants in Modelli.h.
 * The registration at the end pairs the toy's names with Costruisci.
 */
#include "Scripts/toys/Scena.h"

#include "Art/Controls.h"
#include "Engine/math/Random.h"
#include "Engine/ui/UiButton.h"
#include "MirvoFramework/input/Draggable.h"
#include "MirvoFramework/services/AudioManager.h"
#include "Scripts/toykit/EffettiVelocita.h"
#include "Scripts/toykit/SuoniImpatto.h"
#include "Scripts/toys/physics/biglie/ControllerBiglie.h"
#include "Scripts/toys/physics/biglie/Modelli.h"

namespace Toys::Biglie {
namespace {

/// The unseen plane at the shooter's middle that a finger drags marbles over.
constexpr int layerTrascinamento = Layers::firstFree + 1;

/// Plays its sounds whenever its object is shown: the ring, cleared.
class SuonaAllaComparsa : public Component {
public:
    Clips suoni;

private:
    // Festa leaves its object inactive, so the sound comes each time the controller shows the gold
    // ring, once for every clearing.
    void OnEnable() override { Play(suoni, 1, 0, 0.7f); }
};

/// Hushes the shooter's roll on the sand while the button carries it through the air.
class SordinaInVolo : public Component {
    void OnFrame() override {
        // A shooter resting on the sand has its middle at 0.52, so the roll is heard below 1.12
        // and cut above it. The sound component must sit on the same object, as the result of Get
        // is used unchecked.
        Owner().Get<ToyKit::SuonoVariaConVelocita>()->attivo =
            Owner().Position().y < raggioBiglione + 0.6f;
    }
};

void Recinto(Object& root) {
    AddPart(root, "Sabbia", ModelloSabbia(), Materials::Paper(Color::Hex(0xE2C291), 0.5f));
    AddPart(root, "Cornice", ModelloCornice(),
            Materials::Wood({.color = Color::Hex(0xD9B07A), .grain = 0.6f, .roughness = 0.45f}));
    const MaterialPtr gesso = Materials::Matte(Color::Hex(0xFBF8F0));
    gesso->state.decal = true;
    AddPart(root, "Segni", ModelloSegni(), gesso);

    // The sand and the rails all round, so that nothing ever leaves the pit.
    Object& sponde = root.AddChild("Sponde");
    // Four units longer than the pit, so that the side walls run on past the end walls and leave
    // no gap at the corners.
    const float zMezzo = (zLontano + zVicino) / 2, lungo = zLontano - zVicino + 4;
    // Two units thick with its middle at -1, so its top is the plane y = 0. It is flat: the
    // ripples are in the mesh alone, and marbles roll level.
    sponde.Add<BoxCollider>(Vec3(2 * mezzaSabbia + 4, 2, lungo), Vec3(0, -1, zMezzo))
        .SetFriction(0.6f);
    for (const float lato : {-1.0f, 1.0f}) {
        // The middle is one unit beyond the sand's edge and the wall two thick, which puts its
        // inner face exactly at 4.4. It stands from -1 to 3, far above the planks that are seen.
        sponde.Add<BoxCollider>(Vec3(2, 4, lungo), Vec3(lato * (mezzaSabbia + 1), 1, zMezzo))
            .SetBounce(0.4f);
    }
    sponde.Add<BoxCollider>(Vec3(2 * mezzaSabbia + 4, 4, 2), Vec3(0, 1, zVicino - 1))
        .SetBounce(0.4f);
    sponde.Add<BoxCollider>(Vec3(2 * mezzaSabbia + 4, 4, 2), Vec3(0, 1, zLontano + 1))
        .SetBounce(0.4f);

    // A trigger, so marbles pass through it, on a layer of its own that the drag's mask picks out.
    // At 60 units across it reaches far beyond the pit, and a finger that strays outside the frame
    // still finds a point on it.
    root.AddChild("Trascinamento", {0, raggioBiglione, 0})
        .SetLayer(layerTrascinamento)
        .Add<BoxCollider>(Vec3(60, 0.01f, 60))
        .SetTrigger();
}

struct Vetri {
    MaterialPtr chiaro;
    std::vector<MaterialPtr> colorati;
    std::vector<MaterialPtr> inserti;
};

Vetri Vetri_() {
    using namespace Palette;
    Vetri vetri{.chiaro = Materials::Glass(Color::Hex(0xE4F3F4, 0.14f))};
    // One coloured glass and one swirl material for each of the seven colours, in the same order.
    // All marbles share these, so a change to one material shows on every marble that wears it.
    for (const Color colore : {sky, sage, coral, butter, lavender, rose, apricot}) {
        const MaterialPtr vetro =
            Material::Lit({colore.WithAlpha(0.6f), 0.08f}, Shader::Lit("vetro.glsl"));
        vetro->state.blend = Blend::Alpha;
        vetri.colorati.push_back(vetro);
        vetri.inserti.push_back(Material::Lit({colore, 0.35f}));
    }
    return vetri;
}

/// What every marble of one size shares, made once.
struct Fattura {
    float raggio;
    MeshPtr sfera;
    MeshPtr inserto;
    Clips urti;

    // The parameters hide the fields of the same name, so the meshes are built from the argument.
    // The clips come by value and are moved in.
    Fattura(float raggio, Clips urti)
        : raggio(raggio),
          sfera(Mesh::Create(Shapes::Sphere(raggio))),
          inserto(Mesh::Create(ModelloInserto(raggio))),
          urti(std::move(urti)) {}
};

/// A marble that a finger can drag over the sand, and that clicks on glass.
Body& Biglia_(Object& root, const std::string& nome, const Fattura& fattura, Vec3 posto,
              const Vetri& vetri, const MaterialPtr& inserto, bool isBiglione) {
    const float raggio = fattura.raggio;
    Object& biglia = root.AddChild(nome, posto);
    Biglia& aspetto = biglia.Add<Biglia>();
    aspetto.isBiglione = isBiglione;
    aspetto.materialeVetro = vetri.chiaro;
    aspetto.materialiColorati = vetri.colorati;
    // Shown only inside plain glass: through coloured glass it would turn muddy.
    aspetto.inserto = AddPart(biglia, "Inserto", fattura.inserto, inserto).SetActive(false);
    aspetto.vetro = AddPart(biglia, "Vetro", fattura.sfera, vetri.chiaro).Get<MeshRenderer>();

    biglia.Add<SphereCollider>(raggio).SetBounce(0.45f).SetFriction(0.3f);
    // Broader than the marble, for a fingertip.
    biglia.AddChild("Presa").SetLayer(Layers::touch).Add<SphereCollider>(raggio + 0.35f);
    // The small marbles get 0.15 and the shooter 0.4, a ratio of about 2.7.
    Body& corpo = biglia.Add<Body>(isBiglione ? 0.4f : 0.15f);
    // Sand: it soon takes the roll out of them.
    corpo.drag = 0.45f;
    corpo.angularDrag = 1.2f;
    // A flung marble can cover more than its own width in one physics step; continuous detection
    // keeps it from skipping through another marble.
    corpo.continuous = true;

    auto& urti = biglia.Add<ToyKit::SuonoCollisione>();
    urti.suoni = fattura.urti;
    urti.sogliaRumore = 0.4f;
    urti.volumeMinimoImpatto = 0.15f;
    urti.modificatoreVolume = 0.7f;

    // This must be done before Biglie and Biglione ask the marble for its Touchable. Small marbles
    // are made draggable as well; the controller decides when their touch sources are on.
    Draggable& presa = RendiTrascinabile(biglia);
    // The finger's place is read off the trigger plane at the shooter's middle, through the mask
    // on the next line, instead of a plane for a flat view.
    presa.modalita = Draggable::Modalita::TriggerCollider;
    presa.layerMaskCollider = LayerBit(layerTrascinamento);
    presa.usaPianoOrthographic = false;
    presa.centerOfMass = true;
    presa.potenza = 60;
    presa.forzaMassimaPerVincolo = 120;
    presa.opzioniRigidbodyPreso = {12, 6};
    presa.modificatorePotenzaThrow = 1.1f;
    presa.touchable->eventiTocco.onRelease.Bind(aspetto, &Biglia::LasciaBiglia);
    return corpo;
}

/// Every sound of the pit, made side by side, since each takes a while.
struct Suoni {
    Clips urtiBiglia, urtiBiglione;
    ClipPtr rotola;
    Clips festa, ritorno, reset;

    Suoni() {
        std::vector<Clips> fatti{Sounds::Impact(Sounds::Glass, 0.22f),
                                 Sounds::Impact(Sounds::Glass, 0.3f),
                                 Clips{Sounds::Rubbing(Sounds::Sand)},
                                 Sounds::Success(),
                                 Sounds::Whoosh(0.4f),
                                 Sounds::Clatter(Sounds::Glass, 0.25f)};
        // The indices follow the order of the list above, so a sound put in the middle shifts all
        // those after it. The roll is a single clip, wrapped in Clips to fit the list and taken
        // out again with front().
        urtiBiglia = std::move(fatti[0]);
        urtiBiglione = std::move(fatti[1]);
        rotola = fatti[2].front();
        festa = std::move(fatti[3]);
        ritorno = std::move(fatti[4]);
        reset = std::move(fatti[5]);
    }
};

void Biglie(Object& root, ControllerBiglie& gioco, const Vetri& vetri, const Suoni& suoni) {
    // Thirteen in a cross, as the game has always set them.
    constexpr float passo = 2.5f * raggioBiglia;
    // The middle one, then three on each of four arms: 1 + 4 * 3 = 13. With a step of 0.9 the arms
    // reach 2.7 from the middle, well inside the ring's 3.8, and marbles 0.72 across stand 0.18
    // apart.
    std::vector<Vec2> posti{{0, 0}};
    for (int braccio = 0; braccio < 4; ++braccio) {
        const Vec2 verso = Direction(90.0f * braccio);
        for (int i = 1; i <= 3; ++i) posti.push_back(verso * (passo * i));
    }
    // A fixed seed, so the swirls are dealt alike each time the scene is built.
    Dice dadi(9);
    Object& biglie = root.AddChild("Biglie");
    // Made once outside the loop, so that all thirteen share one sphere mesh and one swirl mesh.
    const Fattura fattura(raggioBiglia, suoni.urtiBiglia);
    for (const Vec2& posto : posti) {
        const Vec3 dove = centroCerchio + Vec3(posto.x, raggioBiglia, posto.y);
        Body& corpo = Biglia_(biglie, "Biglia", fattura, dove, vetri,
                              vetri.inserti[dadi.Range(0, int(vetri.inserti.size()))], false);
        // Both lists grow together, so the same index means the same marble in each.
        gioco.biglie.push_back(corpo);
        gioco.touchableBiglie.push_back(corpo.Owner().Get<Touchable>());
    }
}

void Biglione(Object& root, ControllerBiglie& gioco, const Vetri& vetri, const Suoni& suoni) {
    Body& corpo = Biglia_(root, "Biglione", Fattura(raggioBiglione, suoni.urtiBiglione),
                          postoBiglione, vetri, Material::Lit({Color::Hex(0x3F6FB8), 0.3f}), true);
    gioco.biglione = corpo;
    gioco.draggableBiglione = corpo.Owner().Get<Touchable>();
    ToyKit::AggiungiFruscio(corpo.Owner(), suoni.rotola, 0.12f, 0.55f);
    corpo.Owner().Add<SordinaInVolo>();
}

Transizione& Pulsante(Object& root, std::string_view icona, ControlSpot posto, Color colore) {
    UiButton& bottone = AddIconButton(root, icona, posto, {colore, Palette::white, 72});
    auto& transizione = bottone.Owner().Add<Transizione>();
    // Sets the scale effect for coming and going alike.
    transizione.animazioneEntrata.SCALA = transizione.animazioneUscita.SCALA = true;
    return transizione;
}

Object& Festa(Object& root, const Clips& suoni) {
    // The ring goes gold once it is empty.
    const MaterialPtr oro = Material::Lit(
        {.color = Palette::butter, .roughness = 0.6f, .emission = Palette::butter.Darker(0.5f)});
    oro->state.decal = true;
    // Broader than the chalk, 0.16 against 0.07 either side, and higher, 0.018 against 0.012, so
    // the gold covers the white ring.
    Object& festa = AddPart(root, "Festa", ModelloAnello(0.16f), oro, {0, 0.018f, 0});
    festa.Add<SuonaAllaComparsa>().suoni = suoni;
    return festa.SetActive(false);
}

void Costruisci(Object& root) {
    // The table lies a little under the sand, which its ripples would otherwise cut.
    AddStage(root, {.area = {{-mezzaSabbia - spessoreCornice, -0.1f, zVicino - spessoreCornice},
                             {mezzaSabbia + spessoreCornice, altezzaCornice, zLontano}},
                    .pitch = 70,
                    .fieldOfView = 30,
                    .fill = {0.96f, 0.9f},
                    .color = Palette::teal});
    Recinto(root);

    auto& gioco = root.Add<ControllerBiglie>();
    // The ring that is drawn and the ring that counts marbles take the same constant; change one
    // without the other and a marble would be out while still on the chalk.
    gioco.raggioCentro = raggioCerchio;
    gioco.centro = root.AddChild("Centro", centroCerchio);
    gioco.lineaBiglione = root.AddChild("Linea", {0, 0, zLinea});
    const Vetri vetri = Vetri_();
    const Suoni suoni;
    Biglie(root, gioco, vetri, suoni);
    Biglione(root, gioco, vetri, suoni);
    gioco.triggerBigliePiccole = Festa(root, suoni.festa);

    gioco.pulsanteRiportaBiglione = Pulsante(root, "undo", ControlSpot::InRow(0, 2), Palette::sky);
    // The clips are copied into the handler, because `suoni` is a local that ends with Costruisci
    // while the button lives on.
    gioco.pulsanteRiportaBiglione->Owner().Get<UiButton>()->onClick.Bind(
        [gioco = Handle<ControllerBiglie>(gioco), suoni = suoni.ritorno] {
            // Asked before the call below, so that a press during a return makes no second whoosh.
            if (!gioco->isRiportandoBiglione) Play(suoni, 1, 0.1f, 0.7f);
            gioco->RiportaBiglione();
        });
    gioco.pulsanteResetta = Pulsante(root, "reset", ControlSpot::InRow(1, 2), Palette::coral);
    gioco.pulsanteResetta->Owner().Get<UiButton>()->onClick.Bind(
        [gioco = Handle<ControllerBiglie>(gioco), suoni = suoni.reset] {
            Play(suoni, 1, 0.1f, 0.8f);
            gioco->Resetta();
        });
    // The ring starts full, so there is nothing to reset yet.
    gioco.pulsanteResetta->Owner().SetActive(false);
}

// A constant at namespace scope, set up as the program starts, with no call from elsewhere in this
// code. The tests open the toy by its `nome`.
const Giocattolo giocattolo(
    {.nome = "Biglie", .titolo = "Marbles", .titoloItaliano = "Biglie", .ordine = 610}, Costruisci);

}  // namespace
}  // namespace Toys::Biglie
