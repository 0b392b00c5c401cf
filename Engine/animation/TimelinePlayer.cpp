/*
 * Moves a clock through the current timeline and poses its objects. Players join a shared list
 * when enabled and leave it when disabled, and `AdvanceAll` walks that list. `Play` and `Fire`
 * only choose and rewind a state, whose first pose comes with the next advance, while `Scrub`
 * poses at once.
 */
#include "Engine/animation/TimelinePlayer.h"

#include "Engine/platform/Log.h"
#include "Engine/scene/Time.h"

namespace Engine {
namespace {

std::vector<Handle<TimelinePlayer>> livePlayers;

}  // namespace

TimelinePlayer& TimelinePlayer::AddState(std::string name, Timeline timeline, std::string trigger) {
    // Must come before `name` is moved from.
    if (trigger.empty()) trigger = name;
    states.push_back({std::move(name), std::move(trigger), std::move(timeline)});
    return *this;
}

void TimelinePlayer::Play() {
    if (!states.empty()) Play(states.front().name);
}

void TimelinePlayer::Play(std::string_view state) {
    if (Enter(&State::name, state)) playing = true;
}

void TimelinePlayer::Fire(std::string_view trigger) {
    if (Enter(&State::trigger, trigger)) playing = true;
}

void TimelinePlayer::Scrub(std::string_view state, float fraction) {
    if (!Enter(&State::name, state)) return;
    const Timeline& timeline = states[current].timeline;
    playing = false;
    time = Clamp01(fraction) * timeline.Length();
    timeline.Apply(time);
}

std::string_view TimelinePlayer::CurrentState() const {
    return states.empty() ? std::string_view() : states[current].name;
}

float TimelinePlayer::Fraction() const {
    return states.empty() ? 0 : InverseLerp(0, states[current].timeline.Length(), time);
}

// The member pointer lets names and triggers share one search. The first match wins, and a failed
// search leaves the current state and its time untouched.
bool TimelinePlayer::Enter(std::string State::*key, std::string_view wanted) {
    const auto found = std::ranges::find(states, wanted, key);
    if (found == states.end()) {
        Log::Error("{} has no timeline for \"{}\"", Owner().name, wanted);
        return false;
    }
    current = found - states.begin();
    time = 0;
    return true;
}

void TimelinePlayer::OnEnable() {
    livePlayers.emplace_back(*this);
    if (playOnEnable) Play();
}

void TimelinePlayer::OnDisable() {
    std::erase(livePlayers, Handle<TimelinePlayer>(*this));
}

// Needs a state, which holds because `playing` is set only after `Enter` has succeeded.
void TimelinePlayer::Advance() {
    const Timeline& timeline = states[current].timeline;
    time += Time::Delta() * speed;
    if (timeline.loops) {
        time = Repeat(time, timeline.Length());
    } else if (time + Time::tolerance >= timeline.Length()) {
        // Set to the exact end, so a long frame still finishes on the last keys. `playing` is
        // cleared before the tracks run, so one that plays this player again is not overruled.
        time = timeline.Length();
        playing = false;
    }
    timeline.Apply(time);
}

void TimelinePlayer::AdvanceAll() {
    // A copy, since a track may switch players on and off.
    for (const Handle<TimelinePlayer>& player : std::vector(livePlayers)) {
        if (!player || !player->IsLive() || !player->playing) continue;
        // A player whose track fails is stopped, so it does not fail again every frame.
        if (!Log::Guard("a timeline", [&] { player->Advance(); })) player->Stop();
    }
}

}  // namespace Engine
