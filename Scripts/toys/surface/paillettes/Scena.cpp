#include "Scripts/toys/Scena.h"

#include "Scripts/toys/surface/paillettes/ControllerPeliNuovo.h"

namespace Toys::Paillettes {
namespace {

constexpr float raggio = raggioSequinTela;

void Costruisci(Object& root) {
    auto& tela = root.AddChild("Pennello").Add<ControllerPeliNuovo>();
    tela.sogliaVibra = 0.25f;
    tela.coloriCausali = {Color::Hex(0xE0A0A8), Color::Hex(0x4FB3B0), Color::Hex(0x9A7BD8),
                          Color::Hex(0xD9B45A), Color::Hex(0x7FB7E6), Color::Hex(0xE07FB0),
                          Color::Hex(0x66C08A)};
    tela.materialeSequin = MaterialeSequin(Palette::white, raggio, Axis::back);
    const OpzioniTela opzioni{
        .dimensioni = {21, 36},
        // As if last brushed away from the light, so that they are dim until a stroke turns them
        // to it.
        .rotazioneIniziale = LookRotation({-0.7f, 0.7f, 4}, {-0.7f, 0.7f, 0}),
        .modello = Shapes::Turned(ModelloSequin(raggio), {-90, 0, 0}),
        .materiale = tela.materialeSequin,
    };
    tela.direzioneIniziale = CostruisciTela(root, tela, opzioni);
    // Lying nearly in one plane, no sequin shows another's shadow: taking none makes every pixel of
    // the cloth quicker to draw. Which of them cast one is for `Posa`.
    tela.prefabSequin->Get<Renderer>()->receivesShadow = false;

    tela.materialeSfondo = Materials::Cloth(Palette::white, 2.5f);
    AddPart(root, "Stoffa", MeshData::Quad(opzioni.dimensioni + 3.0f), tela.materialeSfondo,
            {0, 0, 1.2f});
}

const Giocattolo giocattolo({.nome = "Paillettes",
                             .titolo = "Sequins",
                             .titoloItaliano = "Paillettes",
                             .ordine = 980},
                            Costruisci);

}  // namespace
}  // namespace Toys::Paillettes
