/*
 * Moves frames from the decoder's queue into one texture at the pace of real time. OnFrame counts
 * down the time left for the current picture and calls Advance when it runs out. Everything that
 * belongs to an open film sits in `state`, so Stop resets it in one assignment.
 */
#include "Engine/render/VideoPlayer.h"

#include "Engine/platform/Log.h"
#include "Engine/render/VideoDecoder.h"
#include "Engine/scene/Time.h"

namespace Engine {

void VideoPlayer::Prepare() {
    if (state->decoder) return;
    state->decoder = std::make_shared<VideoDecoder>(VideoDecoder::Source{clip, url, loops});
}

void VideoPlayer::Play() {
    Prepare();
    state->wish = Wish::Play;
}

void VideoPlayer::Pause() {
    if (state->decoder) state->wish = Wish::Pause;
}

void VideoPlayer::OnFrame() {
    if (!state->decoder) return;
    // The first frame is fetched whether or not Play was called, and the clock does not run before
    // it.
    if (!IsPrepared()) {
        Advance();
        return;
    }
    state->remaining -= IsPlaying() ? Time::RealDelta() : 0;
    while (IsPlaying() && state->remaining <= Time::tolerance) {
        // A stream that falls behind carries on from there, and does not rush to catch up.
        if (Advance()) continue;
        state->remaining = 0;
        break;
    }
}

bool VideoPlayer::Advance() {
    std::optional<VideoDecoder::Output> next = state->decoder->Take();
    if (!next) return false;

    if (auto* frame = std::get_if<VideoDecoder::Frame>(&*next)) {
        if (!state->picture) state->picture = Texture::Create(Image(frame->image.size));
        // Edit is called for each frame because it renews the revision, without which the new
        // pixels would not be uploaded.
        state->picture->Edit() = std::move(frame->image);
        // Added, not assigned, so an overshoot carries over: -0.01 plus 0.04 leaves 0.03.
        state->remaining += frame->seconds;
    } else if (const auto* failure = std::get_if<VideoDecoder::Failure>(&*next)) {
        Stop();
        Log::Warning("Cannot play a video: {}", failure->reason);
        onError(failure->reason);
    } else {
        // Stops before the event, so a handler may call Play again without being undone.
        if (!loops) Stop();
        onEnd();
    }
    return true;
}

}  // namespace Engine
