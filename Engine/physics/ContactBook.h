#pragma once

#include <map>
#include <unordered_map>

#include "Engine/physics/Contact.h"
#include "Engine/physics/Solver.h"

namespace Engine {

/// Remembers which pairs touched in the last step, and tells the listeners what has changed.
/// Private to the physics module.
class ContactBook {
public:
    /// Whether any listener would hear of this collider. The answer holds for the step.
    bool IsHeard(const ColliderState& state);
    /// The first note of a pair in a step is the one that counts.
    void NoteContact(const Meeting& meeting, bool resting);
    void NoteOverlap(const ColliderState& a, const ColliderState& b);
    /// Ends the step.
    void Report();

private:
    enum class Stage { Begin, Stay, End };

    /// A pair as `own` sees it.
    struct Entry {
        Handle<ColliderBase> own;
        Handle<ColliderBase> other;
        bool overlap = false;
        bool resting = false;
        Vec3 point;
        Vec3 normal;
        Vec3 relativeVelocity;
    };
    using Key = std::tuple<uint64_t, uint64_t, bool>;

    void Note(const ColliderState& own, const ColliderState& other, Entry entry);
    static void Tell(const Entry& entry, Stage stage);
    static void Call(ContactListener& listener, const Entry& entry, Stage stage);

    std::map<Key, Entry> current;
    std::map<Key, Entry> last;
    std::unordered_map<uint64_t, bool> heard;
};

}  // namespace Engine
