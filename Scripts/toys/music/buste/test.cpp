/*
 * Checks the envelope toy by shaking and tapping it as a player would. Since envelopes overlap,
 * the tests can't simply tap the target: `Seen` casts a ray from the camera to learn what a touch
 * would meet, `Uncovered` tries points of the target with it, and `ShakeUntilFound` shakes until
 * one shows. The target is read anew from the end of the heap's list, because each find replaces
 * it.
 */
#include "Engine/physics/Physics.h"
#include "Engine/render/Camera.h"
#include "Scripts/toys/music/buste/EnvelopeController.h"
#include "tests/support/ToyTest.h"

namespace Toys::Buste {
namespace {

struct BusteTest : Testing::ToyTest {
    Handle<EnvelopeController> game;

    void SetUp() override {
        Open("Buste");
        game = Find<EnvelopeController>();
    }

    Handle<Object> Target() const { return game->listaBusteObj.back(); }
    /// What a finger at this world point would meet first.
    Handle<Object> Seen(Vec3 point) const {
        const Camera& camera = *Camera::Main();
        const Ray raggio = camera.ScreenRay(Vec2(camera.WorldToScreen(point)));
        // Only the layer of the envelopes and their blocker is tested, so an active blocker is
        // what the ray meets.
        const auto hit = Physics::CastRay(raggio, infinity, LayerBit(Layers::firstFree));
        return hit ? Handle<Object>(hit->collider->Owner()) : Handle<Object>();
    }
    /// A point of the target that no other envelope covers, if there is one.
    std::optional<Vec3> Uncovered() const {
        const Object& busta = *Target();
        // Offsets from the centre in the envelope's own axes, the centre first. They stay within
        // its half size of 1.05 by 0.7, and the rotation below turns them with the envelope.
        for (float x : {0.0f, -0.6f, 0.6f, -0.85f, 0.85f}) {
            for (float y : {0.0f, -0.45f, 0.45f}) {
                const Vec3 punto = busta.Position() + busta.Rotation() * Vec3(x, y, 0);
                if (Seen(punto) == Target()) return punto;
            }
        }
        return {};
    }
    /// Shakes the heap until the target shows, and returns where.
    Vec3 ShakeUntilFound() {
        for (int volta = 0; volta < 40; ++volta) {
            if (const auto punto = Uncovered()) return *punto;
            Shake(0.3);
            // Gives the heap time to slow down before the next look.
            Wait(1.5);
        }
        ADD_FAILURE() << "the target never showed";
        return {};
    }
    std::vector<Vec3> Places() const {
        std::vector<Vec3> posti;
        for (const auto& busta : game->listaBusteObj) posti.push_back(busta->Position());
        return posti;
    }
};

TEST_F(BusteTest, TheTargetLiesDeepestInTheHeapAndMatchesTheSample) {
    ASSERT_EQ(game->listaBusteObj.size(), 14u);
    EXPECT_NEAR(Target()->Position().z, 0.005f * 14, 1e-5f);
    for (const auto& busta : game->listaBusteObj)
        EXPECT_LE(busta->Position().z, Target()->Position().z);
    EXPECT_EQ(game->letteraDaCercare->name, Target()->name);
    EXPECT_TRUE(game->letteraDaCercare->Get<Body>()->IsKinematic());
    for (const auto& modello : game->listaBusteCuorePrefab) EXPECT_FALSE(modello->IsActiveSelf());
    for (const auto& modello : game->listaBustePrefab) EXPECT_FALSE(modello->IsActiveSelf());
}

TEST_F(BusteTest, AShakeScattersTheHeapInItsPlaneWithARustleAndItComesToRest) {
    Wait(1);
    const std::vector<Vec3> prima = Places();
    Shake(0.5);
    const std::vector<Vec3> dopo = Places();
    int mosse = 0;
    for (std::size_t i = 0; i < prima.size(); ++i) {
        // Adds 1 for each envelope that moved more than 0.3; at least 8 of the 14 must, since a
        // few may hardly move.
        mosse += Distance(prima[i], dopo[i]) > 0.3f;
        EXPECT_FLOAT_EQ(prima[i].z, dopo[i].z);
        // The centres may reach 2.3 from the middle, plus about half an envelope's width of 1.05.
        EXPECT_LT(std::abs(dopo[i].x), 2.3f + 1.1f);
    }
    EXPECT_GT(mosse, 7);
    EXPECT_GT(Sounds(), 0);
    EXPECT_TRUE(WaitUntil(
        [&] {
            return std::ranges::all_of(game->listaBusteObj, [](const auto& b) {
                // `b` has a deduced type, so `template` is needed for `Get<Body>` to be read as a
                // template call.
                return b->template Get<Body>()->IsAsleep();
            });
        },
        8));
}

TEST_F(BusteTest, NeitherTheSampleNorACoveringEnvelopeWins) {
    Tap(game->letteraDaCercare);
    Wait(0.2);
    EXPECT_EQ(Sounds(), 0);
    EXPECT_FALSE(game->bloccoIsResetting->IsActiveSelf());

    // The target starts under every other envelope; one that lies over its centre takes the tap.
    const Vec3 centro = Target()->Position();
    // If the centre happens to be uncovered, a tap there would rightly win, so the check is
    // skipped.
    if (Seen(centro) != Target()) {
        Tap(centro);
        Wait(0.2);
        EXPECT_EQ(Sounds(), 0);
    }
}

TEST_F(BusteTest, FindingTheTargetChimesBlocksTheHeapAndDealsANewRound) {
    // The second pass shows that a rebuilt heap can be won and rebuilt again.
    for (int giro = 0; giro < 2; ++giro) {
        const Vec3 punto = ShakeUntilFound();
        Wait(3);
        const Handle<Object> vecchia = Target();
        // The heap may still drift during the wait, so a free point is looked for again, with the
        // earlier one as a fallback.
        const Vec3 posto = Uncovered().value_or(punto);
        const std::vector<Vec3> prima = Places();
        const int suoni = Sounds();
        Tap(posto);
        EXPECT_EQ(Sounds(), suoni + 1);
        EXPECT_TRUE(game->bloccoIsResetting->IsActiveSelf());

        // A second tap while it resets is taken by the blocker.
        Tap(posto);
        Wait(0.5);
        EXPECT_EQ(Sounds(), suoni + 1);
        EXPECT_EQ(Target(), vecchia);

        // With the 0.5 above this makes 1.1, just past the delay of 1 after which the heap is
        // rebuilt.
        Wait(0.6);
        EXPECT_FALSE(game->bloccoIsResetting->IsActiveSelf());
        EXPECT_NE(Target(), vecchia);
        EXPECT_EQ(game->letteraDaCercare->name, Target()->name);
        EXPECT_NEAR(Target()->Position().z, 0.005f * 14, 1e-5f);
        const std::vector<Vec3> dopo = Places();
        int mosse = 0;
        // Leaves out the target, which is a new object. Of the other 13 at least 10 must have
        // moved, as a random place may fall close to the old one.
        for (std::size_t i = 0; i + 1 < prima.size(); ++i) {
            mosse += Distance(prima[i], dopo[i]) > 0.05f;
            EXPECT_FLOAT_EQ(prima[i].z, dopo[i].z);
        }
        EXPECT_GT(mosse, 9);
    }
}

}  // namespace
}  // namespace Toys::Buste
