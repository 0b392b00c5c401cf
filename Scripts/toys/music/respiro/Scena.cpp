/*
 * Builds the breathing scene and wires it up. Costruisci lays the sky, the glow, the veil and the
 * bubble one over another, hands the moving ones to Breath with their scales and curves, then adds
 * the word, the music, the slider and the button. Breath does the animation from there. The slider
 * and the button have two listeners each, one that changes Breath and one that shows the new
 * state, bound in that order.
 */
#include "Scripts/toys/Scena.h"

#include <fmt/core.h>

#include "Art/Controls.h"
#include "Art/Pictures.h"
#include "Engine/render/Camera.h"
#include "Engine/render/MeshRenderer.h"
#include "Engine/ui/Ui.h"
#include "Engine/ui/UiButton.h"
#include "Engine/ui/UiGraphic.h"
#include "Engine/ui/UiSlider.h"
#include "MirvoFramework/services/AudioManager.h"
#include "Scripts/toys/music/respiro/Breath.h"

namespace Toys::Respiro {
namespace {

/// Half the height of the view; its width follows the screen's shape.
constexpr float mezzaVista = 8;
constexpr Color cielo = Color::Hex(0x9FD3D0), crepuscolo = Color::Hex(0xB9B2DE);
constexpr Color perla = Color::Hex(0x7FC4C6), inchiostro = Color::Hex(0x2C5A63);

// Used as sorting orders, so the sequence here is the drawing order from back to front. The discs
// are added at one depth, and nothing else sets them apart.
enum Strato { Fondo, Alone, Velo, Bolla };

Camera& Telecamera(Object& root) {
    Camera& camera = root.AddChild("Camera", {0, 0, -10}).Add<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = mezzaVista;
    camera.background = crepuscolo;
    return camera;
}

/// A sky wide enough for any shape of screen, teal below and lavender above.
void Cielo(Object& root) {
    const MeshData cielo2 =
        Shapes::Painted(MeshData::Quad({4 * mezzaVista, 2 * mezzaVista}), [](Vec3 p) {
            const float t = p.y / (2 * mezzaVista) + 0.5f;
            return cielo + (crepuscolo - cielo) * t;
        });
    AddPart(root, "Cielo", cielo2, Material::Unlit({}, {}, Blend::Opaque), {0, 0, 2})
        .Get<Renderer>()
        ->sortingOrder = Fondo;
}

MeshRenderer& Disco(Object& root, std::string nome, MaterialPtr materiale, float lato,
                    Strato strato) {
    MeshRenderer& disco =
        *AddPart(root, std::move(nome), MeshData::Quad(Vec2(lato)), std::move(materiale))
             .Get<MeshRenderer>();
    disco.sortingOrder = strato;
    return disco;
}

Curve Respiro() {
    // Passes 0.6 at half time, so a breath does more than half its way in the first half.
    return Curve::Smooth({{0, 0}, {0.5f, 0.6f}, {1, 1}});
}

void Costruisci(Object& root) {
    Telecamera(root);
    Cielo(root);
    auto& respiro = root.Add<Breath>();

    const MaterialPtr alone = Material::Additive(Color::Hex(0xFFFFFF, 0.35f), Pictures::Glow());
    respiro.bollaSfondo = Disco(root, "BollaSfondo", alone, 9, Alone).Owner();
    respiro.scalaInizialeBollaSfondo = 0.75f;
    respiro.scalaFinaleBollaSfondo = 1.15f;
    // The first inhale grows from the scale that the object has, so it has to start at the small
    // one.
    respiro.bollaSfondo->SetLocalScale(respiro.scalaInizialeBollaSfondo);

    // Warm light about the bubble that comes and goes with each breath.
    const MaterialPtr velo = Material::Additive(Color::Hex(0xFFD9B8, 0), Pictures::Glow());
    respiro.overlayTransizione = Disco(root, "Velo", velo, 10, Velo).Owner();
    // Both ends are 0, so the veil does not jump when the next phase runs the curve from its start
    // again.
    respiro.curvaTransizione = Curve::Smooth({{0, 0}, {0.5f, 0.45f}, {1, 0}});

    const MaterialPtr perlaceo = Material::Create(Shader::Unlit("bolla.glsl"), Blend::Alpha);
    perlaceo->SetColor(perla);
    respiro.bolla = Disco(root, "Bolla", perlaceo, 6, Bolla).Owner();
    respiro.scalaInizialeBolla = 0.55f;
    respiro.scalaFinaleBolla = 1;
    respiro.bolla->SetLocalScale(respiro.scalaInizialeBolla);
    respiro.easingBreathIn = Respiro();
    respiro.easingBreathOut = Respiro();
    respiro.easingBreathInScritta = Curve::Smooth();
    respiro.easingBreathOutScritta = Curve::Smooth();

    Object& schermo = ControlsOf(root);
    UiText& parola =
        Ui::AddText(schermo, "Parola", UiLayout::Centred({480, 110}, {0, 0}), "", 56, inchiostro);
    respiro.meshFilterBreath = parola;
    respiro.scrittaBreath = parola.Owner();
    respiro.scalaInizialeScritta = 0.85f;
    respiro.scalaFinaleScritta = 1.1f;
    respiro.scrittaBreath->SetLocalScale(respiro.scalaInizialeScritta);
    respiro.mesh_IN = StringaTradotta::Da("Breathe in", "Inspira");
    respiro.mesh_OUT = StringaTradotta::Da("Breathe out", "Espira");

    respiro.myAudioSource =
        root.AddChild("Musica").Add<SoundSource>(SoundSource::Looping(Sounds::Music(), 1));

    // Whole values: 7, 6, 5, 3.5 and 2 seconds a phase, written just above it.
    UiSlider& cursore = AddSlider(root, 0, 4, 2, ControlSpot::Bottom(-40), perla, 300);
    // CambiaVelocita ignores fractions, so without this the knob would do nothing between its
    // stops.
    cursore.wholeNumbers = true;
    cursore.onChanged.Bind(respiro, &Breath::CambiaVelocita);
    UiText& secondi =
        Ui::AddText(cursore.Owner(), "Secondi", UiLayout::At(UiAnchor::top, {0, 22}, {160, 36}),
                    "5 s", 26, inchiostro.WithAlpha(0.8f));
    // Bound after CambiaVelocita because it reads the `tempoRespiro` written there. The format
    // drops needless zeros: 3.5 gives "3.5 s" and 7 gives "7 s".
    cursore.onChanged.Bind(
        [secondi = Handle(secondi), respiro = Handle(respiro), passo = Sounds::Click(0.2f)](float) {
            secondi->text = fmt::format("{:g} s", respiro->tempoRespiro);
            Play(passo, 1, 0.2f, 0.5f);
        });
    respiro.tempoRespiro = 5;

    UiButton& musica = AddIconButton(root, "music", ControlSpot::Bottom(190));
    musica.onClick.Bind(respiro, &Breath::ToggleMusica);
    // Reads `muto` after ToggleMusica has flipped it, so the icon shows the new state, not the old
    // one.
    musica.onClick.Bind([icona = musica.Owner().Find("Icon")->Get<UiImage>(),
                         respiro = Handle(respiro), tocco = Sounds::Tap()] {
        icona->texture = Icon(respiro->muto ? "sound-off" : "music");
        Play(tocco, 1, 0.1f, 0.5f);
    });
}

// Constructed during static initialisation, as a namespace-scope constant; the tests open the
// scene by this `nome`.
const Giocattolo giocattolo(
    {.nome = "QRespiro", .titolo = "Breath", .titoloItaliano = "Respiro", .ordine = 1130},
    Costruisci);

}  // namespace
}  // namespace Toys::Respiro
