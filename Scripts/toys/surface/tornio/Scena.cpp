#include "Scripts/toys/Scena.h"

#include "Engine/audio/SoundSource.h"
#include "Art/Pictures.h"
#include "Engine/render/MeshRenderer.h"
#include "Engine/render/SpriteRenderer.h"
#include "Scripts/toys/surface/tornio/Modelli.h"
#include "Scripts/toys/surface/tornio/Pottery.h"

namespace Toys::Tornio {
namespace {

void Laboratorio(Object& root) {
    const Stage stage = AddStage(root, {.area = {{-3, -1.2f, -3}, {3, 3.9f, 3}},
                                        .pitch = 24,
                                        .fill = {0.95f, 0.86f},
                                        .color = Palette::linen});
    stage.light.shadowBounds = {{-4, -3, -4}, {4, 5, 4}};
    stage.backdrop->Owner().SetPosition({0, -2.55f, 0});
    stage.backdrop->materials = {Materials::Wood({.color = Materials::walnut, .scale = 2, .boards = 1.4f})};
}

void Ruota(Object& root, Pottery& toy) {
    Object& tornio = root.AddChild("Tornio");
    AddPart(tornio, "Bacinella", ModelloBacinella(), Materials::Plastic());
    Object& vaso = tornio.AddChild("Vaso");
    toy.vaso = vaso;
    // The head is round and plain, so that it is seen to turn only through the clay.
    AddPart(tornio, "Testa", ModelloTesta(), Materials::Metal(Palette::white, 0.35f));

    Object& argilla = vaso.AddChild("Argilla");
    toy.meshVaso = argilla;
    const MaterialPtr creta =
        Material::Lit({Color::Hex(0xB97A56), 0.3f}, Shader::Lit("argilla.glsl"));
    auto& renderer = argilla.Add<MeshRenderer>(ModelloArgilla(), creta);
    toy.mesh = renderer;
    // The clay is round, so its shadow would not change as it turns, yet it would have to be drawn
    // again each frame: a soft shade where it stands on the head does as well, for nothing.
    renderer.castsShadow = false;
    tornio.AddChild("Ombra", {0.12f, 0.01f, 0.1f})
        .SetLocalEuler({-90, 0, 0})
        .Add<SpriteRenderer>(Sprite{Pictures::BlobShadow(), {3.4f, 3.4f}},
                             Color::Hex(0x2A1A10, 0.45f));
    toy.blendShapes.assign(2 * anelli, 0);
    // A little belly and neck to begin with, so that it reads as a vase at once.
    toy.blendShapes[2 * 5 + 1] = 14;
    toy.blendShapes[2 * 7] = 16;

    Object& anelliTocco = root.AddChild("Anelli");
    toy.containerCollider = anelliTocco;
    for (int anello = 0; anello < anelli; ++anello) {
        Object& zona = anelliTocco.AddChild("Anello" + std::to_string(anello),
                                            {0, AltezzaAnello(anello), 0});
        zona.Add<BoxCollider>(Vec3(1.95f, 0.25f, 1.95f));
        zona.SetLocalScale({toy.scalaColliderIniziale, 3, toy.scalaColliderIniziale});
        toy.colliders.push_back(zona);
        Touchable& touchable = RendiToccabile(zona);
        touchable.tocchiMassimiConsentiti = 1;
        const Handle<Pottery> gioco = toy;
        const auto toccato = [gioco, anello](Tocco& tocco) { gioco->Toccato(tocco, anello); };
        touchable.eventiTocco.onPress.Bind(toccato);
        touchable.eventiTocco.onEnter.Bind(toccato);
        touchable.eventiTocco.onKeep.Bind(
            [gioco, anello](Tocco& tocco) { gioco->Premuto(tocco, anello); });
        touchable.eventiTocco.onRelease.Bind(
            [gioco](Tocco& tocco) { gioco->Lasciato(tocco); });
        touchable.eventiTocco.onExit.Bind([gioco](Tocco& tocco) { gioco->Lasciato(tocco); });
    }

    tornio.Add<SoundSource>(SoundSource::Looping(Sounds::Whirr(), 0.25f));
    toy.suonoArgilla = argilla.Add<SoundSource>(SoundSource::Looping(Sounds::Rubbing(Sounds::WetBrush)));
}

void Costruisci(Object& root) {
    Laboratorio(root);
    auto& toy = root.Add<Pottery>();
    // Tuned at 60 frames a second, for motions in world units.
    toy.velocitaRotazione = 200;
    toy.dampingDeformazione = 1400;
    toy.modificatoreSuGiu = 60;
    Ruota(root, toy);
}

const Giocattolo giocattolo(
    {.nome = "Tornio", .titolo = "Potter's wheel", .titoloItaliano = "Tornio", .ordine = 220},
    Costruisci);

}  // namespace
}  // namespace Toys::Tornio
