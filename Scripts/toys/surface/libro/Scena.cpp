#include "Scripts/toys/Scena.h"

#include "Art/Controls.h"
#include "Scripts/toys/surface/libro/Libro.h"

namespace Toys::Libro {
namespace {

constexpr Vec2 pagina{2.3f, 3.2f};
/// The cover boards lie on the desk, the stacks of pages on them, and the open pages on top.
constexpr float spessoreCoperta = 0.05f;
constexpr int fogli = 7;
constexpr float spessoreFoglio = 0.02f;
constexpr float yPagine = spessoreCoperta + fogli * spessoreFoglio + 0.012f;
/// How far each leaf of a stack shows beyond the one above it, towards the reader.
constexpr float ventaglio = 0.018f;
/// Far enough under the pages that none of a stack shows.
constexpr float nascosta = fogli * ventaglio + 0.08f;

constexpr Color carta = Color::Hex(0xF4ECD8);
constexpr Color tela = Color::Hex(0x24524A);

/// Leaves of paper one under the other, each peeking out a little further towards the reader.
MeshData Pila() {
    using namespace Shapes;
    std::vector<MeshData> fogliPila;
    for (int i = 0; i < fogli; ++i) {
        const Color colore = i % 2 ? carta : carta.Darker(0.06f);
        // Short of the far edge by as much as the stack slides, so that it never shows there.
        const Vec3 misura(pagina.x - 0.02f, spessoreFoglio * 0.9f, pagina.y - nascosta);
        const Vec3 posto(0, -spessoreFoglio * (i + 0.5f), -nascosta / 2 - ventaglio * i);
        fogliPila.push_back(Painted(Moved(RoundedBox(misura, 0.006f), posto), colore));
    }
    return Combine(fogliPila);
}

Object& Pila(Object& root, const char* nome, float lato) {
    Object& pila = AddPart(root, nome, Pila(), Materials::Paper(Palette::white, 3),
                           {lato * pagina.x / 2, yPagine - 0.004f, nascosta});
    return pila;
}

Object& Coperta(Object& root, const char* nome, float lato) {
    using namespace Shapes;
    const Vec3 misura(pagina.x + 0.1f, spessoreCoperta, pagina.y + 0.2f);
    return AddPart(root, nome, RoundedBox(misura, 0.02f), Materials::Cloth(tela, 4),
                   {lato * (misura.x / 2 + 0.01f), spessoreCoperta / 2, -0.04f});
}

void Costruisci(Object& root) {
    const Stage stage = AddStage(root, {.area = {{-2.55f, 0, -1.9f}, {2.55f, 0.3f, 1.8f}},
                                        .pitch = 72,
                                        .fieldOfView = 20,
                                        .fill = {0.96f, 0.8f},
                                        .color = Color::Hex(0xB98A5E)});
    stage.backdrop->materials = {Materials::Wood({.color = Color::Hex(0xC3916A), .scale = 1.6f})};
    stage.light.shadowStrength = 0.5f;

    auto& libro = root.Add<Libro>();
    Object& oggetto = root.AddChild("Libro", {0, yPagine, 0}).SetLocalEuler({90, 0, 0});
    auto& book = oggetto.Add<PageCurlBook>();
    book.pageSize = pagina;
    book.grip = 0.8f;
    book.camera = stage.camera;
    book.paper = {.roughness = 0.85f};
    libro.book = book;

    libro.copertina = Texture::Load("copertina.svg");
    libro.copertinaBack = Texture::Load("retro.svg");
    libro.pagSX = Texture::Load("paginaSinistra.svg");
    libro.pagDX = Texture::Load("paginaDestra.svg");
    libro.pagSXvuota = Texture::Load("biancaSinistra.svg");
    libro.pagDXvuota = Texture::Load("biancaDestra.svg");

    libro.posSotto = root.AddChild("PosSotto", {0, 0, nascosta});
    libro.posSopra = root.AddChild("PosSopra", {0, 0, 0});
    libro.sottoSX = Pila(root, "SottoSX", -1);
    libro.sottoDX = Pila(root, "SottoDX", 1);
    libro.copertaSX = Coperta(root, "CopertaSX", -1);
    libro.copertaDX = Coperta(root, "CopertaDX", 1);

    libro.testo = AddCounter(root, "1");
    libro.suoni = Sounds::Rustle(0.35f);
    libro.suoniPresa = Sounds::Rustle(0.16f);
}

const Giocattolo giocattolo(
    {.nome = "Libro", .titolo = "Book", .titoloItaliano = "Libro", .ordine = 1060}, Costruisci);

}  // namespace
}  // namespace Toys::Libro
