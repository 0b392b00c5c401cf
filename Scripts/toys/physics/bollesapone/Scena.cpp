#include "Scripts/toys/Scena.h"

#include "Art/Pictures.h"
#include "MirvoFramework/core/Casuale.h"
#include "MirvoFramework/services/AudioManager.h"
#include "Scripts/toys/physics/bollesapone/BolleSapone.h"

namespace Toys::BolleSapone {
namespace {

constexpr int numeroBolle = 8;
/// World units across, smallest and largest.
constexpr Vec2 diametri{1.0f, 1.7f};
/// Half the width and height that must be in view; bubbles swell by a tenth as they wobble.
constexpr Vec2 mezzaVista{xMassimo + diametri.y * 0.55f + 0.05f, 5.8f};

Camera& Cielo(Object& root) {
    const Stage stage = AddStage(root, {.area = {Vec3(-mezzaVista, -0.5f), Vec3(mezzaVista, 0.5f)},
                                        .pitch = 0,
                                        .fieldOfView = 0,
                                        .fill = {1, 1},
                                        .backdrop = Backdrop::None});
    // Nothing here is lit: without maps to make again, a rising bubble costs only its drawing.
    stage.light.shadowBounds = {};
    return stage.camera;
}

void Giardino(Object& root, Camera& camera) {
    Object& giardino = root.AddChild("Giardino", {0, 0, 5});
    giardino.Add<SpriteRenderer>(Sprite::Of(Pictures::Views().front(), 2 * mezzaVista.x));
    giardino.Add<SfondoCoprente>().camera = camera;
}

Object& Bolla(Object& root, const MaterialPtr& film, const Clips& suoni, Vec2 posto) {
    Object& bolla = root.AddChild("Bolla", Vec3(posto, 0));
    bolla.SetLocalScale(Random().Range(diametri.x, diametri.y));
    auto& pellicola = bolla.Add<SpriteRenderer>(Sprite{}, Colors::white, film);
    pellicola.custom.y = Random().Range(0.0f, 1.0f);
    bolla.Add<CircleCollider2D>(0.5f);

    auto& componente = bolla.Add<BolleSapone::Bolla>();
    componente.velocitaAnimazione = Random().Range(0.9f, 1.4f);
    componente.tempoAnimazione = 0.45f;
    componente.suoni = suoni;
    // Cast down and to the right, on the air behind, by the sun at the upper left.
    componente.ombra = bolla.AddChild("Ombra", {0.1f, -0.16f, 0.3f})
                           .Add<SpriteRenderer>(Sprite::Load("ombra.svg", 1.15f));
    componente.riflessi = {bolla.AddChild("Riflesso", {0, 0, -0.01f})};
    componente.riflessi.front()->Add<SpriteRenderer>(Sprite::Load("riflesso.svg", 1));
    return bolla;
}

void Costruisci(Object& root) {
    Camera& camera = Cielo(root);
    Giardino(root, camera);

    auto& bolle = root.Add<Bolle>();
    bolle.materialeBolle = Material::Create(Shader::Unlit("film.glsl"), Blend::Alpha);
    const Clips suoni = Sounds::Pop(0.15f);
    for (int i = 0; i < numeroBolle; ++i) {
        // Low on the screen, in the order of the heights that they rise to, and on alternate
        // sides so that neighbours do not hide each other.
        const Vec2 posto((i % 2 == 0 ? -1 : 1) * Random().Range(0.4f, xMassimo),
                         -mezzaVista.y + 1 + i * 0.9f);
        bolle.bolle.push_back(Bolla(root, bolle.materialeBolle, suoni, posto));
    }

    auto& corrente = root.Add<Corrente>();
    corrente.bolle = bolle;
    corrente.velocita = {1.1f, 1.6f};
    corrente.quote = {-mezzaVista.y + 1.4f, mezzaVista.y - 1.2f};
    root.Add<SetMaxSuoniContemporanei>();
}

const Giocattolo giocattolo({.nome = "BolleSapone",
                             .titolo = "Soap bubbles",
                             .titoloItaliano = "Bolle di sapone",
                             .ordine = 70},
                            Costruisci);

}  // namespace
}  // namespace Toys::BolleSapone
