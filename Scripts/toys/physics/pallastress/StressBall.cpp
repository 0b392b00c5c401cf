/*
 * Colours the ball once and dents its mesh under the fingers. Touch events only keep the list of
 * fingers, with their points in the ball's space; OnFrame turns that list into a depth for each
 * vertex, then rebuilds positions, colours and normals from the stored rest shape. As nothing is
 * built on the last frame's positions, errors don't pile up. Once no finger is left and each depth
 * is zero, the rest shape is put back and work stops until the next press.
 */
#include "Scripts/toys/physics/pallastress/StressBall.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "Engine/math/Random.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"

namespace Toys::PallaAntistress {
namespace {

/// Seconds in which the foam gives way to a finger by two thirds.
constexpr float tempoCedimento = 0.05f;
/// Shallower than this, in the ball's units, a dent is gone.
constexpr float affondamentoNullo = 5e-4f;
/// How much darker the foam is where it is pressed full depth, as its pores close.
constexpr float scurimento = 0.22f;

}  // namespace

void StressBall::OnStart() {
    if (colori.empty() || !materiale) return;
    materiale->SetColor(colori[Random().Range(0, static_cast<int>(colori.size()))]);
}

void Schiuma::OnStart() {
    // A copy of its own, which no other renderer shares.
    mesh = Mesh::Create(renderer->mesh->Data());
    renderer->mesh = mesh;
    riposo = mesh->Data().vertices;
    affondato.assign(riposo.size(), 0);
    gemello.resize(riposo.size());
    // Vertices at exactly the same place get the index of the first: if 3 and 9 coincide, both
    // hold 3. So gemello[i] is never above i, which the normals in OnFrame rely on.
    std::map<std::tuple<float, float, float>, uint32_t> primi;
    for (uint32_t i = 0; i < riposo.size(); ++i) {
        const Vec3 p = riposo[i].position;
        gemello[i] = primi.try_emplace({p.x, p.y, p.z}, i).first->second;
    }
}

void Schiuma::OnPress(Tocco& tocco) {
    dita.push_back({tocco.fingerId, Owner().PointToLocal(tocco.posizioneWorld)});
    if (segno && dita.size() == 1) segno->SetPosition(tocco.posizioneWorld);
    Play(suoniPressione, 1, 0.12f, 0.8f);
    VibrationManager::Instance()->VibraLight(true);
}

void Schiuma::OnKeep(Tocco& tocco) {
    // Every finger is kept; one that is off the ball keeps its last point on it.
    if (!tocco.oggettoPremuto) return;
    for (Dito& dito : dita)
        if (dito.fingerId == tocco.fingerId)
            dito.punto = Owner().PointToLocal(tocco.posizioneWorld);
    // The marker belongs to the oldest finger; when that one lifts, the next in the list takes it
    // over on its next move.
    if (segno && !dita.empty() && dita.front().fingerId == tocco.fingerId)
        segno->SetPosition(tocco.posizioneWorld);
}

void Schiuma::OnRelease(Tocco& tocco) {
    const auto lasciato = std::ranges::find(dita, tocco.fingerId, &Dito::fingerId);
    if (lasciato == dita.end()) return;
    // Read before the erase, which makes lasciato invalid. A press of 0.2 s out of 0.4 gives 0.5.
    const float quanto = std::min(1.0f, lasciato->tempo / tempoPressione);
    dita.erase(lasciato);
    Play(suoniRilascio, 1, 0.1f, 0.3f + 0.5f * quanto);
}

float Schiuma::Affondamento() const {
    return affondato.empty() ? 0 : *std::ranges::max_element(affondato);
}

float Schiuma::AffondamentoIn(Vec3 punto) const {
    const Vec3 qui = Owner().PointToLocal(punto);
    size_t vicino = 0;
    // Measured against the rest shape, so the answer is for the same spot however deep it is
    // dented.
    for (size_t i = 0; i < riposo.size(); ++i)
        if (Distance(riposo[i].position, qui) < Distance(riposo[vicino].position, qui)) vicino = i;
    return riposo.empty() ? 0 : affondato[vicino];
}

void Schiuma::OnFrame() {
    // Without fingers the frames must go on until the dents have filled back.
    if (fermo && dita.empty()) return;
    const float dt = Time::Delta();
    for (Dito& dito : dita) dito.tempo += dt;
    // Exponential in dt, so the foam moves alike at any frame rate: 0.05 s covers 63 percent of
    // the way.
    const float cede = 1 - std::exp(-dt / tempoCedimento);
    const float torna = 1 - std::exp(-dt / tempoRitorno);

    float somma = 0, massimo = 0;
    for (size_t i = 0; i < riposo.size(); ++i) {
        float voluto = 0;
        for (const Dito& dito : dita) {
            const float d2 =
                LengthSquared(riposo[i].position - dito.punto) / (larghezza * larghezza);
            if (d2 >= 1) continue;
            // Falls smoothly to zero at the dent's edge; at half its radius it is 0.56.
            const float forma = (1 - d2) * (1 - d2);
            // The deepest finger wins rather than the sum, so fingers close together never ask for
            // more than profondita.
            voluto =
                std::max(voluto, profondita * std::min(1.0f, dito.tempo / tempoPressione) * forma);
        }
        float& a = affondato[i];
        a += (voluto - a) * (voluto > a ? cede : torna);
        // An exponential return never quite reaches zero; without this cut the mesh would never
        // come to rest.
        if (a < affondamentoNullo && voluto == 0) a = 0;
        somma += a;
        massimo = std::max(massimo, a);
    }
    fermo = dita.empty() && massimo == 0;

    // What is pressed in comes out evenly over the rest of the ball.
    const float gonfio = rigonfiamento * somma / static_cast<float>(riposo.size());
    MeshData& dati = mesh->Edit();
    for (size_t i = 0; i < riposo.size(); ++i) {
        const Vertex& quieto = riposo[i];
        const float a = affondato[i];
        // Along the normal at rest: with a swell of 0.015 and a dent of 0.42, the vertex goes in
        // by 0.405.
        dati.vertices[i].position = quieto.position + quieto.normal * (gonfio - a);
        dati.vertices[i].color = quieto.color * (1 - scurimento * std::min(1.0f, a / profondita));
        // The darkening must leave the alpha as it was.
        dati.vertices[i].color.a = quieto.color.a;
    }
    if (fermo) {
        // Puts back the exact vertices, normals included, with no trace of rounding.
        dati.vertices = riposo;
        return;
    }
    dati.RecalculateNormals();
    // First the normals of coinciding vertices are summed into the first of them. The next loop
    // normalises that one before its twins read it, as it comes earlier.
    for (size_t i = 0; i < riposo.size(); ++i)
        if (gemello[i] != i) dati.vertices[gemello[i]].normal += dati.vertices[i].normal;
    for (size_t i = 0; i < riposo.size(); ++i)
        dati.vertices[i].normal = Normalized(dati.vertices[gemello[i]].normal);
}

}  // namespace Toys::PallaAntistress
