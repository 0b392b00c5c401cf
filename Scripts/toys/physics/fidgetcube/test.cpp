/*
 * Opens the toy's scene and plays it with simulated fingers, then checks positions, volumes, flags
 * and the counts of sounds and vibrations. Gadgets sit on all six faces, so a test first turns the
 * cube with Porta when its part may be out of sight. Touch points are worked out from the parts'
 * current world positions, which means they must be taken after that turn. Each test starts from a
 * scene opened afresh in SetUp.
 */
#include "Engine/render/Camera.h"
#include "Scripts/toys/physics/fidgetcube/FidgetCube.h"
#include "tests/support/ToyTest.h"

namespace Toys::FidgetCube {
namespace {

class FidgetCubeTest : public Testing::ToyTest {
protected:
    void SetUp() override {
        Open("FidgetCube", 0);
        toy = Find<FidgetCube>();
        Wait(0.3);
    }

    /// A little way out of a part along its face, where the finger lands on it.
    Vec3 Su(const Handle<Object>& parte, float fuori = 0.2f) const {
        // The default suits low parts. The stick's tests pass 0.45, because its cap is 0.42 from
        // its foot.
        return parte->Position() + Faccia(parte) * fuori;
    }
    Vec3 Faccia(const Handle<Object>& parte) const {
        // Climbs until the parent is the cube itself. A button needs two steps, through the group
        // that holds the buttons, and a part outside the cube would never meet the stopping
        // condition.
        Handle<Object> faccia = parte;
        while (faccia->Parent() != Find("Cubo")) faccia = faccia->Parent();
        return faccia->Up();
    }
    /// How squarely a face looks at the camera, 1 for full on.
    float Verso(const Handle<Object>& parte) const {
        // Negated because a face that looks at the camera points against the camera's forward:
        // exactly opposed directions give 1.
        return -Dot(Faccia(parte), Camera::Main()->Owner().Forward());
    }
    /// Turns the cube by dragging beside it, until the part's face looks at the camera.
    void Porta(const Handle<Object>& parte) {
        // The limit of 0.85 is about 32 degrees off full on. A part already within it causes no
        // drag, and 30 tries bound the loop if the cube does not turn.
        for (int prove = 0; prove < 30 && Verso(parte) < 0.85f; ++prove) {
            const Vec3 faccia = Camera::Main()->Owner().DirectionToLocal(Faccia(parte));
            // In camera space x and y tell which way the face is off centre. The small nudge keeps
            // a face pointing straight away, where both are 0, from normalising a zero vector.
            const Vec2 verso = Normalized(Vec2(faccia.x, faccia.y) + Vec2(0.01f, 0));
            const Vec2 da{0.5f, 0.1f};
            // Pulls against that offset: a face on the right gives (1, 0), so the finger goes from
            // 0.5 to 0.45 and brings it round to the front.
            Drag(da, da - verso * 0.05f, 0.15);
        }
        ASSERT_GT(Verso(parte), 0.85f);
    }
    /// The stick's shaft, from its foot.
    Vec3 Stick() const { return -toy->joystick->Forward(); }

    Handle<FidgetCube> toy;
};

TEST_F(FidgetCubeTest, EachButtonSinksAndComesBackOnItsOwnAndASecondPressWaits) {
    // The resting x, read before any press, is the reference for the sinking and for the return.
    const float fuori = toy->bottoni[0]->LocalPosition().x;
    Down(toy->bottoni[0]);
    Up();
    Tap(toy->bottoni[0]);
    Tap(toy->bottoni[3]);
    // Four frames fall within the ten of the way in, so both pressed buttons are caught while
    // sunk.
    Step(4);
    EXPECT_LT(toy->bottoni[0]->LocalPosition().x, fuori - 0.01f);
    EXPECT_LT(toy->bottoni[3]->LocalPosition().x, fuori - 0.01f);
    EXPECT_EQ(toy->bottoni[1]->LocalPosition().x, fuori);
    // Three presses but two clips: the second press on button 0 came while it was still moving.
    EXPECT_EQ(Sounds(), 2);
    EXPECT_GT(Vibrations(), 0);
    Wait(0.5);
    for (const auto& bottone : toy->bottoni) EXPECT_NEAR(bottone->LocalPosition().x, fuori, 1e-4f);
    EXPECT_EQ(toy->isBottoneAnimating, (std::array<bool, 5>{}));
    // Shows that the button is free again once its return has finished.
    Tap(toy->bottoni[0]);
    EXPECT_EQ(Sounds(), 3);
}

TEST_F(FidgetCubeTest, TheCubeTurnsUnderAFingerBesideItToShowEveryFace) {
    const Handle<Object> facce[] = {toy->bottoni[0], toy->sfera,   toy->interruttore,
                                    toy->joystick,   toy->girello, Find("AreaBreathe")};
    for (const auto& parte : facce) {
        SCOPED_TRACE(parte->name);
        Porta(parte);
    }
    // The turning drags must land on no gadget, or a clip would have been counted.
    EXPECT_EQ(Sounds(), 0);
}

TEST_F(FidgetCubeTest, TheSwitchStartsOnAndEachPressFlipsItWithABounce) {
    Porta(toy->interruttore);
    EXPECT_TRUE(toy->interruttoreAcceso);
    // Starting from on, the first press must turn it off. The lever's end leans over whichever
    // area is enabled, so the same local point works in both states.
    for (const bool acceso : {false, true, false}) {
        // The lever's end.
        Tap(toy->interruttore->PointToWorld({0.5f, 0, 0}));
        // Outlasts the 0.45 second turn, so the bounce has settled before the angle is read.
        Wait(0.6);
        EXPECT_EQ(toy->interruttoreAcceso, acceso);
        EXPECT_NEAR(toy->interruttore->LocalEuler().z, acceso ? 80 : 100, 0.5f);
        EXPECT_EQ(toy->boxColliderInterruttoreGiu->IsEnabled(), acceso);
        EXPECT_EQ(toy->boxColliderInterruttoreSu->IsEnabled(), !acceso);
    }
    EXPECT_EQ(Sounds(), 3);
}

TEST_F(FidgetCubeTest, TheStickLeansToTheFingerHumsOnlyWhileItMovesAndStandsUpWhenLetGo) {
    // Taken before the touch, to compare with the stick after its release.
    const Vec3 dritto = Stick();
    const Vec3 testa = Su(toy->joystick, 0.45f);
    Down(testa);
    Move(Testing::Spot(testa) + Vec2(0.12f, 0), 0.3);
    EXPECT_GT(toy->audioSourceJoystick->volume, 0);
    EXPECT_GT(Dot(Stick(), Camera::Main()->Owner().Right()), 0.15f);
    // The finger stays down but still, so its movement is 0 and KeepJoystick brings the volume to
    // 0 without a release.
    Wait(0.2);
    EXPECT_EQ(toy->audioSourceJoystick->volume, 0);
    Up();
    EXPECT_NEAR(Distance(Stick(), dritto), 0, 1e-4f);
    EXPECT_FALSE(toy->joystickToccato);
    EXPECT_EQ(toy->colliderJoystick->LocalScale(), toy->scalaInizialeColliderJoystick);
}

TEST_F(FidgetCubeTest, AFingerThatSlidesOntoTheStickLetsItGoWhenItLifts) {
    // The press goes to a button, so the stick can become held only by the finger sliding onto it.
    Down(toy->bottoni[1]);
    Move(Su(toy->joystick, 0.45f), 0.4);
    EXPECT_TRUE(toy->joystickToccato);
    Up();
    EXPECT_FALSE(toy->joystickToccato);
    EXPECT_EQ(toy->colliderJoystick->LocalScale(), toy->scalaInizialeColliderJoystick);
    EXPECT_EQ(toy->audioSourceJoystick->volume, 0);
}

TEST_F(FidgetCubeTest, AStillFingerElsewhereDoesNotHushTheStick) {
    const Vec3 testa = Su(toy->joystick, 0.45f);
    Down(testa);
    // Its record comes after the first finger's, so it is the last to be heard each frame.
    Down({0.1f, 0.1f}, 1);
    // KeepJoystick must ignore the second finger: its movement of 0 would otherwise overwrite the
    // volume set by the first.
    Move(Testing::Spot(testa) + Vec2(0.12f, 0), 0.3);
    EXPECT_GT(toy->audioSourceJoystick->volume, 0);
    Up();
    Up(1);
}

TEST_F(FidgetCubeTest, TheDialFollowsTheFingerRoundAndIsSilentWhenItRests) {
    Porta(toy->girello);
    const Object& centro = *toy->centroGirello;
    const Vec3 cima = centro.Position() + centro.Up() * 0.4f;
    const Vec3 lato = centro.Position() + centro.Right() * 0.4f;
    Down(cima);
    // Goes to the midpoint of the straight line between the two spots, then on to its end. The
    // finger comes nearer the centre on the way, which does not matter because the dial reads the
    // angle alone.
    Move(Testing::Spot(cima) + (Testing::Spot(lato).position - Testing::Spot(cima).position) / 2.0f,
         0.15);
    Move(lato, 0.15);
    EXPECT_GT(toy->audioSourceGirello->volume, 0);
    Wait(0.2);
    EXPECT_EQ(toy->audioSourceGirello->volume, 0);
    // The dial's up started along the centre's up and must now point along its right, within about
    // 14 degrees.
    EXPECT_GT(Dot(toy->girello->Up(), centro.Right()), 0.97f);
    Up();
    EXPECT_FALSE(toy->girelloToccato);
    EXPECT_EQ(toy->colliderGirello->LocalScale(), toy->scalaInizialeColliderGirello);
}

TEST_F(FidgetCubeTest, TheBallAndEachGearRollUnderADrag) {
    Porta(toy->sfera);
    // The inner part is a child of the ball, so its world rotation includes both the sideways and
    // the up-and-down turn.
    const Quat palla = toy->sferaY->Rotation();
    Drag(Su(toy->sfera, 0.25f), Testing::Spot(Su(toy->sfera, 0.25f)) + Vec2(0.08f, 0.05f), 0.3);
    EXPECT_GT(Angle(palla, toy->sferaY->Rotation()), 20);
    EXPECT_GT(Sounds(), 0);

    const int suoni = Sounds();
    std::vector<Quat> prima;
    for (const auto& ruota : toy->ingranaggi) prima.push_back(ruota->Rotation());
    // The last gear is used because the active index starts at 0: turning this one proves that the
    // press selected it.
    const Vec3 ruota = Su(toy->ingranaggi[2], 0.3f);
    Drag(ruota, Testing::Spot(ruota) + Vec2(0.06f, 0), 0.3);
    EXPECT_GT(Angle(prima[2], toy->ingranaggi[2]->Rotation()), 20);
    EXPECT_EQ(toy->ingranaggi[0]->Rotation(), prima[0]);
    EXPECT_EQ(toy->ingranaggi[1]->Rotation(), prima[1]);
    EXPECT_GT(Sounds(), suoni);
}

TEST_F(FidgetCubeTest, ThePadAnswersAPressAndARub) {
    Porta(Find("AreaBreathe"));
    const Vec3 pad = Su(Find("AreaBreathe"), 0.05f);
    // Counted after the cube has been turned, so that the increase comes from the press on the
    // pad.
    const int pulsazioni = Vibrations();
    Down(pad);
    EXPECT_GT(Vibrations(), pulsazioni);
    Move(Testing::Spot(pad) + Vec2(0.06f, 0.02f), 0.3);
    EXPECT_GT(toy->audioSourceBreathe->volume, 0);
    Up();
    EXPECT_EQ(toy->audioSourceBreathe->volume, 0);
    EXPECT_FALSE(toy->breatheToccato);
}

TEST_F(FidgetCubeTest, EachVisitTakesAColourOfItsOwn) {
    // Copied out before the scene is opened again. The toy is then looked up anew, since the
    // fixture's handle was found in the first opening.
    const Color prima = toy->materialePlastica->GetColor();
    Open("FidgetCube", 1);
    EXPECT_NE(Find<FidgetCube>()->materialePlastica->GetColor(), prima);
}

}  // namespace
}  // namespace Toys::FidgetCube
