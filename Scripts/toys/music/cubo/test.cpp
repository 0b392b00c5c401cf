#include "Engine/render/MeshRenderer.h"
#include "Scripts/toys/music/cubo/Vortel.h"
#include "tests/support/ToyTest.h"

namespace Toys::Cubo {
namespace {

/// A quarter turn about `axis` of the slice that lies `offset` along it.
struct Turn {
    Vec3 axis;
    float offset = 0;

    bool operator==(const Turn&) const = default;
    Turn Undone() const { return {-axis, -offset}; }
};

class CuboTest : public Testing::ToyTest {
protected:
    void SetUp() override {
        Open("Cubo");
        cube = Find<Vortel>();
    }

    /// Plays a frame, and notes the turn that begins in it, if any.
    void Watch() {
        std::vector<Quat> before;
        for (const auto& pivot : cube->perniRotazione) before.push_back(pivot->Rotation());
        Step();
        for (int i = 0; i < 7 && !turning; ++i) {
            const Object& pivot = *cube->perniRotazione[i];
            if (pivot.ChildCount() == 0 || Angle(before[i], pivot.Rotation()) < 1) continue;
            EXPECT_EQ(pivot.ChildCount(), 9);
            const Quat step = pivot.Rotation() * Inverse(before[i]);
            const Vec3 axis = glm::round(glm::axis(step)) * Sign(step.w);
            turns.push_back({axis, Dot(pivot.Position(), axis)});
            turning = true;
        }
        turning &= cube->isRotating;
        for (const auto& cubelet : cube->cubettiTrans) {
            for (const Vec3 corner :
                 {Vec3(-1, -1, -1), Vec3(-1, -1, 1), Vec3(1, -1, -1), Vec3(1, -1, 1),
                  Vec3(-1, 1, -1), Vec3(-1, 1, 1), Vec3(1, 1, -1), Vec3(1, 1, 1)}) {
                lowest =
                    std::min(lowest, (cubelet->Position() + cubelet->Rotation() * corner * 0.5f).y);
            }
        }
    }

    std::vector<Turn> WatchScramble() {
        for (int i = 0; i < 600 && cube->isMixing; ++i) Watch();
        return std::exchange(turns, {});
    }

    /// Returns the turns made by a finger that lands at `from` and goes `way` in `frames`.
    std::vector<Turn> Stroke(Vec3 from, Vec3 way, int frames) {
        Down(from);
        for (int i = 1; i <= frames; ++i) {
            Move(from + way * (float(i) / frames), 0);
            Watch();
        }
        Up();
        for (int i = 0; i < 20; ++i) Watch();
        return std::exchange(turns, {});
    }

    std::vector<Turn> Make(Turn turn, Vec3 face, float length = 1, int frames = 5) {
        return Stroke(face * 1.5f + turn.axis * turn.offset, Cross(turn.axis, face) * length,
                      frames);
    }

    Handle<Vortel> cube;
    std::vector<Turn> turns;
    bool turning = false;
    /// The lowest that a corner of a cubelet has been.
    float lowest = infinity;
};

TEST_F(CuboTest, EveryKindOfStrokeTurnsItsOwnSliceOnceFromEveryFaceInView) {
    WatchScramble();
    // Within the sticker, off it in one frame, and slowly across its neighbours.
    const std::pair<float, int> strokes[] = {{0.45f, 4}, {1.2f, 1}, {1.9f, 70}};
    int count = 0;
    for (const Vec3& face : {Axis::up, Axis::back, Axis::right}) {
        for (const Vec3& axis : MinifacciaVortel::direzioniVettoriali) {
            if (Dot(axis, face) != 0) continue;
            for (const float offset : {-1, 0, 1}) {
                const auto [length, frames] = strokes[(count + count / 3) % 3];
                const Turn turn{axis, offset};
                EXPECT_EQ(Make(turn, face, length, frames), std::vector{turn}) << count;
                ++count;
            }
        }
    }
    EXPECT_EQ(Stroke({0, 0, -1.5f}, {0.8f, 0.82f, 0}, 4), (std::vector<Turn>{{Axis::down, 0}}));
    for (const auto& cubelet : cube->cubettiTrans)
        EXPECT_LT(Distance(cubelet->Position(), glm::round(cubelet->Position())), 0.001f);
    // The cube hovers over its mat just high enough for the corners of a turning slice.
    EXPECT_LT(lowest, -2);
    EXPECT_GT(lowest, Find("Tappetino")->Get<MeshRenderer>()->WorldBounds().max.y);
}

TEST_F(CuboTest, UndoingTheScrambleWinsAndBringsALongerOneUpToThirtyMoves) {
    // The first scramble begins while the toy is still fading in, so it is watched from the start.
    ReturnToHub();
    Launch("Cubo");
    ASSERT_TRUE(
        WaitUntil([&] { return Toy() && (cube = Toy()->Get<Vortel>()) && cube->isMixing; }));
    for (const size_t moves : {15, 20, 25, 30, 30}) {
        std::vector<Turn> scramble = WatchScramble();
        ASSERT_EQ(scramble.size(), moves);
        for (; !scramble.empty() && !cube->isMixing; scramble.pop_back()) {
            const Turn turn = scramble.back().Undone();
            Make(turn, turn.axis.y == 0 ? Axis::up : Axis::back);
        }
        ASSERT_TRUE(cube->CheckCompletato());
        ASSERT_TRUE(cube->isMixing);
        EXPECT_TRUE(Make({Axis::up, 1}, Axis::back).empty());
        if (moves == 15) Shot("goal");
    }
}

TEST_F(CuboTest, KeysTurnSlicesAndATurnAskedDuringAnotherIsDropped) {
    WatchScramble();
    const int sounds = Sounds();
    Press(Key::R);
    Press(Key::T);
    for (int i = 0; i < 40; ++i) Watch();
    Press(Key::T);
    Watch();
    EXPECT_EQ(turns, (std::vector<Turn>{{Axis::back, 1}, {Axis::right, 1}}));
    EXPECT_EQ(Sounds(), sounds + 2);
}

}  // namespace
}  // namespace Toys::Cubo
