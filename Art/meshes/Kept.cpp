/*
 * Keeps finished meshes in one list shared by all callers, ordered by last use: a hit moves to the
 * front, and a miss is made, stored and paid for by dropping entries from the back.
 */
#include "Art/meshes/Kept.h"

#include <list>
#include <string>

namespace Art::Shapes {
namespace {

struct Entry {
    std::string key;
    MeshData mesh;

    size_t Bytes() const {
        return mesh.vertices.size() * sizeof(Vertex) + mesh.indices.size() * sizeof(uint32_t);
    }
};

}  // namespace

MeshData Kept(std::string_view name, const std::function<MeshData()>& make,
              std::source_location from) {
    static std::list<Entry> recentFirst;
    static size_t bytes = 0;

    const std::string key = std::string(from.file_name()).append(":").append(name);
    if (const auto found = std::ranges::find(recentFirst, key, &Entry::key);
        found != recentFirst.end()) {
        // Relinks the entry without copying its mesh, and `found` stays valid.
        recentFirst.splice(recentFirst.begin(), recentFirst, found);
        return found->mesh;
    }
    MeshData mesh = make();
    recentFirst.push_front({key, mesh});
    bytes += recentFirst.front().Bytes();
    // A mesh that exceeds the limit alone is dropped too, so the local copy is returned.
    for (; bytes > keptBytesLimit; recentFirst.pop_back()) bytes -= recentFirst.back().Bytes();
    return mesh;
}

}  // namespace Art::Shapes
