/*
 * Builds the window scene in code and wires it to its controller. `Costruisci` adds the controller
 * first, because the helpers after it fill in its handles: the pane brings the materials, the
 * views and the mask, the pool brings the wipers, and the controls bring the number and the
 * slider. Touches, slider, button and tilt then reach the controller through bound events. The
 * scene opens cool, so the vapour rate, the slider and the number all have to start at their 15
 * degree values.
 */
#include "Scripts/toys/Scena.h"

#include "Art/Controls.h"
#include "Art/Effects.h"
#include "Art/Pictures.h"
#include "MirvoFramework/input/AccelerometroEventi.h"
#include "Scripts/toys/surface/finestraappannata/ControllerVetro.h"

namespace Toys::FinestraAppannata {
namespace {

/// The pane, upright in z = 0 and facing the camera down -z.
constexpr Vec2 dimensioniVetro{4.2f, 5.6f};
constexpr Vec3 centroVetro{0, 0.1f, 0};
/// The frame's bars: how broad they are, how far they stand out, and the slim ones between panes.
constexpr float larghezzaTelaio = 0.34f, spessoreTelaio = 0.22f, larghezzaCroce = 0.12f;
/// The sill's top, on which the pot and the plant stand.
constexpr float ySoglia = centroVetro.y - dimensioniVetro.y / 2 - larghezzaTelaio;
/// Every finger wipes: ten is all that a screen reports.
constexpr int dita = 10;

void Telaio(Object& root) {
    using namespace Shapes;
    const MaterialPtr vernice = Materials::PaintedWood(Color::Hex(0xF2EEE6), Axis::up, 1.5f);
    // Centres of the outer bars, half a bar beyond the glass: (2.1 + 0.17, 2.8 + 0.17) = (2.27,
    // 2.97). Their inner edges therefore meet the edge of the pane at 2.1 and 2.8 and cover none
    // of it.
    const Vec2 mezzo = dimensioniVetro / 2.0f + larghezzaTelaio / 2;
    const float lungo = dimensioniVetro.x + 2 * larghezzaTelaio;
    const float alto = dimensioniVetro.y + 2 * larghezzaTelaio;
    // Puts the frame from z = -0.18 to 0.04, so that the glass at z = 0 sits inside its depth,
    // nearer the back.
    const float z = -spessoreTelaio / 2 + 0.04f;
    const MeshData telaio = Combine({
        Moved(RoundedBox({lungo, larghezzaTelaio, spessoreTelaio}, 0.05f), {0, mezzo.y, z}),
        Moved(RoundedBox({lungo, larghezzaTelaio, spessoreTelaio}, 0.05f), {0, -mezzo.y, z}),
        Moved(RoundedBox({larghezzaTelaio, alto, spessoreTelaio}, 0.05f), {-mezzo.x, 0, z}),
        Moved(RoundedBox({larghezzaTelaio, alto, spessoreTelaio}, 0.05f), {mezzo.x, 0, z}),
        // The slim bars that part the four panes lie on the glass, a little proud of it.
        Moved(RoundedBox({larghezzaCroce, dimensioniVetro.y, 0.1f}, 0.03f), {0, 0, -0.06f}),
        Moved(RoundedBox({dimensioniVetro.x, larghezzaCroce, 0.1f}, 0.03f), {0, 0.35f, -0.06f}),
    });
    AddPart(root, "Telaio", telaio, vernice, centroVetro);

    // The board's centre is half its thickness down, which leaves its top at local y = 0. Placed
    // at `ySoglia`, that is 0.1 - 2.8 - 0.34 = -3.04, it meets the underside of the frame, and
    // whatever is placed at `ySoglia` stands on it.
    const MeshData soglia = Combine({
        Moved(RoundedBox({lungo + 0.7f, 0.2f, 1.15f}, 0.06f), {0, -0.1f, -0.45f}),
        Moved(RoundedBox({lungo + 0.3f, 0.22f, 0.12f}, 0.04f), {0, -0.3f, -0.92f}),
    });
    AddPart(root, "Davanzale", soglia, vernice, {0, ySoglia, 0});
}

/// A steel pan of water on the sill, which steams as the room warms.
Object& Pentola(Object& root) {
    using namespace Shapes;
    const MeshData corpo = Lathe({{0, 0.02f}, {0.5f, 0}, {0.56f, 0.06f}, {0.56f, 0.62f},
                                  {0.6f, 0.66f}, {0.56f, 0.68f}, {0, 0.68f}});
    const MeshData coperchio = Combine({Lathe({{0.58f, 0.66f}, {0.3f, 0.76f}, {0, 0.78f}}),
                                        Moved(Sphere(0.07f, 0.5f), {0, 0.82f, 0})});
    const MeshData manici = Combine({Moved(Scaled(Torus(0.1f, 0.03f, 0.5f), {1, 1, 0.6f}), {0.64f, 0.52f, 0}),
                                     Moved(Scaled(Torus(0.1f, 0.03f, 0.5f), {1, 1, 0.6f}), {-0.64f, 0.52f, 0})});
    Object& pentola = AddPart(root, "Pentola", Combine({corpo, manici}), Materials::Steel(),
                              {1.5f, ySoglia, -0.55f});
    // A child of the pan, so the offset and the 3 degree tilt are in the pan's space and the lid
    // stays ajar wherever the pan is moved.
    AddPart(pentola, "Coperchio", coperchio, Materials::Metal(Color::Hex(0xB9C2C8), 0.2f))
        .SetLocalEuler({0, 0, 3})
        .SetLocalPosition({0.08f, 0.01f, 0});
    return pentola;
}

/// A pot of leaves on the other end of the sill.
void Pianta(Object& root) {
    using namespace Shapes;
    // The colours are painted into the meshes because pot and leaves are combined into one part
    // with a single material.
    const MeshData vaso = Painted(Lathe({{0, 0}, {0.3f, 0}, {0.38f, 0.5f}, {0.44f, 0.52f},
                                         {0.44f, 0.62f}, {0.36f, 0.62f}, {0, 0.58f}}),
                                  Color::Hex(0xC8694C));
    std::vector<MeshData> foglie{vaso};
    const Color verdi[] = {Color::Hex(0x5F9A5A), Color::Hex(0x77B06A), Color::Hex(0x4C8550)};
    for (int i = 0; i < 9; ++i) {
        // Each leaf rises from the soil and leans out, the outer ones further.
        const MeshData foglia = Moved(Ellipsoid({0.12f, 0.42f, 0.035f}, 0.5f), {0, 0.4f, 0});
        // The leaf was lifted by 0.4 before this turn, so it leans about its foot and not its
        // middle. The lean goes 18, 32, 46 degrees and then repeats.
        const MeshData piegata = Turned(foglia, {0, 0, 18.0f + 14.0f * (i % 3)});
        // Spun about the upright axis after leaning, so the leaves fan out: nine steps of 40
        // degrees close the circle, and odd leaves go 7 further, as leaf 1 at 47. The last move
        // lifts them to 0.58, the height at which the pot's profile ends.
        foglie.push_back(
            Painted(Moved(Turned(piegata, {0, i * 40.0f + 7.0f * (i % 2), 0}), {0, 0.58f, 0}),
                    verdi[i % 3]));
    }
    AddPart(root, "Pianta", Combine(foglie), Materials::Ceramic(), {-1.75f, ySoglia, -0.5f});
}

void Vetro(Object& root, ControllerVetro& gioco) {
    gioco.materialeFinestra = Material::Create(Shader::Unlit("finestra.glsl"));
    Object& vetro = AddPart(root, "Vetro",
                            Shapes::Turned(Shapes::Plane(dimensioniVetro), {-90, 0, 0}),
                            gioco.materialeFinestra, centroVetro);
    vetro.Add<BoxCollider>(Vec3(dimensioniVetro, 0.05f));
    for (const TexturePtr& panorama : Pictures::Views()) gioco.listaPanorami.push_back(panorama);

    gioco.materialeRitornaSporco = Material::Create(Shader::Pass("ritorno.glsl"));
    // The mask takes the size and centre of the pane, so that a stroke drawn at a finger's world
    // position shows on the glass under that finger.
    auto& superficie = AggiungiSuperficie(root, {.dimensioni = dimensioniVetro,
                                                 .centro = centroVetro,
                                                 .risoluzione = 320,
                                                 .passaggio = gioco.materialeRitornaSporco});
    // The fog comes back by less in a frame than eight bits can hold.
    superficie.formatoRenderTexture = TextureFormat::RgbaHalf;
    // The mask's texture reaches the window's material through this event, so the binding has to
    // be in place before the surface announces itself.
    superficie.eventoInizializzato.Bind(gioco, &ControllerVetro::Inizializza);
    gioco.superficie = superficie;

    Touchable& tocchi = RendiToccabile(vetro);
    // Both touch limits and the pool's size come from `dita`; raise one alone and the lowest of
    // them still decides how many fingers wipe.
    tocchi.tocchiMassimiConsentiti = dita;
    tocchi.tocchiMassimiConsentitiSuQuestoTouchable = dita;
    tocchi.eventiTocco.onPress.Bind(gioco, &ControllerVetro::OnPress);
}

void Panni(Object& root, ControllerVetro& gioco, const ClipPtr& strofinio) {
    Object& pool = root.AddChild("PoolPulizia");
    Object& panno = pool.AddChild("Pulizia");
    auto& pulizia = panno.Add<ToccoPulizia>();
    pulizia.trail = AggiungiScia(panno, {.larghezza = 0.62f, .morbidezza = 0.5f, .colore = Colors::white});
    // Where a finger crosses its own line the soft rims must not add up.
    pulizia.trail->SharedMaterial()->state.blend = Blend::Lighten;
    // The loop has no start or stop of its own for a rub: `ToccoPulizia` fades it in and out by
    // volume, from the speed of the finger.
    pulizia.strofinio = panno.Add<SoundSource>(SoundSource::Looping(strofinio));
    auto& poolSystem = pool.Add<PoolSystem>();
    poolSystem.numeroOggetti = dita;
    // A finger beyond the pool wipes nothing.
    poolSystem.canExpand = false;
    gioco.poolTocchiPulizia = poolSystem;
}

void Comandi(Object& root, ControllerVetro& gioco, Clips scatti) {
    gioco.scrittaGradi = AddCounter(root, "15°", ControlSpot::BottomLeft());
    // Starts at 0 to agree with the "15°" above and with the controller's `gradi` of 15, since the
    // text is rewritten only when the slider changes.
    UiSlider& slider = AddSlider(root, 0, 1, 0, ControlSpot::Bottom(8), Palette::coral, 270);
    slider.onChanged.Bind(gioco, &ControllerVetro::CambiaTemperatura);
    gioco.suoniGradi = std::move(scatti);
    AddPictureButton(root, Texture::Load("vista.svg"), ControlSpot::BottomRight())
        .onClick.Bind(gioco, &ControllerVetro::ProssimoPanorama);
}

void Costruisci(Object& root) {
    // Used by position below: 0 is the rub, 1 the boil, 2 the change of view, 3 the degree click.
    // A new sound belongs at the end, or the indices must move with it.
    const std::vector<Clips> suoni{Clips{Sounds::Rubbing(Sounds::WetGlass)},
                                   Clips{Sounds::Boiling()}, Sounds::Whoosh(0.3f),
                                   Sounds::Click(0.12f)};
    // The area holds the whole scene with a small margin: the sill reaches 2.79 to either side and
    // its lip down to -3.45, against 2.9 and -3.49 here, and the frame tops out at 3.24 under 3.3.
    const Stage stage = AddStage(root, {.area = {{-2.9f, ySoglia - 0.45f, -1.1f}, {2.9f, 3.3f, 0.2f}},
                                        .pitch = 6,
                                        .fill = {0.94f, 0.86f},
                                        .backdrop = Backdrop::Wall,
                                        .color = Color::Hex(0xCFA88A)});

    auto& gioco = root.Add<ControllerVetro>();
    // The tilt overwrites local angles outright, so it is given the camera's parent; the camera's
    // own rotation is left as the stage set it.
    gioco.telecamera = stage.camera.Owner().Parent();
    gioco.potenzaTilt = 3;
    Telaio(root);
    Vetro(root, gioco);
    Panni(root, gioco, suoni[0].front());
    Pianta(root);

    Object& pentola = Pentola(root);
    ParticleSystem& vapore = Effects::Smoke(pentola, 3.4f, Color::Hex(0xF4F6F8, 0.5f));
    // Just over the crown of the lid, whose profile ends at 0.78, and in the pan's space, so the
    // vapour goes where the pan goes.
    vapore.Owner().SetLocalPosition({0, 0.8f, 0});
    vapore.ratePerSecond = 0;
    gioco.vapore = vapore;
    gioco.suonoBollore = pentola.Add<SoundSource>(SoundSource::Looping(suoni[1].front()));
    gioco.suoniPanorama = suoni[2];
    Comandi(root, gioco, suoni[3]);

    root.Add<AccelerometroEventi>().onUpdate.Bind(gioco, &ControllerVetro::OnMuovi);
}

// Nothing refers to this object by name: constructing it at start-up is what hands `Costruisci`
// over, under the name by which the tests open the toy.
const Giocattolo giocattolo({.nome = "FinestraAppannata",
                             .titolo = "Steamy window",
                             .titoloItaliano = "Finestra appannata",
                             .ordine = 120},
                            Costruisci);

}  // namespace
}  // namespace Toys::FinestraAppannata
