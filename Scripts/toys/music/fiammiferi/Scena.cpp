#include "Scripts/toys/Scena.h"

#include "Art/Effects.h"
#include "Art/Materials.h"
#include "Art/Pictures.h"
#include "Engine/audio/SoundSource.h"
#include "Engine/physics/Body.h"
#include "Engine/physics/Collider2D.h"
#include "Engine/physics/Physics.h"
#include "Engine/render/SpriteRenderer.h"
#include "Scripts/toys/music/fiammiferi/Fiammiferi.h"

namespace Toys::Fiammiferi {
namespace {

using namespace Shapes;

/// The table lies in the plane z = 0, seen from above; what stands on it reaches towards -z.
constexpr float zTavolo = 0;
constexpr float zFiammifero = -1.1f;
/// The striking strip along the top of the matchbox: its middle and size.
constexpr Vec2 centroStriscia{0, -1.55f}, latoStriscia{3.9f, 0.55f};
constexpr float lunghezzaFiammifero = 3.6f;
/// Where a fresh match waits, by its head, and where a burnt one leaves to.
constexpr Vec3 testaInAttesa{1.1f, 1.6f, zFiammifero}, testaFuori{8.5f, 1.6f, zFiammifero};

enum Strato { Buio = 10, SopraIlBuio = 11 };

constexpr int layerFiammifero = Layers::firstFree;
constexpr int layerTesta = Layers::firstFree + 1;
constexpr int layerStriscia = Layers::firstFree + 2;

/// The head meets only the strip, and the match's stick meets nothing.
void Strati() {
    for (int strato = 0; strato < 32; ++strato) {
        if (strato != layerStriscia) Physics::SetLayersCollide(layerTesta, strato, false);
        Physics::SetLayersCollide(layerFiammifero, strato, false);
    }
    Physics::SetLayersCollide(layerTesta, layerStriscia, true);
}

/// The matchbox: a sleeve of red card, and below it the tray drawn a little out, full of matches.
constexpr Vec3 latoScatola{4.4f, 3.0f, 0.9f};
constexpr float yFondoScatola = centroStriscia.y + latoStriscia.y / 2 + 0.18f - latoScatola.y;
constexpr float vassoioFuori = 1.15f;
constexpr Color legnoFiammifero = Color::Hex(0xF2DBB0), rossoCapocchia = Color::Hex(0xC41E22);

/// The printed face of the sleeve: a cream label with a flame on a red sun, and a word.
MeshData Etichetta(float fronte) {
    const Vec2 centro{0, yFondoScatola + 1.25f};
    // Printed flat, each colour a hair above the last.
    const auto stampa = [&](const Figure& figura, float z, Color colore) {
        return Painted(Moved(Fill(figura), {centro.x, centro.y, fronte - z}), colore);
    };
    const Outline goccia = Spline({{0, -0.4f},
                                   {0.28f, -0.17f},
                                   {0.19f, 0.15f},
                                   {0, 0.53f},
                                   {-0.19f, 0.15f},
                                   {-0.28f, -0.17f}});
    const Outline cuore = Spline({{0, -0.26f},
                                  {0.13f, -0.1f},
                                  {0.07f, 0.08f},
                                  {0, 0.24f},
                                  {-0.07f, 0.08f},
                                  {-0.13f, -0.1f}});
    MeshData etichetta = Combine({
        stampa({RoundedRectangle({3.7f, 1.95f}, 0.2f)}, 0.005f, Color::Hex(0xF4E9D2)),
        stampa({RoundedRectangle({3.5f, 1.75f}, 0.14f)}, 0.012f, Color::Hex(0xE9D6B4)),
        stampa({RoundedRectangle({3.42f, 1.67f}, 0.11f)}, 0.019f, Color::Hex(0xF7EEDB)),
        stampa({Circle(0.6f, {-1.05f, 0.0f})}, 0.026f, Color::Hex(0xD9442B)),
        stampa({Placed(goccia, {-1.05f, 0.02f})}, 0.033f, Color::Hex(0xF6B73C)),
        stampa({Placed(cuore, {-1.05f, -0.06f})}, 0.04f, Color::Hex(0xFCE7A6)),
    });
    Figure parola = Letters("MATCHES", 0.27f);
    for (Outline& contorno : parola) contorno = Placed(contorno, {0.62f, 0.13f});
    Append(etichetta, stampa(parola, 0.026f, Color::Hex(0x9C2A24)));
    Figure riga = Letters("safety", 0.2f);
    for (Outline& contorno : riga) contorno = Placed(contorno, {0.62f, -0.33f});
    Append(etichetta, stampa(riga, 0.026f, Color::Hex(0x6F5A48)));
    return etichetta;
}

/// A match as it lies in the box, along +y from its head at the origin: the square stick and plump
/// head of the one in the hand, `ombra` (0..1) darker.
MeshData FiammiferoSteso(float lunghezza, Color capocchia, float ombra = 0) {
    const MeshData bastoncino =
        Moved(RoundedBox({0.15f, lunghezza, 0.13f}, 0.025f, 0.5f), {0, lunghezza / 2 + 0.05f, 0});
    const MeshData testa = Moved(Ellipsoid({0.13f, 0.21f, 0.125f}, 0.4f), {0, 0.03f, 0});
    return Combine({Painted(bastoncino, legnoFiammifero.Darker(ombra)),
                    Painted(testa, capocchia.Darker(ombra))});
}

/// The tray, drawn well out of the sleeve: a drawer of pale card, and in it the matches lying side
/// by side in two layers, heads all to the open end, a few gone from the top.
MeshData Vassoio() {
    const float davanti = yFondoScatola - vassoioFuori, fondo = zTavolo - 0.06f;
    const float larghezza = latoScatola.x - 0.22f, altezza = latoScatola.z - 0.14f;
    const float lungo = vassoioFuori + 0.6f, yMezzo = davanti + lungo / 2;
    const Color cartone = Color::Hex(0xE3CFA8);
    const auto parete = [&](Vec3 lato, Vec3 centro) {
        return Painted(Moved(RoundedBox(lato, 0.035f, 0.6f), centro), cartone);
    };
    // The floor darkens into its corners and under the sleeve, where no light reaches.
    MeshData pavimento =
        Painted(Moved(Grid({larghezza - 0.1f, lungo}, {12, 8}), {0, yMezzo, fondo}), [&](Vec3 p) {
            const float bordo = std::min(larghezza / 2 - std::abs(p.x), p.y - davanti);
            const float ombra = 0.55f + 0.45f * SmoothStep(0.0f, 0.35f, bordo);
            const float sotto = 1 - 0.5f * SmoothStep(yFondoScatola - 0.3f, yFondoScatola, p.y);
            return cartone.Darker(0.1f) * (ombra * sotto);
        });
    MeshData vassoio = Combine({
        std::move(pavimento),
        parete({larghezza, 0.09f, altezza}, {0, davanti + 0.045f, -altezza / 2}),
        parete({0.09f, lungo, altezza}, {-larghezza / 2 + 0.045f, yMezzo, -altezza / 2}),
        parete({0.09f, lungo, altezza}, {larghezza / 2 - 0.045f, yMezzo, -altezza / 2}),
    });
    // Each match lies a little askew and a little forward or back; the lower layer is in shade.
    // They are made once, in three shades of head for each layer, and laid down many times.
    Dice caso(11);
    MeshData stesi[2][3];
    for (int strato = 0; strato < 2; ++strato)
        for (int tono = 0; tono < 3; ++tono)
            stesi[strato][tono] = FiammiferoSteso(
                vassoioFuori + 0.3f, rossoCapocchia.Darker(0.06f * tono), strato == 0 ? 0.3f : 0);
    constexpr int fila = 13;
    const float primo = -(larghezza - 0.42f) / 2, passo = (larghezza - 0.42f) / (fila - 1);
    for (int strato = 0; strato < 2; ++strato) {
        for (int i = 0; i < fila - strato; ++i) {
            if (strato == 1 && (i == 3 || i == 4 || i == 9)) continue;
            const float x = primo + passo * (i + 0.5f * strato) + caso.Range(-0.03f, 0.03f);
            const float z = fondo - 0.08f - 0.13f * strato;
            const float y = davanti + 0.3f + caso.Range(0.0f, 0.14f);
            const MeshData& steso = stesi[strato][caso.Range(0, 3)];
            Append(vassoio, Placed(steso, {x, y, z}, {0, 0, caso.Range(-4.0f, 4.0f)}));
        }
    }
    return vassoio;
}

void Scatola(Object& root) {
    // A matchbox lying on the table: a red sleeve with a cream label, the brown strip of rough
    // striking paper across its top, and the tray drawn out a little at the bottom.
    const Vec3 centro{0, yFondoScatola + latoScatola.y / 2, zTavolo - latoScatola.z / 2};
    const float fronte = zTavolo - latoScatola.z - 0.005f;
    // A gold rule along each long edge of the sleeve's face.
    MeshData manica = Painted(RoundedBox(latoScatola, 0.16f), Color::Hex(0xB52A2C));
    for (const float verso : {-1, 1})
        Append(manica,
               Painted(Moved(RoundedBox({latoScatola.x - 0.3f, 0.06f, 0.02f}, 0.01f),
                             {0, verso * (latoScatola.y / 2 - 0.12f), -latoScatola.z / 2 - 0.004f}),
                       Color::Hex(0xF0C35A)));
    AddPart(root, "Scatola", std::move(manica), Material::Lit({.roughness = 0.75f}), centro);
    AddPart(root, "Etichetta", Etichetta(fronte), Materials::Paper(Palette::white, 0.5f));
    AddPart(root, "Vassoio", Vassoio(), Material::Lit({.roughness = 0.6f}));
    AddPart(
        root, "Striscia",
        Roughened(RoundedBox({latoStriscia.x, latoStriscia.y, 0.04f}, 0.015f), 0.012f, 0.025f, 3),
        Materials::Stone(Color::Hex(0x7A5442), 0.12f),
        {centroStriscia.x, centroStriscia.y, fronte - 0.01f});

    Object& striscia =
        root.AddChild("Sfregatoio", {centroStriscia.x, centroStriscia.y, zFiammifero});
    striscia.SetLayer(layerStriscia);
    striscia.Add<BoxCollider2D>(latoStriscia).SetTrigger();
}

/// A spent match, along +y from where its head was: the head shrunk to a black knob, the wood
/// charred for `carbone` of its length, then brown where the flame died, then pale.
MeshData FiammiferoSpento(float lunghezza, float carbone) {
    MeshData bastoncino =
        Moved(RoundedBox({0.15f, lunghezza, 0.13f}, 0.025f, 0.5f), {0, lunghezza / 2 + 0.02f, 0});
    bastoncino = Painted(std::move(bastoncino), legnoFiammifero);
    bastoncino = Striped(bastoncino, -1, carbone + 0.12f, Color::Hex(0x6B4A30));
    bastoncino = Striped(bastoncino, -1, carbone, Color::Hex(0x1C1714));
    const MeshData testa = Roughened(Ellipsoid({0.12f, 0.17f, 0.11f}, 0.4f), 0.02f, 0.05f, 3);
    return Combine({std::move(bastoncino), Painted(testa, Color::Hex(0x141110))});
}

/// A little saucer of cream glaze with a blue rim on the table above the box, where the spent
/// matches are put: a few lie crossed in it.
void Piattino(Object& root) {
    constexpr float raggio = 1.12f, alto = 0.34f;
    MeshData piattino = Lathe({{0, 0.0f},
                               {raggio - 0.45f, 0.0f},
                               {raggio - 0.1f, alto * 0.6f},
                               {raggio, alto},
                               {raggio - 0.07f, alto + 0.02f},
                               {raggio - 0.18f, alto * 0.55f},
                               {raggio - 0.5f, 0.08f},
                               {0, 0.07f}},
                              0.8f);
    piattino = Painted(std::move(piattino), Color::Hex(0xE4D8C4));
    piattino = Striped(piattino, alto - 0.035f, 1, Color::Hex(0x5E8CA6));
    Object& piatto = AddPart(root, "Piattino", Turned(std::move(piattino), {-90, 0, 0}),
                             Materials::Ceramic({}), {-1.25f, 2.3f, zTavolo});
    // Crossed, each over the last.
    struct Spento {
        Vec2 posto;
        float giro, lunghezza, carbone;
    };
    constexpr Spento spenti[] = {{{-0.6f, -0.35f}, -62, 1.7f, 0.5f},
                                 {{0.5f, -0.55f}, 38, 1.45f, 0.75f},
                                 {{-0.2f, 0.5f}, -112, 1.9f, 0.4f}};
    MeshData fiammiferi;
    for (int i = 0; i < 3; ++i) {
        const Spento& spento = spenti[i];
        Append(fiammiferi,
               Placed(FiammiferoSpento(spento.lunghezza, spento.carbone),
                      {spento.posto.x, spento.posto.y, -0.16f - 0.14f * i}, {0, 0, spento.giro}));
    }
    AddPart(piatto, "Spenti", std::move(fiammiferi), Material::Lit({.roughness = 0.8f}));
}

/// A square stick of pale wood with a plump red head at its top, along -z from the head.
MeshData ModelloFiammifero() {
    const MeshData bastoncino = Moved(RoundedBox({0.17f, 0.17f, lunghezzaFiammifero}, 0.03f),
                                      {0, 0, -lunghezzaFiammifero / 2});
    const MeshData testa =
        Roughened(Moved(Ellipsoid({0.2f, 0.2f, 0.31f}), {0, 0, -0.08f}), 0.01f, 0.06f, 5);
    return Combine({Painted(bastoncino, legnoFiammifero), Painted(testa, rossoCapocchia)});
}

/// Hot specks struck from the head, streaking away and falling as they cool from gold to red.
ParticleSystem& Scintille(Object& testa) {
    auto& scintille =
        testa.AddChild("Scintille").Add<ParticleSystem>(Material::Additive({}, Pictures::Disc()));
    scintille.playsWhenEnabled = scintille.loops = true;
    scintille.source = {.size = Vec3(0.12f), .direction = Axis::up, .spread = 80};
    scintille.facing = ParticleSystem::Facing::Motion;
    scintille.stretch = 0.035f;
    scintille.lifetime = {0.25f, 0.7f};
    scintille.speed = {1.5f, 4.5f};
    scintille.drag = 2;
    scintille.gravity = Axis::down * 6.0f;
    scintille.size = {0.035f, 0.075f};
    scintille.colorOverLife = {
        {{0, Color::Hex(0xFFF2C0)}, {0.35f, Color::Hex(0xFFB347)}, {1, Color::Hex(0xE2502A, 0)}}};
    scintille.sortingOrder = SopraIlBuio;
    return scintille;
}

Fiammifero& Fiammifero_(Object& root, ControllerFiammiferi& controller,
                        const std::vector<Clips>& suoni) {
    Object& match = root.AddChild("Fiammifero", testaInAttesa);
    match.SetLayer(layerFiammifero);
    Body2D& corpo = match.Add<Body2D>(0.4f);
    corpo.gravityScale = 0;
    corpo.drag = 6;
    corpo.angularDrag = 20;
    match.Add<BoxCollider2D>(Vec2(0.5f, lunghezzaFiammifero + 0.3f),
                             Vec2(0, -lunghezzaFiammifero / 2 + 0.1f));
    auto& fiammifero = match.Add<Fiammifero>();
    fiammifero.controller = controller;
    fiammifero.velocitaBruciatura = 0.075f;

    Draggable& presa = RendiTrascinabile(match);
    presa.centerOfMass = true;
    presa.usaOffset = true;
    presa.potenza = 150;
    presa.forzaMassimaPerVincolo = 300;
    presa.opzioniRigidbodyPreso = {30, 20};
    presa.modificatorePotenzaThrow = 0;
    fiammifero.draggable = presa;

    // The stick's own axis, about which each match lies at its own turn.
    Object& asse = match.AddChild("Asse");
    asse.SetLayer(Layers::normal);
    asse.SetLocalEuler({-90, 0, 0});
    Object& giro = asse.AddChild("Giro");
    fiammifero.rotazioneCasuale = giro;
    fiammifero.materiale = Material::Lit({.roughness = 0.7f}, Shader::Lit("bastoncino.glsl"));
    const float primoOsso = -0.12f, ultimoOsso = -lunghezzaFiammifero + 0.25f;
    fiammifero.materiale->Set("_Bastoncino", Vec4(primoOsso, ultimoOsso, 0, 0));
    fiammifero.meshRenderer =
        AddPart(giro, "Bastoncino", ModelloFiammifero(), fiammifero.materiale);
    constexpr int ossa = 6;
    for (int i = 0; i < ossa; ++i)
        fiammifero.ossa.push_back(giro.AddChild(
            "Osso" + std::to_string(i), {0, 0, Mix(primoOsso, ultimoOsso, i / float(ossa - 1))}));

    Object& testa = match.AddChild("Testa", {0, -0.1f, 0});
    testa.SetLayer(layerTesta);
    testa.Add<CircleCollider2D>(0.2f).SetTrigger();
    auto& capocchia = testa.Add<TestaFiammifero>();
    capocchia.fiammifero = fiammifero;
    capocchia.particelleMassime = 160;
    capocchia.velocitaSfregamentoMassima = 0.09f;
    capocchia.modificatoreVelocitaSfregamento = 60;
    capocchia.randomSfregamento = {35, 70};
    capocchia.suonoSfregamento = testa.Add<SoundSource>(SoundSource::Looping(suoni[0].front(), 0));
    ParticleSystem& scintille = Scintille(testa);
    capocchia.particelle = scintille;
    fiammifero.testa = capocchia;

    ParticleSystem& fiammata = Effects::Sparkles(testa, 0.7f, Color::Hex(0xFFD27A));
    fiammata.materials.front()->state.blend = Blend::Additive;
    fiammata.sortingOrder = SopraIlBuio;
    fiammifero.particellaFiammataIniziale = fiammata;
    fiammifero.suoniFiammiferoAcceso = suoni[1];
    fiammifero.suonoBruciando = match.Add<SoundSource>(SoundSource::Looping(suoni[2].front(), 0));
    fiammifero.suonoBruciatoInMano = suoni[3];

    // The match leans its stick towards the hand that holds it, far below.
    fiammifero.lookAtTarget = root.AddChild("Mano", {2.5f, -16, zFiammifero});
    return fiammifero;
}

/// The flame stands upright whichever way the match leans, with its glow about it.
void Fiamma(Object& root, Fiammifero& fiammifero, const MaterialPtr& buio) {
    Object& fiamma = root.AddChild("Fiamma", {0, 0, zFiammifero - 0.2f});
    // In front of the stick, wrapping the head or the burning wood, and rising well above it.
    Object& lingua = fiamma.AddChild("Lingua", {0, 0.5f, -0.2f});
    auto& disegno =
        lingua.Add<SpriteRenderer>(Sprite{{}, {0.74f, 1.6f}}, Palette::white,
                                   Material::Create(Shader::Unlit("fiamma.glsl"), Blend::Additive));
    disegno.sortingOrder = SopraIlBuio;
    Object& alone = fiamma.AddChild("Alone", {0, 0.35f, -0.1f});
    auto& bagliore =
        alone.Add<SpriteRenderer>(Sprite{Pictures::Glow(), Vec2(2.6f)}, Color::Hex(0xFF9A3C, 0.5f),
                                  Material::Additive({}, Pictures::Glow()));
    bagliore.sortingOrder = SopraIlBuio;
    auto& luce = alone.Add<LuceFiammiferi>();
    luce.materiale = buio;
    luce.intensita = 1;
    luce.raggio = 5.5f;
    fiammifero.fiamma = fiamma;
    fiammifero.luce = luce;

    // Below the dark, which thins it out away from the flame.
    auto& fumo = root.AddChild("Fumo").Add<FumoFiammifero>();
    fumo.fiamma = fiamma;
    ParticleSystem& filo = Effects::Smoke(fumo.Owner(), 1.6f, Color::Hex(0xD9D0C4));
    filo.Owner().SetLocalPosition({0, 1.3f, -0.15f});
    filo.playsWhenEnabled = true;
    filo.emitting = false;
    // Few and small, for each is drawn over all that lies under it.
    filo.ratePerSecond = 12;
    filo.size = {0.26f, 0.32f};
    filo.speed = {0.6f, 0.75f};
    filo.lifetime = {1.6f, 2.0f};
    filo.turbulence = 0.5f;
    filo.eddySize = 0.7f;
    filo.sizeOverLife = Curve::Linear({{0, 0.6f}, {1, 2.4f}});
    filo.colorOverLife = {{{0, Colors::white.WithAlpha(0)},
                           {0.2f, Colors::white.WithAlpha(0.15f)},
                           {1, Colors::white.WithAlpha(0)}}};
    fumo.fumo = filo;
}

void Costruisci(Object& root) {
    const std::vector<Clips> suoni{Clips{Sounds::Rubbing(Sounds::Sand)}, Sounds::Ignite(),
                                   Clips{Sounds::Fire(0.2f)}, Sounds::Puff(0.3f),
                                   Sounds::Stroke(Sounds::Paper, 0.3f)};
    Strati();
    const Stage stage = AddStage(root, {.area = {{-2.6f, -4.9f, -1.5f}, {2.6f, 3.6f, 0}},
                                        .pitch = 0,
                                        .fill = {0.92f, 0.9f},
                                        .backdrop = Backdrop::Wall,
                                        .color = Color::Hex(0x07080D)});
    stage.backdrop->materials = {Materials::Wood(
        {.color = Color::Hex(0x6B4A33), .along = Axis::right, .scale = 2, .boards = 2.2f})};
    // The flame's light: warm, low and soft.
    stage.light.key = Vec3(1.0f, 0.62f, 0.32f) * 0.75f;
    stage.light.ambientAbove = {0.22f, 0.15f, 0.1f};
    stage.light.ambientBelow = {0.18f, 0.1f, 0.06f};

    Scatola(root);
    Piattino(root);
    auto& controller = root.Add<ControllerFiammiferi>();
    controller.posizioneFiammiferoIniziale = root.AddChild("Attesa", testaInAttesa);
    controller.posizioneFiammiferoFuori = root.AddChild("Fuori", testaFuori);
    controller.suonoCambio = suoni[4];

    const MaterialPtr materialeBuio = Material::Create(Shader::Unlit("buio.glsl"), Blend::Alpha);
    Object& velo = root.AddChild("Buio", {0, 0, zFiammifero - 0.6f});
    auto& buio =
        velo.Add<SpriteRenderer>(Sprite{{}, Vec2(80)}, Color::Hex(0x0B1224, 0.62f), materialeBuio);
    // Unlit, the room is not black: a little night comes in, and lies softest on the box.
    materialeBuio->Set("_Pozza", Vec4(0.3f, -1.6f, 6.0f, 0.4f));
    buio.sortingOrder = Buio;
    controller.buio = buio;

    Fiammifero& fiammifero = Fiammifero_(root, controller, suoni);
    controller.fiammifero = fiammifero;
    Fiamma(root, fiammifero, materialeBuio);
}

const Giocattolo giocattolo(
    {.nome = "QFiammiferi", .titolo = "Matches", .titoloItaliano = "Fiammiferi", .ordine = 1210},
    Costruisci);

}  // namespace
}  // namespace Toys::Fiammiferi
