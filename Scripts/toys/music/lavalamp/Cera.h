#pragma once

#include <vector>

#include "Engine/physics/Body.h"
#include "Engine/render/Material.h"

namespace Toys::LampadaLava {

using namespace Engine;

/// Shows the wax of the lamp: after each frame's motion it tells the liquid's material where the
/// blobs are, and the material draws them as one soft, merging mass.
class Cera : public Component {
public:
    /// As many as the material has places for.
    static constexpr int massimo = 7;

    /// The liquid's own material, whose properties "_B0" to "_B6" are set.
    MaterialPtr materiale;
    std::vector<Handle<Body2D>> sfere;
    /// How large each blob looks; its collider is smaller, so that blobs meet and merge.
    std::vector<float> raggi;
    /// How far a blob may move, in world units, before the picture is drawn again; about 0.015,
    /// a pixel and a half on a phone, so that the slow wax is drawn anew a dozen times a second
    /// and not at every frame.
    float passoMinimo = 0;

private:
    void OnStart() override { Scrivi(); }
    void OnLateFrame() override;
    void Scrivi();

    std::vector<Vec2> scritti;
};

}  // namespace Toys::LampadaLava
