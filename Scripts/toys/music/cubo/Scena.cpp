#include "Scripts/toys/Scena.h"

#include "Engine/scene/Time.h"
#include "Scripts/toys/music/cubo/Modelli.h"
#include "Scripts/toys/music/cubo/Vortel.h"

namespace Toys::Cubo {
namespace {

constexpr int livelloCubetti = Layers::firstFree;

struct Faccia {
    Direzione direzione;
    ColoreVortel colore;
    Color tinta;

    Vec3 Normale() const {
        return MinifacciaVortel::direzioniVettoriali[static_cast<int>(direzione)];
    }
};

/// In the order of their pivots.
constexpr Faccia facce[] = {
    {Direzione::Back, ColoreVortel::Rosso, Color::Hex(0xEC6F6C)},
    {Direzione::Front, ColoreVortel::Arancione, Color::Hex(0xF8A95C)},
    {Direzione::Left, ColoreVortel::Verde, Color::Hex(0x7FCB92)},
    {Direzione::Right, ColoreVortel::Blu, Color::Hex(0x6CB4DE)},
    {Direzione::Down, ColoreVortel::Bianco, Palette::white},
    {Direzione::Up, ColoreVortel::Giallo, Color::Hex(0xF9DF6E)},
};

/// Sinks a tile while its sticker is selected.
class TesseraPremuta : public Component {
public:
    Handle<Vortel> vortel;

private:
    void OnLateFrame() override {
        const bool premuta =
            vortel->minifacciaSelezionata == Owner().GetInParents<MinifacciaVortel>();
        const float scala = Owner().LocalScale().x, voluta = premuta ? 0.88f : 1;
        if (scala != voluta) Owner().SetLocalScale(MoveTowards(scala, voluta, 2 * Time::Delta()));
    }
};

/// The table under the cube, 0.7 below it, so that the corners of a turning slice clear it.
constexpr float yTavolo = -2.2f;
constexpr float imbardata = -36;

/// A felt mat on a wooden table before a wall, which fill the window at any shape.
void Palco(Object& root) {
    constexpr Color parete = Color::Hex(0xF3DDD0);
    const Stage stage = AddStage(root, {.area = Bounds::Around({0, -0.15f, 0}, {3, 3.3f, 3}),
                                        .pitch = 30,
                                        .yaw = imbardata,
                                        .fill = {0.86f, 0.72f},
                                        .color = parete});
    stage.backdrop->Owner().SetLocalPosition({0, yTavolo, 0});
    // The boards run along the wall.
    const Quat versoParete = Euler(0, imbardata, 0);
    stage.backdrop->materials = {Materials::Wood(
        {.along = versoParete * Axis::right, .scale = 1.2f, .grain = 0.6f, .boards = 2.6f})};
    // From high on the left, so that the shadow falls beside the cube, on the mat.
    stage.light.Owner().SetLocalRotation(LookRotation(versoParete * Vec3(0.42f, -0.86f, 0.1f)));
    stage.light.shadowBounds = Bounds::Around({0, -0.2f, 0.8f}, {14, 5, 14});
    stage.light.shadowSoftness = 1.2f;
    stage.light.shadowStrength = 0.7f;
    // Brighter than usual from the side, or the shaded face's colours would be hard to match.
    stage.light.ambientBelow *= 1.7f;
    stage.light.key *= 0.92f;

    Object& tappetino =
        AddPart(root, "Tappetino", Shapes::RoundedBox({4.6f, 0.05f, 4.6f}, 0.025f),
                Materials::Cloth(Color::Hex(0x7FA38C), 1.5f), {0, yTavolo + 0.025f, 0});
    tappetino.Get<MeshRenderer>()->castsShadow = false;

    // Square to the camera, far enough behind that the cube stands clear of it.
    Object& muro = root.AddChild("Parete", versoParete * Vec3(0, 0, 14) + Vec3(0, yTavolo, 0));
    muro.SetLocalRotation(versoParete);
    AddPart(muro, "Intonaco", MeshData::Quad({60, 30}), Materials::Matte(parete), {0, 15, 0})
        .Get<MeshRenderer>()
        ->castsShadow = false;
    AddPart(muro, "Battiscopa", Shapes::RoundedBox({60, 0.5f, 0.16f}, 0.05f),
            Materials::PaintedWood(Palette::white), {0, 0.25f, -0.08f});
}

void Perni(Vortel& vortel) {
    for (int i = 0; i < std::ssize(vortel.perniRotazione); ++i) {
        Object& perno = vortel.Owner().AddChild("Perno");
        perno.Add<PernoVortel>();
        vortel.perniRotazione[i] = perno;
        if (i == std::ssize(facce)) continue;
        perno.SetLocalPosition(facce[i].Normale());
        perno.Add<FacciaVortel>().direzione = facce[i].direzione;
    }
}

void Minifaccia(Vortel& vortel, Object& cubetto, const Faccia& faccia, const MeshPtr& modello) {
    Object& oggetto = cubetto.AddChild("Minifaccia", faccia.Normale() * 0.5f);
    oggetto.SetLayer(Layers::touch).SetLocalRotation(FromToRotation(Axis::up, faccia.Normale()));
    // As wide as the cubelet, so that no press falls between two stickers.
    oggetto.Add<BoxCollider>(Vec3(1, 0.04f, 1));
    MinifacciaVortel& minifaccia = oggetto.Add<MinifacciaVortel>();
    minifaccia.colore = faccia.colore;

    Object& tessera = AddPart(oggetto, "Tessera", modello, Materials::Plastic(faccia.tinta));
    tessera.Get<MeshRenderer>()->castsShadow = false;
    tessera.Add<TesseraPremuta>().vortel = vortel;

    EventiTocco& eventi = RendiToccabile(oggetto).eventiTocco;
    eventi.onPress.Bind(vortel, &Vortel::OnPressMinifaccia, Handle(minifaccia));
    eventi.onSwipe.Bind(vortel, &Vortel::OnSwipeMinifaccia);
    eventi.onExit.Bind(vortel, &Vortel::OnExitNuovo);
    eventi.onRelease.Bind(vortel, &Vortel::OnReleaseMinifaccia, Handle(minifaccia));
    eventi.onRelease.Bind(vortel, &Vortel::OnRelase);
}

void Cubetti(Vortel& vortel) {
    const MeshPtr corpo = Mesh::Create(ModelloCubetto());
    const MeshPtr tessera = Mesh::Create(ModelloMinifaccia());
    const MaterialPtr plastica = Materials::Silicone(Color::Hex(0x3A4F63));
    vortel.containerCubo = vortel.Owner().AddChild("Cubo");
    vortel.layerCubetti = LayerBit(livelloCubetti);
    for (int i = 0; i < 27; ++i) {
        const Vec3 posto(i % 3 - 1, i / 3 % 3 - 1, i / 9 - 1);
        Object& cubetto = AddPart(*vortel.containerCubo, "Cubetto", corpo, plastica, posto);
        cubetto.SetLayer(livelloCubetti).Add<BoxCollider>(Vec3(0.9f));
        cubetto.Add<CubettoVortel>();
        vortel.cubettiTrans.push_back(cubetto);
        for (const Faccia& faccia : facce) {
            if (Dot(posto, faccia.Normale()) > 0) Minifaccia(vortel, cubetto, faccia, tessera);
        }
    }
    vortel.PrendiFacceInspector();
}

void Costruisci(Object& root) {
    Palco(root);
    Vortel& vortel = root.Add<Vortel>();
    vortel.suoni = SuoniRotazione();
    vortel.suonoVittoria = Sounds::Success();
    Perni(vortel);
    Cubetti(vortel);
}

const Giocattolo giocattolo(
    {.nome = "Cubo", .titolo = "Twist cube", .titoloItaliano = "Cubo", .ordine = 240}, Costruisci);

}  // namespace
}  // namespace Toys::Cubo
