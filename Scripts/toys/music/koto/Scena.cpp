#include "Scripts/toys/Scena.h"

#include "Art/Effects.h"
#include "MirvoFramework/input/AccelerometroEventi.h"
#include "Scripts/toys/music/koto/ControllerKoto.h"
#include "Scripts/toys/music/koto/StringaKoto.h"

namespace Toys::Koto {
namespace {

/// The body lies along z, its head at +z, and the strings run its length side by side.
constexpr Vec3 corpo{9.6f, 0.7f, 15.6f};
constexpr float arco = 0.25f;
constexpr int numeroCorde = 13;
constexpr float passo = 0.66f;
/// Where the strings leave the two fixed bridges, and how high they run.
constexpr float zCapo = 6.7f;
constexpr float yCorde = 1.25f;

/// An old tuning, from the string furthest from the player; each lies a little further along.
constexpr int note[numeroCorde]{50, 55, 57, 58, 62, 63, 67, 69, 70, 74, 75, 79, 81};

/// 1 along the middle of the body, 0 at its sides.
float Bombatura(float x) {
    const float t = x / (corpo.x / 2);
    return 1 - t * t;
}
float X(int corda) {
    return (corda - (numeroCorde - 1) / 2.0f) * passo;
}
/// The top of the arched body.
float YPiano(float x) {
    return corpo.y + arco * Bombatura(x);
}

void Corpo(Object& root) {
    using namespace Shapes;
    const MeshData tavola = Kept("tavola", [] {
        return Deformed(Subdivided(RoundedBox(corpo, 0.3f, 0.67f), 1.6f),
                        [](Vec3 p) { return p.y > 0 ? p + Vec3(0, arco * Bombatura(p.x), 0) : p; });
    });
    AddPart(root, "Corpo", tavola,
            Materials::Wood({.color = Color::Hex(0xB97B47), .along = Axis::forward, .scale = 1.6f}),
            {0, corpo.y / 2, 0});
    // A band of brocade over each end, beyond the fixed bridges.
    const MaterialPtr broccato = Materials::Cloth(Color::Hex(0x8C2F35), 0.5f);
    const MaterialPtr filetto = Materials::Brass();
    // Thin bands, bent over the arch: one step of rounding each way is as much as they show, and
    // more would be split again along their whole length.
    const auto arcuata = [](Vec3 misura, float raggio) {
        return Deformed(Subdivided(RoundedBox(misura, raggio, 0.34f), 1.6f),
                        [](Vec3 p) { return p + Vec3(0, arco * Bombatura(p.x), 0); });
    };
    const MeshPtr fascia = Mesh::Create(Kept("broccato", [&] {
        return arcuata({corpo.x - 0.2f, 0.08f, 0.62f}, 0.04f);
    }));
    const MeshPtr bordino = Mesh::Create(Kept("filetto", [&] {
        return arcuata({corpo.x - 0.2f, 0.1f, 0.05f}, 0.02f);
    }));
    for (const float lato : {-1.0f, 1.0f}) {
        const float z = lato * (corpo.z / 2 - 0.42f);
        AddPart(root, "Broccato", fascia, broccato, {0, corpo.y + 0.02f, z});
        for (const float bordo : {-0.33f, 0.33f})
            AddPart(root, "Filetto", bordino, filetto, {0, corpo.y + 0.02f, z + bordo});
    }
    // The fixed bridges at the head and the tail, in dark lacquered wood.
    const MaterialPtr lacca = Materials::Wood({.color = Color::Hex(0x6B3E2A), .roughness = 0.3f});
    for (const float lato : {-1.0f, 1.0f})
        AddPart(root, "Capotasto", RoundedBox({corpo.x - 0.8f, 0.34f, 0.36f}, 0.12f), lacca,
                {0, yCorde - 0.17f, lato * (zCapo + 0.18f)});
}

/// The movable bridges stand in a slanting line across the strings, as a tuning sets them.
void Ponticello(Object& root, int corda, const MeshPtr& forma, const MaterialPtr& avorio) {
    const float x = X(corda);
    const float z = -2.6f + 0.42f * corda;
    AddPart(root, "Ponticello", forma, avorio, {x, YPiano(x), z});
}

/// Two splayed feet under a saddle that the string rests in.
MeshPtr FormaPonticello() {
    using namespace Shapes;
    const float altezza = yCorde - YPiano(0);
    // Small on the screen: the saddle reads as round with two steps of rounding, and the legs
    // under it with one.
    const MeshData gamba = RoundedBox({0.12f, altezza, 0.16f}, 0.05f, 0.34f);
    return Mesh::Create(Kept("ponticello", [&] {
        return Occluded(Combine({
            Placed(gamba, {-0.12f, altezza / 2, 0}, {0, 0, -16}),
            Placed(gamba, {0.12f, altezza / 2, 0}, {0, 0, 16}),
            Moved(RoundedBox({0.3f, 0.1f, 0.17f}, 0.045f, 0.67f), {0, altezza - 0.05f, 0}),
        }));
    }));
}

LineRenderer& Linea(Object& corda, std::string nome, float larghezza, MaterialPtr materiale) {
    auto& linea =
        corda.AddChild(std::move(nome)).Add<LineRenderer>(larghezza, std::move(materiale));
    linea.points = {{0, 0, zCapo}, {0, 0, 0}, {0, 0, -zCapo}};
    linea.castsShadow = false;
    return linea;
}

Curve Quiver() {
    return Curve::Smooth(
        {{0, 0}, {0.28f, 1.3f}, {0.48f, 0.8f}, {0.66f, 1.1f}, {0.83f, 0.96f}, {1, 1}});
}

void Corda(Object& root, int indice, const MaterialPtr& seta, const MaterialPtr& buio) {
    const float x = X(indice);
    Object& corda = root.AddChild("Corda", {x, yCorde, 0});
    auto& stringa = corda.Add<StringaKoto>();
    stringa.tempoRitornoStringa = 0.45f;
    stringa.curvaRitorno = Quiver();
    stringa.offestOmbra = {0.09f, YPiano(x) + 0.03f - yCorde, -0.1f};
    stringa.linea = Linea(corda, "Filo", 0.075f, seta);
    stringa.ombra = Linea(corda, "Ombra", 0.1f, buio);
    for (Vec3& punto : stringa.linea->points) punto.y = yCorde;
    stringa.ImpostaCorda({x, yCorde, -zCapo});
    stringa.ombra->points.back() = stringa.linea->points.back() + stringa.offestOmbra;
    stringa.audioSource = corda.Add<SoundSource>(Sounds::Note(Sounds::Koto, note[indice], 1.5f), 1);
    stringa.particellaSuono = Effects::Sparkles(corda, 0.9f, Palette::white);

    // The strings' touch areas meet, so that a finger is always on one as it crosses the row.
    corda.Add<BoxCollider>(Vec3(passo, 0.3f, 2 * zCapo));
    Touchable& tocco = RendiToccabile(corda);
    tocco.tocchiMassimiConsentiti = tocco.tocchiMassimiConsentitiSuQuestoTouchable = 10;
    // A finger that slides onto the string holds it, so that its lift lets the string go.
    tocco.onEnterContaComePremuto = true;
    EventiTocco& eventi = tocco.eventiTocco;
    eventi.onEnter.Bind(stringa, &StringaKoto::OnEnter);
    eventi.onKeep.Bind(stringa, &StringaKoto::OnKeep);
    eventi.onTap.Bind(stringa, &StringaKoto::OnTap);
    eventi.onExit.Bind(stringa, &StringaKoto::OnExit);
    eventi.onCancel.Bind(stringa, &StringaKoto::OnCancel);
    eventi.onRelease.Bind(stringa, &StringaKoto::OnRelease);
}

void Costruisci(Object& root) {
    const Stage stage = AddStage(root, {.area = {{-4.3f, 0, -7.9f}, {4.3f, 1.4f, 7.9f}},
                                        .pitch = 68,
                                        .fill = {0.92f, 0.88f},
                                        .color = Palette::linen});
    stage.light.shadowSoftness = 1.3f;
    Corpo(root);
    const MeshPtr forma = FormaPonticello();
    const MaterialPtr avorio = Materials::Ceramic(Color::Hex(0xF4EBD8));
    const MaterialPtr seta = Material::Lit({.color = Color::Hex(0xFBF4E4), .roughness = 0.4f});
    const MaterialPtr buio = Material::Unlit(Color::Hex(0x3A2414, 0.4f), {}, Blend::Alpha);
    for (int corda = 0; corda < numeroCorde; ++corda) {
        Ponticello(root, corda, forma, avorio);
        Corda(root, corda, seta, buio);
    }

    auto& gioco = root.Add<ControllerKoto>();
    gioco.telecamera = stage.camera.Owner().Parent();
    root.Add<AccelerometroEventi>().onUpdate.Bind(gioco, &ControllerKoto::OnUpdate);
}

const Giocattolo giocattolo(
    {.nome = "Koto", .titolo = "Koto", .titoloItaliano = "Koto", .ordine = 110}, Costruisci);

}  // namespace
}  // namespace Toys::Koto
