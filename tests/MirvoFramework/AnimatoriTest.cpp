/*
 * Runs the tween components on a small parent and child pair and compares position, scale,
 * rotation or colour after a known stretch of engine time. A test adds a component, sets its
 * public fields and only then lets frames pass, since the effects show up during frames. Several
 * tests also move, hide or destroy other objects midway, to check what a component keeps from its
 * start and what it reads afresh.
 */
#include "Engine/render/Material.h"
#include "Engine/ui/UiRect.h"
#include "MirvoFramework/tween/LampeggiaSprite.h"
#include "MirvoFramework/tween/Muovi.h"
#include "MirvoFramework/tween/Pendolo.h"
#include "MirvoFramework/tween/Rotazione.h"
#include "MirvoFramework/tween/Scala.h"
#include "MirvoFramework/tween/ScalaInBaseAdAltezza.h"
#include "MirvoFramework/tween/Segui.h"
#include "MirvoFramework/tween/Shaker.h"
#include "MirvoFramework/tween/SpriteMotionBlur.h"
#include "MirvoFramework/tween/SquashStretch.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using namespace MirvoFramework;

class AnimatoriTest : public EngineTest {
protected:
    Object& parent = Object::Create("parent");
    Object& thing = parent.AddChild("thing");
};

TEST_F(AnimatoriTest, ACyclePausesRaisesItsEventsAndDropsTheExcess) {
    auto& muovi = thing.Add<Muovi>();
    muovi.vettoreMovimento = {4, 0, 0};
    muovi.velocita = 6;
    muovi.pausaTraAnimazioni = 0.1f;
    muovi.curva = Curve::Linear();
    std::string trace;
    muovi.AggiungiEvento(0).evento.Bind([&] { trace += 'a'; });
    muovi.AggiungiEvento(0.5f).evento.Bind([&] { trace += 'b'; });
    muovi.AggiungiEvento(0.5f).evento.Listen([&] { trace += 'x'; });
    // Each frame adds 6 / 16 = 0.375 of a cycle, so x goes 1.5, then 3, and the doubled digits
    // read 3 and 6. The next step would reach 1.125; the excess is dropped and x returns to 0. The
    // pause of 0.1 s needs two frames of 0.0625 s. Events are written before the digit of the
    // frame that passes them: b appears at 0.75, the first progress beyond 0.5.
    for (int frame = 0; frame < 8; ++frame) {
        runtime.Frame(1.0 / 16, Runtime::Picture::Skip);
        trace += std::to_string(static_cast<int>(thing.Position().x * 2));
    }
    // There is no x in the expected trace, although the third event is set for the same moment as
    // b.
    EXPECT_EQ(trace, "00a3b6000a3");
}

TEST_F(AnimatoriTest, AOneShotEndsAtItsLocalStartUnderAMovingParent) {
    auto& muovi = thing.SetLocalPosition({1, 0, 0}).Add<Muovi>();
    muovi.isLocale = true;
    muovi.isPlaying = false;
    muovi.vettoreMovimento = {0, 2, 0};
    muovi.PlayOneShot();
    Play(0.1);
    EXPECT_TRUE(Near(thing.LocalPosition(), {1, 2, 0}));
    // Moving and scaling the parent in mid-flight changes the world position, so the end can only
    // match if the start was kept in local coordinates.
    parent.SetPosition({5, 5, 5}).SetLocalScale(3);
    Play(0.15);
    EXPECT_FALSE(muovi.isPlaying);
    // Compared exactly, not with Near: the end must restore the start and leave no rounding
    // residue.
    EXPECT_EQ(thing.LocalPosition(), Vec3(1, 0, 0));
}

TEST_F(AnimatoriTest, EachAnimatorAppliesItsCurve) {
    auto& scala = thing.SetLocalScale(2).Add<Scala>();
    scala.tipoScala = Scala::TipoScala::Relativa;
    scala.velocita = 1;
    auto& rotazione = thing.Add<Rotazione>();
    rotazione.rotazione = {0, 0, 1};
    const auto& sprite = thing.Add<SpriteRenderer>();
    thing.Add<LampeggiaSprite>().coloreFinale = Colors::red;
    // The swing is a separate object because thing already carries a component that turns it.
    Object& swing = Build("swing", [](Object& root) {
        auto& pendolo = root.Add<Pendolo>();
        pendolo.asseRotazione = Asse::X;
        pendolo.angolo = 120;
        pendolo.offsetAnimazione = 0.75f;
    });
    Play(0.5);
    // At a speed of 1, half a second is half a cycle; there the relative scale has taken the
    // starting 2 to 2.2.
    EXPECT_TRUE(Near(thing.LocalScale(), Vec3(2.2f)));
    EXPECT_NEAR(thing.LocalEuler().z, 50, 0.01f);
    EXPECT_NEAR(sprite.color.r, 1, 1e-3f);
    // The angle between rotations is measured because -120 degrees about x can be written as more
    // than one set of Euler angles.
    EXPECT_LT(Angle(swing.Rotation(), Euler(-120, 0, 0)), 0.2f);

    rotazione.PlayOneShot();
    EXPECT_EQ(log.Count("usa una curva di animazione"), 1);
}

TEST_F(AnimatoriTest, AThrottledScaleLosesNoTime) {
    auto& scala = thing.Add<Scala>();
    scala.dontRunEveryFrame = true;
    scala.frequenzaAggiornamento = 0.245f;
    scala.velocita = 1;
    // Fourteen frames of 1/60 s make 0.233 s, just under the interval of 0.245 s. The fifteenth
    // reaches 0.25 s, and progress must then count all of that time, not just the interval.
    Step(14);
    EXPECT_EQ(scala.percentualeProgresso, 0);
    Step();
    EXPECT_NEAR(scala.percentualeProgresso, 0.25f, 1e-4f);
}

TEST_F(AnimatoriTest, SquashAndStretchKeepVolumeAndBase) {
    auto& squash = thing.Add<SquashStretch>();
    squash.isPlaying = false;
    squash.mantieniPivotAllaBase = true;
    // A positive stretch moves the length from 1 towards modificatore, a negative one towards its
    // inverse: 4 with -0.5 goes halfway from 1 to 0.25, which is 0.625. A modificatore below 1
    // acts as 1, so 0.5 with a full stretch leaves the length at 1.
    for (const auto& [modificatore, stretch, length] :
         {std::array{3.0f, 1.0f, 3.0f}, {2, -1, 0.5f}, {4, -0.5f, 0.625f}, {0.5f, 1, 1}}) {
        squash.modificatore = modificatore;
        squash.stretch = stretch;
        Step();
        const Vec3 scale = thing.LocalScale();
        EXPECT_NEAR(scale.y, length, 1e-4f);
        EXPECT_NEAR(scale.x * scale.y * scale.z, 1, 1e-4f);
        // The base stays where a unit-high object has it, so at length 3 the centre must rise to
        // 1.
        EXPECT_NEAR(thing.Position().y - scale.y / 2, -0.5f, 1e-4f);
    }
}

TEST_F(AnimatoriTest, AShadowFollowsHidesAndGoesWithItsTarget) {
    // Held by Handle because the object is destroyed before the last check, where the handle must
    // read as empty.
    const Handle<Object> shadow = parent.AddChild("shadow", {1, -1, 0});
    const auto& sprite = shadow->Add<SpriteRenderer>();
    auto& segui = shadow->Add<Segui>();
    segui.target = thing;
    segui.isShadow = segui.bloccaAssi.y = true;
    // This frame comes before the move so that the shadow can take its offset of {1, -1, 0} from
    // the starting positions. With y locked, a target at {5, 5, 5} then gives {6, -1, 5}.
    Step();
    thing.SetPosition({5, 5, 5}).SetActive(false);
    Step();
    EXPECT_TRUE(Near(shadow->Position(), {6, -1, 5}));
    EXPECT_FALSE(sprite.IsEnabled());
    thing.SetActive(true);
    Step();
    EXPECT_TRUE(sprite.IsEnabled());
    parent.Destroy();
    Step(2);
    EXPECT_FALSE(shadow);
}

TEST_F(AnimatoriTest, AChainLinkSettlesShortAndScalesByHeight) {
    Object& target = Object::Create("target").SetPosition({0, 6, 0});
    thing.Add<SeguiCatena>().target = target;
    thing.Add<ScalaInBaseAdAltezza>().AggiungiElemento();
    Play(1);
    // The link stops one unit short of the target at height 6, and its own height of 5 then yields
    // the scale of 1.5.
    EXPECT_TRUE(Near(thing.Position(), {0, 5, 0}));
    EXPECT_TRUE(Near(thing.LocalScale(), Vec3(1.5f)));
}

TEST_F(AnimatoriTest, AShakerSumsItsSourcesAndSettles) {
    auto& shaker = thing.Add<Shaker>();
    shaker.modificatoreIntensita = {0, 1, 0};
    shaker.usaVolumi = true;
    shaker.metodoRicercaVolumi = Shaker::TipoRicercaVolumi::Observer;
    auto& volume = Object::Create("volume").SetPosition({5, 0, 0}).Add<VolumeShaker>();
    volume.mandaEventiObserver = true;
    Step();
    EXPECT_NEAR(shaker.intensita, 0.375f, 1e-3f);

    shaker.OneShot(1);
    Step(2);
    // The volume's 0.375 and the one-shot's 1 would add up to 1.375, so an exact 1 shows that the
    // sum is capped.
    EXPECT_EQ(shaker.intensita, 1);
    EXPECT_NE(thing.Position().y, 0);
    // modificatoreIntensita is zero on x and z, which confines the shake to y.
    EXPECT_EQ(thing.Position().x, 0);

    volume.Destroy();
    Play(0.3);
    EXPECT_TRUE(shaker.listaVolumi.empty());
    EXPECT_TRUE(shaker.listaOneShot.empty());
    EXPECT_EQ(thing.Position(), Vec3(0));
}

TEST_F(AnimatoriTest, AShakenInterfaceElementReturnsToItsAnchoredPosition) {
    parent.Add<UiRect>(UiLayout::Centred({400, 400}));
    const auto& rect = thing.Add<UiRect>(UiLayout::At(UiAnchor::topLeft, {30, -30}, {10, 10}));
    auto& shaker = thing.Add<Shaker>();
    // The second round would start from a shaken place if the first had not restored the anchored
    // position, or if Attiva had taken a displaced one as its rest.
    for (int round = 0; round < 2; ++round) {
        shaker.Attiva();
        shaker.OneShot();
        Step();
        EXPECT_LT(Distance(rect.AnchoredPosition(), Vec2(30, -30)), 1.01f);
        Step(3);
        shaker.Disattiva();
        Step(3);
        EXPECT_TRUE(Near(rect.AnchoredPosition3D(), {30, -30, 0}));
    }
}

TEST_F(AnimatoriTest, MotionBlurSpreadsItsCopiesOnlyOverRealMoves) {
    thing.Add<SpriteRenderer>();
    auto& blur = thing.Add<SpriteMotionBlur>();
    blur.disegnaSopra = false;
    Step(2);
    // The copies hang under a sibling of thing, not under thing itself, so they do not move along
    // with it.
    const Handle<Object> trail = parent.Find("thing_MotionBlur");
    EXPECT_TRUE(trail->GetAllInChildren<SpriteRenderer>().empty());

    thing.SetPosition({5, 0, 0});
    Step(2);
    const auto copies = trail->GetAllInChildren<SpriteRenderer>();
    ASSERT_EQ(copies.size(), 5u);
    // Five copies share the move of 5 units: the second stands 2/5 of the way, at x = 2, with an
    // alpha of 2/5.
    EXPECT_TRUE(Near(copies[1]->Owner().Position(), {2, 0, 0}));
    EXPECT_FLOAT_EQ(copies[1]->color.a, 0.4f);

    // The argument moves thing first and then passes on the new place. The copies are put there
    // too, so the jump from 5 to 50 draws no trail.
    blur.ImpostaPosizioneSamples(thing.SetPosition({50, 0, 0}).Position());
    Step(2);
    EXPECT_TRUE(Near(copies[0]->Owner().Position(), {50, 0, 0}));

    blur.DistruggiSamples();
    Step(4);
    EXPECT_FALSE(trail);
}

}  // namespace
}  // namespace Testing
