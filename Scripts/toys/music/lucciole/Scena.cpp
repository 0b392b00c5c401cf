/*
 * Assembles the toy: a camera, the backdrop with its crickets, two corner anchors, one model
 * firefly and the controller that copies it over the field. The model carries its pictures, three
 * flashes, sparkles, a hexagonal collider and the touch events. Costruisci only wires these
 * together; the field itself is laid later, in the controller's OnStart. Outline, collider, flash
 * and spacing all derive from the cell size in Modelli.h, so they change together.
 */
#include "Scripts/toys/Scena.h"

#include "Art/Effects.h"
#include "Art/Pictures.h"
#include "Engine/physics/Collider2D.h"
#include "MirvoFramework/services/AudioManager.h"
#include "Scripts/toys/music/lucciole/Modelli.h"
#include "Scripts/toys/music/lucciole/SoundFirefliesController.h"

namespace Toys::Lucciole {
namespace {

constexpr Color lume = Color::Hex(0xF4E676);

/// From back to front. Each is one draw for the whole field.
enum Strato { Cella, Lampo, Alone, Corpo, Ali, Cerchio, Scintille };

Camera& Telecamera(Object& root) {
    Camera& camera = root.AddChild("Camera", {0, 0, -30}).Add<Camera>();
    camera.orthographic = true;
    // Ten units more than the view in play: the field is laid over a half height of 35, then the
    // controller takes the ten off again, which leaves 25.
    camera.orthographicSize = mezzaVista + 10;
    camera.background = Palette::night;
    camera.vignette = 0.25f;
    return camera;
}

AncoraAiBordi& Ancora(Object& root, Camera& camera, bool inAltoASinistra) {
    auto& ancora = root.AddChild("Ancora").Add<AncoraAiBordi>();
    ancora.telecamera = camera;
    // True picks the top left corner, false the bottom right; the controller measures the field
    // between the two.
    ancora.up = ancora.left = inAltoASinistra;
    ancora.down = ancora.right = !inAltoASinistra;
    return ancora;
}

/// A picture that hovers with its firefly, placed about the lantern.
MeshRenderer& InVolo(Object& lucciola, Strato strato, TexturePtr figura, Blend fusione, Vec2 misura,
                     float y = 0) {
    const MaterialPtr materiale = Material::Create(Shader::Unlit("volo.glsl"), fusione);
    materiale->Set(Property::texture, std::move(figura));
    if (fusione == Blend::Additive) materiale->SetColor(lume);
    // The offset goes into the mesh rather than into the position of the part.
    const MeshData quadro = Shapes::Moved(MeshData::Quad(misura), {0, y, 0});
    MeshRenderer& parte = *AddPart(lucciola, "Figura", quadro, materiale).Get<MeshRenderer>();
    parte.sortingOrder = strato;
    return parte;
}

/// The firefly's cell lighting up, and dying away.
ParticleSystem& Lampeggio(Object& lucciola, float forza, float durata) {
    auto& lampo = lucciola.AddChild("Lampo").Add<ParticleSystem>(
        Material::Create(Shader::Unlit("lampo.glsl"), Blend::Additive));
    lampo.sortingOrder = Lampo;
    lampo.duration = 0.01f;
    // One particle for each play, with room for three, so a flash can start while earlier ones are
    // still fading.
    lampo.bursts = {{1}};
    lampo.maxParticles = 3;
    lampo.speed = 0;
    lampo.lifetime = durata;
    // This makes 7 units, a little more than the cell's 5.8 from corner to corner.
    lampo.size = 1.4f * passoCelle;
    lampo.sizeOverLife = Curve::Smooth({{0, 0.7f}, {0.12f, 1}, {1, 0.88f}});
    const Color bianco = Colors::white;
    // White throughout, with only the alpha changing, so the hue is left to startColor. With a
    // lifetime of 0.9 the peak comes at about 0.07 s, and by 0.4 s the flash is down to 35 percent
    // of it.
    lampo.colorOverLife = {{{0, bianco.WithAlpha(forza * 0.6f)},
                            {0.08f, bianco.WithAlpha(forza)},
                            {0.45f, bianco.WithAlpha(forza * 0.35f)},
                            {1, bianco.WithAlpha(0)}}};
    return lampo;
}

SoundFirefly& Lucciola(Object& root) {
    Object& lucciola = root.AddChild("Lucciola");
    const MaterialPtr filo = Material::Unlit(Palette::teal.WithAlpha(0.07f));
    AddPart(lucciola, "Cella", ModelloCella(), filo).Get<Renderer>()->sortingOrder = Cella;

    MeshRenderer& alone = InVolo(lucciola, Alone, Pictures::Glow(), Blend::Additive, Vec2(5));
    alone.tint.a = 0.7f;
    alone.custom.y = 0.75f;
    InVolo(lucciola, Corpo, Texture::Load("corpo.svg"), Blend::Alpha, {1.3f, 2.6f}, 0.69f);
    InVolo(lucciola, Ali, Texture::Load("ali.svg"), Blend::Alpha, {2.6f, 1.3f}, 0.61f).custom.x =
        0.25f;
    MeshRenderer& cerchio =
        InVolo(lucciola, Cerchio, Texture::Load("cerchio.svg"), Blend::Additive, Vec2(3.8f));
    cerchio.custom.y = 0.4f;

    auto& script = lucciola.Add<SoundFirefly>();
    // At this scale the 3.8 unit picture rests at 1.9 units across.
    script.cerchio = cerchio.Owner().SetLocalScale(0.5f);
    script.particelle = Lampeggio(lucciola, 1, 0.9f);
    // Set once here: Colora tints only the other two, so a touched cell flashes in this colour
    // whatever the current one is.
    script.particelle->startColor = Color::Hex(0xFFB347);
    script.particelle_1 = Lampeggio(lucciola, 0.5f, 0.6f);
    script.particelle_2 = Lampeggio(lucciola, 0.7f, 0.9f);

    ParticleSystem& scintille = Effects::Sparkles(lucciola, 4);
    scintille.materials = {Material::Additive({}, Pictures::Sparkle())};
    scintille.bursts = {{8}};
    scintille.source.flat = true;
    scintille.sortingOrder = Scintille;

    // The cells tile the field, so a finger is always on one.
    lucciola.Add<PolygonCollider2D>(Shapes::RegularPolygon(6, raggioCella));
    Touchable& tocco = RendiToccabile(lucciola);
    tocco.tocchiMassimiConsentiti = 5;
    tocco.eventiTocco.onEnter.Bind(script, &SoundFirefly::OnEnter);
    // Bound beside the script and not through it, so the sparkles are also played on an entry that
    // OnEnter ignores because the ripple is still spreading.
    tocco.eventiTocco.onEnter.Bind(scintille, &ParticleSystem::Play);
    return script;
}

void Costruisci(Object& root) {
    Camera& camera = Telecamera(root);
    AddPart(root, "Prato", ModelloPrato(), Material::Unlit({}, {}, Blend::Opaque))
        .Add<SoundSource>(SoundSource::Looping(Sounds::Crickets(), 0.1f));

    auto& campo = root.Add<SoundFirefliesController>();
    campo.telecamera = camera;
    campo.telecameraTrans = camera.Owner();
    campo.ancoraSinistra = Ancora(root, camera, true);
    campo.ancoraDestra = Ancora(root, camera, false);
    campo.container = root.AddChild("Lucciole");
    campo.prefabFireflyScript = Lucciola(root);
    campo.prefabFirefly = campo.prefabFireflyScript->Owner();
    campo.spazioOrizzontale = passoCelle;
    // Rows of upright hexagons interlock, so they stand 1.5 radii apart, about 4.33, and not a
    // full height of 5.77.
    campo.spazioVerticale = 1.5f * raggioCella;
    // A firefly touched at x 20 asks for a drift of 1.6; one at x 30 asks for 2.4 and is held to
    // the 2 below.
    campo.modificatoreMovimentoCamera = 0.08f;
    campo.ampiezzaMovimentoCamera = 2;
    campo.velocitaLerpMovimentoCamera = 2;
    campo.colori = {Color::Hex(0xFFC94D), Color::Hex(0xFF9A57), Color::Hex(0xFF7A85),
                    Color::Hex(0xF07CC8), Color::Hex(0xB08CFF), Color::Hex(0x6FA0FF),
                    Color::Hex(0x4FCBE8), Color::Hex(0x5CE0A8), Color::Hex(0xB5E565)};

    // Broken chords, which stay sweet however fast the finger runs them together.
    campo.melodia = Melodia::InCifre("Prato di notte",
                                     "13585358 25752575 13686368 35753575 "
                                     "14686468 35853135 24686424 25787521");
    campo.note = Sounds::Notes(Sounds::Kalimba, Melodia::scala);
    // These are indices into note, which must be filled by now and hold at least eight clips. The
    // controller starts these sources only through NotaCasuale.
    for (const int grado : {0, 2, 4, 7})
        campo.listaAudioSources.emplace_back(
            root.Add<SoundSource>(campo.note[grado], campo.volume));
    // Each note rings on under the next ones.
    root.Add<SetMaxSuoniContemporanei>().maxSuoniContemporanei = 15;
}

const Giocattolo giocattolo(
    {.nome = "QLucciole", .titolo = "Fireflies", .titoloItaliano = "Lucciole", .ordine = 1110},
    Costruisci);

}  // namespace
}  // namespace Toys::Lucciole
