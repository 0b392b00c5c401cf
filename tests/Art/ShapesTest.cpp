/*
 * Checks generated meshes by summing over their triangles and comparing the sums with values known
 * from geometry. ForEachTriangle supplies each triangle's area vector, from which Volume, Area and
 * BadlyShaded are built. The later tests use the same sums for letters, SVG paths, shards and cut
 * meshes, then turn to clay, occlusion and the store of kept meshes.
 */
#include <gtest/gtest.h>

#include "Art/Shapes.h"

namespace Art::Shapes {
namespace {

// The last argument to visit is an area vector: its length is the triangle's area and its
// direction follows the winding. The index count must be a multiple of three.
template <class Visit>
void ForEachTriangle(const MeshData& mesh, Visit visit) {
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vertex &a = mesh.vertices.at(mesh.indices[i]),
                     &b = mesh.vertices.at(mesh.indices[i + 1]),
                     &c = mesh.vertices.at(mesh.indices[i + 2]);
        visit(a, b, c, Cross(b.position - a.position, c.position - a.position) / 2.0f);
    }
}

/// Right only for a closed surface whose triangles all face outwards.
float Volume(const MeshData& mesh) {
    double volume = 0;
    ForEachTriangle(mesh, [&](const Vertex& a, auto&, auto&, Vec3 area) {
        // Adds the signed volume of the tetrahedron between the triangle and a fixed point. On a
        // closed surface the area vectors cancel, so the shift by (3, 5, 7) changes nothing. If
        // one unit of area facing +y were missing, the shift alone would put the sum off by 5 / 3,
        // so holes show up even in faces whose plane passes through the origin.
        volume += Dot(a.position + Vec3(3, 5, 7), area) / 3;
    });
    return volume;
}

float Area(const MeshData& mesh) {
    float sum = 0;
    ForEachTriangle(mesh, [&](auto&, auto&, auto&, Vec3 area) { sum += Length(area); });
    return sum;
}

/// The share of the surface whose shading normals disagree with its winding.
float BadlyShaded(const MeshData& mesh) {
    float bad = 0;
    ForEachTriangle(mesh, [&](const Vertex& a, const Vertex& b, const Vertex& c, Vec3 area) {
        // The dot product is the area times the cosine of the angle between normal and winding, so
        // a triangle counts as bad beyond about 26 degrees. One with no area adds nothing.
        if (Dot(Normalized(a.normal + b.normal + c.normal), area) < 0.9f * Length(area))
            bad += Length(area);
    });
    return bad / Area(mesh);
}

TEST(Shapes, SolidsAreClosedFaceOutwardsAndHaveTheirVolume) {
    constexpr float ball = 4 * pi / 3;
    const Outline square{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    Path hoop;
    for (Vec2 point : Circle(2, {}, 0.25f)) hoop.emplace_back(point, 0);
    // Volumes come from plain geometry. The cup is a cylinder of 8 pi less a cavity of pi. The
    // tube's path (1, 2, 2) is 3 long, giving 3 pi plus two half balls. The hoop and the torus are
    // 2 pi² * 2 * 0.5² / 1 = pi². The plate is 8, less two holes of pi / 4 each, plus an island of
    // pi / 16. Mirroring must also turn the winding round, or the volume would come out negative.
    // The shear slides layers along x and so keeps the volume.
    const struct {
        const char* name;
        MeshData mesh;
        float volume;
    } cases[] = {
        {"box", RoundedBox({1, 2, 3}, 0.05f), 6},
        {"sharp box", RoundedBox({1, 2, 3}, 0), 6},
        {"box rounded away", RoundedBox(Vec3(2), 9), ball},
        {"sphere", Sphere(1), ball},
        {"tiny sphere", Scaled(Sphere(0.002f), 500), ball},
        {"mirrored ellipsoid", Scaled(Ellipsoid({1, 2, 3}), {-1, 1, 1}), 6 * ball},
        {"cylinder", Cylinder(1, 2), 2 * pi},
        {"sharp cylinder", Cylinder(1, 2, 0), 2 * pi},
        {"cone", Cone(1, 0, 3, 0.03f), pi},
        {"inverted cone", Cone(0, 1, 3, 0.03f), pi},
        {"capsule", Capsule(1, 4), ball + 2 * pi},
        {"torus", Torus(2, 0.5f), pi * pi},
        {"lathe, top down",
         Lathe({{0, 1}, {0.7071f, 0.7071f}, {1, 0}, {0.7071f, -0.7071f}, {0, -1}}), ball},
        {"cup", Revolve({{0, 0}, {2, 0}, {2, 2}, {1, 2}, {1, 1}, {0, 1}}, 0.1f), 7 * pi},
        {"tube", Tube({{0, 0, 0}, {1, 2, 2}}, 1, {.detail = 2}), ball + 3 * pi},
        {"taper",
         Tube({{0, 0, 0}, {0, 0, 3}}, [](float t) { return t; }, {.cap = 0.01f, .detail = 2}), pi},
        {"hoop", Tube(hoop, 0.5f, {.ends = Ends::Closed, .detail = 2}), pi * pi},
        {"slab", Extrude(square, 1, 0.05f), 4},
        {"plate with holes and an island",
         Extrude({Circle(0.5f, {-1, 0}), RoundedRectangle({4, 2}, 0), Circle(0.5f, {1, 0}),
                  Circle(0.25f, {1, 0})},
                 1, 0.03f),
         8 - pi / 2 + pi / 16},
        {"clay", Clay().Add(Solid::Limb({0, 0, 0}, {1, 2, 2}, 1)).Build(), ball + 3 * pi},
        {"carved clay",
         Clay()
             .Add(Solid::Block({}, Vec3(2), 0.1f).Turned({0, 30, 0}))
             .Carve(Solid::Drum({}, 0.5f, 3))
             .Build(),
         8 - pi / 2},
        {"sheared", Deformed(Sphere(1), [](Vec3 p) { return p + Vec3(p.y * p.y, 0, 0); }), ball},
        {"subdivided", Subdivided(RoundedBox({1, 2, 3}, 0.05f), 0.5f), 6},
        {"striped", Striped(Cylinder(1, 2), 0, 0.1f, Colors::red), 2 * pi},
    };
    for (const auto& [name, mesh, volume] : cases) {
        SCOPED_TRACE(name);
        // Facets and rounded edges make the volume differ slightly from the ideal, hence the 3.5
        // percent.
        EXPECT_NEAR(Volume(mesh), volume, volume * 0.035f);
        EXPECT_LT(BadlyShaded(mesh), 0.01f);
        EXPECT_TRUE(std::ranges::all_of(mesh.vertices, [](const Vertex& vertex) {
            return std::abs(Length(vertex.normal) - 1) < 1e-3f &&
                   Rect{Vec2(-1e-3f), Vec2(1.001f)}.Contains(vertex.uv);
        }));
    }
}

TEST(Shapes, PicturesAreNotMirroredOnAnyFace) {
    for (const MeshData& mesh :
         {Sphere(1), RoundedBox(Vec3(1)), Plane({1, 2}), Grid({1, 2}, {2, 2}), Fill(Heart(1)),
          Fill(Snowflake(1)), Tube({{0, 0, 0}, {1, 1, 0}, {1, 2, 1}}, 0.1f)}) {
        int mirrored = 0;
        ForEachTriangle(mesh, [&](const Vertex& a, const Vertex& b, const Vertex& c, Vec3) {
            // A picture that reads the right way round has a negative or zero uv area here; the
            // small threshold lets slivers pass.
            mirrored += SignedArea({a.uv, b.uv, c.uv}) > 1e-6f;
        });
        EXPECT_EQ(mirrored, 0);
        EXPECT_LT(BadlyShaded(mesh), 0.01f);
    }
}

TEST(Shapes, ASnowflakeIsSixfoldAndFewTriangles) {
    const Outline flake = Snowflake(2);
    ASSERT_EQ(flake.size(), 24u);
    for (size_t i = 0; i < flake.size(); ++i) {
        const Vec2 turned(Euler(0, 0, 60) * Vec3(flake[i], 0));
        // Six arms of four points each: a turn of 60 degrees moves a point four places on,
        // wrapping at the end, so point 22 lands on point 2.
        EXPECT_LT(Distance(turned, flake[(i + 4) % 24]), 1e-4f);
    }
    EXPECT_FLOAT_EQ(Length(flake[0]), 2);
    EXPECT_LE(Fill(flake).indices.size() / 3, 24u);
}

TEST(Shapes, EveryLetterIsFilledExactlyAndSurvivesABevelWiderThanItsStroke) {
    for (char letter = '!'; letter <= 'z'; ++letter) {
        SCOPED_TRACE(letter);
        const Figure figure = Letters({&letter, 1}, 1);
        float area = 0;
        // Holes wind against their outer outline, so the signed sum subtracts them. The overall
        // sign does not matter, hence the abs below.
        for (const Outline& outline : figure) area += SignedArea(outline);
        EXPECT_NEAR(Area(Fill(figure)), std::abs(area), 1e-3f);
        float backwards = 0;
        ForEachTriangle(Extrude(figure, 0.4f, 0.15f),
                        [&](const Vertex& a, auto&, auto&, Vec3 face) {
                            // Sums the area whose shading normal opposes its winding, as happens
                            // where a bevel folds over itself.
                            if (Dot(a.normal, face) < 0) backwards += Length(face);
                        });
        EXPECT_LT(backwards, 0.005f);
    }
    EXPECT_NEAR(Extent(Letters("HH", 2)).Size().y, 2, 0.01f);
    // The outlines are the body, its eye and the accent.
    EXPECT_EQ(Letters("è", 1).size(), 3u);
}

TEST(Shapes, SvgPathsAreReadInEveryNotation) {
    const std::pair<const char*, float> cases[] = {
        {"M0 0H2V3H0Z", 6},
        {"m1,1 2,0 0,3-2,0z m.5.5 v1h1v-1z", 5},
        {"M-1 0A1 1 0 0 1 1 0a1 1 0 01-2 0", pi},
        {"M0 0L1 0A1 1 0 1 1 0-1Z", 0.75f * pi},
        {"M0 0Q1 2 2 0T4 0V-3H0", 12},
        {"M0 0C0 1 1 1 1 0S2-1 2 0V-3H0", 6},
    };
    // The second path is a 2 by 3 rectangle less a unit square, 6 - 1 = 5; its second m counts
    // from (1, 1), where z returned the pen. In the last two, T and S mirror the previous control
    // point, so the bump and the dip cancel and leave 4 * 3 and 2 * 3.
    for (const auto& [path, area] : cases)
        EXPECT_NEAR(Area(Fill(SvgPath(path))), area, 0.03f) << path;
    // The size multiplies the coordinates, and y is flipped because SVG's points down: (1, 2)
    // becomes (2, -4).
    EXPECT_EQ(SvgPath("M0 0L1 2L3 0", 2).at(0).at(1), Vec2(2, -4));
}

TEST(Shapes, ShardsShareOutTheWholeSurfaceInPiecesOfLikeSize) {
    const MeshData vaso = Sphere(1);
    const std::vector<Shard> cocci = Shattered(vaso, 12, 3);
    ASSERT_GE(cocci.size(), 8u);
    ASSERT_LE(cocci.size(), 12u);
    float area = 0;
    for (const Shard& coccio : cocci) {
        area += Area(coccio.mesh);
        EXPECT_GT(Area(coccio.mesh), Area(vaso) / 40);
        EXPECT_LT(Area(coccio.mesh), Area(vaso) / 3);
        // Put back where it was, it lies on the sphere.
        for (const Vertex& vertex : coccio.mesh.vertices)
            EXPECT_NEAR(Length(vertex.position + coccio.centre), 1, 0.02f);
        // Shard vertices are relative to their own centre, so the bounds must lie near the origin.
        EXPECT_LT(Length(coccio.mesh.CalculateBounds().Centre()), 0.5f);
    }
    // Together with the size limits, an equal total shows that no surface is lost or counted
    // twice.
    EXPECT_NEAR(area, Area(vaso), 1e-3f);
    EXPECT_TRUE(Shattered({}, 5).empty());
}

TEST(Shapes, SectionsSurviveCombiningAndCutting) {
    const MeshData quad = Grid({2, 2}, {1, 1});
    const MeshData pair = Sections({Painted(quad, Colors::red), Painted(quad, Colors::blue)});
    const MeshData mesh =
        Clipped(Combine({pair, Painted(quad, Colors::red), pair}), [](Vec3 p) { return p.x; });
    // One start means two sections: the lone red quad has joined the red ones instead of opening a
    // third. Five quads of area 4 make 20, and the cut through x = 0 leaves 10.
    ASSERT_EQ(mesh.sectionStarts.size(), 1u);
    EXPECT_NEAR(Area(mesh), 10, 1e-4f);
    for (size_t i = 0; i < mesh.indices.size(); ++i)
        EXPECT_EQ(mesh.vertices[mesh.indices[i]].color,
                  i < mesh.sectionStarts[0] ? Colors::red : Colors::blue);
}

TEST(Shapes, ClayKeepsEachPartsColourAndFillsTheJoint) {
    const Clay clay = Clay()
                          .Add(Solid::Ball({-1, 0, 0}, 0.95f), Colors::red)
                          .Add(Solid::Ball({1, 0, 0}, 0.95f), Colors::blue, 0.5f);
    // The balls stop at x -0.05 and 0.05. Without the blend of 0.5 the origin would lie outside
    // both, at distance 0.05.
    EXPECT_LT(clay.DistanceTo({0, 0, 0}), 0);
    for (const Vertex& vertex : clay.Build().vertices) {
        ASSERT_NEAR(clay.DistanceTo(vertex.position), 0, 0.01f);
        // Colours may mix in the joint, so only vertices away from it are compared.
        if (std::abs(vertex.position.x) < 0.6f) continue;
        ASSERT_EQ(vertex.color, vertex.position.x < 0 ? Colors::red : Colors::blue);
    }
}

TEST(Shapes, OcclusionDarkensOnlyWhatIsHemmedIn) {
    for (const Vertex& vertex : Occluded(Sphere(1)).vertices) ASSERT_GT(vertex.occlusion, 0.97f);
    // The plane lies 0.1 below the sphere. The checks count on the first vertex being at the
    // bottom and the last at the top.
    const MeshData resting = Occluded(Sphere(1), Moved(Plane({20, 20}), {0, -1.1f, 0}));
    EXPECT_LT(resting.vertices.front().occlusion, 0.3f);
    EXPECT_GT(resting.vertices.back().occlusion, 0.97f);
}

TEST(Shapes, KeptMeshesAreMadeOnceUntilCrowdedOut) {
    int made = 0;
    const auto make = [&] {
        ++made;
        // Each mesh takes two fifths of the limit, so two fit and three do not. Making c drops b,
        // since a was used more recently; the final a is therefore still kept and the count stays
        // at 3. Asking for b again makes the fourth.
        return MeshData{std::vector<Vertex>(keptBytesLimit / sizeof(Vertex) * 2 / 5)};
    };
    for (const char* name : {"a", "b", "a", "c", "a"}) Kept(name, make);
    EXPECT_EQ(made, 3);
    Kept("b", make);
    EXPECT_EQ(made, 4);
}

}  // namespace
}  // namespace Art::Shapes
