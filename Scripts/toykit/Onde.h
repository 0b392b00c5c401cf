// Ripples left by something that moves through water.
#pragma once

#include "Engine/audio/SoundSource.h"
#include "Engine/render/SpriteRenderer.h"

namespace ToyKit {

using namespace Engine;

/// Drops a ripple from a small pool, with a splash, each time its object has travelled far enough.
class CreatoreOnde : public Component {
public:
    /// World units between two ripples.
    float distanzaOnde = 0;
    int numeroPool = 0;
    std::vector<Handle<Object>> poolOnde;
    /// An object that carries an `Onda`.
    Handle<Object> prefabOnda;
    /// Holds the ripples, so that they stay behind.
    Handle<Object> parent;
    Clips suoniAcqua;

    void CreaPool();
    /// Does nothing while every ripple is in use.
    void AttivaOnda();

private:
    void OnCreate() override;
    void OnFrame() override;

    Vec3 oldPos;
    float distanza = 0;
};

/// Shows its frames in turn whenever its object is switched on, and then switches it off.
class Onda : public Component {
public:
    /// Seconds for each frame.
    float velocita = 0;
    bool loop = false;
    std::vector<Sprite> sprites;
    Handle<SpriteRenderer> spriteRenderer;

    Routine Animazione();

private:
    void OnEnable() override;
};

}  // namespace ToyKit
