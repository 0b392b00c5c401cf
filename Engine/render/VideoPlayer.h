#pragma once

#include <filesystem>

#include "Engine/render/Texture.h"
#include "Engine/scene/Component.h"
#include "Engine/scene/Event.h"

namespace Engine {

class VideoDecoder;

/// Plays the pictures of a film into a texture, in real time. Being disabled stops it.
class VideoPlayer : public Component {
public:
    /// A file; when empty, `url` is streamed instead, over http or https only.
    std::filesystem::path clip;
    std::string url;
    bool loops = false;
    /// At the end of the film, every time round.
    Event<> onEnd;
    /// The film cannot be opened or has broken off. The player has stopped.
    Event<const std::string&> onError;

    /// Begins to open the film in the background, unless that is done or under way.
    void Prepare();
    /// True once `Picture` holds the first frame.
    bool IsPrepared() const { return state->picture != nullptr; }
    /// Prepares first if need be.
    void Play();
    void Pause();
    /// Closes the film, so that it starts from the beginning next time.
    void Stop() { *state = {}; }
    bool IsPlaying() const { return IsPrepared() && state->wish == Wish::Play; }
    bool IsPaused() const { return state->wish == Wish::Pause; }

    /// Null until it is prepared.
    TexturePtr Picture() const { return state->picture; }

private:
    enum class Wish { Wait, Play, Pause };

    struct State {
        std::shared_ptr<VideoDecoder> decoder;
        TexturePtr picture;
        Wish wish = Wish::Wait;
        /// Seconds that the picture on show has left.
        double remaining = 0;
    };

    void OnFrame() override;
    void OnDisable() override { Stop(); }

    /// False when there is no further picture to show for now.
    bool Advance();

    Transient<State> state;
};

}  // namespace Engine
