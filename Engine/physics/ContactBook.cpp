/*
 * Gathers the pairs that meet and, in `Report`, compares them with those of the report before to
 * tell listeners what began, lasted or ended. Each pair is entered once from either side, and a
 * side that nobody listens to is left out. Entries hold handles, because a callback may destroy a
 * collider before its turn comes.
 */
#include "Engine/physics/ContactBook.h"

#include "Engine/physics/Simulation.h"
#include "Engine/platform/Log.h"

namespace Engine {

// Looks for listeners once per collider and keeps the answer until the next `Report`, since one
// collider may be in many pairs.
bool ContactBook::IsHeard(const ColliderState& state) {
    const auto [entry, isNew] = heard.try_emplace(state.serial);
    if (isNew) {
        entry->second = state.collider->Owner().Get<ContactListener>() ||
                        (state.body && state.body->body->Owner().Get<ContactListener>());
    }
    return entry->second;
}

void ContactBook::Note(const ColliderState& own, const ColliderState& other, Entry entry) {
    if (!IsHeard(own)) return;
    entry.own = own.collider;
    entry.other = other.collider;
    // The first entry for a key wins, so a pair noted at several points reports only the first.
    // Overlap is part of the key: when a touching collider becomes a trigger, the contact ends and
    // an overlap begins.
    current.try_emplace({own.serial, other.serial, entry.overlap}, entry);
}

void ContactBook::NoteContact(const Meeting& meeting, bool resting) {
    const auto& [a, b, point, normal, velocity] = meeting;
    Note(*a, *b, {{}, {}, false, resting, point, normal, velocity});
    // Seen from the other side, normal and velocity are reversed: (0, 1, 0) becomes (0, -1, 0).
    Note(*b, *a, {{}, {}, false, resting, point, -normal, -velocity});
}

void ContactBook::NoteOverlap(const ColliderState& a, const ColliderState& b) {
    Note(a, b, {.overlap = true});
    Note(b, a, {.overlap = true});
}

void ContactBook::Report() {
    heard.clear();
    // The gathered pairs move to `last`, the old `last` to `before`, and `current` is left empty
    // before the first callback runs.
    const std::map<Key, Entry> before = std::exchange(last, std::exchange(current, {}));
    // Ends are told before anything else. If A and B were there before, and B and C are now, A
    // ends, then B stays and C begins.
    for (const auto& [key, entry] : before) {
        if (!last.contains(key)) Tell(entry, Stage::End);
    }
    for (const auto& [key, entry] : last) {
        if (!before.contains(key)) {
            Tell(entry, Stage::Begin);
        } else if (!entry.resting) {
            // A resting pair is passed over in silence but is kept in `last`, so it neither ends
            // nor begins again on waking.
            Tell(entry, Stage::Stay);
        }
    }
}

// Whether the pair is still there is asked once, so that all the listeners of a side hear the same.
// A pair that began is told to its second side even if the first has switched itself off.
void ContactBook::Tell(const Entry& entry, Stage stage) {
    if (!entry.own || !entry.other || !entry.own->IsLive()) return;
    if (stage != Stage::Begin && !entry.other->IsLive()) return;

    const Object& object = entry.own->Owner();
    auto listeners = object.GetAll<ContactListener>();
    // When the body is on the collider's own object, its listeners are already in the list and
    // must not be told twice.
    if (const Object& bodyObject = entry.own->BodyObject(); &bodyObject != &object) {
        std::ranges::copy(bodyObject.GetAll<ContactListener>(), std::back_inserter(listeners));
    }
    for (const auto& listener : listeners) {
        // Asked again for each listener, as one called earlier may have switched it off.
        if (!listener->IsLive()) continue;
        Log::Guard("a contact callback", [&] { Call(*listener, entry, stage); });
    }
}

void ContactBook::Call(ContactListener& listener, const Entry& entry, Stage stage) {
    using L = ContactListener;
    // The stage is the index, so the order begin, stay, end has to match the values of `Stage`.
    const auto call = [&](auto begin, auto stay, auto end, auto&& argument) {
        (listener.*std::array{begin, stay, end}[static_cast<int>(stage)])(argument);
    };
    // The two worlds never meet, so the type of `other` also settles that of `own`; a null here
    // means a flat pair.
    if (const auto other = entry.other.As<Collider>()) {
        if (entry.overlap) {
            return call(&L::OnOverlapBegin, &L::OnOverlapStay, &L::OnOverlapEnd, *other);
        }
        return call(&L::OnContactBegin, &L::OnContactStay, &L::OnContactEnd,
                    Contact{entry.own.As<Collider>(), other, entry.point, entry.normal,
                            entry.relativeVelocity});
    }
    const auto other = entry.other.As<Collider2D>();
    if (entry.overlap) {
        return call(&L::OnOverlapBegin2D, &L::OnOverlapStay2D, &L::OnOverlapEnd2D, *other);
    }
    call(&L::OnContactBegin2D, &L::OnContactStay2D, &L::OnContactEnd2D,
         Contact2D{entry.own.As<Collider2D>(), other, Vec2(entry.point), Vec2(entry.normal),
                   Vec2(entry.relativeVelocity)});
}

}  // namespace Engine
