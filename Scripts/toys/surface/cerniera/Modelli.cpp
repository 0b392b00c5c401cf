#include "Scripts/toys/surface/cerniera/Modelli.h"

#include "Art/Shapes.h"

namespace Toys::Cerniera {
namespace {

using namespace Art::Shapes;

/// From one tooth of a half to the next; the other half's teeth sit in between.
constexpr float passo = 0.13f;
constexpr float yPrimoDente = ySu + 0.2f, yUltimoDente = -2.75f;

/// Where the halves begin to part, for a fraction of the animation: above the top at 0.1 and
/// below the bottom past 0.59, when the zipper has popped.
float Apertura(float frazione) {
    return ySu - (frazione - 0.1f) / 0.49f * (ySu - yGiu);
}

/// How far a point of a half moves out sideways, and towards the reader: `y` is its height and
/// `dalBordo` how far it lies from the teeth, as a share of the half's width.
Vec2 Scarto(float y, float dalBordo, float frazione) {
    // Shut at the top stops while the slider is there.
    const float avvio = SmoothStep(0.1f, 0.14f, frazione);
    const float sopra = std::max(0.0f, y - Apertura(frazione)) * avvio;
    // A rounded V that widens upwards, as the slider leaves the teeth apart; the far edge of the
    // fabric, which is sewn on, gives less.
    const float fuori = 0.21f * sopra * sopra / (sopra + 0.35f);
    const float scoppio = std::max(0.0f, frazione - 0.59f) * 2.5f;
    const float presa = 1 - 0.7f * Clamp01(dalBordo);
    return {(fuori + scoppio) * presa, -0.05f * std::min(sopra, 1.0f) * presa};
}

}  // namespace

void MetaCerniera::OnStart() {
    tessutoPiatto = tessuto->mesh->Data();
    dentiPiatti = denti->mesh->Data();
}

void MetaCerniera::Posa(float frazione) {
    if (tessutoPiatto.vertices.empty()) OnStart();
    const auto piega = [&](const MeshData& piatto, MeshRenderer& parte) {
        MeshData& mesh = parte.mesh->Edit();
        for (size_t i = 0; i < piatto.vertices.size(); ++i) {
            Vertex vertice = piatto.vertices[i];
            const float dalBordo = std::abs(vertice.position.x) / larghezzaMeta;
            const Vec2 scarto = Scarto(vertice.position.y, dalBordo, frazione);
            vertice.position.x += lato * scarto.x;
            vertice.position.z += scarto.y;
            mesh.vertices[i] = vertice;
        }
    };
    piega(tessutoPiatto, *tessuto);
    piega(dentiPiatti, *denti);
}

MeshData ModelloTessuto(float lato) {
    // Fine along its height, where it bends; the edge by the teeth is a little raised.
    MeshData tessuto = Grid({larghezzaMeta, 2 * mezzaAltezza}, {36, 60});
    const auto bordo = [lato](Vec3 p) { return lato * p.x + larghezzaMeta / 2; };
    tessuto = Deformed(std::move(tessuto),
                       [&](Vec3 p) { return p + Vec3(0, 0, -0.03f * std::exp(-bordo(p) * 8)); });
    // The tape that carries the teeth is woven closer, and a seam runs along it.
    tessuto = Painted(std::move(tessuto), [&](Vec3 p) {
        const float b = bordo(p);
        const float cucitura = std::abs(b - 0.2f) < 0.012f ? 0.72f : 1.0f;
        const float v = b < 0.2f ? 0.84f : cucitura;
        return Color(v, v, v, 1);
    });
    return Moved(std::move(tessuto), {lato * larghezzaMeta / 2, 0, 0});
}

MeshData ModelloDenti(float lato) {
    const MeshData dente = RoundedBox({0.17f, 0.072f, 0.06f}, 0.022f, 0.1f);
    std::vector<MeshData> denti;
    const float inizio = yPrimoDente - (lato > 0 ? passo / 2 : 0);
    for (float y = inizio; y > yUltimoDente; y -= passo)
        denti.push_back(Moved(dente, {lato * 0.05f, y, -0.02f}));
    return Combine(denti);
}

MeshData ModelloCursore() {
    // A body that narrows downwards round the teeth, with a bridge on its face for the tab.
    const MeshData corpo = Scaled(Cone(0.17f, 0.24f, 0.62f, 0.05f), {1, 1, 0.55f});
    const MeshData ponte = Moved(Turned(Torus(0.07f, 0.03f, 0.6f), {0, 0, 90}), {0, -0.2f, -0.13f});
    return Combine({Moved(corpo, {0, -0.31f, 0}), ponte});
}

MeshData ModelloLinguetta() {
    const MeshData anello = Turned(Torus(0.06f, 0.022f, 0.6f), {0, 0, 90});
    const MeshData piastra = Extrude(RoundedRectangle({0.22f, 0.62f}, 0.09f), 0.05f, 0.02f, 0.6f);
    const MeshData foro = Moved(Torus(0.045f, 0.012f, 0.5f), {0, 0.03f, 0.56f});
    return Combine({anello, Moved(Turned(piastra, {90, 0, 0}), {0, 0, 0.4f}), foro});
}

MeshData ModelloFodera() {
    return Moved(Grid({2 * larghezzaMeta - 0.1f, 2 * mezzaAltezza - 0.1f}, {4, 8}), {0, 0, 0.06f});
}

MeshData ModelloFermo() {
    return Moved(RoundedBox({0.3f, 0.16f, 0.09f}, 0.03f, 0.5f), {0, yUltimoDente - 0.12f, -0.02f});
}

}  // namespace Toys::Cerniera
