#include "Scripts/toys/Scena.h"

#include "Engine/math/Random.h"
#include "Scripts/shell/SuggerimentoTasti.h"
#include "Scripts/toykit/SuoniImpatto.h"
#include "Scripts/toys/physics/palleappiccicose/ControllerStickyBall.h"
#include "Scripts/toys/physics/palleappiccicose/Tremolio.h"

namespace Toys::PalleAppiccicose {
namespace {

/// The inside of the box, which stands upright facing the camera: half its width and height, and
/// half its depth, a little more than the largest ball's radius, so that the balls lie in one
/// layer.
constexpr Vec2 mezzoVano{2.45f, 3.85f};
constexpr float mezzaProfondita = 0.64f;
/// The frame's width round the glass, and its depth.
constexpr float cornice = 0.42f;
constexpr float profonditaCornice = 2 * mezzaProfondita + 0.5f;

void Scatola(Object& root) {
    using namespace Shapes;
    const Vec2 fuori = 2.0f * mezzoVano + Vec2(2 * cornice);
    const Figure telaio{RoundedRectangle(fuori, 0.5f), RoundedRectangle(2.0f * mezzoVano, 0.12f)};
    AddPart(root, "Cornice", Extrude(telaio, profonditaCornice, 0.16f),
            Materials::Wood({.color = Materials::cherry, .grain = 0.6f, .roughness = 0.32f}),
            {0, 0, 0.25f});
    // The back, soft felt that takes the balls' shadows.
    AddPart(root, "Fondo", Plane(2.0f * mezzoVano + Vec2(0.1f)),
            Materials::Cloth(Color::Hex(0xF4ECDF), 0.7f), {0, 0, mezzaProfondita})
        .SetLocalEuler({-90, 0, 0});
    AddPart(root, "Vetro", MeshData::Quad(2.0f * mezzoVano + Vec2(0.1f)), Materials::Glass(),
            {0, 0, -mezzaProfondita - 0.02f})
        .Get<Renderer>()
        ->castsShadow = false;

    // Closed on all six sides, so that no throw ever loses a ball.
    constexpr float spessore = 1;
    Object& pareti = root.AddChild("Pareti");
    const Vec3 vano(mezzoVano, mezzaProfondita);
    for (int asse = 0; asse < 3; ++asse) {
        for (const float lato : {-1.0f, 1.0f}) {
            Vec3 misura = 2.0f * vano + Vec3(2 * spessore), centro(0);
            misura[asse] = spessore;
            centro[asse] = lato * (vano[asse] + spessore / 2);
            pareti.Add<BoxCollider>(misura, centro).SetFriction(0.9f).SetBounce(0);
        }
    }
}

void Palle(Object& root, ControllerStickyBall& toy) {
    constexpr int numero = 17;
    constexpr Color colori[] = {Palette::coral, Palette::apricot,  Palette::butter, Palette::sage,
                                Palette::sky,   Palette::lavender, Palette::rose};
    const MeshPtr modello = Mesh::Create(Shapes::Sphere(1, 0.8f));
    const ShaderPtr gelatina = Shader::Lit("gelatina.glsl");
    std::vector<MaterialPtr> materiali;
    for (const Color colore : colori) {
        materiali.push_back(Material::Lit({.color = colore, .roughness = 0.14f}, gelatina));
    }
    const Clips schiocchi = Sounds::Squish(0.25f);

    Dice dadi(9);
    for (int i = 0; i < numero; ++i) {
        const float raggio = dadi.Range(0.42f, 0.6f);
        // In rows at the bottom, as though they had been resting there.
        const Vec3 posto((i % 4 - 1.5f) * 1.15f + dadi.Range(-0.1f, 0.1f), -3.3f + 1.05f * (i / 4),
                         dadi.Range(-0.04f, 0.04f));
        Object& palla = root.AddChild("Palla", posto).SetLocalScale(raggio);
        palla.Add<Tremolio>().aspetto =
            AddPart(palla, "Gelatina", modello, materiali[i % materiali.size()]);
        palla.Add<SphereCollider>(1.0f).SetFriction(1).SetBounce(0);

        // Heavy and clinging: they slump rather than bounce, and soon stop.
        Body& corpo = palla.Add<Body>(raggio * raggio * raggio * 4);
        corpo.drag = 1.1f;
        corpo.angularDrag = 0.9f;
        toy.palleRigid.push_back(corpo);

        auto& urti = palla.Add<ToyKit::SuonoOnCollision>();
        urti.suoni = schiocchi;
        urti.sogliaRumore = 1.2f;
        urti.modificatoreVolume = 0.5f;
        urti.vibrazione = 0;
    }
}

void Costruisci(Object& root) {
    const float fuori = cornice + 0.1f;
    const Stage stage = AddStage(
        root, {.area = {{-mezzoVano.x - fuori, -mezzoVano.y - fuori, -mezzaProfondita - 0.25f},
                        {mezzoVano.x + fuori, mezzoVano.y + fuori, mezzaProfondita + 0.7f}},
               .pitch = 0,
               .fill = {0.9f, 0.86f},
               .backdrop = Backdrop::Wall,
               .color = Palette::teal});
    stage.light.shadowSoftness = 0.6f;

    auto& toy = root.Add<ControllerStickyBall>();
    toy.potenzaInclinazione = 1.7f;
    toy.modificatoreGravita = 10;
    toy.potenzaShake = 5;
    Scatola(root);
    Palle(root, toy);
    Shell::SuggerisciTasti(root, Shell::Movimento::InclinaEScuoti);
}

const Giocattolo giocattolo({.nome = "PalleAppiccicose",
                             .titolo = "Sticky balls",
                             .titoloItaliano = "Palle appiccicose",
                             .ordine = 810},
                            Costruisci);

}  // namespace
}  // namespace Toys::PalleAppiccicose
