#include "Scripts/toys/Scena.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Art/Controls.h"
#include "Scripts/toys/surface/slime/Slime.h"

namespace Toys::Slime {
namespace {

constexpr int layerSlime = Layers::firstFree;
constexpr float raggio = 1.45f, altezza = 0.62f;
/// Rings from the top to the bottom, and vertices round each.
constexpr int anelli = 56, spicchi = 128;

/// A puddle of slime as one closed skin with no seam, so that its normals stay smooth where it is
/// dented: a low dome whose edge bulges out and tucks under onto the table, with a lumpy outline.
/// Its uv is where each point rests seen from above, 0..1 across.
MeshData ModelloSlime() {
    using std::numbers::pi;
    MeshData mesh;
    const auto punto = [](float u, float v) {
        const float giro = 2 * float(pi) * u, fi = float(pi) * v;
        const float bordo = 1 + 0.05f * std::sin(3 * giro + 0.4f) + 0.035f * std::sin(5 * giro + 1.3f) +
                            0.02f * std::sin(8 * giro + 2.1f);
        const float s = std::max(std::sin(fi), 0.0f), c = std::cos(fi);
        float r, y;
        if (c >= 0) {
            // The dome: steep at its edge and broad on top.
            r = std::pow(s, 0.55f);
            y = altezza * (0.12f + 0.88f * std::pow(c, 1.4f));
        } else {
            // The roll of the edge, down to the flat bottom.
            r = std::pow(s, 0.3f) * (1 - 0.06f * (1 - s));
            y = altezza * 0.12f * (1 - std::pow(-c, 0.8f));
        }
        return Vec3(std::sin(giro) * r * raggio * bordo, y, std::cos(giro) * r * raggio * bordo);
    };
    const auto aggiungi = [&](Vec3 posizione) {
        Vertex vertice;
        vertice.position = posizione;
        vertice.uv = Vec2(posizione.x, posizione.z) / (3 * raggio) + 0.5f;
        mesh.vertices.push_back(vertice);
    };
    // The rings at even steps along the profile, so that a dent is as smooth on top as at the edge.
    constexpr int campioni = 2048;
    std::vector<float> lungo(campioni + 1, 0);
    for (int k = 1; k <= campioni; ++k) {
        const Vec3 a = punto(0.25f, float(k - 1) / campioni), b = punto(0.25f, float(k) / campioni);
        lungo[k] = lungo[k - 1] + Length(b - a);
    }
    const auto anello = [&](int j) {
        const float cerca = lungo.back() * float(j) / anelli;
        const int k = int(std::lower_bound(lungo.begin(), lungo.end(), cerca) - lungo.begin());
        return float(std::max(k, 1)) / campioni;
    };
    aggiungi(punto(0, 0));
    for (int j = 1; j < anelli; ++j) {
        const float v = anello(j);
        for (int i = 0; i < spicchi; ++i) aggiungi(punto(float(i) / spicchi, v));
    }
    aggiungi(punto(0, 1));
    const auto indice = [](int j, int i) { return uint32_t(1 + (j - 1) * spicchi + i % spicchi); };
    const uint32_t fondo = uint32_t(mesh.vertices.size() - 1);
    for (int i = 0; i < spicchi; ++i) {
        mesh.AddTriangle(0, indice(1, i), indice(1, i + 1));
        for (int j = 1; j + 1 < anelli; ++j)
            mesh.AddQuad(indice(j, i), indice(j + 1, i), indice(j + 1, i + 1), indice(j, i + 1));
        mesh.AddTriangle(fondo, indice(anelli - 1, i + 1), indice(anelli - 1, i));
    }
    mesh.RecalculateNormals();
    return mesh;
}

MaterialPtr Materiale(Color colore, float lucido, float gelatina, float perla, float brillantini) {
    MaterialPtr materiale = Material::Lit({colore, lucido}, Shader::Lit("slime.glsl"));
    materiale->Set("_Gelatina", gelatina).Set("_Perla", perla).Set("_Brillantini", brillantini);
    return materiale;
}

using Preset = Slime::MaterialeSlime;

Preset Gelatina(Color colore, Color sfondo) {
    return {Materiale(colore, 0.06f, 1, 0, 0), 16, 0.08f, 18, 3.2f, sfondo};
}
Preset Perlato(Color colore, Color sfondo) {
    return {Materiale(colore, 0.16f, 0.3f, 1, 0), 12, 0.1f, 26, 4.5f, sfondo};
}
Preset Glitter(Color colore, Color sfondo) {
    return {Materiale(colore, 0.12f, 0.6f, 0, 1), 12, 0.1f, 14, 5.5f, sfondo};
}

void Costruisci(Object& root) {
    const Stage stage = AddStage(root, {.area = {{-raggio * 1.1f, 0, -raggio * 1.1f},
                                                 {raggio * 1.1f, altezza, raggio * 1.1f}},
                                        .pitch = 52,
                                        .fieldOfView = 26});
    stage.backdrop->materials = {Material::Lit({Palette::linen, 0.8f})};
    stage.light.shadowSoftness = 1.4f;

    Object& blob = AddPart(root, "Slime", ModelloSlime(), Materials::Silicone());
    blob.SetLayer(layerSlime);
    blob.Add<MeshCollider>(ModelloSlime());
    auto& deformer = blob.Add<MeshDeformer>();
    auto& input = blob.Add<MeshDeformerInput>();
    input.audioClippo = Sounds::Squish(0.5f).front();
    input.layerSlime = LayerBit(layerSlime);

    auto& slime = root.Add<Slime>();
    slime.telecamera = stage.camera;
    slime.scriptMeshDeformer = deformer;
    slime.scriptMeshDeformerInput = input;
    slime.meshRenderer = blob.Get<MeshRenderer>();
    slime.sfondo = stage.backdrop;
    slime.suoniCambio = Sounds::Drop(0.5f);
    slime.materiali = {
        Gelatina(Color::Hex(0x4CCFA8), Color::Hex(0xE9DDF2)),
        Perlato(Color::Hex(0xF6C9D8), Color::Hex(0x6FA7A8)),
        Glitter(Color::Hex(0x8C5BD6), Color::Hex(0xF6D7BC)),
        Gelatina(Color::Hex(0x3E9BF2), Color::Hex(0xF4E7A8)),
        Perlato(Color::Hex(0xF2EEE6), Color::Hex(0x8BA6C9)),
        Glitter(Color::Hex(0xE2A43A), Color::Hex(0x2F3D5C)),
    };

    AddIconButton(root, "palette", ControlSpot::Bottom(),
                  {.face = Palette::apricot, .icon = Palette::white, .size = 72})
        .onClick.Bind(slime, &Slime::OnCambia);
}

const Giocattolo giocattolo(
    {.nome = "Slime", .titolo = "Slime", .titoloItaliano = "Slime", .ordine = 1040}, Costruisci);

}  // namespace
}  // namespace Toys::Slime
