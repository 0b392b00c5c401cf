#pragma once

#include "Engine/render/SpriteRenderer.h"

namespace ToyKit {

using namespace Engine;

/// In each frame in which its sprite moves, spreads fainter copies back to where it was.
class MotionBlurSprite : public Component {
public:
    /// Seconds that `Disattiva` takes.
    float tempoScia = 0;
    int samples = 5;
    /// Shows no ghosts for a move in x and y of less than `sogliaVelocitaMinima` units a frame.
    bool velocitaMinima = false;
    float sogliaVelocitaMinima = 1;

    /// Fades one ghost out and hides it.
    Routine Disattiva(int i);
    bool IsFading(int i) const { return ghosts->at(i).isFading; }

private:
    struct Ghost {
        Handle<SpriteRenderer> sprite;
        bool isFading = false;
    };

    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override { Nascondi(); }
    void OnDestroy() override;

    bool LasciaScia() const;
    void Mostra();
    void Nascondi();
    void RicordaPosa();

    Handle<SpriteRenderer> spriteRenderer;
    Transient<Handle<Object>> spriteContainer;
    Transient<std::vector<Ghost>> ghosts;
    Vec3 posizioneVecchia;
    Quat rotazioneVecchia;
    Vec3 scalaVecchia;
};

}  // namespace ToyKit
