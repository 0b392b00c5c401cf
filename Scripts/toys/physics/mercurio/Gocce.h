// How the drops look and hold together: the tray's physics and shapes know nothing of either.
#pragma once

#include <optional>
#include <vector>

#include "Engine/physics/Body.h"
#include "Engine/physics/Collider.h"
#include "Engine/render/MeshRenderer.h"
#include "Scripts/toykit/GrigliaMetaball.h"

namespace Toys::Mercurio {

using namespace Engine;

/// The skin of liquid metal over the drops: drops that meet run together into one, and part again
/// with a neck that thins and snaps. Each pool has a mesh of its own, made again only in frames in
/// which one of its drops has moved, so that the rest of the tray is neither worked out nor drawn
/// again.
class SuperficieMercurio : public Component {
public:
    std::vector<Handle<SphereCollider>> gocce;
    /// One for each drop, children of this object: the skin of the pool whose first drop it is.
    std::vector<Handle<MeshRenderer>> pelli;
    /// How much wider a drop's skin is than its ball, so that drops whose balls touch are one;
    /// about 1.35.
    float gonfiore = 1.35f;
    /// What the skin may fill, in the world, from the tray's floor up.
    Bounds area;
    /// Cells a unit; about 20.
    float risoluzione = 20;
    /// How much a drop is lowered by its weight, as its height over its width; about 0.75.
    float schiacciamento = 0.75f;

    /// How many separate pieces of metal there are.
    int Pezzi() const;

private:
    void OnStart() override;
    void OnLateFrame() override;

    Transient<std::optional<ToyKit::GrigliaMetaball>> griglia;
    /// The drops of each skin, as they were when it was last made.
    std::vector<std::vector<Vec4>> pozze;
};

/// Pulls drops that nearly touch into each other, as the skin of a liquid does, so that those that
/// have met move on as one until something parts them. Drops at rest are left asleep.
class Coesione : public Component {
public:
    std::vector<Handle<Body>> gocce;
    /// How far beyond touching the pull reaches, as a share of the smaller drop's radius;
    /// about 1.2.
    float portata = 1.2f;
    /// The pull, in units a second each second; about 4.
    float forza = 4;

private:
    void OnPhysicsStep() override;
};

}  // namespace Toys::Mercurio
