#include "Scripts/toys/Scena.h"

#include <cmath>

#include "Scripts/toys/music/pianoforte/PianoforteTasto.h"

namespace Toys::Pianoforte {
namespace {

// The keyboard is built in a frame of its own: the keys lie along x with their backs at x = 0 and
// their fronts towards +x, and run from the lowest at +z to the highest at -z. Turned half round,
// it shows the fronts on the left and rises up the screen.

/// Two octaves from the C below middle C, white keys only.
constexpr int ottave = 2;
constexpr int bianchiPerOttava = 7;
constexpr int numeroBianchi = ottave * bianchiPerOttava + 1;
constexpr int primaNota = 48;

constexpr float passo = 0.5f;
constexpr float fessura = 0.04f;
constexpr Vec3 bianco{3.4f, 0.3f, passo - fessura};
constexpr Vec3 nero{2.1f, 0.34f, 0.28f};
/// The tops of the white and the black keys.
constexpr float yBianchi = 0.62f;
constexpr float yNeri = yBianchi + 0.2f;

constexpr float larghezza = numeroBianchi * passo;
constexpr float guancia = 0.5f;
constexpr float listello = 0.42f;
constexpr float feltro = 0.2f;
constexpr float yFrontalino = yBianchi + 1.5f;
/// How far the board behind the keys leans back, in degrees.
constexpr float inclinazioneFrontalino = 12;

/// The semitones of the white keys, and the white key after which each black one stands.
constexpr int semitoniBianchi[bianchiPerOttava]{0, 2, 4, 5, 7, 9, 11};
constexpr int dopoBianco[]{0, 1, 3, 4, 5};
constexpr int semitoniNeri[]{1, 3, 6, 8, 10};

float Z(float bianchi) {
    return larghezza / 2 - bianchi * passo;
}

struct Materiali {
    MaterialPtr avorio = Materials::Ceramic(Color::Hex(0xF7F1E3));
    MaterialPtr ebano = Material::Lit({.color = Color::Hex(0x17161A), .roughness = 0.16f});
    /// Lacquered black, as a piano is.
    MaterialPtr cassa = Material::Lit({.color = Color::Hex(0x1C1B21), .roughness = 0.12f});
    MaterialPtr ottone = Materials::Brass();
    MaterialPtr panno = Materials::Cloth(Color::Hex(0x9E2B33));
};

/// `presa` is the width that takes a finger. It is held by an object that stays still, since a
/// tilted key would show the finger the side of the next one and flicker between the two.
Object& Tasto(Object& tastiera, std::string nome, Vec3 cardine, Vec3 misura, float presa,
              ClipPtr nota, const MeshPtr& forma, const MaterialPtr& materiale) {
    Object& tasto = tastiera.AddChild(nome, cardine);
    const Vec3 centro{misura.x / 2, -misura.y / 2, 0};
    AddPart(tasto, "Forma", forma, materiale);
    auto& gioco = tasto.Add<PianoforteTasto>();
    gioco.audioSource = tasto.Add<SoundSource>(std::move(nota));

    Object& area = tastiera.AddChild(nome + " presa", cardine);
    area.Add<BoxCollider>(Vec3(misura.x, misura.y, presa), centro);
    Touchable& tocco = RendiToccabile(area);
    tocco.tocchiMassimiConsentiti = tocco.tocchiMassimiConsentitiSuQuestoTouchable = 10;
    // A finger that slides on presses the key, so that lifting it there lets the key go.
    tocco.onEnterContaComePremuto = true;
    tocco.eventiTocco.onEnter.Bind(gioco, &PianoforteTasto::OnEnter);
    tocco.eventiTocco.onExit.Bind(gioco, &PianoforteTasto::OnExit);
    tocco.eventiTocco.onRelease.Bind(gioco, &PianoforteTasto::OnRelease);
    return tasto;
}

MeshPtr FormaTasto(Vec3 misura, float arrotondamento) {
    return Mesh::Create(Shapes::Moved(Shapes::RoundedBox(misura, arrotondamento),
                                      {misura.x / 2, -misura.y / 2, 0}));
}

/// The white keys meet under the fingers, so that a glissando is always on one.
void Tasti(Object& tastiera, const Materiali& materiali) {
    std::vector<int> notaBianchi, notaNeri;
    for (int i = 0; i < numeroBianchi; ++i)
        notaBianchi.push_back(primaNota + 12 * (i / bianchiPerOttava) +
                              semitoniBianchi[i % bianchiPerOttava]);
    for (int ottava = 0; ottava < ottave; ++ottava)
        for (const int semitono : semitoniNeri)
            notaNeri.push_back(primaNota + 12 * ottava + semitono);
    const Clips bianchi = Sounds::Notes(Sounds::Piano, notaBianchi);
    const Clips neri = Sounds::Notes(Sounds::Piano, notaNeri);

    const MeshPtr formaBianco = FormaTasto(bianco, 0.05f), formaNero = FormaTasto(nero, 0.08f);
    for (int i = 0; i < numeroBianchi; ++i)
        Tasto(tastiera, "Bianco", {0, yBianchi, Z(i + 0.5f)}, bianco, passo, bianchi[i],
              formaBianco, materiali.avorio);
    for (int ottava = 0; ottava < ottave; ++ottava)
        for (size_t j = 0; j < std::size(dopoBianco); ++j) {
            const float z = Z(ottava * bianchiPerOttava + dopoBianco[j] + 1);
            Tasto(tastiera, "Nero", {0, yNeri, z}, nero, nero.z + 0.04f,
                  neri[ottava * std::size(dopoBianco) + j], formaNero, materiali.ebano);
        }
}

/// The bed that the keys rest on, the cheeks at their ends, the slip before them, the felt behind
/// them and the fallboard standing open, in black lacquer.
void Cassa(Object& tastiera, const Materiali& materiali) {
    using namespace Shapes;
    const float lunghezza = bianco.x + listello + 0.5f;
    const float xMezzo = lunghezza / 2 - 0.5f;
    AddPart(tastiera, "Letto",
            Moved(RoundedBox({lunghezza, yBianchi - bianco.y, larghezza + 2 * guancia}, 0.06f),
                  {xMezzo, (yBianchi - bianco.y) / 2, 0}),
            materiali.cassa);
    const float yGuancia = yNeri + 0.12f;
    for (const float lato : {-1.0f, 1.0f})
        AddPart(tastiera, "Guancia",
                Moved(RoundedBox({lunghezza, yGuancia, guancia - 0.02f}, 0.12f),
                      {xMezzo, yGuancia / 2, lato * (larghezza + guancia) / 2}),
                materiali.cassa);
    AddPart(tastiera, "Listello",
            Moved(RoundedBox({listello, yBianchi - 0.12f, larghezza}, 0.08f),
                  {bianco.x + 0.02f + listello / 2, (yBianchi - 0.12f) / 2, 0}),
            materiali.cassa);
    AddPart(tastiera, "Feltro",
            Moved(RoundedBox({feltro, 0.1f, larghezza}, 0.04f), {-feltro / 2 - 0.02f, yBianchi, 0}),
            materiali.panno);
    const MeshData frontalino = Moved(
        RoundedBox({0.16f, yFrontalino, larghezza + 2 * guancia}, 0.07f), {0, yFrontalino / 2, 0});
    AddPart(tastiera, "Frontalino", Turned(frontalino, {0, 0, inclinazioneFrontalino}), materiali.cassa,
            {-feltro - 0.14f, 0, 0});
    // A thin brass line along the slip.
    AddPart(tastiera, "Filetto",
            Moved(RoundedBox({0.05f, 0.04f, larghezza - 0.1f}, 0.02f),
                  {bianco.x + listello * 0.55f, yBianchi - 0.11f, 0}),
            materiali.ottone);
}

void Costruisci(Object& root) {
    root.Add<ControllerPianoforte>();
    const float profondita = bianco.x + listello + feltro + 0.6f;
    // The top of the leaning board stands out beyond the case.
    const float sporgenza = yFrontalino * std::sin(Radians(inclinazioneFrontalino)) + 0.1f;
    const Stage stage =
        AddStage(root, {.area = {{-profondita / 2, 0, -larghezza / 2 - guancia},
                                 {profondita / 2 + sporgenza, yFrontalino, larghezza / 2 + guancia}},
                        .pitch = 56,
                        .fill = {0.9f, 0.88f},
                        .color = Palette::teal});
    stage.light.shadowSoftness = 1.3f;
    stage.light.shadowStrength = 0.6f;

    const Materiali materiali;
    Object& tastiera =
        root.AddChild("Tastiera", {bianco.x / 2 + 0.2f, 0, 0}).SetLocalEuler({0, 180, 0});
    Cassa(tastiera, materiali);
    Tasti(tastiera, materiali);
}

const Giocattolo giocattolo(
    {.nome = "Pianoforte", .titolo = "Piano", .titoloItaliano = "Pianoforte", .ordine = 170},
    Costruisci);

}  // namespace
}  // namespace Toys::Pianoforte
