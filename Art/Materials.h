// What things are made of. Each call makes a new material, whose colour multiplies the mesh's own:
// leave it white for a painted mesh. Patterns are worked out from positions in the mesh, so they
// need no uv; `scale` is the size of the thing's pattern in mesh units, and 1 suits a toy about six
// units wide.
#pragma once

#include "Art/Palette.h"
#include "Engine/render/Material.h"

namespace Art::Materials {

struct WoodOptions {
    Color color = Palette::lightWood;
    /// The way the grain runs in the mesh.
    Vec3 along = Axis::right;
    float scale = 1;
    /// How dark the grain is: 1 is bare wood, 0.25 shows through paint.
    float grain = 1;
    /// The width of the boards that it is made of; 0 for one piece.
    float boards = 0;
    /// Growth rings for each unit of radius round the `along` axis through the mesh's origin, as
    /// on the sawn end of a log; 0 gives the streaks of planks.
    float rings = 0;
    /// 0.3 is varnished, 0.7 raw.
    float roughness = 0.55f;
};

inline constexpr Color maple = Palette::lightWood;
inline constexpr Color oak = Palette::darkWood;
inline constexpr Color cherry = Color::Hex(0xB8714A);
inline constexpr Color walnut = Color::Hex(0x7D5438);

MaterialPtr Wood(const WoodOptions& options = {});
MaterialPtr PaintedWood(Color color, Vec3 along = Axis::right, float scale = 1);
MaterialPtr Paper(Color color = Palette::white, float scale = 1);
MaterialPtr Cloth(Color color = {}, float scale = 1);
MaterialPtr Stone(Color color = Color::Hex(0xA9A59E), float scale = 1);
/// A clipped hedge's leaves, in soft clusters about `scale` across.
MaterialPtr Leaves(Color color = Color::Hex(0x86B07C), float scale = 1);
/// Faintly mottled, with a moist sheen.
MaterialPtr Food(Color color = {}, float scale = 1, float roughness = 0.5f);

MaterialPtr Plastic(Color color = {});
MaterialPtr Silicone(Color color = {});
MaterialPtr Rubber(Color color = Palette::ink);
MaterialPtr Ceramic(Color color = Palette::white);
/// No sheen at all: chalk, plaster, felt.
MaterialPtr Matte(Color color = {});

MaterialPtr Metal(Color color, float roughness = 0.28f);
MaterialPtr Steel();
MaterialPtr Chrome();
MaterialPtr Brass();
MaterialPtr Copper();

/// Clear in the middle and bright at the rim; the colour's alpha is how much it hides.
MaterialPtr Glass(Color color = Color::Hex(0xDDF1F2, 0.16f));
/// For a level surface, which it ripples.
MaterialPtr Water(Color color = Palette::sky.WithAlpha(0.75f), float scale = 1);

}  // namespace Art::Materials
