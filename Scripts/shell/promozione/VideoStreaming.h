#pragma once

#include "Engine/audio/SoundSource.h"
#include "Engine/render/VideoPlayer.h"
#include "Engine/ui/UiGraphic.h"

namespace Shell {

using namespace Engine;

struct GiocoMoreGames;

/// Shows a still picture in an image until a trailer is playing, and then the trailer. One that
/// cannot be opened leaves the picture in place.
class VideoStreaming : public Component {
public:
    /// Plays whenever it is enabled.
    bool onStart = true;
    /// Starts `audioSource` with the video.
    bool usaAudio = true;
    TexturePtr thumbnail;
    /// Real seconds from the start of the video until the image shows it.
    float delay = 0.15f;
    Handle<SoundSource> audioSource;
    Event<> eventoOnPlay;
    Handle<UiImage> rawImage;
    Handle<VideoPlayer> videoPlayer;
    /// The video has been started once.
    bool inizializzato = false;

    /// Takes the app's still picture and its trailer.
    void Imposta(const GiocoMoreGames& gioco);
    /// Ignored while a start is under way.
    void Play(std::function<void()> callback = {});
    /// None shows `thumbnail`.
    void ApplicaThumbnail(TexturePtr texture);

private:
    void OnReset() override;
    void OnEnable() override;

    Routine Avvia(std::function<void()> callback);

    RoutineHandle avvio;
};

}  // namespace Shell
