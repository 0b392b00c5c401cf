/*
 * Hides a trailer's loading behind a still picture: the start routine prepares the player, plays
 * it and swaps the image's texture last.
 */
#include "Scripts/shell/promozione/VideoStreaming.h"

#include "Scripts/shell/promozione/GiocoMoreGames.h"

namespace Shell {

void VideoStreaming::Imposta(const GiocoMoreGames& gioco) {
    ApplicaThumbnail(gioco.CaricaThumbnail());
    videoPlayer->clip = gioco.videoClip;
    videoPlayer->url = gioco.urlVideoClip;
}

void VideoStreaming::Play(std::function<void()> callback) {
    // `MoreGames` calls this on every frame until `inizializzato` is set, so a start that is still
    // preparing must not be begun again.
    if (!avvio.IsRunning()) avvio = Run(Avvia(std::move(callback)));
}

void VideoStreaming::ApplicaThumbnail(TexturePtr texture) {
    rawImage->texture = texture ? std::move(texture) : thumbnail;
}

void VideoStreaming::OnReset() {
    if (!videoPlayer) videoPlayer = Owner().Get<VideoPlayer>();
    if (!rawImage) rawImage = Owner().Get<UiImage>();
    if (!audioSource) audioSource = Owner().Get<SoundSource>();
}

void VideoStreaming::OnEnable() {
    if (!onStart) return;
    ApplicaThumbnail(nullptr);
    // The wait of a frame lets a caller enable the object and then call `Imposta`: its picture
    // replaces the fallback, and its clip is in place before playback.
    After(NextFrame(), [this] { Play(); });
}

Routine VideoStreaming::Avvia(std::function<void()> callback) {
    videoPlayer->Prepare();
    while (!videoPlayer->IsPrepared()) co_await NextFrame();

    const TexturePtr filmato = videoPlayer->Picture();
    videoPlayer->Play();
    inizializzato = true;
    if (usaAudio && audioSource) audioSource->Play();
    eventoOnPlay();

    if (delay != 0) co_await RealSeconds(delay);
    if (callback) callback();
    rawImage->texture = filmato;
}

}  // namespace Shell
