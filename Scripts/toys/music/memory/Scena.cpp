#include "Scripts/toys/Scena.h"

#include "Art/Controls.h"
#include "Art/Pictures.h"
#include "Engine/render/SpriteRenderer.h"
#include "MirvoFramework/services/AudioManager.h"
#include "Scripts/toys/music/memory/ControllerMemory.h"

namespace Toys::Memory {
namespace {

/// Across the short side of the window, and along its long side.
constexpr int corte = 3;
constexpr int lunghe = 6;
/// Square cards of thick board, as the game is sold.
constexpr Vec3 misuraTessera{4.3f, 0.3f, 4.3f};
constexpr float spazio = 0.6f;
constexpr float raggioAngolo = 0.5f;
constexpr float smusso = 0.1f;
/// The cloth that the cards are laid on: its border round them, and its thickness.
constexpr float margineTovaglia = 1.1f;
constexpr float spessoreTovaglia = 0.08f;
/// How high a turning card hops, with its thickness.
constexpr float altezzaSalto = 3 + misuraTessera.y;
/// The roughness of the cards' laminated prints.
constexpr float lucido = 0.38f;
/// The flat of each side, which its print covers.
constexpr float latoStampa = misuraTessera.x - 2 * smusso;

/// A card's board, with rounded corners and softened edges, lying flat about its middle: its upper
/// half one section and its lower half, which carries the back's print, another.
MeshData Cartoncino() {
    using namespace Shapes;
    const MeshData lastra =
        Turned(Extrude(RoundedRectangle({misuraTessera.x, misuraTessera.z}, raggioAngolo),
                       misuraTessera.y, smusso),
               {90, 0, 0});
    const MeshData sopra = Clipped(lastra, [](Vec3 p) { return -p.y; });
    const MeshData sotto = Mapped(Clipped(lastra, [](Vec3 p) { return p.y; }), [](Vec3 p) {
        return Vec2(p.x / misuraTessera.x, p.z / misuraTessera.z) + 0.5f;
    });
    return Occluded(Sections({sopra, sotto}));
}

/// The fruit's print on a card's face: lit as the board is, with the sheen of a laminated card.
MaterialPtr Stampa() {
    MaterialPtr stampa = Material::Lit({Colors::white, lucido});
    stampa->state.blend = Blend::Alpha;
    stampa->state.decal = true;
    return stampa;
}

/// The fruits' faces, three by three in `TipoTesseraMemory` order from the top left of one picture.
std::vector<Sprite> Facce() {
    const TexturePtr foglio = Texture::Load("frutti.svg");
    std::vector<Sprite> facce;
    for (int i = 0; i < frutti; ++i) {
        const Vec2 angolo(i % 3 / 3.0f, 1 - (i / 3 + 1) / 3.0f);
        facce.push_back(
            {.texture = foglio, .size = Vec2(latoStampa), .uv = {angolo, angolo + Vec2(1 / 3.0f)}});
    }
    return facce;
}

/// A linen mat under the cards with a ribbon sewn round its edge, for a tall window: a wide one
/// turns it.
Object& Tovaglia(Object& root) {
    using namespace Shapes;
    const Vec2 misura =
        Vec2(corte, lunghe) * (misuraTessera.x + spazio) - spazio + 2 * margineTovaglia;
    const auto lastra = [](const Figure& figura, float spessore, float smusso, float yFondo) {
        return Placed(Extrude(figura, spessore, smusso), {0, yFondo + spessore / 2, 0}, {90, 0, 0});
    };
    // A woven picture and not a patterned material: the mat takes half of the screen.
    MaterialPtr lino = Material::Lit(
        {.color = Color::Hex(0xC9DDD2), .roughness = 1, .texture = Pictures::Weave()});
    lino->Set(Property::tiling, Vec4(misura / 1.1f, 0, 0));
    // It is too thin to cast a shadow worth drawing.
    Object& tovaglia = NoShadow(AddPart(
        root, "Tovaglia",
        lastra({RoundedRectangle(misura, 0.5f)}, spessoreTovaglia, spessoreTovaglia / 2, 0), lino));
    const Figure nastro{RoundedRectangle(misura - 0.5f, 0.3f),
                        RoundedRectangle(misura - 0.86f, 0.12f)};
    NoShadow(AddPart(tovaglia, "Nastro", lastra(nastro, 0.03f, 0.012f, spessoreTovaglia - 0.01f),
                     Materials::Cloth(Palette::coral, 0.3f)));
    return tovaglia;
}

/// Lays the cards three across in a tall window and six across in a wide one.
class Disposizione : public Component {
public:
    Handle<ControllerMemory> gioco;
    Handle<CameraFit> inquadratura;
    Handle<Object> tovaglia;

private:
    void OnFrame() override {
        const bool largo = inquadratura->Owner().Get<Camera>()->Aspect() > 1;
        if (disposta && largo == this->largo) return;
        disposta = true;
        this->largo = largo;
        const int colonne = largo ? lunghe : corte, righe = largo ? corte : lunghe;
        for (int i = 0; i < std::ssize(gioco->tessere); ++i)
            gioco->tessere[i]->Owner().SetLocalPosition(
                {(i % colonne - (colonne - 1) / 2.0f) * (misuraTessera.x + spazio),
                 spessoreTovaglia,
                 ((righe - 1) / 2.0f - i / colonne) * (misuraTessera.z + spazio)});
        tovaglia->SetLocalEuler({0, largo ? 90.0f : 0.0f, 0});
        const Vec2 meta = Vec2(colonne * (misuraTessera.x + spazio) - spazio,
                               righe * (misuraTessera.z + spazio) - spazio) /
                              2.0f +
                          margineTovaglia;
        // As high as a card hops when it turns, so that none rises under the counter.
        inquadratura->area = {{-meta.x, 0, -meta.y}, {meta.x, altezzaSalto, meta.y}};
        inquadratura->Fit();
    }

    bool disposta = false;
    bool largo = false;
};

void Tessere(ControllerMemory& gioco) {
    const MeshPtr corpo = Mesh::Create(Shapes::Kept("cartoncino", Cartoncino));
    const std::vector<MaterialPtr> cartone = {
        Material::Lit({Color::Hex(0xFFF9EF), lucido}),
        Material::Lit(
            {.color = Colors::white, .roughness = lucido, .texture = Texture::Load("dorso.svg")})};
    const MaterialPtr stampa = Stampa();
    const Sprite ombra = Sprite::Of(Pictures::BlobShadow(), misuraTessera.x * 1.25f);
    for (int i = 0; i < corte * lunghe; ++i) {
        // Laid by hand, each a little askew.
        Object& oggetto =
            gioco.Owner().AddChild("Tessera").SetLocalEuler({0, (i * 7 % 5 - 2) * 1.3f, 0});
        TesseraMemory& tessera = oggetto.Add<TesseraMemory>();
        tessera.controllerMemory = gioco;

        // Cast away from the light at the upper left.
        Object& macchia =
            oggetto.AddChild("Ombra", {0.1f, 0.02f, -0.16f}).SetLocalEuler({90, 0, 0});
        macchia.Add<SpriteRenderer>(ombra, Palette::ink.WithAlpha(0.6f)).castsShadow = false;
        tessera.ombraTessera = macchia;

        Object& mesh =
            AddPart(oggetto, "Mesh", corpo, cartone.front(), {0, misuraTessera.y / 2 + 0.03f, 0});
        mesh.Get<MeshRenderer>()->materials = cartone;
        mesh.SetLocalEuler({0, 0, 180});
        tessera.meshTessera = mesh;
        Object& faccia = mesh.AddChild("Frutto")
                             .SetLocalEuler({90, 0, 0})
                             .SetLocalPosition({0, misuraTessera.y / 2 + 0.002f, 0});
        tessera.spriteImmagine = faccia.Add<SpriteRenderer>(Sprite{}, Colors::white, stampa);
        tessera.spriteImmagine->castsShadow = false;

        oggetto.Add<BoxCollider>(misuraTessera + Vec3(spazio * 0.8f, 1, spazio * 0.8f),
                                 Vec3(0, 0.5f, 0));
        Touchable& tocco = RendiToccabile(oggetto);
        // In a narrow window the camera stands far off, well beyond the usual reach of a touch.
        tocco.lunghezzaRaycast = 1000;
        tocco.eventiTocco.onPress.Bind(tessera, &TesseraMemory::GiraTessera);
        gioco.tessere.push_back(tessera);
    }
}

void Costruisci(Object& root) {
    // Wide enough for the cards and their shadows whichever way they are laid out.
    constexpr float meta = lunghe * (misuraTessera.x + spazio) / 2;
    const Stage stage = AddStage(root, {.area = {{-meta, 0, -meta}, {meta, 1, meta}},
                                        .pitch = 64,
                                        .fieldOfView = 20,
                                        .fill = {0.9f, 0.84f},
                                        .color = Materials::oak});
    // A kitchen table of oak planks, each two rows of cards wide, so that in a tall window their
    // joints fall between the rows.
    stage.backdrop->materials = {Materials::Wood({.color = Materials::oak,
                                                  .scale = 1.2f,
                                                  .grain = 0.9f,
                                                  .boards = 2 * (misuraTessera.z + spazio)})};

    ControllerMemory& gioco = root.Add<ControllerMemory>();
    gioco.spriteFrutta = Facce();
    gioco.suonoGirato = Sounds::Stroke(Sounds::Paper, 0.12f);
    gioco.suonoCorretto = Sounds::Chime(84);
    gioco.suonoGirata = Sounds::Whoosh(0.25f);
    gioco.suonoApplauso = Sounds::Applause();
    gioco.scrittaTentativi = AddCounter(root);
    Tessere(gioco);
    Disposizione& disposizione = root.Add<Disposizione>();
    disposizione.gioco = gioco;
    disposizione.inquadratura = stage.camera.Owner().Get<CameraFit>();
    disposizione.tovaglia = Tovaglia(root);
}

const Giocattolo giocattolo(
    {.nome = "Memory", .titolo = "Memory", .titoloItaliano = "Memory", .ordine = 470}, Costruisci);

}  // namespace
}  // namespace Toys::Memory
