#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/animation/Timeline.h"

namespace Engine {

/// Plays one of its named timelines, its states, at a time. It poses the objects after the
/// routines and before `OnLateFrame`, on scaled time.
class TimelinePlayer : public Component {
public:
    /// 1 is as keyed.
    float speed = 1;
    /// Plays the first state whenever the player is enabled.
    bool playOnEnable = false;

    TimelinePlayer() = default;
    /// With one state, the default.
    explicit TimelinePlayer(Timeline timeline) { AddState({}, std::move(timeline)); }

    /// Firing `trigger` plays the state; it is the state's own name unless given.
    TimelinePlayer& AddState(std::string name, Timeline timeline, std::string trigger = {});

    /// Plays the first state from its start, also if it is already playing.
    void Play();
    /// An unknown state or trigger is an error in the log.
    void Play(std::string_view state);
    void Fire(std::string_view trigger);
    /// Poses the objects at a fraction, 0..1, of a state, and holds them there.
    void Scrub(std::string_view state, float fraction);
    /// Leaves the objects as they are.
    void Stop() { playing = false; }

    bool IsPlaying() const { return playing; }
    /// The state played or scrubbed last, and how far into it the player is, 0..1.
    std::string_view CurrentState() const;
    float Fraction() const;

    /// For the frame loop.
    static void AdvanceAll();

private:
    struct State {
        std::string name;
        std::string trigger;
        Timeline timeline;
    };

    void OnEnable() override;
    void OnDisable() override;

    /// Makes the state whose `key` is `wanted` the current one, at its start.
    bool Enter(std::string State::*key, std::string_view wanted);
    void Advance();

    std::vector<State> states;
    size_t current = 0;
    float time = 0;
    bool playing = false;
};

}  // namespace Engine
