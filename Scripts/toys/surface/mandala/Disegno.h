// The line drawing of the mandala: rings of petals, beads and zigzags about one centre, each
// drawn from its own formula so that every region ends exactly on a line.
#pragma once

#include <vector>

#include "Engine/render/Image.h"
#include "Engine/scene/Component.h"

namespace Toys::Mandala {

using namespace Engine;

/// What one band between two circles holds, repeated `volte` times around.
enum class Motivo {
    /// A disc, with rounded petals around it up to the band's outer circle.
    Fiore,
    /// Rounded petals, each with a smaller one inside.
    Petali,
    /// Pointed petals, each with a smaller one inside.
    Punte,
    /// Pointed petals standing between the tips of lower rounded ones.
    Loto,
    /// A bead in every sector, on a band that is one region.
    Perle,
    /// A zigzag: triangles pointing out, and between them triangles pointing in.
    Zigzag,
    /// Arches that rise from the inner circle.
    Archi,
    /// Cells between radial lines.
    Raggi,
};

/// One band, in radii where 1 is the edge of the drawing.
struct Fascia {
    Motivo motivo;
    float interno = 0;
    float esterno = 1;
    int volte = 12;
};

/// One variant of a ring of the mandala. The mandala draws the bands of the variants that are
/// active; the others are left as the scene has them.
class Girone : public Component {
public:
    /// From the centre outwards.
    std::vector<Fascia> fasce;
};

/// The regions and lines of a drawing, texel for texel; (0, 0) is the bottom left.
struct Disegno {
    Int2 dimensioni;
    /// 0 is the paper around the mandala.
    std::vector<uint16_t> regioni;
    int numeroRegioni = 1;
    /// The region in the red and green channels; nearest sampling keeps it whole.
    Image mappa;
    /// Ink in red, 0..255, smooth along the lines.
    Image linee;

    /// The region at a point of the sheet, in 0..1 from its bottom left.
    int RegioneA(Vec2 uv) const;
};

/// Draws the bands, from the centre outwards, on a sheet of `dimensioni` texels whose shorter side
/// holds the drawing with a margin. The last band is open: what lies beyond its curves is paper.
Disegno Disegna(const std::vector<Fascia>& fasce, Int2 dimensioni);

}  // namespace Toys::Mandala
