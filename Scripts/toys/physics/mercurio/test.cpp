/*
 * Plays the mercury toy through simulated fingers and shakes, and checks what its drops do. The
 * fixture opens the toy and keeps handles to its controller and to the surface drawn over the
 * drops; each test then drives input, lets time run and reads body positions, speeds and mesh
 * revisions. Drops are named by their index in `rigidbodies`, so an index taken before a move
 * still means the same drop afterwards. Many checks wait until the bodies sleep, since positions
 * are steady only then.
 */
#include "Engine/physics/Collider.h"
#include "Engine/render/MeshRenderer.h"
#include "MirvoFramework/input/Touchable.h"
#include "Scripts/toys/physics/mercurio/ControllerMercurio.h"
#include "Scripts/toys/physics/mercurio/Gocce.h"
#include "Scripts/toys/physics/mercurio/Modelli.h"
#include "tests/support/ToyTest.h"

namespace Toys::Mercurio {
namespace {

// Google Test builds a new fixture and runs `SetUp` before each test, so the handles are found
// again each time and no test sees another's drops.
struct MercurioTest : Testing::ToyTest {
    Handle<ControllerMercurio> gioco;
    Handle<SuperficieMercurio> superficie;

    void SetUp() override {
        Open("Mercurio");
        gioco = Find<ControllerMercurio>();
        superficie = Find<SuperficieMercurio>();
        // Gives the drops time to come to rest; the first test expects them asleep as soon as it
        // starts.
        Wait(1);
    }

    Object& Dito() const { return *gioco->dito; }
    Vec3 Posto(int i) const { return gioco->rigidbodies[i]->Owner().Position(); }
    /// On the floor, at the height of the touch surface.
    Vec3 SulVassoio(float x, float z) const { return {x, Dito().Position().y, z}; }
    // True for an empty list too, so this alone does not show that there are any drops.
    bool Ferme() const {
        return std::ranges::all_of(gioco->rigidbodies, [](const auto& g) { return g->IsAsleep(); });
    }
    /// The drop nearest the middle of the tray.
    int Centrale() const {
        // Starts from drop 0, so the list must not be empty. Multiplying by (1, 0, 1) takes height
        // out of the distance, and the strict comparison keeps the lower index on a tie.
        int migliore = 0;
        for (int i = 0; i < std::ssize(gioco->rigidbodies); ++i)
            if (Length(Posto(i) * Vec3(1, 0, 1)) < Length(Posto(migliore) * Vec3(1, 0, 1)))
                migliore = i;
        return migliore;
    }
};

TEST_F(MercurioTest, AFingerShovesTheDropsAsideAndIsGoneWhenItLifts) {
    EXPECT_TRUE(Ferme());
    EXPECT_FALSE(Dito().IsActive());
    const int i = Centrale();
    const Vec3 partenza = Posto(i);
    // Over a drop, whose ball stands above the touch surface, the tray is still pressed.
    Down(partenza + Vec3(-0.8f, 0, 0));
    EXPECT_TRUE(Dito().IsActive());
    // The stroke runs from 0.8 left of the drop's old place to 1.5 right of it, so the finger
    // passes through that place and has to push the drop along x. The height check below shows
    // that the drop slid and did not climb.
    Move(partenza + Vec3(1.5f, 0, 0), 0.5);
    EXPECT_GT(Posto(i).x, partenza.x + 0.8f);
    EXPECT_NEAR(Posto(i).y, partenza.y, 1e-3f);
    Up();
    EXPECT_FALSE(Dito().IsActive());
    EXPECT_GT(Sounds(), 0);
    EXPECT_EQ(Vibrations(), 0);

    // Left alone, they settle, and nothing pushes them or draws them again.
    ASSERT_TRUE(WaitUntil([&] { return Ferme(); }, 10));
    // Leaves time for a last redraw after the bodies fall asleep, so that the revisions taken next
    // are final.
    Wait(0.5);
    // One revision number per skin. Comparing whole lists catches a redraw of any single skin, and
    // a change in their number.
    const auto revisioni = [&] {
        std::vector<uint64_t> tutte;
        for (const auto& pelle : superficie->pelli) tutte.push_back(pelle->mesh->Revision());
        return tutte;
    };
    const std::vector<uint64_t> prima = revisioni();
    const Vec3 ferma = Posto(i);
    Wait(1);
    EXPECT_EQ(Posto(i), ferma);
    EXPECT_EQ(revisioni(), prima);
}

TEST_F(MercurioTest, TheFingerFollowsOnlyTheFirstFingerOnTheTrayAndGoesWithTheLast) {
    // One that lands beside the tray is not followed, and neither lights the finger nor moves it.
    Down({0.5f, 0.03f}, 2);
    Move({0.9f, 0.04f}, 0.2, 2);
    EXPECT_FALSE(Dito().IsActive());

    Down(SulVassoio(-1, 1), 0);
    Down(SulVassoio(1, -1), 1);
    Wait(0.3);
    EXPECT_TRUE(Dito().IsActive());
    EXPECT_NEAR(Dito().Position().x, -1, 0.05f);
    EXPECT_NEAR(Dito().Position().z, 1, 0.05f);
    Move(SulVassoio(1, -2), 0.2, 1);
    // The second finger has moved to (1, -2), but the first still holds the tray, so x stays at
    // -1.
    EXPECT_NEAR(Dito().Position().x, -1, 0.05f);

    // The first lifts: the second carries it on from where it is.
    Up(0);
    Step(2);
    EXPECT_TRUE(Dito().IsActive());
    EXPECT_NEAR(Dito().Position().x, 1, 0.05f);
    EXPECT_NEAR(Dito().Position().z, -2, 0.05f);
    // Finger 2 is the one that landed beside the tray. Lifting it must not count as the last
    // finger leaving while finger 1 is still down.
    Up(2);
    EXPECT_TRUE(Dito().IsActive());
    Up(1);
    EXPECT_FALSE(Dito().IsActive());
    EXPECT_TRUE(gioco->DitiSulVassoio().empty());
}

TEST_F(MercurioTest, TheTouchSurfaceSeesOnlyTheTrayAndTheFingerReachesEveryDropsMiddle) {
    const auto tocco = Find<Touchable>();
    // Equality, not a bit test: the mask must hold the surface's own layer and no other. With the
    // loop below, which finds no body on that layer, a drop cannot catch a press meant for the
    // tray.
    EXPECT_EQ(tocco->layerMask, LayerBit(tocco->Owner().Layer()));
    for (const auto& corpo : FindAll<Body>())
        EXPECT_NE(corpo->Owner().Layer(), tocco->Owner().Layer()) << corpo->Owner().name;

    Down(SulVassoio(0, 0));
    // Taken while the finger is down. Each drop's centre must lie strictly between the capsule's
    // bottom and top, or the finger could pass over or under it.
    const Bounds dito = Dito().Get<CapsuleCollider>()->WorldBounds();
    for (int i = 0; i < std::ssize(gioco->rigidbodies); ++i) {
        EXPECT_GT(Posto(i).y, dito.min.y) << i;
        EXPECT_LT(Posto(i).y, dito.max.y) << i;
    }
    // Dragged past the rim, it stops short of it.
    Move(SulVassoio(vano.x, vano.y), 0.4);
    EXPECT_LT(Dito().Position().x, vano.x / 2 - 0.25f);
    EXPECT_LT(Dito().Position().z, vano.y / 2 - 0.25f);
    Up();
}

TEST_F(MercurioTest, AShakeThrowsEveryDropAnewAcrossTheTrayAndNoneLeavesIt) {
    const float mezza = gioco->potenzaShake / 2;
    // Drop 0 gets a speed of its own first, so a shake that added to the old velocity instead of
    // replacing it would carry that speed into the checks below.
    gioco->rigidbodies[0]->SetVelocity({30, 0, 30});
    std::vector<Vec3> prime;
    Shake(0.05);
    for (const auto& goccia : gioco->rigidbodies) {
        const Vec3 v = goccia->Velocity();
        EXPECT_LE(std::abs(v.x), mezza * 1.01f);
        EXPECT_LE(std::abs(v.z), mezza * 1.01f);
        EXPECT_EQ(v.y, 0);
        prime.push_back(v);
    }
    Shake(0.05);
    int cambiate = 0;
    // Each comparison adds 0 or 1. A new throw may happen to resemble the last one, so only more
    // than half of the drops must differ; with 7 drops, 7 / 2 is 3 and at least 4 must change.
    for (int i = 0; i < std::ssize(prime); ++i)
        cambiate += Distance(gioco->rigidbodies[i]->Velocity(), prime[i]) > 0.5f;
    EXPECT_GT(cambiate, std::ssize(prime) / 2);
    EXPECT_EQ(Vibrations(), 0);

    Shake(2);
    ASSERT_TRUE(WaitUntil([&] { return Ferme(); }, 15));
    for (int i = 0; i < std::ssize(gioco->rigidbodies); ++i) {
        EXPECT_LT(std::abs(Posto(i).x), vano.x / 2) << i;
        EXPECT_LT(std::abs(Posto(i).z), vano.y / 2) << i;
    }
}

TEST_F(MercurioTest, DropsThatMeetRunTogetherAndPartAgainUnderTheFinger) {
    const int pezzi = superficie->Pezzi();
    EXPECT_LT(pezzi, std::ssize(gioco->rigidbodies)) << "some begin in pools";
    // The first two are beads on their own; they are nudged into each other where there is room.
    Vec3 sgombro;
    float spazio = 0;
    // Tries a grid in steps of 0.25 and keeps the point whose nearest other drop is farthest away.
    // Drops 0 and 1 are left out because they are about to be moved, and each distance is taken at
    // the other drop's own height, so it is purely horizontal.
    for (float x = -1.5f; x <= 1.5f; x += 0.25f) {
        for (float z = -1.8f; z <= 1.8f; z += 0.25f) {
            float vicino = infinity;
            for (int i = 2; i < std::ssize(gioco->rigidbodies); ++i)
                vicino = std::min(vicino, Distance(Vec3(x, Posto(i).y, z), Posto(i)));
            if (vicino > spazio) std::tie(spazio, sgombro) = std::pair(vicino, Vec3(x, 0, z));
        }
    }
    ASSERT_GT(spazio, 1.0f);
    for (const int i : {0, 1}) {
        // Drop 0 goes 0.35 to the left and moves right, drop 1 the mirror of that, so they start
        // 0.7 apart and close in on each other. `sgombro` has y = 0, so each keeps its own height.
        const float lato = i ? 1.0f : -1.0f;
        gioco->rigidbodies[i]->Owner().SetPosition(sgombro + Vec3(0.35f * lato, Posto(i).y, 0));
        gioco->rigidbodies[i]->SetVelocity({-lato, 0, 0});
    }
    Wait(1.5);
    // Two separate beads become one piece, so the count falls by exactly one, provided neither
    // touches another drop; the clear space required above is there for that.
    EXPECT_EQ(superficie->Pezzi(), pezzi - 1);
    EXPECT_TRUE(WaitUntil([&] { return Ferme(); }, 10));
    EXPECT_EQ(superficie->Pezzi(), pezzi - 1) << "they stay one";

    // A finger drawn between them cuts them apart.
    const Vec3 mezzo = (Posto(0) + Posto(1)) / 2.0f;
    // The cross product with up is horizontal and at right angles to the line joining the drops.
    // The finger goes from 1.2 before their midpoint to 1.2 past it, so it cuts between them and
    // not along them.
    const Vec3 taglio = Normalized(Cross(Posto(1) - Posto(0), Axis::up)) * 1.2f;
    Down(SulVassoio(mezzo.x - taglio.x, mezzo.z - taglio.z));
    Move(SulVassoio(mezzo.x + taglio.x, mezzo.z + taglio.z), 0.8);
    Up();
    Wait(1);
    // The centre distance at which the two balls would just touch; the cut must leave more than
    // 0.3 beyond it.
    const float tocco = gioco->rigidbodies[0]->Owner().Get<SphereCollider>()->Radius() +
                        gioco->rigidbodies[1]->Owner().Get<SphereCollider>()->Radius();
    EXPECT_GT(Distance(Posto(0), Posto(1)), tocco + 0.3f);
}

}  // namespace
}  // namespace Toys::Mercurio
