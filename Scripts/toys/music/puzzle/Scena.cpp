#include "Scripts/toys/Scena.h"

#include "Art/sounds/Workshop.h"
#include "Engine/physics/Collider2D.h"
#include "Engine/render/SpriteRenderer.h"
#include "Scripts/toys/music/puzzle/Puzzle.h"
#include "Scripts/toys/music/puzzle/Taglio.h"
#include "Scripts/shell/Controller.h"

namespace Toys::Puzzle {
namespace {

using namespace Shapes;

constexpr int livelloTavolo = Layers::firstFree;
constexpr int livelloPezzi = Layers::firstFree + 1;
/// The wooden rim round the board, and how far behind the pieces its face and the board lie.
constexpr float cornice = 0.42f;
constexpr float zCornice = 0.22f, zFondo = 0.3f;
/// Where the pieces wait, a little out of line so that the heap looks tipped out: above the board,
/// clear of the options button, and below it.
constexpr Vec2 attese[numeroPezzi] = {
    {-2.6f, 5.85f},  {-0.85f, 5.95f}, {0.9f, 5.8f},    {-2.7f, 4.35f},
    {-0.95f, 4.45f}, {0.8f, 4.3f},    {2.6f, 4.45f},   {-2.6f, -4.35f},
    {-0.85f, -4.45f}, {0.9f, -4.35f}, {2.65f, -4.4f},  {-2.8f, -5.9f},
    {-1.4f, -5.75f}, {0.05f, -5.9f},  {1.45f, -5.8f},  {2.8f, -5.9f}};
/// Round every waiting piece, its shadow included.
constexpr Vec2 metaArea{4.1f, 7.25f};


Image Figura(int numero) {
    const char* nomi[numeroFigure] = {"mongolfiere.svg", "faro.svg", "prato.svg", "montagna.svg"};
    return Texture::Load(nomi[numero])->Pixels();
}

std::vector<Sprite>& Insieme(Puzzle& gioco, int numero) {
    std::vector<Sprite>* insiemi[numeroFigure] = {&gioco.spritePuzzle_1, &gioco.spritePuzzle_2,
                                                  &gioco.spritePuzzle_3, &gioco.spritePuzzle_4};
    return *insiemi[numero];
}

/// Cuts the pictures still to come, a few pieces a frame.
class Ritagli : public Component {
public:
    Handle<Puzzle> gioco;
    std::shared_ptr<const Taglio> taglio;
    std::vector<int> daFare;

private:
    void OnFrame() override {
        constexpr int pezziPerFrame = 4;
        if (daFare.empty()) return;
        if (!ritaglio) ritaglio.emplace(*taglio, Figura(daFare.front()), angoliFigure[daFare.front()]);
        for (int i = 0; i < pezziPerFrame; ++i) ritaglio->Taglia();
        if (!ritaglio->IsFinito()) return;
        Insieme(*gioco, daFare.front()) = ritaglio->Sprites();
        ritaglio.reset();
        daFare.erase(daFare.begin());
    }

    std::optional<Ritaglio> ritaglio;
};

Clips Otturatore() {
    using namespace Sounds;
    return Variants({"otturatore"}, [](Dice& dice) {
        Signal scatto = Tick(dice, 3400, 0.005f).Gain(0.7f);
        scatto.Add(Knock(dice, Metal, 0.12f), 0.5f, 0.002f);
        scatto.Add(Hiss(dice, 0.05f).BandPass(2400, 1.2f).Decay(0.035f), 0.3f, 0.003f);
        const float ritorno = About(dice, 0.07f, 0.12f);
        scatto.Add(Tick(dice, 2700, 0.005f), 0.6f, ritorno);
        return scatto.Add(Knock(dice, Metal, 0.18f), 0.45f, ritorno + 0.002f);
    });
}

/// The cuts, as grooves pressed into the card at the bottom of the board.
TexturePtr Solchi(const Taglio& taglio) {
    constexpr int lato = 512;
    constexpr float larghezza = 1.6f;
    std::vector<float> distanze(lato * lato, larghezza + 1);
    const auto inPixel = [](Vec2 p) { return (p / latoTavola + 0.5f) * float(lato); };
    for (const Outline& linea : taglio.Linee())
        for (size_t i = 0; i + 1 < linea.size(); ++i) {
            const Vec2 a = inPixel(linea[i]), b = inPixel(linea[i + 1]), ab = b - a;
            const float quadrato = std::max(Dot(ab, ab), 1e-6f);
            for (int y = int(std::min(a.y, b.y) - 3); y <= int(std::max(a.y, b.y) + 3); ++y)
                for (int x = int(std::min(a.x, b.x) - 3); x <= int(std::max(a.x, b.x) + 3); ++x) {
                    if (x < 0 || y < 0 || x >= lato || y >= lato) continue;
                    const Vec2 p(x + 0.5f, y + 0.5f);
                    float& d = distanze[y * lato + x];
                    d = std::min(d, Distance(p, a + ab * Clamp01(Dot(p - a, ab) / quadrato)));
                }
        }
    Image image{Int2(lato)};
    for (int i = 0; i < lato * lato; ++i)
        image.pixels[i] = Pixel::From(Colors::white.Darker(0.3f * SmoothStep(larghezza, 0.3f, distanze[i])));
    return Texture::Create(std::move(image), {Filter::Mipmapped});
}

void Tavola(Object& root, Puzzle& gioco, const Taglio& taglio) {
    const float esterno = latoTavola + 2 * cornice;
    const Figure telaio{RoundedRectangle(Vec2(esterno), 0.3f),
                        RoundedRectangle(Vec2(latoTavola + 0.04f), 0.06f)};
    AddPart(root, "Cornice", Moved(Extrude(telaio, 0.4f, 0.14f), {0, 0, zCornice}),
            Materials::Wood({.color = Color::Hex(0xD9AE74), .grain = 0.8f, .roughness = 0.4f}));

    Object& griglia = root.AddChild("Griglia");
    gioco.griglia = griglia;
    const MaterialPtr cartone = Material::Lit(
        {.color = Color::Hex(0xF1E6D2), .roughness = 0.9f, .texture = Solchi(taglio)});
    NoShadow(AddPart(griglia, "Fondo", Moved(MeshData::Quad(Vec2(latoTavola + 0.1f)), {0, 0, zFondo}),
                     cartone));
    for (int i = 0; i < numeroPezzi; ++i)
        gioco.incavi.push_back(griglia.AddChild("Incavo", Vec3(CentroPezzo(i), 0)));
}

void Pezzi(Object& root, Puzzle& gioco, const Taglio& taglio) {
    for (int i = 0; i < numeroPezzi; ++i) {
        Object& pezzo = root.AddChild("Pezzo", Vec3(attese[i], 0)).SetLayer(livelloPezzi);
        pezzo.Add<SpriteRenderer>();
        // Still until the pieces are laid out.
        pezzo.Add<PolygonCollider2D>(taglio.Contorno(i)).SetEnabled(false);
        Touchable& tocchi = RendiToccabile(pezzo);
        tocchi.tocchiMassimiConsentiti = 1;
        // Pieces lie at one depth, so the finger is handed whichever is drawn on top.
        tocchi.eventiTocco.onPress.Bind([gioco = Handle(gioco), i](Tocco& tocco) {
            gioco->PezzoSelezionato(gioco->PezzoInCima(i, tocco.posizioneWorld));
        });
        gioco.pezzi.push_back(pezzo);
    }
}

void Costruisci(Object& root) {
    const Stage stage =
        AddStage(root, {.area = {{-metaArea.x, -metaArea.y, -0.5f}, {metaArea.x, metaArea.y, 0.5f}},
                        .pitch = 0,
                        .fieldOfView = 0,
                        .fill = {0.98f, 0.98f},
                        .backdrop = Backdrop::Wall,
                        .color = Color::Hex(0xBFD8CC)});
    stage.light.shadowStrength = 0.6f;

    // The cut never changes, so it is made once for every visit.
    static const auto taglio = std::make_shared<const Taglio>();
    auto& gioco = root.Add<Puzzle>();
    Tavola(root, gioco, *taglio);

    // The picture to begin with now, and the others while it is looked at.
    const int prima = (Shell::Controller::IsCreato() ? Shell::Controller::Instance()->seedRandom : 0) % numeroFigure;
    Insieme(gioco, prima) = taglio->Sprites(Figura(prima), angoliFigure[prima]);
    auto& ritagli = root.Add<Ritagli>();
    ritagli.gioco = gioco;
    ritagli.taglio = taglio;
    for (int i = 1; i < numeroFigure; ++i) ritagli.daFare.push_back((prima + i) % numeroFigure);

    Pezzi(root, gioco, *taglio);
    gioco.sogliaIncastro = 0.5f;
    gioco.curvaIncastro = Curve::Smooth({{0, 0}, {0.65f, 1.06f}, {1, 1}});

    // Under everything, so that a finger that took a piece is followed wherever it goes.
    Object& tavolo = root.AddChild("Tavolo").SetLayer(livelloTavolo);
    tavolo.Add<BoxCollider2D>(Vec2(400));
    Touchable& tocchi = RendiToccabile(tavolo);
    tocchi.tocchiMassimiConsentiti = 1;
    tocchi.eventiTocco.onBeginDrag.Bind(gioco, &Puzzle::OnBeginDrag);
    // Every poll of a drag, not only those in which it moved, so that a piece catches up with a
    // finger that has stopped and is let go where the finger is.
    tocchi.eventiTocco.onKeep.Bind([gioco = Handle(gioco)](Tocco& tocco) {
        if (tocco.hasDragged && tocco.oggettoPremuto) gioco->OnDrag(tocco);
    });
    tocchi.eventiTocco.onRelease.Bind(gioco, &Puzzle::OnRelease);

    Object& overlay = root.AddChild("Overlay").SetLayer(livelloPezzi);
    overlay.Add<BoxCollider2D>(Vec2(400));
    gioco.triggerOverlay = overlay;

    Object& lampo = root.AddChild("Flash").SetActive(false);
    gioco.flash = lampo.Add<SpriteRenderer>(Sprite{.size = Vec2(400)}, Colors::white.WithAlpha(0));

    gioco.suonoPezzoMesso = Sounds::Click(0.35f);
    gioco.suonoVittoria = Sounds::Applause();
    gioco.suonoOtturatore = Otturatore();
    gioco.suonoPezzoPreso = Sounds::Stroke(Sounds::Paper, 0.06f);
    gioco.suonoPezzoPosato = Sounds::Impact(Sounds::Cardboard, 0.2f);
    gioco.suonoSparpaglia = Sounds::Whoosh(0.3f);
}

const Giocattolo giocattolo(
    {.nome = "Puzzle", .titolo = "Jigsaw", .titoloItaliano = "Puzzle", .ordine = 390}, Costruisci);

}  // namespace
}  // namespace Toys::Puzzle
