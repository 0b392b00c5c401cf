// Soap bubbles that wobble as they rise through a garden, and pop under a finger.
#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/input/Input.h"
#include "Engine/physics/Collider2D.h"
#include "Engine/render/Camera.h"
#include "Engine/render/SpriteRenderer.h"
#include "Engine/scene/Object.h"

namespace Toys::BolleSapone {

using namespace Engine;

/// A bubble comes back from below, and rises, with its centre within this of x = 0.
inline constexpr float xMassimo = 2.5f;

/// One bubble. Touched, or slid onto, it pops: its shadow fades, its film dissolves, and it is
/// whole again below the screen.
class Bolla : public Component {
public:
    /// Of the wobble, in radians per second; about 1.
    float velocitaAnimazione = 1;
    /// Of the dissolve, in seconds; about 0.4.
    float tempoAnimazione = 0.4f;
    Clips suoni;
    Handle<SpriteRenderer> ombra;
    /// Shown only while the bubble is whole.
    std::vector<Handle<Object>> riflessi;
    /// Seconds after the last touch, once the bubble floats still, before its wobble calms; it
    /// takes as long again to die away, and comes back with the next touch. About 1.5.
    float tempoQuiete = 1.5f;

    /// How far the film has dissolved, 0 whole and 1 gone; the shader reads it as `custom.x`.
    float treshold = 0;

    bool IsIntera() const { return col->IsEnabled(); }
    /// Whole again, below the screen at a random x.
    void Scomparsa();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void Scompari();

    Handle<Collider2D> col;
    Handle<SpriteRenderer> _renderer;
    Vec3 scalaIniziale{1};
    Color coloreIniziale;
    Color coloreOmbraIniziale;
    /// Of the wobble, 0..1: a toy left alone comes to rest.
    float ampiezza = 1;
    double ultimoMovimento = 0;
    Vec3 ultimoPosto;
};

/// The bubbles of the scene and the material that they share.
class Bolle : public Component {
public:
    MaterialPtr materialeBolle;
    std::vector<Handle<Object>> bolle;
};

/// The warm air that carries each bubble up from below to a height of its own, where it floats
/// until it is popped and comes back from below again.
class Corrente : public Component {
public:
    Handle<Bolle> bolle;
    /// World units a second at most, slowest and fastest; about 0.5 to 0.9.
    Vec2 velocita{0.5f, 0.9f};
    /// The band in which the bubbles float, lowest and highest centre, in world y.
    Vec2 quote{-4, 4};
    /// How far a rising bubble drifts to either side, in world units; about 0.3.
    float deriva = 0.3f;

    /// Where bubble `i` floats now.
    float Quota(size_t i) const { return quota[i]; }

private:
    void OnStart() override;
    void OnFrame() override;
    float NuovaQuota(size_t i) const;

    /// One of each for each bubble.
    std::vector<float> salita, fase, quota;
};

/// Keeps a picture behind everything, covering the whole of an orthographic camera's view at any
/// window shape, cropped rather than stretched.
class SfondoCoprente : public Component {
public:
    Handle<Camera> camera;

private:
    void OnLateFrame() override;

    Vec2 vistaPrecedente;
};

}  // namespace Toys::BolleSapone
