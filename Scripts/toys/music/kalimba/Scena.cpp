/*
 * Builds the kalimba out of parts and wires up its behaviour. Costruisci sets the stage, then adds
 * the box, the bridge and one tine for each note, and last the controller with the finger sprite
 * that it fades. Each tine is an object of its own with its origin at the clamp, so its blade,
 * touch area and sparkles are all laid out towards -z from there. The Giocattolo constant at the
 * end ties Costruisci to the toy's name, titles and order.
 */
#include "Scripts/toys/Scena.h"

#include "Art/Effects.h"
#include "Art/Pictures.h"
#include "MirvoFramework/services/AudioManager.h"
#include "Scripts/toys/music/kalimba/ControllerKalimba.h"
#include "Scripts/toys/music/kalimba/TastoKalimba.h"

namespace Toys::Kalimba {
namespace {

/// The box lies on the table with its tines' free ends towards the player, along -z.
constexpr Vec3 cassa{5.2f, 0.8f, 6.6f};
/// Where the tines are clamped, and the rod that they ride over.
constexpr float zMorsetto = 1.0f;
constexpr float zPonte = 0.62f;
constexpr float yTasti = cassa.y + 0.32f;
constexpr float passoTasti = 0.52f;
constexpr float larghezzaTasto = 0.27f;
constexpr Vec3 fori{0, cassa.y, 2.05f};
constexpr float raggioForo = 0.62f;

/// From the left: the scale runs out from the middle, a step to either side in turn.
constexpr int note[]{74, 71, 67, 64, 60, 62, 65, 69, 72};
constexpr int numeroTasti = std::size(note);

// The middle tine, number 4, is 3.7 long and each step outwards takes off 0.36, so the outermost
// two are 3.7 - 4 * 0.36 = 2.26. Halving the count finds the true middle only while it is odd.
float Lunghezza(int tasto) {
    const int dalMezzo = std::abs(tasto - numeroTasti / 2);
    return 3.7f - 0.36f * dalMezzo;
}

void Cassa(Object& root) {
    using namespace Shapes;
    const Color legno = Color::Hex(0xD69A62);
    AddPart(root, "Cassa", RoundedBox(cassa, 0.34f),
            Materials::Wood({.color = legno,
                             .along = Axis::forward,
                             .scale = 1.4f,
                             .grain = 0.75f,
                             .roughness = 0.4f}),
            {0, cassa.y / 2, 0});
    // The sound hole: a dark mouth inside a turned rim.
    AddPart(root, "Foro", Cylinder(raggioForo, 0.02f, 0.01f),
            Materials::Matte(Color::Hex(0x2A1D16)), fori + Vec3(0, 0.005f, 0));
    AddPart(root, "Bordo", Torus(raggioForo + 0.02f, 0.06f),
            Materials::Wood({.color = legno.Darker(0.15f), .roughness = 0.35f}), fori);
}

void Ponte(Object& root) {
    using namespace Shapes;
    const MaterialPtr acciaio = Materials::Steel();
    AddPart(root, "Sella", RoundedBox({4.9f, 0.22f, 0.34f}, 0.08f),
            Materials::Wood({.color = Materials::walnut, .roughness = 0.4f}),
            {0, cassa.y + 0.11f, zPonte});
    // A quarter turn about z lays the rod along x, across all the tines.
    AddPart(root, "Asta", Turned(Cylinder(0.06f, 4.8f, 0.03f), {0, 0, 90}), acciaio,
            {0, cassa.y + 0.26f, zPonte});
    // The bar that clamps the tines, screwed down at both ends.
    AddPart(root, "Morsetto", RoundedBox({4.9f, 0.14f, 0.22f}, 0.06f), acciaio,
            {0, yTasti + 0.1f, zMorsetto});
    // One flattened sphere, moved to either end and combined, makes both screw heads a single
    // part.
    const MeshData vite = Scaled(Sphere(0.11f, 0.6f), {1, 0.5f, 1});
    AddPart(root, "Viti", Combine({Moved(vite, {-2.2f, 0, 0}), Moved(vite, {2.2f, 0, 0})}),
            Materials::Brass(), {0, yTasti + 0.18f, zMorsetto});
}

// The swings change sign and shrink, and the last key is 0 like the first, so a pluck leaves the
// tine at its resting angle.
Curve Oscillazione() {
    return Curve::Smooth({{0, 0},
                          {0.12f, 1},
                          {0.3f, -0.65f},
                          {0.48f, 0.4f},
                          {0.66f, -0.22f},
                          {0.83f, 0.08f},
                          {1, 0}});
}

void Tasto(Object& root, int indice, const MaterialPtr& acciaio) {
    using namespace Shapes;
    const float lunghezza = Lunghezza(indice);
    // Centres the row on x = 0: tine 0 stands at -4 * 0.52 = -2.08 and tine 8 at 2.08.
    const float x = (indice - (numeroTasti - 1) / 2.0f) * passoTasti;
    Object& tasto = root.AddChild("Tasto", {x, yTasti, zMorsetto});
    // Moved by half its length so that the clamped end, not the middle, sits at the origin that
    // the swing turns about.
    const MeshData lama =
        Moved(RoundedBox({larghezzaTasto, 0.09f, lunghezza}, 0.045f), {0, 0, -lunghezza / 2});
    AddPart(tasto, "Lama", lama, acciaio);

    auto& script = tasto.Add<TastoKalimba>();
    script.suono = Sounds::Note(Sounds::Kalimba, note[indice], 1.0f);
    script.pendolo = tasto.Add<Pendolo>();
    script.pendolo->asseRotazione = Asse::X;
    script.pendolo->angolo = -6;
    script.pendolo->curva = Oscillazione();
    script.pendolo->velocita = 2;
    // Keeps the tine still until a pluck calls PlayOneShot.
    script.pendolo->isPlaying = false;

    ParticleSystem& scintille = Effects::Sparkles(tasto, 0.8f, Palette::butter);
    // 0.3 short of the free end, whatever the tine's length.
    scintille.Owner().SetLocalPosition({0, 0.1f, 0.3f - lunghezza});
    script.particella = scintille;

    // Side by side the tines' touch areas meet, so that a finger crossing the row leaves each one.
    tasto.Add<BoxCollider>(Vec3(passoTasti, 0.4f, lunghezza), Vec3(0, 0.1f, -lunghezza / 2));
    Touchable& tocco = RendiToccabile(tasto);
    tocco.tocchiMassimiConsentiti = tocco.tocchiMassimiConsentitiSuQuestoTouchable = 10;
    // Only the exit is bound, so neither touching a tine nor lifting off it makes a sound.
    tocco.eventiTocco.onExit.Bind(script, &TastoKalimba::OnExit);
}

// The hint starts at an alpha of 0.9, but once hidden it fades back to a full 1.
SpriteRenderer& Dito(Object& root) {
    Object& dito = root.AddChild("Suggerimento", {0, yTasti + 0.5f, -1.9f});
    auto& sprite = dito.Add<SpriteRenderer>(Sprite::Load("dito.svg", 2.4f));
    sprite.color = Palette::white.WithAlpha(0.9f);
    sprite.facesCamera = true;
    sprite.sortingOrder = 10;
    return sprite;
}

void Costruisci(Object& root) {
    const Stage stage = AddStage(
        root,
        {.area = {{-2.7f, 0, -3.4f}, {2.7f, 1.3f, 3.4f}}, .pitch = 62, .color = Palette::teal});
    stage.light.shadowSoftness = 1.3f;
    Cassa(root);
    Ponte(root);
    const MaterialPtr acciaio = Materials::Metal(Color::Hex(0xB4BAC2), 0.2f);
    for (int tasto = 0; tasto < numeroTasti; ++tasto) Tasto(root, tasto, acciaio);

    auto& gioco = root.Add<ControllerKalimba>();
    // The controller fades this sprite at the first input, so it must be set here.
    gioco.dito = Dito(root);
    // Each note rings on under the next ones.
    root.Add<SetMaxSuoniContemporanei>().maxSuoniContemporanei = 10;
}

const Giocattolo giocattolo(
    {.nome = "Kalimba", .titolo = "Kalimba", .titoloItaliano = "Kalimba", .ordine = 200},
    Costruisci);

}  // namespace
}  // namespace Toys::Kalimba
