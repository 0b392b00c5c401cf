/*
 * Assembles the chalkboard toy and registers it. The controller is added first, and each builder
 * then makes one part of the scene and stores its handles in the controller's public fields.
 * Touches reach the controller by two ways: the tools on the ledge call its choosing methods, and
 * a plane across the board calls its writing methods. The mask goes from the painting surface to
 * the slate's material through an event.
 */
#include "Scripts/toys/Scena.h"

#include "Art/Effects.h"
#include "Scripts/toykit/EffettiVelocita.h"
#include "Scripts/toys/surface/lavagna/ControllerLavagna.h"
#include "Scripts/toys/surface/lavagna/Modelli.h"

namespace Toys::Lavagna {
namespace {

using Tipo = ControllerLavagna::TipoGesso;

/// The slate's middle; its face is at z = 0, and the wall behind it.
constexpr Vec3 centroLavagna{0, 4.15f, 0};
// Just behind the back board, whose rear face is at 0.145.
constexpr float zMuro = 0.16f;
/// The top of the ledge under the frame, and the line along which its chalks lie.
constexpr float yMensola = centroLavagna.y - dimensioniLavagna.y / 2 - larghezzaCornice - 0.02f;
// The shelf's lip ends at z = -0.67, so a chalk on this line lies behind it, well in front of the
// frame.
constexpr float zMensola = -0.42f;
constexpr float lunghezzaMensola = dimensioniLavagna.x + 2 * larghezzaCornice + 0.3f;
/// How high a chosen chalk rises off the ledge.
constexpr float sollevamento = 0.22f;
// Widths in world units. Their ratio, 0.8 / 0.15 or about 5.3, is also the brush's scale while
// erasing.
constexpr float puntaGesso = 0.15f, puntaCancellino = 0.8f;
/// What the chalk in the hand and the chalks on the ledge look like: pale, as chalk is.
constexpr Color bianco = Color::Hex(0xF4F1EA);

/// The eraser's wooden back and its felt.
std::vector<MaterialPtr> MaterialiCancellino() {
    // Wood first, then felt: the order of the sections in ModelloCancellino.
    return {Materials::Wood({.color = Materials::cherry}),
            Materials::Cloth(Color::Hex(0xD9D6CF), 0.3f)};
}

void Lavagna(Object& root, ControllerLavagna& gioco) {
    Object& lavagna = root.AddChild("Lavagna", centroLavagna);
    const Materials::WoodOptions legno{.color = Materials::oak, .roughness = 0.45f};
    // The two materials match the mesh's sections: the stiles with their grain up, then the rails
    // with the default grain.
    AddPart(lavagna, "Cornice", ModelloCornice(), {}).Get<Renderer>()->materials = {
        Materials::Wood({.color = legno.color, .along = Axis::up, .roughness = legno.roughness}),
        Materials::Wood(legno)};
    AddPart(lavagna, "Pannello", ModelloPannello(), Materials::Wood({.color = Materials::walnut}));

    gioco.materialeLavagna =
        Material::Lit({Color::Hex(0x34433E), 0.82f}, Shader::Lit("lavagna.glsl"));
    gioco.materialeLavagna->Set("_Dimensioni", Vec4(dimensioniLavagna, 0, 0));
    // A hair in front of z = 0, so that the slate is drawn clear of the board behind it.
    AddPart(lavagna, "Ardesia", Shapes::Grid(dimensioniLavagna, {1, 1}), gioco.materialeLavagna,
            {0, 0, -0.001f});

    // The corners are drawn in by half a chalk's width, so the middle of a stroke stops 2.225 from
    // the slate's centre and its rim just reaches the edge at 2.3. The eraser has the same bounds
    // and, being wider, reaches past the edge.
    const Vec2 mezzo = dimensioniLavagna / 2.0f - puntaGesso / 2;
    gioco.verticeAltoSx = lavagna.AddChild("AltoSx", {-mezzo.x, mezzo.y, 0});
    gioco.verticeBassoDx = lavagna.AddChild("BassoDx", {mezzo.x, -mezzo.y, 0});
}

void Pittura(Object& root, ControllerLavagna& gioco) {
    auto& superficie =
        AggiungiSuperficie(root, {.dimensioni = dimensioniLavagna,
                                  .centro = centroLavagna,
                                  .risoluzione = 640,
                                  .passaggio = Material::Create(Shader::Pass("gesso.glsl"))});
    superficie.passaggioIdempotente = true;
    // Inizializza writes to materialeLavagna, so Lavagna must have run before this event fires.
    superficie.eventoInizializzato.Bind(gioco, &ControllerLavagna::Inizializza);
    gioco.materialeDisegno = superficie.materialeSuCuiDisegnare;

    // Inactive until a finger lands, so that the brush leaves no mark at its starting place.
    gioco.gessetto = root.AddChild("Gessetto", centroLavagna).SetActive(false);
    const Punta punta{.larghezza = puntaGesso, .morbidezza = 0.4f, .colore = Colors::white};
    // A stroke needs two points; the dot lets a finger held still leave a mark.
    AggiungiPunta(*gioco.gessetto, punta).Owner().SetActive(true);
    gioco.trail = AggiungiScia(*gioco.gessetto, punta);
    // Erasing needs both values: the scale enlarges the dot, and the width is set on the trail
    // itself.
    gioco.scalaCancellino = Vec3(puntaCancellino / puntaGesso);
    gioco.larghezzaTrailCancellino = puntaCancellino;

    gioco.istanzaTap =
        AggiungiPunta(root,
                      {.larghezza = puntaGesso * 1.3f, .morbidezza = 0.5f, .colore = Colors::white})
            .Owner();
}

/// The ledge and, on it, the five tools that a tap picks up.
void Mensola(Object& root, ControllerLavagna& gioco) {
    AddPart(root, "Mensola", ModelloMensola(lunghezzaMensola),
            Materials::Wood({.color = Materials::oak, .roughness = 0.45f}), {0, yMensola, -0.3f});
    // CambiaGesso takes just the height of these two markers, 0.52 and 0.74, so their x and z
    // don't matter.
    gioco.posizioneControlloRiposo = root.AddChild("Riposo", {0, yMensola, 0});
    gioco.posizioneControlloSelezionato = root.AddChild("Scelto", {0, yMensola + sollevamento, 0});

    // Makes one tool: an outer object that is touched and raised, and a model inside it. Turning
    // or lifting the model therefore doesn't disturb the height that CambiaGesso tweens.
    const auto strumento = [&](const char* nome, float x, float angolo, Vec3 presa, MeshPtr mesh,
                               std::vector<MaterialPtr> materiali,
                               void (ControllerLavagna::*scegli)()) -> Handle<Object> {
        Object& posto = root.AddChild(nome, {x, yMensola, zMensola}).SetLayer(Layers::touch);
        AddPart(posto, "Modello", std::move(mesh), {})
            .SetLocalEuler({0, angolo, 0})
            .Get<Renderer>()
            ->materials = std::move(materiali);
        // The box starts 0.05 below the shelf's top; with a height of 0.62 it ends at 0.57. It
        // belongs to the outer object, so it rises with a chosen tool.
        posto.Add<BoxCollider>(presa, Vec3(0, presa.y / 2 - 0.05f, 0));
        RendiToccabile(posto).eventiTocco.onPress.Bind(gioco, scegli);
        return posto;
    };
    const MeshPtr gesso = Mesh::Create(ModelloGesso());
    // The chalks stand at x = -1.95, -1.17, -0.39 and 0.39. Their boxes are one step wide, so they
    // meet without overlapping, and the last ends at 0.78, short of the eraser's box at about
    // 1.02.
    const float passo = 0.78f, primo = -lunghezzaMensola / 2 + 0.86f;
    const Vec3 presaGesso(passo, 0.62f, 0.8f);
    const std::pair<Color, void (ControllerLavagna::*)()> gessi[]{
        {bianco, &ControllerLavagna::GessoBianco},
        {Color::Hex(0xF08A80), &ControllerLavagna::GessoRosso},
        {Color::Hex(0x8AA6F2), &ControllerLavagna::GessoBlu},
        {Color::Hex(0x92DE8C), &ControllerLavagna::GessoVerde}};
    // Must keep the order of gessi, blue before green, since one index picks the look, the method
    // and the handle.
    Handle<Object>* controlli[]{&gioco.controlli_bianco, &gioco.controlli_rosso,
                                &gioco.controlli_blu, &gioco.controlli_verde};
    for (int i = 0; i < 4; ++i) {
        // The formula turns the chalks by -8, 8, 0 and -8 degrees, so that they don't lie in a
        // neat row.
        Object& modello =
            *strumento("Gesso", primo + passo * i, 8.0f * ((i * 5) % 3 - 1), presaGesso, gesso,
                       {Materials::Stone(gessi[i].first, 0.15f)}, gessi[i].second);
        // The chalk is modelled round its axis, so it is lifted by its radius to rest on the
        // shelf. The eraser's model already stands at y = 0.
        modello.Children().front()->SetLocalPosition({0, raggioGesso, 0});
        *controlli[i] = modello;
    }
    gioco.controlli_cancellino =
        strumento("Cancellino", lunghezzaMensola / 2 - 1.12f, -4,
                  {dimensioniCancellino.x + 0.1f, 0.62f, 0.8f}, Mesh::Create(ModelloCancellino()),
                  MaterialiCancellino(), &ControllerLavagna::Cancellino);
}

/// What the hand holds at the brush: a stick of chalk leaning out of the board, or the eraser
/// flat on it.
void Mano(Object& root, ControllerLavagna& gioco) {
    // OnLateFrame and MostraCursori reach this object as the parent of cursoreGessetto, so both
    // tools have to stay its direct children.
    Object& mano = root.AddChild("Mano", centroLavagna);
    Object& gessetto = mano.AddChild("CursoreGessetto");
    // Negative z leans the stick towards the camera. Its middle lies half a length along this
    // direction and its left end is turned outwards, which puts the worn right end at the brush.
    const Vec3 verso = Normalized(Vec3(0.5f, -0.45f, -0.75f));
    AddPart(gessetto, "Gesso", ModelloGesso(), Materials::Stone(bianco, 0.15f),
            verso * (lunghezzaGesso / 2))
        .SetLocalRotation(FromToRotation(Axis::left, verso));
    gioco.cursoreGessetto = gessetto;
    gioco.spriteCursoreGessetto = gessetto.Children().front()->Get<MeshRenderer>();

    Object& cancellino = mano.AddChild("CursoreCancellino").SetActive(false);
    // The quarter turn about x lays the felt against the board, with the wooden back towards the
    // camera.
    AddPart(cancellino, "Cancellino", ModelloCancellino(), {})
        .SetLocalEuler({-90, 0, -8})
        .SetLocalScale(0.75f)
        .Get<Renderer>()
        ->materials = MaterialiCancellino();
    gioco.cursoreCancellino = cancellino;
    gioco.polvere = Effects::Puff(root, 0.6f, Color::Hex(0xF4F1EA, 0.7f));
}

void Suoni(Object& root, ControllerLavagna& gioco) {
    gioco.suoniTocco = Sounds::Tip(Sounds::Chalk, Sounds::Stone);
    gioco.suoniControllo = Sounds::Impact(Sounds::Wood, 0.12f);
    // Each call adds its own sound source, and both follow the brush. CambiaGesso enables one and
    // disables the other, so the two never compete.
    const auto strofinio = [&](Sounds::Friction attrito, float volume) {
        auto& suono = root.Add<ToyKit::SuonoVariaConVelocita>();
        suono.target = gioco.gessetto;
        suono.audioSource = root.Add<SoundSource>(SoundSource::Looping(Sounds::Rubbing(attrito)));
        suono.deltaPosizionePerVariazioneMassima = 0.06f;
        suono.volumeMassimo = volume;
        suono.pitch = true;
        return Handle(suono);
    };
    gioco.stridio = strofinio(Sounds::Chalk, 1);
    gioco.fruscio = strofinio(Sounds::Cloth, 1);
}

void Costruisci(Object& root) {
    const Stage stage = AddStage(
        root,
        {.area = {{-lunghezzaMensola / 2, yMensola - 0.3f, -0.8f},
                  {lunghezzaMensola / 2, centroLavagna.y + dimensioniLavagna.y / 2 + 0.45f, zMuro}},
         .pitch = 12,
         .fill = {0.95f, 0.9f},
         .backdrop = Backdrop::Wall,
         .color = Palette::mint});
    stage.light.shadowStrength = 0.7f;

    auto& gioco = root.Add<ControllerLavagna>();
    // It still trails the finger, but no longer rounds a letter's corners off.
    gioco.velocitaLerp = 18;
    gioco.velocitaLerpCancellino = 12;
    // Order matters here: Suoni takes the brush that Pittura creates as the target of its sounds.
    Lavagna(root, gioco);
    Pittura(root, gioco);
    Mensola(root, gioco);
    Mano(root, gioco);
    Suoni(root, gioco);

    Touchable& tocchi = PianoDiTocco(root, {0, 0, 0}, Axis::back);
    tocchi.eventiTocco.onPress.Bind(gioco, &ControllerLavagna::OnPress);
    tocchi.eventiTocco.onKeep.Bind(gioco, &ControllerLavagna::OnKeep);
    tocchi.eventiTocco.onTap.Bind(gioco, &ControllerLavagna::OnTap);
    tocchi.eventiTocco.onRelease.Bind(gioco, &ControllerLavagna::OnRelease);
    // An interrupted touch ends like a lifted one; otherwise the stroke would stay open and the
    // hand would stay in view.
    tocchi.eventiTocco.onCancel.Bind(gioco, &ControllerLavagna::OnRelease);
}

// Being at namespace scope, this is constructed as the program starts, which hands over Costruisci
// before any scene is opened.
const Giocattolo giocattolo(
    {.nome = "Lavagna", .titolo = "Chalkboard", .titoloItaliano = "Lavagna", .ordine = 310},
    Costruisci);

}  // namespace
}  // namespace Toys::Lavagna
