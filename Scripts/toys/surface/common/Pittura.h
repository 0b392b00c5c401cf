// What the painting, writing and cleaning toys share. Such a toy only moves brushes, which none but
// the surface's camera sees, and hands the surface's mask to the material of the painted thing:
//
//     auto& superficie = AggiungiSuperficie(root, {.dimensioni = {4, 6}});
//     superficie.eventoInizializzato.Bind(toy, &Toy::Inizializza);
//     toy.scia = AggiungiScia(pennello, {.larghezza = 0.5f});
#pragma once

#include "Engine/render/SpriteRenderer.h"
#include "Engine/render/TrailRenderer.h"
#include "MirvoFramework/services/CameraDrawTexture.h"

namespace Toys {

using namespace MirvoFramework;

/// A shader property of `Accumulo::Colore`: it tints the marks, and with alpha 0 they erase.
inline constexpr std::string_view coloreAttivo = "_ColoreAttivo";

/// How new marks combine with what the mask holds.
enum class Accumulo {
    /// Every channel keeps the brightest value that it has seen: for cleaning, burning, clearing.
    Maschera,
    /// New paint covers the old. The mask holds colours with premultiplied alpha.
    Colore,
};

/// Where a paint surface lies, and what it does with marks.
struct Tela {
    /// In world units, whatever the parent's scale.
    Vec2 dimensioni{1};
    /// The middle, in the parent's space.
    Vec3 centro;
    /// `Axis::forward` for an upright canvas, whose uv runs along x and y; `Axis::down` for one on
    /// a table, whose uv runs along x and z.
    Vec3 sguardo = Axis::forward;
    Accumulo accumulo = Accumulo::Maschera;
    /// Pixels on the longer side: 256 serves a soft mask, 1024 a pen.
    int risoluzione = 512;
    /// A pass of the toy's own instead, which then runs twice in every frame.
    MaterialPtr passaggio;
};

/// Adds a paint surface whose camera sees the brushes over the canvas, and nothing else.
CameraDrawTexture& AggiungiSuperficie(Object& padre, const Tela& tela);

/// The shape of a brush's mark.
struct Punta {
    /// In world units.
    float larghezza = 1;
    /// The share of the radius over which the mark fades out: 0 is crisp, 1 an airbrush.
    float morbidezza = 0;
    /// Also the renderer's own colour, for the toy to change.
    Color colore;
};

/// A round dot. It paints while its object is active,
/// which at first it is not.
SpriteRenderer& AggiungiPunta(Object& padre, const Punta& punta);
/// A stroke that follows `padre`, with its emission off.
TrailRenderer& AggiungiScia(Object& padre, const Punta& punta);
/// For a particle system on `Layers::brush`, whose particles then paint round dots.
MaterialPtr MaterialePunta(float morbidezza);

/// Begins a stroke wherever the brush is put in this frame, with no streak from where it was. Takes
/// effect in the next frame, unless the stroke has been ended by then.
void IniziaTratto(TrailRenderer& scia);
void FinisciTratto(TrailRenderer& scia);
/// Shows a brush for one frame, which leaves one dab.
void Timbra(Component& giocattolo, Object& timbro, Vec3 posizione);
/// Moves a brush towards a point by `velocita` times the remaining way a second; 10 lags a little.
void Insegui(Object& pennello, Vec3 puntoVoluto, float velocita);

/// How much of the mask is white, 0..100. `abbuono` points are thrown in, so that the last specks
/// need not be hunted down.
int PercentualeCoperta(CameraDrawTexture& superficie, float abbuono);

}  // namespace Toys
