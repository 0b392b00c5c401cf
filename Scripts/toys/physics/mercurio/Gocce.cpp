#include "Scripts/toys/physics/mercurio/Gocce.h"

#include <cmath>

#include "Engine/physics/Collider.h"
#include "Engine/render/MeshRenderer.h"

namespace Toys::Mercurio {
namespace {

using ToyKit::GrigliaMetaball;

/// The level of the field at the skin, and the share of a blob's reach at which a lone one's skin
/// lies there.
constexpr float livello = 0.3f;
const float raggioPerPortata = std::sqrt(1 - std::sqrt(livello));

}  // namespace

void SuperficieMercurio::OnStart() {
    // The object's own height is squashed, so that the balls of the field are low drops.
    Owner().SetPosition(area.Centre()).SetLocalScale({1, schiacciamento, 1});
    const Vec3 misura = area.Size() / Vec3(1, schiacciamento, 1);
    griglia->emplace(glm::max(GrigliaMetaball::Int3(misura * risoluzione), 1), misura,
                     GrigliaMetaball::Caduta::Compatta);
    for (const Handle<MeshRenderer>& pelle : pelli) pelle->mesh = Mesh::Create();
    pozze.assign(pelli.size(), {});
}

void SuperficieMercurio::OnLateFrame() {
    const size_t numero = std::min(gocce.size(), pelli.size());
    // Each drop in the field's space; a weight of 0 for one that is not there.
    std::vector<Vec4> blobs(numero, Vec4(0));
    for (size_t i = 0; i < numero; ++i) {
        const Handle<SphereCollider>& goccia = gocce[i];
        if (!goccia || !goccia->Owner().IsActive()) continue;
        const Vec3 centro = goccia->Owner().Position();
        const float palla = goccia->Radius(), raggio = palla * gonfiore;
        // Standing on the floor under its ball.
        const Vec3 mezzo(centro.x, centro.y - palla + raggio * schiacciamento, centro.z);
        blobs[i] = Vec4(Owner().PointToLocal(mezzo), raggio / raggioPerPortata);
    }

    // Drops whose fields overlap are in one pool, named by its first drop.
    std::vector<size_t> capo(numero);
    for (size_t i = 0; i < numero; ++i) capo[i] = i;
    const auto Capo = [&](size_t i) {
        while (capo[i] != i) i = capo[i] = capo[capo[i]];
        return i;
    };
    for (size_t i = 0; i < numero; ++i) {
        for (size_t j = i + 1; j < numero; ++j) {
            if (blobs[i].w == 0 || blobs[j].w == 0) continue;
            if (Distance(Vec3(blobs[i]), Vec3(blobs[j])) >= blobs[i].w + blobs[j].w) continue;
            const size_t a = Capo(i), b = Capo(j);
            capo[std::max(a, b)] = std::min(a, b);
        }
    }
    std::vector<std::vector<Vec4>> adesso(numero);
    for (size_t i = 0; i < numero; ++i)
        if (blobs[i].w > 0) adesso[Capo(i)].push_back(blobs[i]);
    // A pool that has crept by less than a quarter of a cell is left as it was drawn.
    const float scarto = 0.25f / risoluzione;
    const auto Uguali = [&](const std::vector<Vec4>& a, const std::vector<Vec4>& b) {
        if (a.size() != b.size()) return false;
        for (size_t k = 0; k < a.size(); ++k)
            if (a[k].w != b[k].w || Distance(Vec3(a[k]), Vec3(b[k])) > scarto) return false;
        return true;
    };
    for (size_t i = 0; i < numero; ++i) {
        if (Uguali(adesso[i], pozze[i])) continue;
        pozze[i] = std::move(adesso[i]);
        (*griglia)->March(pozze[i], livello, pelli[i]->mesh->Edit());
    }
}

int SuperficieMercurio::Pezzi() const {
    // By Euler's formula, which holds for closed pieces without handles.
    size_t pezzi = 0;
    for (const Handle<MeshRenderer>& pelle : pelli) {
        const MeshData& dati = pelle->mesh->Data();
        pezzi += (dati.vertices.size() - dati.indices.size() / 6) / 2;
    }
    return static_cast<int>(pezzi);
}

void Coesione::OnPhysicsStep() {
    for (size_t i = 0; i < gocce.size(); ++i) {
        for (size_t j = i + 1; j < gocce.size(); ++j) {
            Body& a = *gocce[i];
            Body& b = *gocce[j];
            if (a.IsAsleep() && b.IsAsleep()) continue;
            const float ra = a.Owner().Get<SphereCollider>()->Radius();
            const float rb = b.Owner().Get<SphereCollider>()->Radius();
            Vec3 verso = b.Owner().Position() - a.Owner().Position();
            verso.y = 0;
            const float distanza = Length(verso);
            if (distanza < 1e-4f || distanza > ra + rb + portata * std::min(ra, rb)) continue;
            // Each is pulled as hard as the lighter can bear, so that a bead joins a pool, and a
            // pool is not dragged by a bead.
            const Vec3 tiro = verso / distanza * (forza * std::min(a.mass, b.mass));
            if (!a.IsAsleep()) a.ApplyForce(tiro);
            if (!b.IsAsleep()) b.ApplyForce(-tiro);
        }
    }
}

}  // namespace Toys::Mercurio
