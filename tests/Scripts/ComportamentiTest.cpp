/*
 * Puts single behaviours on simple bodies, lets the physics and frames run, and compares speeds,
 * positions, scales and volumes with worked-out values. The fixture offers one object and a helper
 * that turns any object into a ball. Touches come from the finger fixture, so dragging and holding
 * pass through the same input as in play.
 */
#include "MirvoFramework/services/AudioManager.h"
#include "Scripts/toykit/ComportamentiTocco.h"
#include "Scripts/toykit/EffettiVelocita.h"
#include "Scripts/toykit/LimitiFisici.h"
#include "Scripts/toykit/Movimenti.h"
#include "Scripts/toykit/RompiMesh.h"
#include "Scripts/toykit/SuoniImpatto.h"
#include "tests/support/FingerTest.h"

namespace Testing {
namespace {

using namespace ToyKit;

struct Comportamenti : FingerTest {
    Object& cosa = Object::Create("cosa");

    // Returns the body and not the object, since most callers go on to set or read its motion.
    static Body& Palla(Object& oggetto) {
        return oggetto.Add<SphereCollider>().Owner().Add<Body>();
    }
};

TEST_F(Comportamenti, ImpactsSoundByTheirSpeedAndOnlyAgainstWhatIsAllowed) {
    const SoundSource& canale = *Object::Create("audio").Add<AudioManager>().canali.at(0);
    Object& muro = Object::Create("muro").SetPosition({2, 0, 0}).Add<BoxCollider>().Owner();
    Body& palla = Palla(cosa);
    palla.gravityScale = 0;
    auto& suono = cosa.Add<SuonoCollisione>();
    // The clip has sampleRate samples, a full second on one channel, so it is still playing when
    // checked 0.3 s later.
    suono.suoni = {SoundClip::Create(std::vector(sampleRate, 0.1f))};
    suono.usaTag = true;
    suono.tagConsentite.tag = {"legno"};
    // The refused tag has to come first: a sound started by the allowed one would still be playing
    // during the other check.
    for (const std::string tag : {"vetro", "legno"}) {
        muro.tag = tag;
        cosa.SetPosition({});
        palla.SetVelocity({6, 0, 0});
        Play(0.3);
        EXPECT_EQ(canale.IsPlaying(), tag == "legno");
    }
    EXPECT_NEAR(canale.volume, 0.2f, 1e-3f);
}

TEST_F(Comportamenti, ALoopFollowsMovementUpToItsCap) {
    cosa.SetPosition({50, 0, 0});
    auto& suono = cosa.Add<SuonoVariaConVelocita>();
    suono.audioSource = cosa.Add<SoundSource>(nullptr, 0.0f);
    suono.target = cosa;
    // Steps are in units per frame: 1 gives half volume, 5 reaches the cap of 1, and 0 fades it
    // out again. Sixty frames each let the volume settle.
    for (const auto& [passo, volume] : {std::pair{0.0f, 0.0f}, {1, 0.5f}, {5, 1}, {0, 0}}) {
        for (int i = 0; i < 60; ++i, Step()) cosa.Move({passo, 0, 0});
        EXPECT_NEAR(suono.audioSource->volume, volume, 0.01f);
    }
}

TEST_F(Comportamenti, AShuttleCallsBackAtEachEnd) {
    auto& spola = cosa.Add<MuoviNuovo>();
    spola.vettoreMovimento = {4, 0, 0};
    spola.velocita = 0.5f;
    std::vector<int> fermate;
    // Adding a half before the cut to int rounds to the nearest unit, so 3.99 counts as 4 and
    // -0.01 as 0.
    spola.callbackAnimazione.Bind([&] { fermate.push_back(int(cosa.Position().x + 0.5f)); });
    Play(6.5);
    // Three ends in 6.5 s mean 12 units of travel, so a velocita of 0.5 can't be units per second.
    EXPECT_EQ(fermate, (std::vector{4, 0, 4}));
}

TEST_F(Comportamenti, OnlyMovementDeforms) {
    cosa.SetPosition({9, 9, 0}).SetLocalScale(2).Add<DeformaConVelocita>().myTransform = cosa;
    Step(2);
    // The object starts at (9, 9), and being placed there must not count as movement.
    EXPECT_EQ(cosa.LocalScale(), Vec3(2));
    cosa.Move({5, -5, 0});
    Step();
    // Moving right doubles the width and moving down squeezes the height to 0.3 of its size; z had
    // no movement and keeps its 2.
    EXPECT_TRUE(Near(cosa.LocalScale(), {4, 0.6f, 2}));
}

TEST_F(Comportamenti, ARepellerPushesUpToTheSpeedLimit) {
    Physics::SetGravity({});
    // A trigger, so the large sphere detects the ball inside it without colliding with it.
    cosa.Add<SphereCollider>(50).SetTrigger().Owner().Add<RepelliRigidbody>();
    Body& palla = Palla(Object::Create("palla").SetPosition({3, 0, 0}));
    auto& limite = palla.Owner().Add<LimitSpeed>();
    limite.rigid = palla;
    limite.maxSpeed = 6;
    Play(0.5);
    // Still below the limit of 6, so this measures the push alone. The later check measures the
    // limit, and its range of 5.95 to 6.25 leaves room for a slight excess.
    EXPECT_NEAR(palla.Velocity().x, 4.7f, 0.2f);
    Play(1);
    EXPECT_NEAR(palla.Velocity().x, 6.1f, 0.15f);
}

TEST_F(Comportamenti, ACarriedBodyIsThrownEvenWhenTwoFingersLiftTogether) {
    Body& palla = Palla(cosa);
    auto& mano = Object::Create("mano").Add<DragRigidbody3D>();
    mano.layerMask = allLayers;
    mano.velocitaLerp = 0.3f;
    mano.potenzaThrow = 20;
    mano.maxThrowSpeed = 15;
    Press(0, {});
    Slide(0, {0, 5, 0});
    Play(1);
    EXPECT_TRUE(Near(cosa.Position(), {0, 5, 0}, 0.01f));
    Slide(0, {0, -9, 0});
    Press(1, {3, 3, 0});
    // Fed in directly, without a frame of its own, so that both fingers are gone by the time the
    // drag next looks.
    InputFeed::FingerUp(0);
    Lift(1);
    Step();
    EXPECT_FALSE(mano.Preso());
    EXPECT_EQ(palla.gravityScale, 1);
    // The long pull downwards would throw harder, but maxThrowSpeed cuts it to 15. The body also
    // has its gravity back.
    EXPECT_TRUE(Near(palla.Velocity(), {0, -15, 0}));
}

TEST_F(Comportamenti, KeepingNeedsAFinger) {
    auto& tieni = cosa.Add<BoxCollider>(Vec3(99, 99, 1)).Owner().Add<SimpleOnKeep>();
    tieni.layerMask = allLayers;
    int volte = 0;
    tieni.onKeep.Bind([&] { ++volte; });
    Step(3);
    Press(0, {});
    Step();
    // Three frames without a finger added nothing, or the count would be above 2.
    EXPECT_EQ(volte, 2);
}

TEST_F(Comportamenti, PiecesCarryOnFromTheIntactObject) {
    auto& vaso = cosa.Add<RompiMesh>();
    vaso.oggettoIntegro = Palla(cosa.AddChild("integro")).Owner();
    vaso.oggettoRotto = cosa.AddChild("rotto").SetActive(false);
    Object& coccio = vaso.oggettoRotto->AddChild("coccio", Axis::right);
    // The piece has no body yet, so nothing is collected and the problem is logged. The call can
    // be repeated once the body is there.
    vaso.PrendiReferences();
    EXPECT_TRUE(vaso.pezzi.empty());
    EXPECT_EQ(log.Count("rigidbody ai cocci"), 1);
    Palla(coccio);
    vaso.PrendiReferences();
    Play(1);
    vaso.Rompi();
    Play(1);
    // Two seconds of free fall make 19.6 units. If the pieces started from rest at the break, they
    // would have fallen just 4.9 + 4.9 = 9.8.
    EXPECT_TRUE(Near(coccio.Position(), {1, -19.6f, 0}, 0.6f));
    EXPECT_FALSE(vaso.oggettoIntegro->IsActive());
}

}  // namespace
}  // namespace Testing
