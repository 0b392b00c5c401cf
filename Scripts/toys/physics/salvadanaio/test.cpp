/*
 * Plays the toy through simulated touches and checks the whole round trip of a coin: dragged to
 * the slot, swallowed, spat out and settled on the table. The fixture opens the scene afresh for
 * each test and finds the controller, whose public state the tests read directly. The waits
 * matter, because the pig ignores a tap while it is still swallowing.
 */
#include "Engine/physics/Body.h"
#include "Engine/physics/Collider.h"
#include "Scripts/toys/physics/salvadanaio/ControllerPiggyBank.h"
#include "Scripts/toys/physics/salvadanaio/Modelli.h"
#include "tests/support/ToyTest.h"

namespace Toys::Salvadanaio {
namespace {

struct SalvadanaioTest : Testing::ToyTest {
    Handle<ControllerPiggyBank> gioco;

    void SetUp() override {
        Open("Salvadanaio");
        gioco = Find<ControllerPiggyBank>();
    }

    Vec3 SopraFessura() const { return Find("Fessura")->Position() + Vec3(0, 0.15f, 0); }
    bool Aperto() const { return gioco->occhioAperto->IsActiveSelf(); }

    /// Carries a coin by its middle up over the pig's back and lays it on the slot.
    void Imbuca(const Handle<Object>& moneta) {
        // The finger stays down until the coin disappears, for at most two seconds. The result of
        // that wait is dropped, so a test that depends on the swallowing has to assert it.
        Down(moneta->Position());
        Move(Find("Fessura")->Position(), 0.8);
        WaitUntil([&] { return !moneta->IsActiveSelf(); }, 2);
        Up();
    }
    /// Taps the pig's side, away from the slot.
    void Tocca() { Tap(gioco->salvadanaio->Position() + Vec3(0, 1.3f, 0)); }
};

TEST_F(SalvadanaioTest, ACoinLaidOnTheSlotIsSwallowedOnceWithAGruntAndABlink) {
    const Handle<Object> moneta = gioco->listaMonete.front();
    const int suoni = Sounds();
    Imbuca(moneta);
    ASSERT_FALSE(moneta->IsActiveSelf());
    EXPECT_EQ(gioco->monete, 1);
    EXPECT_EQ(gioco->moneteInSalvadanaio.size(), 1u);
    EXPECT_FALSE(Aperto());
    // A lower bound, since the click of picking the coin up and any knocks on the way may be
    // counted along with the pig's own sounds.
    EXPECT_GE(Sounds() - suoni, 2);
    EXPECT_GT(Vibrations(), 0);
    Wait(0.5);
    EXPECT_TRUE(Aperto());
    EXPECT_FALSE(gioco->isSputando);
    // Still one after the pause: the coin carries two colliders, and only one of them may count at
    // the slot.
    EXPECT_EQ(gioco->monete, 1);
}

TEST_F(SalvadanaioTest, TappingThePigSpitsTheOldestCoinUprightOutsideIt) {
    const Handle<Object> prima = gioco->listaMonete[0], seconda = gioco->listaMonete[2];
    Imbuca(prima);
    // Lets the pig finish with the first coin before the second arrives.
    Wait(0.4);
    Imbuca(seconda);
    Wait(0.4);
    ASSERT_EQ(gioco->monete, 2) << seconda->Position().x << " " << seconda->Position().y << " "
                                << seconda->Position().z << " slot " << SopraFessura().x << " "
                                << SopraFessura().y << " " << SopraFessura().z;

    Tocca();
    ASSERT_TRUE(prima->IsActiveSelf());
    EXPECT_FALSE(seconda->IsActiveSelf());
    // Upright means that the coin's axis lies along z. Either sign will do, as both faces are
    // alike.
    EXPECT_GT(std::abs(prima->Up().z), 0.9f);
    // The scene launches at 4.5, so a limit of 3 leaves room for the speed lost to gravity during
    // the tap.
    EXPECT_GT(prima->Get<Body>()->Velocity().y, 3);
    // Clear of the pig: nowhere near its slot.
    EXPECT_GT(Length(prima->Position() - SopraFessura()), 1.5f);
    // A coin at rest has its middle 0.0375 up if it lies flat and 0.36 up if it stands, so the
    // limit below, 0.41, admits both.
    WaitUntil([&] { return prima->Get<Body>()->Speed() < 0.05f; }, 4);
    // On the table, whether it has toppled or still stands on its rim.
    EXPECT_LT(prima->Position().y, conii[0].raggio + 0.05f);
    EXPECT_EQ(prima->Layer(), Layers::normal);
    // `monete` counts coins swallowed, not coins inside, so spitting one leaves it at 2.
    EXPECT_EQ(gioco->monete, 2);

    Tocca();
    EXPECT_TRUE(seconda->IsActiveSelf());
    EXPECT_TRUE(gioco->moneteInSalvadanaio.empty());
}

TEST_F(SalvadanaioTest, AnEmptyOrBusyPigIgnoresATap) {
    Tocca();
    EXPECT_EQ(Sounds(), 0);
    EXPECT_TRUE(Aperto());

    const Handle<Object> moneta = gioco->listaMonete.front();
    Down(moneta->Position());
    Move(Find("Fessura")->Position(), 0.8);
    ASSERT_TRUE(WaitUntil([&] { return !moneta->IsActiveSelf(); }, 2));
    Up();
    // Still swallowing.
    Tocca();
    EXPECT_FALSE(moneta->IsActiveSelf());
    Wait(0.4);
    Tocca();
    EXPECT_TRUE(moneta->IsActiveSelf());
}

TEST_F(SalvadanaioTest, ACoinPushedOffTheNearEdgeComesBack) {
    const Handle<Object> moneta = gioco->listaMonete[1];
    // Starting at z = -2.1, the coin is moved to -4.6, well beyond the limit at -2.5. Within three
    // seconds it must be back past -3.
    moneta->SetPosition(moneta->Position() + Vec3(0, 0.1f, -2.5f));
    Wait(3);
    EXPECT_GT(moneta->Position().z, gioco->limiteMassimoRetro->Position().z - 0.5f);
}

TEST_F(SalvadanaioTest, ThePigAndTheCoinsAreWholeAtEveryShape) {
    for (const Int2& forma : Shapes()) {
        Resize(forma);
        Step(2);
        // A copy, so that adding the pig does not change the controller's own list of coins.
        std::vector<Handle<Object>> cose = gioco->listaMonete;
        cose.push_back(gioco->salvadanaio);
        for (const Handle<Object>& cosa : cose) {
            const Rect dove = OnScreen(*cosa);
            EXPECT_TRUE(Within(dove, Whole())) << forma.x << " x " << forma.y;
            EXPECT_FALSE(Overlap(dove, OnScreen(*OptionsButton()))) << forma.x << " x " << forma.y;
        }
    }
}

}  // namespace
}  // namespace Toys::Salvadanaio
