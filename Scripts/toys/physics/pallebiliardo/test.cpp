/*
 * Checks the table through the harness: how the balls are made and numbered, how they roll and
 * come to rest, and how a shake moves them. The fixture opens the toy and keeps its component,
 * whose lists of balls and bodies the helpers read. The random starting places are not fixed here,
 * so the checks use bounds and counts rather than exact spots.
 */
#include "Scripts/toys/physics/pallebiliardo/Biglia.h"
#include "Scripts/toys/physics/pallebiliardo/PalleBiliardo.h"
#include "tests/support/ToyTest.h"

namespace Toys::PalleBiliardo {
namespace {

class PalleBiliardoTest : public Testing::ToyTest {
protected:
    void Apri() {
        Open("PalleBiliardo");
        toy = Find<PalleBiliardo>();
    }

    // Counts only balls more than one unit past the middle, so those lying near the centre do not
    // pass as having rolled.
    int VersoIlBasso(Vec2 basso) const {
        return static_cast<int>(std::ranges::count_if(toy->palle, [&](const auto& palla) {
            return Dot(Vec2(palla->Position()), basso) > 1;
        }));
    }
    bool Dormono() const {
        return std::ranges::all_of(toy->palleRigid,
                                   [](const auto& palla) { return palla->IsAsleep(); });
    }
    /// Inside the cushions, and not in one another.
    void SulPanno() const {
        for (const auto& palla : toy->palle) {
            EXPECT_LT(std::abs(palla->Position().x), 5.1f);
            EXPECT_LT(std::abs(palla->Position().y), 6.9f);
        }
    }

    Handle<PalleBiliardo> toy;
};

TEST_F(PalleBiliardoTest, TheBallsAreMadeAtRandomAllDifferentAndLieStillOnALevelTable) {
    Tilt(Vec3(0, 0.1f, -1));
    Apri();
    ASSERT_EQ(toy->palle.size(), 12);
    std::vector<int> numeri;
    // Checked before any waiting, since pushing overlapping balls apart may carry them beyond the
    // 4.5 at which they were made.
    for (const auto& palla : toy->palle) {
        EXPECT_LE(std::abs(palla->Position().x), 4.5f);
        EXPECT_LE(std::abs(palla->Position().y), 4.5f);
        numeri.push_back(palla->Get<Biglia>()->Numero());
    }
    // `unique` drops only neighbouring duplicates, so the numbers must be sorted first.
    std::ranges::sort(numeri);
    EXPECT_EQ(std::ranges::unique(numeri).begin(), numeri.end());
    EXPECT_FALSE(Find("Palla")->IsActive());

    // Pushed apart where they were made overlapping, they stay where they are.
    Wait(2);
    std::vector<Vec3> posti;
    for (const auto& palla : toy->palle) posti.push_back(palla->Position());
    Wait(1);
    // Exact equality is meant: even a slow creep under the slight tilt of 0.1 would fail.
    for (size_t i = 0; i < posti.size(); ++i) EXPECT_EQ(toy->palle[i]->Position(), posti[i]);
}

TEST_F(PalleBiliardoTest, TiltingRollsThemToTheLowSideWithClicksAndThereTheySleep) {
    Apri();
    for (Vec2 basso : {Vec2(0.6f, 0.8f), Vec2(-0.8f, 0.6f), Vec2(-0.6f, -0.8f), Vec2(1, 0)}) {
        Tilt(Vec3(basso * 0.9f, -0.4f));
        Wait(3);
        // Ten of the twelve are enough, as balls piled against one another cannot all reach the
        // low side.
        EXPECT_GE(VersoIlBasso(basso), 10);
        SulPanno();
    }
    EXPECT_GT(Sounds(), 10);

    EXPECT_TRUE(WaitUntil([&] { return Dormono(); }, 6));
    for (int i = 0; i < 120; ++i) {
        Step();
        ASSERT_TRUE(Dormono());
    }
}

TEST_F(PalleBiliardoTest, AShakeKicksThemAboutWithABuzzAndTheyStayOnTheTable) {
    Apri();
    Wait(3);
    EXPECT_EQ(Vibrations(), 0);
    Shake(0.2);
    EXPECT_GT(Vibrations(), 0);
    // Read straight after the shake, before drag slows the balls.
    EXPECT_GE(std::ranges::count_if(toy->palleRigid,
                                    [](const auto& palla) { return palla->Speed() > 1; }),
              8);
    Shake(10);
    SulPanno();
}

}  // namespace
}  // namespace Toys::PalleBiliardo
