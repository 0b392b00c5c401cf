/*
 * Plays the popcorn toy with simulated fingers and checks its counters, its kernels' renderers and
 * one popped kernel's flight. The fixture opens the toy and holds each test back until taps are
 * accepted; the tests then press, move and lift, and read the controller's public fields. Kernels
 * are fetched from the active cob, so a list taken before a cob is cleared says nothing of the
 * next one.
 */
#include "MirvoFramework/tween/MirvoTween.h"
#include "Scripts/toys/physics/popcorn/ControllerPannocchia.h"
#include "tests/support/ToyTest.h"

namespace Toys::Popcorn {
namespace {

struct PopcornTest : Testing::ToyTest {
    Handle<ControllerPannocchia> gioco;

    void SetUp() override {
        Open("Popcorn");
        gioco = Find<ControllerPannocchia>();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on with a
        // toy that ignores taps.
        ASSERT_TRUE(WaitUntil([&] { return gioco->canTap; }, 2));
        // The husk has shrunk away.
        Wait(0.6);
    }

    // Returns a copy, so a loop over it stays valid when the controller swaps the active cob.
    std::vector<Handle<ChiccoMais>> Chicchi() const {
        return gioco->scriptPannocchiaAttiva->chicchi;
    }

    int Interi() const {
        return std::ranges::count_if(Chicchi(), [](const Handle<ChiccoMais>& chicco) {
            return chicco->meshRenderer->IsEnabled();
        });
    }

    /// One finger from kernel to kernel, up and down each row in turn.
    void Strofina(const std::vector<Handle<ChiccoMais>>& chicchi) {
        // The list must not be empty, since front() needs an element.
        Down(chicchi.front()->Owner());
        for (const Handle<ChiccoMais>& chicco : chicchi) {
            // The last pop starts the change of cob; going on would drag the finger over kernels
            // already cleared.
            if (gioco->isCambiandoPannocchia) break;
            Move(chicco->Owner(), 0.05);
        }
        Up();
        Wait(0.1);
    }
};

TEST_F(PopcornTest, TheKernelsFaceTheCobAndAreAllCounted) {
    const std::vector<Handle<ChiccoMais>> chicchi = Chicchi();
    EXPECT_EQ(gioco->chicchiIniziali, std::ssize(chicchi));
    EXPECT_GT(gioco->chicchiIniziali, 100);
    for (const Handle<ChiccoMais>& chicco : chicchi) {
        const Vec3 p = chicco->Owner().Position();
        // The cob's axis is x = z = 0, so a kernel at (1, 2, 0) should face (-1, 0, 0); 0.99
        // allows about 8 degrees.
        EXPECT_GT(Dot(chicco->Owner().Forward(), Normalized(Vec3(-p.x, 0, -p.z))), 0.99f);
    }
    EXPECT_FALSE(gioco->scriptPannocchiaAttiva->foglie->IsActive());
}

TEST_F(PopcornTest, RubbingClearsACobOnceAndTheNextComesInUntouchableUntilItIsReady) {
    Strofina(Chicchi());
    EXPECT_GE(Sounds(), 6);
    EXPECT_GT(Vibrations(), 0);
    EXPECT_EQ(gioco->pannocchieScoppiate, 1);
    EXPECT_EQ(gioco->scrittaPunteggio->text, "1");
    ASSERT_TRUE(gioco->isCambiandoPannocchia);

    // A finger during the slide-in pops nothing of the new cob.
    Wait(0.6);
    const auto nuova = Chicchi();
    EXPECT_FALSE(gioco->scriptPannocchiaAttiva->touchable->IsEnabled());
    // Needs a cob of at least 62 kernels.
    Down(nuova[60]->Owner());
    Move(nuova[61]->Owner(), 0.2);
    Up();
    ASSERT_TRUE(WaitUntil([&] { return !gioco->isCambiandoPannocchia; }, 2));
    EXPECT_EQ(gioco->chicchiScoppiati, 0);
    EXPECT_EQ(Interi(), gioco->chicchiIniziali);

    // The new cob is whole, and is cleared just as the first.
    Strofina(Chicchi());
    EXPECT_EQ(gioco->pannocchieScoppiate, 2);
    EXPECT_EQ(gioco->scrittaPunteggio->text, "2");
}

TEST_F(PopcornTest, FingersOffTheCobPopNothingAndSlidingOnAndOffKeepsRubbing) {
    Drag({0.1f, 0.1f}, {0.9f, 0.15f});
    Drag({0.05f, 0.9f}, {0.1f, 0.2f});
    EXPECT_EQ(Interi(), gioco->chicchiIniziali);
    EXPECT_EQ(gioco->chicchiScoppiati, 0);

    // Pressed beside the cob, then across it and out the other side.
    const Vec3 mezzo = Chicchi()[Chicchi().size() / 2]->Owner().Position();
    Down(mezzo + Vec3(-2, 0, 0));
    // Four units in half a second, passing over the cob midway.
    Move(mezzo + Vec3(2, 0, 0), 0.5);
    Up();
    Wait(0.1);
    EXPECT_GE(gioco->chicchiScoppiati, 8);
    EXPECT_FALSE(gioco->IsTriggerAcceso());
}

TEST_F(PopcornTest, ThePopcornFadesBeforeItsFlightEnds) {
    const Handle<ChiccoMais> chicco = Chicchi()[40];
    Tap(chicco->Owner());
    Wait(0.1);
    ASSERT_FALSE(chicco->meshRenderer->IsEnabled());
    const Vec3 partenza = chicco->popCorn->Position();
    Wait(0.55);
    // About 0.65 seconds after the tap the sprite is invisible, though its flight is less than 80%
    // done.
    EXPECT_LT(chicco->popCornSpriteRenderer->color.a, 0.01f);
    EXPECT_GT(chicco->popCorn->LocalScale().x, 0.79f);
    EXPECT_LT(chicco->tweenPopCorn->GetPercentualeProgresso(), 0.8f);
    EXPECT_GT(chicco->popCorn->Position().y, -3);
    Wait(0.6);
    EXPECT_EQ(chicco->tweenPopCorn->GetPercentualeProgresso(), 1);
    EXPECT_NEAR(chicco->popCorn->Position().y, -6, 0.01f);
    EXPECT_GT(Distance(chicco->popCorn->Position(), partenza), 4);
}

}  // namespace
}  // namespace Toys::Popcorn
