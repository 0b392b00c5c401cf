#include "Scripts/toys/Scena.h"

#include "Scripts/toys/music/texture/AccelerometroValore.h"

namespace Toys::Motivi {
namespace {

/// Half the height of the view; its width follows the screen's shape.
constexpr float mezzaVista = 8;
/// Wide enough for a window twice as wide as it is high, and the size of one repeat.
constexpr float latoTela = 40;
constexpr float latoMotivo = 4.4f;

void Costruisci(Object& root) {
    Camera& camera = root.AddChild("Camera", {0, 0, -10}).Add<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = mezzaVista;
    camera.background = Palette::linen;
    camera.vignette = 0.12f;

    auto& motivo = root.Add<AccelerometroValore>();
    motivo.materiale = Material::Create(Shader::Unlit("motivo.glsl"), Blend::Opaque);
    const MeshData tela = Shapes::Mapped(MeshData::Quad(Vec2(latoTela)),
                                         [](Vec3 p) { return Vec2(p) / latoMotivo; });
    AddPart(root, "Tela", tela, motivo.materiale, {0, 0, 2});

    for (const char* nome : {"onde.svg", "foglie.svg", "terrazzo.svg", "fiori.svg"})
        motivo.listaSprite.push_back(
            Texture::Load(nome, {.filter = Filter::Mipmapped, .tiling = Tiling::Repeat}));
    motivo.velocitaTransizione = 1.2f;
    motivo.velocitaOffset = 0.1f;
    motivo.telecamera = camera;
    motivo.latoRipetizione = latoMotivo;
    motivo.suonoCambio =
        Sounds::Notes(Sounds::MusicBox, {67, 69, 72, 74, 76, 79});
}

const Giocattolo giocattolo({.nome = "QMotivi",
                             .titolo = "Texture fade",
                             .titoloItaliano = "Motivi",
                             .ordine = 1150},
                            Costruisci);

}  // namespace
}  // namespace Toys::Motivi
