/*
 * Builds a triangle mesh of the level surface of a field summed over blobs. A table worked out
 * once at start-up says which cube edges carry triangle corners for each of the 256 patterns of
 * inside corners. `March` starts a new pass by raising `pctr`, sorts the blobs, then walks from
 * each blob's cube until one yields triangles and floods on from there. Field values, visited
 * cubes and vertices are kept in the grid nodes and count only if their stamp equals `pctr`, so
 * everything between two increments must work on the same blobs, level and mesh.
 */
#include "Scripts/toykit/GrigliaMetaball.h"

#include <utility>

namespace ToyKit {
namespace {

using Int3 = GrigliaMetaball::Int3;

// This numbering is shared: the bits of a case, `spigoli` and `facce` all refer to it, so a change
// of order here must be carried through to them.
constexpr Int3 angoli[8] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                            {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
/// The two corners of each edge, the lower first.
constexpr std::array<std::pair<int, int>, 12> spigoli{{{0, 1},
                                                       {1, 2},
                                                       {3, 2},
                                                       {0, 3},
                                                       {4, 5},
                                                       {5, 6},
                                                       {7, 6},
                                                       {4, 7},
                                                       {0, 4},
                                                       {1, 5},
                                                       {2, 6},
                                                       {3, 7}}};
/// The corners of each face, clockwise from outside.
constexpr int facce[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4},
                             {3, 7, 6, 2}, {0, 4, 7, 3}, {1, 2, 6, 5}};
constexpr Int3 vicini[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};

/// Keeps the field finite at a sphere's very centre.
constexpr float distanzaMinima = 1e-5f;

// Accepts the corners in either order. They must be joined by an edge, as neighbours round a face
// are; otherwise the result is 12, one past the end of the callers' arrays.
int SpigoloTra(int a, int b) {
    return std::ranges::find_if(
               spigoli, [&](auto s) { return s == std::pair(a, b) || s == std::pair(b, a); }) -
           spigoli.begin();
}

/// The edges that carry each triangle's corners, for the cube whose inside corners are the bits of
/// `caso`. On every face a segment cuts off each run of inside corners; the segments chain into
/// loops, and each loop is a fan. Cubes that share a face cut it alike, so there are no cracks.
std::vector<uint8_t> Triangoli(int caso) {
    // For each crossed edge, the edge where its segment ends, or -1. Two faces share an edge and
    // run along it in opposite directions, so it starts a segment on one and ends a segment on the
    // other, which is what closes the loops.
    std::array<int, 12> successivo;
    successivo.fill(-1);
    for (const auto& faccia : facce) {
        const auto angolo = [&](int i) { return faccia[i % 4]; };
        const auto dentro = [&](int i) { return (caso >> angolo(i) & 1) != 0; };
        for (int i = 0; i < 4; ++i) {
            // A run starts where an outside corner is followed by an inside one. A face that is
            // all inside has no such place, and otherwise corner `i` itself stops the search for
            // the run's end.
            if (dentro(i) || !dentro(i + 1)) continue;
            int ultimo = i + 1;
            while (dentro(ultimo + 1)) ++ultimo;
            // With only corner 0 inside, three faces give the links 0 to 3, 3 to 8 and 8 to 0,
            // hence one triangle on edges 0, 3 and 8.
            successivo[SpigoloTra(angolo(i), angolo(i + 1))] =
                SpigoloTra(angolo(ultimo), angolo(ultimo + 1));
        }
    }
    std::vector<uint8_t> triangoli;
    for (int primo = 0; primo < 12; ++primo) {
        std::vector<uint8_t> giro;
        // Taking each link out as it is followed ends the walk back at `primo`, and keeps later
        // values of `primo` from collecting the same loop again.
        for (int s = primo; successivo[s] >= 0; s = std::exchange(successivo[s], -1))
            giro.push_back(s);
        // A loop of n edges gives n - 2 triangles, all sharing its first edge.
        for (size_t i = 2; i < giro.size(); ++i)
            triangoli.insert(triangoli.end(), {giro[0], giro[i - 1], giro[i]});
    }
    return triangoli;
}

const auto triTable = [] {
    std::array<std::vector<uint8_t>, 256> tabella;
    for (int caso = 0; caso < 256; ++caso) tabella[caso] = Triangoli(caso);
    return tabella;
}();

}  // namespace

// Each axis has one more node than cells, so a single cell has 8 nodes. The minimum of one cell
// also keeps `Posizione` from dividing by zero. `nodi` is sized from `dimensioni`, which must stay
// declared before it.
GrigliaMetaball::GrigliaMetaball(Int3 celle, Vec3 misura, Caduta caduta)
    : dimensioni(glm::max(celle, 1)),
      misura(misura),
      caduta(caduta),
      nodi(size_t(dimensioni.x + 1) * (dimensioni.y + 1) * (dimensioni.z + 1)) {}

void GrigliaMetaball::March(std::span<const Vec4> blobs, float isoLevel, MeshData& mesh) {
    sfere.assign(blobs.begin(), blobs.end());
    soglia = isoLevel;
    // Makes all stamps of earlier passes stale at once. Nodes start at stamp 0 and the first pass
    // is 1, so a fresh node counts as not yet worked out.
    ++pctr;
    mesh.Clear();
    Smista();
    for (Vec4 sfera : sfere) {
        // In fractions of the box, whose inside is -0.5 to 0.5. The clamp keeps a far-off centre
        // within the range of an integer, yet still outside the grid.
        const Vec3 centro = glm::clamp(Vec3(sfera) / misura, -2.0f, 2.0f);
        // With 10 cells, a centre at 0 starts in cube 5. The walk goes down z and gives up at the
        // grid's edge or at a cube already seen in this pass, so blobs that have merged are not
        // meshed twice.
        for (Int3 cubo((centro + 0.5f) * Vec3(dimensioni)); Visita(cubo); --cubo.z) {
            if (!DoCube(cubo, mesh)) continue;
            Inonda(cubo, mesh);
            break;
        }
    }
}

void GrigliaMetaball::Smista() {
    tutte.resize(sfere.size());
    for (uint32_t i = 0; i < tutte.size(); ++i) tutte[i] = i;
    if (caduta != Caduta::Compatta) return;
    inversi.resize(sfere.size());
    for (size_t i = 0; i < sfere.size(); ++i)
        inversi[i] = 1 / std::max(sfere[i].w * sfere[i].w, distanzaMinima);
    // Starts above zero, so that the divisions below hold even with no blobs or with weights of 0.
    latoScatola = distanzaMinima;
    for (Vec4 sfera : sfere) latoScatola = std::max(latoScatola, sfera.w);
    // Only the boxes that the last pass filled need emptying.
    for (const uint32_t scatola : piene) inScatola[scatola].clear();
    piene.clear();
    // A box 1 wide and a reach of 0.3 give 4 boxes. Where the limit of 64 cuts in, the last box
    // takes all that lies beyond, which still works because filling and lookup clamp alike.
    scatole = glm::clamp(Int3(glm::ceil(misura / latoScatola)), 1, 64);
    // Grown and never shrunk, so that the boxes keep their memory from pass to pass.
    inScatola.resize(std::max(inScatola.size(), size_t(scatole.x) * scatole.y * scatole.z));
    // Must agree with the formula in `Vicine`, or points would look in boxes that their blobs were
    // never put in.
    const auto dove = [&](Vec3 punto) {
        return glm::clamp(Int3(glm::floor((punto + misura / 2.0f) / latoScatola)), Int3(0),
                          scatole - 1);
    };
    for (uint32_t i = 0; i < sfere.size(); ++i) {
        const Vec3 centro(sfere[i]);
        // A blob goes into all the boxes that the cube round its reach touches. With a side and a
        // weight of 0.3 in a box 1 wide, a blob at the centre spans 0.2 to 0.8 and so boxes 0 to
        // 2.
        const Int3 da = dove(centro - sfere[i].w), a = dove(centro + sfere[i].w);
        for (int x = da.x; x <= a.x; ++x)
            for (int y = da.y; y <= a.y; ++y)
                for (int z = da.z; z <= a.z; ++z) {
                    const size_t scatola = (size_t(x) * scatole.y + y) * scatole.z + z;
                    // Tested before the index is added, so each filled box is listed once.
                    if (inScatola[scatola].empty()) piene.push_back(scatola);
                    inScatola[scatola].push_back(i);
                }
    }
}

const std::vector<uint32_t>& GrigliaMetaball::Vicine(Vec3 posizione) const {
    if (caduta != Caduta::Compatta) return tutte;
    const Int3 p = glm::clamp(Int3(glm::floor((posizione + misura / 2.0f) / latoScatola)), Int3(0),
                              scatole - 1);
    return inScatola[(size_t(p.x) * scatole.y + p.y) * scatole.z + p.z];
}

// Worked out once per node and pass, though up to eight cubes share the node. With `Inversa`, a
// weight of 0.2 at distance 0.5 adds 0.4; with `Compatta`, a weight of 1 at that distance adds
// 0.75 squared, about 0.56.
float GrigliaMetaball::Campo(Int3 p) {
    Nodo& nodo = At(p);
    if (std::exchange(nodo.stampCampo, pctr) == pctr) return nodo.campo;
    const Vec3 posizione = Posizione(p);
    float somma = 0;
    for (const uint32_t i : Vicine(posizione)) {
        const Vec4 sfera = sfere[i];
        if (caduta == Caduta::Inversa) {
            somma += sfera.w / std::max(Distance(posizione, Vec3(sfera)), distanzaMinima);
        } else {
            const float resto = 1 - LengthSquared(posizione - Vec3(sfera)) * inversi[i];
            // Beyond the reach `resto` is negative, and squaring it would make the field grow
            // again with distance.
            if (resto > 0) somma += resto * resto;
        }
    }
    return nodo.campo = somma;
}

Vec3 GrigliaMetaball::Fuori(Vec3 posizione) const {
    Vec3 normale(0);
    for (const uint32_t i : Vicine(posizione)) {
        const Vec4 sfera = sfere[i];
        const Vec3 fuori = posizione - Vec3(sfera);
        if (caduta == Caduta::Inversa) {
            const float distanza = std::max(Length(fuori), distanzaMinima);
            // The slope of weight over distance is weight over distance squared; the third power
            // makes up for the length of `fuori`.
            normale += fuori * (sfera.w / (distanza * distanza * distanza));
        } else {
            const float resto = 1 - LengthSquared(fuori) * inversi[i];
            // The constant factor 4 of the true derivative is left out, since the sum is
            // normalized.
            if (resto > 0) normale += fuori * (resto * inversi[i]);
        }
    }
    return Normalized(normale);
}

// `a` must be the lower corner, as `spigoli` lists it. The cubes round an edge then all reach the
// same node and axis, and share one vertex instead of adding their own.
uint32_t GrigliaMetaball::Vertice(Int3 a, Int3 b, MeshData& mesh) {
    Nodo& nodo = At(a);
    const int asse = a.x != b.x ? 0 : a.y != b.y ? 1 : 2;
    if (std::exchange(nodo.stampSpigolo[asse], pctr) == pctr) return nodo.vertice[asse];

    // `DoCube` has filled both fields by now, and a crossed edge has one end above the level and
    // the other not, so the difference is never 0. Fields of 0.6 and 1.4 at level 1 give 0.5, the
    // middle of the edge.
    const float t = (soglia - nodo.campo) / (At(b).campo - nodo.campo);
    const Vec3 posizione = Mix(Posizione(a), Posizione(b), t);
    mesh.vertices.push_back({posizione, Fuori(posizione)});
    return nodo.vertice[asse] = mesh.vertices.size() - 1;
}

// The bounds come first, because `At` does not check them. Asking also marks the cube, so a second
// call in the same pass says false.
bool GrigliaMetaball::Visita(Int3 cubo) {
    for (int asse = 0; asse < 3; ++asse)
        if (cubo[asse] < 0 || cubo[asse] >= dimensioni[asse]) return false;
    return std::exchange(At(cubo).stampCubo, pctr) != pctr;
}

bool GrigliaMetaball::DoCube(Int3 cubo, MeshData& mesh) {
    int caso = 0;
    // All eight corners are evaluated before any vertex is placed, as `Vertice` reads the stored
    // fields. A field exactly at the level counts as outside.
    for (int k = 0; k < 8; ++k) caso |= (Campo(cubo + angoli[k]) > soglia) << k;
    for (uint8_t spigolo : triTable[caso]) {
        const auto [a, b] = spigoli[spigolo];
        mesh.indices.push_back(Vertice(cubo + angoli[a], cubo + angoli[b], mesh));
    }
    return !triTable[caso].empty();
}

// The first cube has already been meshed by `March`. A list of pending cubes takes the place of
// recursion, so a large surface cannot exhaust the call stack.
void GrigliaMetaball::Inonda(Int3 cubo, MeshData& mesh) {
    daEsplorare.push_back(cubo);
    while (!daEsplorare.empty()) {
        const Int3 da = daEsplorare.back();
        daEsplorare.pop_back();
        // Cubes without triangles are marked but not followed, which keeps the flood on the
        // surface.
        for (Int3 passo : vicini)
            if (Visita(da + passo) && DoCube(da + passo, mesh)) daEsplorare.push_back(da + passo);
    }
}

}  // namespace ToyKit
