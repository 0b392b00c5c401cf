/*
 * Pins down the conventions of rotations, random ranges and curves with hand-worked values,
 * including input that has no natural answer.
 */
#include "Engine/math/Curve.h"
#include "Engine/math/Random.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

TEST(Math, EulerAnglesTurnLeftHandedAndReadBackEvenAtThePoles) {
    EXPECT_TRUE(Near(Euler(0, 90, 0) * Axis::forward, Axis::right));
    // Turns apply about z, then x, then y: right goes to up, to forward, and back to right.
    EXPECT_TRUE(Near(Euler(90, 90, 90) * Axis::right, Axis::right));
    // Angles read back within 0 to 360. At the pole y and z turn about one line, so 40 and 10 come
    // back as 50 and 0.
    const std::pair<Vec3, Vec3> cases[] = {{{10, 20, 30}, {10, 20, 30}},
                                           {{-10, 200, -90}, {350, 200, 270}},
                                           {{90, 40, 0}, {90, 40, 0}},
                                           {{-90, 40, 10}, {270, 50, 0}},
                                           {{0, 360, 0}, {0, 0, 0}}};
    for (const auto& [given, read] : cases)
        EXPECT_TRUE(Near(EulerAngles(Euler(given)), read, 0.05f));
}

TEST(Math, DegenerateInputGivesUsableAnswers) {
    EXPECT_EQ(Normalized(Vec3(0)), Vec3(0));
    EXPECT_EQ(LookRotation({}), Quat());
    EXPECT_TRUE(Near(LookRotation(Axis::up) * Axis::forward, Axis::up));
    EXPECT_TRUE(Near(FromToRotation(Axis::right, Axis::left) * Axis::right, Axis::left));
    // With bounds the wrong way round the first one wins. Range(3, 1) counts down and leaves out
    // its second bound.
    EXPECT_EQ(Clamp(5, 9, 1), 9);
    Dice dice;
    for (int i = 0; i < 50; ++i) {
        const int drawn = dice.Range(3, 1);
        EXPECT_TRUE(drawn == 3 || drawn == 2);
    }
}

TEST(Math, CurvesFollowTangentsWeightsAndWrapping) {
    // These tangents make the curve t squared. Past the end, 1.3 loops to 0.3 (0.09) or bounces to
    // 0.7 (0.49).
    Curve square{{{0, 0, 0, 0}, {1, 1, 2, 2}}};
    EXPECT_NEAR(square.Evaluate(0.3f), 0.09f, 1e-5f);
    EXPECT_EQ(square.Evaluate(1.3f), 1);
    square.after = Curve::Wrap::Loop;
    EXPECT_NEAR(square.Evaluate(1.3f), 0.09f, 1e-5f);
    square.after = Curve::Wrap::PingPong;
    EXPECT_NEAR(square.Evaluate(1.3f), 0.49f, 1e-5f);

    // Level tangents that reach nowhere leave a straight line.
    const Curve weighted{{{0, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0}}};
    EXPECT_NEAR(weighted.Evaluate(0.2f), 0.2f, 1e-4f);
}

}  // namespace
}  // namespace Testing
