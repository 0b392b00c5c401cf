#include "Scripts/toys/Scena.h"

#include "Art/Controls.h"
#include "Art/Pictures.h"
#include "Engine/ui/UiGraphic.h"
#include "MirvoFramework/services/AudioManager.h"
#include "Scripts/toys/surface/pennello/Immagini.h"
#include "Scripts/toys/surface/pennello/Pennello.h"

namespace Toys::Pennello {
namespace {

/// The canvas, upright in z = 0 and facing the camera down -z, and its pixels.
constexpr Vec2 dimensioniTela{2.8f, 5.6f};
constexpr Vec3 centroTela{0, 3.3f, 0};
constexpr Int2 pixelTela{512, 1024};
constexpr int layerTela = Layers::firstFree;
/// The frame's bars, the same round the board and the window.
constexpr float larghezzaCornice = 0.3f, spessoreCornice = 0.2f;
constexpr float yMensola = centroTela.y - dimensioniTela.y / 2 - larghezzaCornice;
constexpr int latoGesso = 20, latoAppannato = 44;
constexpr Int2 dimensioniCancellino{56, 40};
/// The buttons sound on a channel of their own, so that the brush's sounds find theirs free.
constexpr int canaleComandi = 5;

void Suona(const Clips& suono, float pitch, float volume) {
    Play(suono, pitch, 0.1f, volume, canaleComandi, false, false);
}

/// What the two modes share, made once when the toy opens; the window's pictures a step a frame
/// while the board is played, or all at once if the window is asked for first.
struct Materiali {
    TexturePtr gesso, cancellino, appannato;
    std::vector<TexturePtr> viste, appannate;
    Clips tocco, striscia, cancellinoStriscia, vetroTocco, vetroStriscia;

    /// Takes the next step: reads a view, cuts it to the glass, or fogs it. True once all are done.
    bool Passo() {
        if (viste.size() == sorgenti.size()) return true;
        const TexturePtr& vista = sorgenti[viste.size()];
        if (!letta) {
            vista->Pixels();
            letta = true;
        } else if (ritaglio.pixels.empty()) {
            ritaglio = Ritaglio(vista, pixelTela);
        } else {
            appannate.push_back(Appannato(ritaglio, static_cast<int>(viste.size()) + 1));
            viste.push_back(Texture::Create(std::exchange(ritaglio, {})));
            letta = false;
        }
        return false;
    }
    void Appanna() {
        while (!Passo()) {
        }
    }

    /// Held while the views are made, so that each is read only once.
    std::vector<TexturePtr> sorgenti = Pictures::Views();
    /// The view being made: read, and then cut.
    bool letta = false;
    Image ritaglio;
};

/// Makes the window's pictures a step a frame, from the toy's first frame until they are done.
class Preparazione : public Component {
public:
    std::shared_ptr<Materiali> materiali;

private:
    void OnFrame() override {
        if (materiali->Passo()) SetEnabled(false);
    }
};

MeshData Cornice(float rientro) {
    using namespace Shapes;
    const Vec2 mezzo = dimensioniTela / 2.0f + larghezzaCornice / 2;
    const float lungo = dimensioniTela.x + 2 * larghezzaCornice;
    const float alto = dimensioniTela.y + 2 * larghezzaCornice;
    const float z = -spessoreCornice / 2 + rientro;
    return Combine({
        Moved(RoundedBox({lungo, larghezzaCornice, spessoreCornice}, 0.05f), {0, mezzo.y, z}),
        Moved(RoundedBox({lungo, larghezzaCornice, spessoreCornice}, 0.05f), {0, -mezzo.y, z}),
        Moved(RoundedBox({larghezzaCornice, alto, spessoreCornice}, 0.05f), {-mezzo.x, 0, z}),
        Moved(RoundedBox({larghezzaCornice, alto, spessoreCornice}, 0.05f), {mezzo.x, 0, z}),
    });
}

/// The canvas's mesh, whose uv runs right and up the screen, with the collider that paints.
Object& Tela(Object& padre, const char* nome, MaterialPtr materiale, Pennello& pennello) {
    const MeshData piano = Shapes::Turned(Shapes::Plane(dimensioniTela), {-90, 0, 0});
    Object& tela =
        AddPart(padre, nome, piano, std::move(materiale), centroTela).SetLayer(layerTela);
    pennello.meshCollider = tela.Add<MeshCollider>(piano);
    pennello.layerMask = LayerBit(layerTela);
    pennello.materialeFoglio = tela.Get<Renderer>()->materials.front();
    return tela;
}

Pennello& NuovoPennello(Object& modo, const Materiali& m) {
    auto& pennello = modo.Add<Pennello>();
    pennello.dimensioneFoglioX = pixelTela.x;
    pennello.dimensioneFoglioY = pixelTela.y;
    pennello.pennelloGesso = m.gesso;
    pennello.pennelloCancellino = m.cancellino;
    pennello.pennelloAppannato = m.appannato;
    pennello.sogliaCambioDirezione = 60;
    pennello.magnitudeStriscia = 0.0015f;
    return pennello;
}

Object& Lavagna(Object& root, const Materiali& m) {
    Object& lavagna = root.AddChild("Lavagna");
    Pennello& pennello = NuovoPennello(lavagna, m);
    pennello.colori = {Pixel::From(Color::Hex(0xF4F1EA)), Pixel::From(Palette::butter),
                       Pixel::From(Palette::rose), Pixel::From(Color::Hex(0x8CC8E6))};
    pennello.coloreFoglio = {};
    pennello.suonoTocco = m.tocco;
    pennello.suonoStriscia = m.striscia;
    pennello.suonoCancellino = m.cancellinoStriscia;
    pennello.vibrazione = true;

    AddPart(lavagna, "Cornice", Cornice(0.05f), Materials::Wood({.color = Materials::oak}),
            centroTela);
    const MaterialPtr ardesia =
        Material::Lit({Color::Hex(0x2E3A36), 0.85f}, Shader::Lit("ardesia.glsl"));
    ardesia->Set("_Dimensioni", Vec4(dimensioniTela, 0, 0));
    Tela(lavagna, "Ardesia", ardesia, pennello);

    // The ledge, on which lies whatever the hand has chosen.
    const float lunghezza = dimensioniTela.x + 2 * larghezzaCornice + 0.2f;
    AddPart(lavagna, "Mensola", Shapes::RoundedBox({lunghezza, 0.12f, 0.5f}, 0.04f),
            Materials::Wood({.color = Materials::oak}), {0, yMensola - 0.06f, -0.25f});
    Object& gessetto = lavagna.AddChild("Gessetto", {0.6f, yMensola + 0.07f, -0.3f});
    AddPart(gessetto, "Gesso", Shapes::Turned(Shapes::Cylinder(0.07f, 0.62f, 0.03f), {0, 0, 90}),
            Materials::Matte(Colors::white))
        .SetLocalEuler({0, 12, 0});
    pennello.cursorePennello = gessetto;
    Object& cancellino = lavagna.AddChild("Cancellino", {0.6f, yMensola, -0.3f}).SetActive(false);
    AddPart(cancellino, "Dorso", Shapes::RoundedBox({0.9f, 0.16f, 0.34f}, 0.06f),
            Materials::Wood({.color = Materials::cherry}), {0, 0.2f, 0});
    AddPart(cancellino, "Feltro", Shapes::RoundedBox({0.86f, 0.12f, 0.3f}, 0.04f),
            Materials::Cloth(Color::Hex(0xD9D6CF), 0.3f), {0, 0.06f, 0});
    pennello.cursoreCancellino = cancellino;
    return lavagna;
}

/// The window, hidden until `MostraFinestra`. It is built before it is asked for, so that what it is
/// drawn with has been made ready as the toy opened, not in the frame that shows it; its pictures
/// come as it shows.
Object& Finestra(Object& root, const Materiali& m) {
    Object& finestra = root.AddChild("Finestra").SetActive(false);
    Pennello& pennello = NuovoPennello(finestra, m);
    pennello.gommaAppannato = true;
    pennello.colori = {Pixel::From(Colors::white)};
    pennello.coloreFoglio = {};
    pennello.suonoTocco = m.vetroTocco;
    pennello.suonoStriscia = m.vetroStriscia;
    pennello.suonoCancellino = m.vetroStriscia;

    AddPart(finestra, "Telaio", Cornice(0.04f),
            Materials::PaintedWood(Color::Hex(0xF2EEE6), Axis::up, 1.5f), centroTela);
    const float lungo = dimensioniTela.x + 2 * larghezzaCornice;
    AddPart(finestra, "Davanzale", Shapes::RoundedBox({lungo + 0.5f, 0.18f, 0.8f}, 0.06f),
            Materials::PaintedWood(Color::Hex(0xF2EEE6), Axis::right, 1.5f),
            {0, yMensola - 0.09f, -0.3f});

    // Unlit, as the day outside is far brighter than the room.
    pennello.materialeSfondo = Material::Unlit(Colors::white, {}, Blend::Opaque);
    AddPart(finestra, "Vista", Shapes::Turned(Shapes::Plane(dimensioniTela), {-90, 0, 0}),
            pennello.materialeSfondo, centroTela + Vec3(0, 0, 0.15f));
    const MaterialPtr vetro = Material::Create(Shader::Unlit("vetro.glsl"), Blend::Alpha);
    Tela(finestra, "Vetro", vetro, pennello);
    // Until the pictures come, a texture of the same kind, so that what is prepared is what is
    // drawn.
    const TexturePtr segnaposto = Texture::Create(Image({1, 1}));
    pennello.materialeSfondo->Set(Property::texture, segnaposto);
    vetro->Set(Property::texture, segnaposto);
    pennello.cursorePennello = finestra.AddChild("Dito");
    pennello.cursoreCancellino = finestra.AddChild("Panno");
    return finestra;
}

/// Fogs the window with a view of its own, and shows it.
void MostraFinestra(Object& finestra, Materiali& m) {
    m.Appanna();
    Pennello& pennello = *finestra.Get<Pennello>();
    pennello.riferimentoVetro = m.appannate;
    pennello.sfondoVetro = m.viste;
    finestra.SetActive(true);
}

Materiali Prepara() {
    Materiali m{.gesso = TimbroGesso(latoGesso),
                .cancellino = TimbroCancellino(dimensioniCancellino),
                .appannato = TimbroAppannato(latoAppannato)};
    const std::vector<Clips> suoni{Sounds::Tip(Sounds::Friction::Chalk, Sounds::Stone),
                                   Sounds::Stroke(Sounds::Friction::Chalk, 0.4f),
                                   Sounds::Stroke(Sounds::Friction::Cloth, 0.3f),
                                   Sounds::Tip(Sounds::Friction::WetGlass, Sounds::Glass),
                                   Sounds::Stroke(Sounds::Friction::WetGlass, 0.3f)};
    m.tocco = suoni[0];
    m.striscia = suoni[1];
    m.cancellinoStriscia = suoni[2];
    m.vetroTocco = suoni[3];
    m.vetroStriscia = suoni[4];
    return m;
}

/// The palette, the eraser and the clear button of the board, and the button that goes from the
/// board to the window and back; each time, the window is fogged afresh.
void Comandi(Object& root, std::shared_ptr<Materiali> m) {
    Handle<Object> lavagna = Lavagna(root, *m);
    Handle<Pennello> gesso = lavagna->Get<Pennello>();
    root.Add<Preparazione>().materiali = m;
    std::vector<Handle<Object>> tavolozza;
    const Clips scelta = Sounds::Tip(Sounds::Friction::Chalk, Sounds::Wood);
    for (int i = 0; i < 4; ++i) {
        UiButton& colore = AddIconButton(root, "brush", ControlSpot::InRow(i, 6, 72),
                                         {.face = gesso->colori[i].ToColor(), .size = 60});
        colore.onClick.Bind([gesso, i, scelta] {
            Suona(scelta, 1.1f, 0.6f);
            gesso->CambiaColore(i);
        });
        tavolozza.push_back(colore.Owner());
    }
    UiButton& gomma = AddIconButton(root, "eraser", ControlSpot::InRow(4, 6, 72), {.size = 60});
    gomma.onClick.Bind([gesso, suono = m->cancellinoStriscia] {
        Suona(suono, 1.2f, 0.5f);
        gesso->Cancellino();
    });
    tavolozza.push_back(gomma.Owner());
    UiButton& cancella = AddIconButton(root, "trash", ControlSpot::InRow(5, 6, 72), {.size = 60});
    cancella.onClick.Bind([gesso, suono = Sounds::Whoosh(0.3f)] {
        Suona(suono, 1, 0.6f);
        gesso->CancellaCanvas();
    });
    tavolozza.push_back(cancella.Owner());

    UiButton& modo = AddPictureButton(root, Texture::Load("finestra.svg"), ControlSpot::Top());
    modo.Owner().name = "Modo";
    Handle<UiImage> icona = modo.Owner().Find("Icon")->Get<UiImage>();
    auto finestra = std::make_shared<Handle<Object>>(Finestra(root, *m));
    modo.onClick.Bind([=, radice = Handle(root), suono = Sounds::Whoosh(0.4f)] {
        Suona(suono, 1, 0.5f);
        const bool aVetro = lavagna->IsActiveSelf();
        lavagna->SetActive(!aVetro);
        for (const Handle<Object>& pulsante : tavolozza) pulsante->SetActive(!aVetro);
        if (aVetro) {
            MostraFinestra(**finestra, *m);
        } else {
            // The next visit finds the window fogged afresh.
            (*finestra)->Destroy();
            *finestra = Finestra(*radice, *m);
        }
        icona->texture = Texture::Load(aVetro ? "lavagna.svg" : "finestra.svg");
    });
}

void Costruisci(Object& root) {
    const float mezzo = dimensioniTela.x / 2 + larghezzaCornice + 0.2f;
    AddStage(
        root,
        {.area = {{-mezzo, yMensola - 0.2f, -0.6f},
                  {mezzo, centroTela.y + dimensioniTela.y / 2 + larghezzaCornice + 0.1f, 0.3f}},
         .pitch = 4,
         .fill = {0.94f, 0.76f},
         .backdrop = Backdrop::Wall,
         .color = Palette::teal});
    Comandi(root, std::make_shared<Materiali>(Prepara()));
}

const Giocattolo giocattolo(
    {.nome = "Pennello", .titolo = "Texture brush", .titoloItaliano = "Pennello", .ordine = 1080},
    Costruisci);

}  // namespace
}  // namespace Toys::Pennello
