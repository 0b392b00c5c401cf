#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/math/Curve.h"
#include "Engine/render/MeshRenderer.h"
#include "MirvoFramework/input/Touchable.h"
#include "MirvoFramework/tween/Rotazione.h"
#include "Scripts/toykit/CoppiaColore.h"

namespace Toys::Vesciche {

using namespace Engine;
using namespace MirvoFramework;
using ToyKit::CoppiaColore;

/// One gel pocket round the toy's centre: it swells by its blend shape and colours as it does.
class VescicheCalmora : public Component {
public:
    /// Blend shape 0 is the swell, 0..100.
    Handle<MeshRenderer> mesh;

    /// 0..100.
    float deformazione = 0;
    /// Where a finger presses it most, about the toy's centre at the world origin.
    Vec3 posizioneFaccia;

    void CalcolaPosizioneFaccia();
    void CambiaColore(Color colore);

private:
    void OnStart() override { CalcolaPosizioneFaccia(); }

    Color coloreMostrato = Colors::black.WithAlpha(0);
};

/// A pocket that grows while a finger is on it and shrinks back once the finger has gone.
class Vescica : public Component {
public:
    /// Uniform scales; usually 1 and 1.25.
    float scalaMinima = 1, scalaMassima = 1.25f;
    /// Scale a second.
    float velocitaGonfio = 1.5f, velocitaSgonfio = 1;
    /// As a finger comes onto it.
    Clips suono;

    float scala = 1;
    bool isGonfiando = false;

    void OnEnter(Tocco& tocco);
    void OnExit(Tocco& tocco);
    /// A lift fires no exit: the pocket lets go when the touch ends.
    void OnRelease(Tocco& tocco);

private:
    void OnStart() override;
    void OnFrame() override;
};

/// A fidget toy of soft bladders round a centre: those nearest a holding finger swell and deepen in
/// colour, and all go flat again once no finger is on the toy.
class ControllerVesciche : public Component {
public:
    /// Fraction of the way to its target that a held bladder goes a second; usually 6.
    float potenzaGonfio = 6;
    Handle<Touchable> touchable;
    /// Swell lost a second while no finger is on the toy; usually 60.
    float potenzaSgonfio = 60;
    Color coloreSgonfio, coloreGonfio;
    /// Target swell, 0..1, by the finger's distance from a face over 5 units.
    Curve curvaGonfio;
    std::vector<Handle<VescicheCalmora>> vesciche;
    Handle<Rotazione> scriptRotazione;
    Clips suoni;
    std::vector<CoppiaColore> coppieColori;
    /// The buttons' own clicks.
    Clips suonoBottone;

    bool toccato = false;
    int colore = 0;

    void OnPress(Tocco& tocco);
    void OnKeep(Tocco& tocco);
    void OnExit(Tocco& tocco);
    void OnRelease(Tocco& tocco);
    void CambiaColore();
    void ToggleRotazione();

private:
    void OnFrame() override;
};

}  // namespace Toys::Vesciche
