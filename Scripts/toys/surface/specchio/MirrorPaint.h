#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/render/Camera.h"
#include "Engine/render/TrailRenderer.h"
#include "MirvoFramework/core/Geometria.h"

namespace Toys::Specchio {

using namespace Engine;

/// Keeps a stroke's copy on the other side of the mirror, x = 0.
class MirrorScia : public Component {
public:
    /// When set, the copy stays where it is.
    bool parent = false;
    /// The stroke that it mirrors.
    Handle<Object> target;
    Handle<TrailRenderer> trail;

private:
    void OnLateFrame() override;
};

/// Draws a stroke under the finger and its mirror image across the middle of the plane, reading the
/// device's touches itself. The last pair can be taken back, and every pair cleared.
class MirrorPaint : public Component {
public:
    /// The layers of the drawing plane's collider.
    LayerMask layerMask = allLayers;
    /// Touches read a frame; as a rule 1.
    int tocchiMassimi = 1;
    /// How far a touch's ray looks for the plane, in world units: past the camera's distance.
    float lunghezzaRaggio = 20;
    /// Inactive templates: a stroke with a trail, and its copy, which carries a `MirrorScia`.
    Handle<Object> prefabTocco, prefabToccoMirror;
    Handle<Object> sciaAttuale, sciaAttualeMirror;
    Handle<Object> containerScie;
    Handle<Object> pulsanteUndo, pulsanteCancella;
    Handle<Camera> teleCamera;
    /// One for each pair in turn; empty leaves the templates' own.
    std::vector<Color> colori;
    /// Where the finger draws; the scratch of the pen follows it.
    Handle<Object> punta;
    Clips suoniInizio, suoniUndo, suoniCancella;

    /// A touch has landed on the plane and its stroke is not made yet.
    bool toccato = false;

    void Undo();
    void Cancella();

private:
    void OnStart() override;
    void OnFrame() override;
    void NuovaScia(Vec3 punto);

    /// The touch that draws `sciaAttuale`, and the one that `toccato` waits on; -1 for none.
    int ditoScia = -1;
    int ditoInAttesa = -1;
    int prossimoColore = 0;
};

}  // namespace Toys::Specchio
