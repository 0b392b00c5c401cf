/*
 * Hands out entity ids from a growing table of slots: a new entity takes a free slot or, during a
 * clone, the one set aside for it, and its destructor frees the slot under a new generation.
 */
#include "Engine/scene/Handle.h"

namespace Engine {
namespace {

std::vector<uint32_t> freeSlots;

}  // namespace

EntityId EntityTable::Reserve() {
    if (freeSlots.empty()) {
        static std::vector<Slot> storage;
        storage.emplace_back();
        // Growing may move the storage, so the pointer is taken again each time.
        slots = storage.data();
        freeSlots.push_back(size++);
    }
    const uint32_t index = freeSlots.back();
    freeSlots.pop_back();
    return {index, slots[index].generation};
}

void EntityTable::Release(EntityId id) {
    // A slot released at generation 1 returns as generation 2, so older handles to it find
    // nothing.
    slots[id.index] = {.generation = id.generation + 1};
    freeSlots.push_back(id.index);
}

EntityId EntityTable::CopyOf(EntityId id) {
    return Find(id) && slots[id.index].copy != EntityId{} ? slots[id.index].copy : id;
}

void EntityTable::ThrowEmpty() {
    throw EmptyHandleError();
}

Entity::Entity() : id(EntityTable::Reserve()) {
    EntityTable::slots[id.index].entity = this;
}

Entity::Entity(const Entity& original) : id(EntityTable::Redirect(original.id)) {
    if (id == original.id) id = EntityTable::Reserve();
    EntityTable::slots[id.index].entity = this;
}

Entity::~Entity() {
    EntityTable::Release(id);
}

}  // namespace Engine
