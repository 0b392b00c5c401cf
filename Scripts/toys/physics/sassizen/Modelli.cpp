#include "Scripts/toys/physics/sassizen/Modelli.h"

#include <cmath>

#include "Art/Shapes.h"

namespace Toys::SassiZen {
namespace {

/// A signed power, which keeps the side of the value.
float Potenza(float valore, float esponente) {
    return std::copysign(std::pow(std::abs(valore), esponente), valore);
}

Vec3 Punto(const FormaSasso& forma, float u, float v) {
    const float giro = u * 2 * pi, alto = (v - 0.5f) * pi;
    // A superellipsoid flattened top and bottom, so that it sits and stacks.
    const float c = Potenza(std::cos(alto), 1 / forma.piattezza);
    const float s = Potenza(std::sin(alto), 1 / forma.piattezza);
    Vec3 p(std::cos(giro) * c, s, std::sin(giro) * c);
    // Worn a little thicker at one end, and gently lumpy.
    p.y *= 1 + forma.cuneo * p.x;
    // The underside flatter still, as a stone worn lying in the stream.
    if (p.y < 0) p.y *= 0.8f;
    const float gobbe = 1 + 0.035f * std::sin(giro * 3 + forma.seme) * c +
                        0.025f * std::sin(giro * 5 + forma.seme * 2.3f) * c;
    return p * forma.raggi * gobbe;
}

}  // namespace

MeshData ModelloSasso(const FormaSasso& forma, int dettaglio) {
    return Art::Shapes::Surface({dettaglio * 2, dettaglio},
                           [&](Vec2 uv) { return Punto(forma, uv.x, uv.y); });
}

std::vector<Vec3> PuntiSasso(const FormaSasso& forma) {
    std::vector<Vec3> punti;
    for (int j = 0; j <= 6; ++j)
        for (int i = 0; i < 14; ++i) punti.push_back(Punto(forma, i / 14.0f, j / 6.0f));
    return punti;
}

MeshData ModelloTavola() {
    return Art::Shapes::Moved(Art::Shapes::Cylinder(1.55f, 0.18f, 0.05f, 2), {0, 0.09f, 0});
}

MeshData ModelloSfondo(float lato) {
    // Its copies at either side are mirrored, so that the hills run on without a seam and the sun
    // shows once.
    const MeshData quadro = MeshData::Quad(Vec2(lato));
    MeshData sfondo = quadro;
    for (const float lato : {-1.0f, 1.0f}) {
        const auto primo = static_cast<uint32_t>(sfondo.vertices.size());
        for (Vertex vertice : quadro.vertices) {
            vertice.position.x += lato * quadro.CalculateBounds().Size().x;
            vertice.uv.x = 1 - vertice.uv.x;
            sfondo.vertices.push_back(vertice);
        }
        for (const uint32_t indice : quadro.indices) sfondo.indices.push_back(primo + indice);
    }
    return sfondo;
}

MeshData ModelloSabbia() {
    // Reaching well in front of the board, which stands over its middle, and far out to either
    // side for a window twice as wide as it is high.
    return Art::Shapes::HeightField({40, 22}, {300, 165}, [](Vec2 p) {
        // Rake lines that ring the board.
        const float r = Length(p + Vec2(0, -5));
        return 0.012f * std::sin(r * 14) * std::min(1.0f, std::max(0.0f, r - 1.7f));
    });
}

}  // namespace Toys::SassiZen
