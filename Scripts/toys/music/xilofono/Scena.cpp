#include "Scripts/toys/Scena.h"

#include "Art/Effects.h"
#include "Art/Pictures.h"
#include "Engine/physics/Collider2D.h"
#include "MirvoFramework/services/AudioManager.h"
#include "Scripts/toys/music/xilofono/BottoneXilofono.h"

namespace Toys::Xilofono {
namespace {

/// The bars face the camera, which looks along +z; each bar's face is at its object's z = 0.
constexpr int numeroBarre = 8;
/// From the middle of one bar to the next, up the screen.
constexpr float passo = 0.8f;
constexpr Vec2 barraPiu{4.7f, 0.64f};
constexpr float accorciamento = 0.2f;
constexpr float spessoreBarra = 0.3f;
/// Where the rails run under the studs, from the lowest bar to the highest.
constexpr float railBasso = 1.78f;
constexpr float railAlto = 1.08f;
constexpr float dietroRail = 1.1f;

/// Do to the Do above, from the longest bar up.
constexpr int note[numeroBarre]{72, 74, 76, 77, 79, 81, 83, 84};
constexpr Color colori[numeroBarre]{Palette::coral,    Palette::apricot,     Palette::butter,
                                    Palette::sage,     Color::Hex(0x74C6BE), Palette::sky,
                                    Palette::lavender, Palette::rose};

float Y(int barra) {
    return (barra - (numeroBarre - 1) / 2.0f) * passo;
}
float XRail(int barra) {
    return Mix(railBasso, railAlto, barra / float(numeroBarre - 1));
}

void Telaio(Object& root) {
    using namespace Shapes;
    const MaterialPtr legno = Materials::Wood(
        {.color = Materials::cherry.Lighter(0.25f), .along = Axis::up, .roughness = 0.45f});
    const float basso = Y(0) - 0.75f, alto = Y(numeroBarre - 1) + 0.75f;
    for (const float lato : {-1.0f, 1.0f}) {
        const Vec3 da{lato * (railBasso + 0.06f), basso, spessoreBarra + 0.02f};
        const Vec3 a{lato * (railAlto - 0.06f), alto, spessoreBarra + 0.02f};
        const Vec3 lungo = a - da;
        const float angolo = Degrees(std::atan2(-lungo.x, lungo.y));
        const MeshData rail =
            Moved(RoundedBox({0.36f, Length(lungo), dietroRail}, 0.12f), {0, 0, dietroRail / 2});
        AddPart(root, "Rail", Turned(rail, {0, 0, angolo}), legno, (da + a) * 0.5f);
    }
}

MeshData Borchie(float x) {
    using namespace Shapes;
    const MeshData borchia = Scaled(Sphere(0.085f, 0.5f), {1, 1, 0.6f});
    return Combine({Moved(borchia, {-x, 0, -0.01f}), Moved(borchia, {x, 0, -0.01f})});
}

/// In the colour of a bar further along the row, so that they show on their own.
ParticleSystem& Scintille(Object& barra, int indice) {
    const Color colore = colori[(indice + 3) % numeroBarre];
    ParticleSystem& scintille = Effects::Sparkles(barra, 1.1f, colore);
    scintille.otherStartColor = Palette::white;
    scintille.source.flat = true;
    scintille.gravity = Axis::up * 1.5f;
    return scintille;
}

void Barra(Object& root, int indice, const MaterialPtr& ottone) {
    using namespace Shapes;
    const Vec2 misura{barraPiu.x - accorciamento * indice, barraPiu.y};
    Object& barra = root.AddChild("Barra", {0, Y(indice), 0});
    AddPart(barra, "Legno",
            Moved(RoundedBox({misura.x, misura.y, spessoreBarra}, 0.1f), {0, 0, spessoreBarra / 2}),
            Materials::PaintedWood(colori[indice]));
    AddPart(barra, "Borchie", Borchie(XRail(indice)), ottone);

    auto& bottone = barra.Add<BottoneXilofono>();
    bottone.suono = Sounds::Note(Sounds::Xylophone, note[indice], 0.55f);
    // The bars meet, so that a finger running along the row is always on one.
    bottone.myCollider = barra.Add<BoxCollider2D>(Vec2(misura.x + 0.2f, passo));
    bottone.particella = Scintille(barra, indice).Owner();
    bottone.particella->SetActive(false);

    Touchable& tocco = RendiToccabile(barra);
    tocco.tocchiMassimiConsentiti = tocco.tocchiMassimiConsentitiSuQuestoTouchable = 10;
    tocco.eventiTocco.onEnter.Bind(bottone, &BottoneXilofono::Suona);
}

/// Laid across the bars, as if just put down; it is only decor, so fingers reach the bars through
/// it.
void Bacchetta(Object& root) {
    using namespace Shapes;
    const Vec3 testa{0.55f, 0.55f, -0.42f};
    const Vec3 fondo{2.45f, -3.85f, -0.2f};
    AddPart(root, "Manico", Tube({testa, fondo}, 0.07f),
            Materials::Wood({.color = Materials::maple, .along = Normalized(fondo - testa)}));
    AddPart(root, "Testa", Sphere(0.34f), Materials::Ceramic(Palette::white), testa);
}

void Costruisci(Object& root) {
    const Stage stage =
        AddStage(root, {.area = {{-2.6f, -3.7f, -0.8f}, {2.6f, 3.5f, spessoreBarra + dietroRail}},
                        .pitch = 0,
                        .fieldOfView = 0,
                        .fill = {0.9f, 0.86f},
                        .backdrop = Backdrop::Wall,
                        .color = Palette::mint});
    stage.light.shadowSoftness = 1.6f;
    stage.light.shadowStrength = 0.55f;
    Telaio(root);
    const MaterialPtr ottone = Materials::Brass();
    for (int barra = 0; barra < numeroBarre; ++barra) Barra(root, barra, ottone);
    Bacchetta(root);
    // Each note rings on under the next ones.
    root.Add<SetMaxSuoniContemporanei>().maxSuoniContemporanei = 10;
}

const Giocattolo giocattolo(
    {.nome = "Xilofono", .titolo = "Xylophone", .titoloItaliano = "Xilofono", .ordine = 230},
    Costruisci);

}  // namespace
}  // namespace Toys::Xilofono
