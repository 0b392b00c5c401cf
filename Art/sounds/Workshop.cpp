#include "Art/sounds/Workshop.h"

#include <fmt/format.h>

#include <list>
#include <mutex>

namespace Art::Sounds {
namespace {

struct Entry {
    std::string key;
    Clips clips;
};

/// What the entry's clips hold once made; nothing while they are still being made.
size_t BytesOf(const Entry& entry) {
    size_t bytes = 0;
    for (const ClipPtr& clip : entry.clips)
        if (clip->IsReady()) bytes += clip->Samples().size_bytes();
    return bytes;
}

/// FNV-1a, since `std::hash` differs between libraries.
Dice DiceFor(const Label& label) {
    uint64_t hash = 14695981039346656037u;
    for (const unsigned char letter : label.text) hash = (hash ^ letter) * 1099511628211u;
    return Dice(hash);
}

}  // namespace

Label::Label(const char* name, std::initializer_list<float> numbers, std::source_location from)
    : text(fmt::format("{} {}", name, fmt::join(numbers, " "))), file(from.file_name()) {}

Clips Kept(const Label& label, const std::function<Clips()>& make) {
    // The most recently used come first.
    static std::list<Entry> entries;
    // Held only while the list is read or changed, so that sets asked for on several threads
    // (a piece of music asks for its notes on a worker) overlap.
    static std::mutex guard;

    std::string key = fmt::format("{} in {}", label.text, label.file);
    const auto find = [&] {
        const auto found = std::ranges::find(entries, key, &Entry::key);
        if (found != entries.end()) entries.splice(entries.begin(), entries, found);
        return found != entries.end();
    };
    {
        const std::scoped_lock lock(guard);
        if (find()) return entries.front().clips;
    }
    Clips made = make();
    const std::scoped_lock lock(guard);
    // Another thread may have made the same meanwhile; one copy is kept.
    if (find()) return entries.front().clips;
    entries.push_front({std::move(key), std::move(made)});
    // Counted afresh, since clips made later grow after they were kept.
    size_t bytes = 0;
    for (const Entry& entry : entries) bytes += BytesOf(entry);
    while (bytes > keptBytes && entries.size() > 1) {
        bytes -= BytesOf(entries.back());
        entries.pop_back();
    }
    return entries.front().clips;
}

// Both are made on a worker, from copies of what they are given, so that a toy opens without
// waiting for sounds that it has not yet played.

Clips Variants(const Label& label, const Recipe& recipe, Treatment treatment) {
    return Kept(label, [&] {
        const auto count = static_cast<size_t>(std::max(treatment.variants, 0));
        return Engine::SoundClip::Later(count, [dice = DiceFor(label), recipe, treatment]() mutable {
            std::vector<std::vector<float>> made;
            for (int i = 0; i < treatment.variants; ++i) {
                Signal sound = recipe(dice);
                if (treatment.room > 0) sound.Room(dice, treatment.room);
                made.push_back(Finish(std::move(sound), treatment.decibels).samples);
            }
            return made;
        });
    });
}

ClipPtr Loop(const Label& label, const Recipe& recipe, float decibels) {
    const auto make = [&] {
        return Engine::SoundClip::Later(1, [dice = DiceFor(label), recipe, decibels]() mutable {
            Signal sound = recipe(dice);
            // Whatever rings on beyond the length would be a lull at the seam.
            sound.Resize(std::min(sound.Seconds(), loopSeconds));
            std::vector<std::vector<float>> made;
            made.push_back(FinishLoop(std::move(sound), decibels).samples);
            return made;
        });
    };
    return Kept(label, make).front();
}

}  // namespace Art::Sounds
