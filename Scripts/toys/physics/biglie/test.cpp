/*
 * Plays the real toy through simulated fingers and checks what the player would find: a throw and
 * its return, a cleared ring and its reset, and throws aimed out of the pit. Each test opens the
 * scene afresh in SetUp and reads the state through the controller's public handles. Lancia
 * throws, AttendiFermo lets the shooter settle, and ControllaForme checks a button's place at
 * several window shapes. The waits are tied to the length of the toy's animations, so slower ones
 * would need longer waits here.
 */
#include "Engine/ui/UiButton.h"
#include "Scripts/toys/physics/biglie/ControllerBiglie.h"
#include "Scripts/toys/physics/biglie/Modelli.h"
#include "tests/support/ToyTest.h"

namespace Toys::Biglie {
namespace {

struct BiglieTest : Testing::ToyTest {
    Handle<ControllerBiglie> gioco;

    void SetUp() override {
        Open("Biglie");
        gioco = Find<ControllerBiglie>();
    }

    Vec3 Biglione() const { return gioco->biglione->Owner().Position(); }
    // A point at the height of the drag plane, so that the finger lands where the shooter's middle
    // would be.
    static Vec3 Sabbia(float x, float z) { return {x, raggioBiglione, z}; }
    bool Mostrato(const Handle<Transizione>& pulsante) const {
        return pulsante->Owner().IsActive();
    }

    /// Takes the shooter and flings it towards `(x, z)`.
    void Lancia(float x, float z) {
        Down(Biglione());
        Wait(0.2);
        // The finger lifts straight after the move, so its speed makes the throw: from z = -5.6 to
        // 2 in 0.15 s is about 50 units a second.
        Move(Sabbia(x, z), 0.15);
        Up();
    }
    bool AttendiFermo(double secondi = 8) {
        // Drag slows the shooter without a sharp stop, so below 0.05 counts as still. The result
        // is false if that takes longer than `secondi`.
        return WaitUntil([&] { return gioco->biglione->Speed() < 0.05f; }, secondi);
    }
    /// At every shape of window the button is whole, and clear of the options and of the pit.
    void ControllaForme(const Handle<Transizione>& pulsante) {
        for (const Int2& forma : Shapes()) {
            SCOPED_TRACE(testing::Message() << "at " << forma.x << " x " << forma.y);
            Resize(forma);
            Step(2);
            const Rect bottone = OnScreen(pulsante->Owner());
            const Rect fossa = OnScreen(*Find("Cornice"));
            EXPECT_TRUE(Within(bottone, Whole()));
            EXPECT_TRUE(Within(fossa, Whole()));
            EXPECT_FALSE(Overlap(bottone, OnScreen(*OptionsButton())));
            EXPECT_FALSE(Overlap(bottone, fossa));
        }
        // Back to the first shape, since the taps that follow in the test use the window again.
        Resize(Shapes().front());
        Step(2);
    }
    int Dentro() const {
        return static_cast<int>(std::ranges::count_if(gioco->biglie, [&](const auto& biglia) {
            // Measured here from the constants, not through IsCerchioVuoto, so the controller does
            // not check itself. A marble at exactly 3.8 counts as out, as it does in the game.
            return Distance(biglia->Owner().Position(), centroCerchio) < raggioCerchio;
        }));
    }
};

TEST_F(BiglieTest, TheFlungShooterScattersTheMarblesAndTheButtonBringsItBack) {
    EXPECT_FALSE(Mostrato(gioco->pulsanteRiportaBiglione));
    EXPECT_EQ(Dentro(), 13);
    // Straight up the middle, where the first marble in the way is the near end of the cross, at z
    // = 1.7 - 2.7 = -1.
    Lancia(0, 2);
    Wait(0.5);
    EXPECT_TRUE(gioco->isBiglioneOltreLinea);
    EXPECT_LT(Dentro(), 13);
    EXPECT_GT(Sounds(), 2);
    ASSERT_TRUE(AttendiFermo());
    EXPECT_TRUE(Mostrato(gioco->pulsanteRiportaBiglione));
    EXPECT_FALSE(gioco->draggableBiglione->IsEnabled());
    ControllaForme(gioco->pulsanteRiportaBiglione);

    // Past the line a finger cannot take it.
    const Vec3 oltre = Biglione();
    // Had the drag worked, the shooter would now be near z = -4.3, behind the line.
    Drag(oltre, Sabbia(oltre.x, zLinea - 1));
    EXPECT_GT(Biglione().z, zLinea);

    Tap(gioco->pulsanteRiportaBiglione->Owner());
    Wait(0.3);
    EXPECT_GT(Biglione().y, 3);
    // A second press in the middle of the return starts no other.
    Tap(gioco->pulsanteRiportaBiglione->Owner());
    // With the 0.3 above, about 1.4 s since the first press, by when the return must be over. The
    // other tests wait the same 1.4.
    Wait(1.1);
    EXPECT_FALSE(gioco->isRiportandoBiglione);
    EXPECT_NEAR(Distance(Biglione(), postoBiglione), 0, 0.05f);
    EXPECT_TRUE(gioco->draggableBiglione->IsEnabled());
    // The button takes a moment to shrink away before its object goes inactive.
    Wait(0.4);
    EXPECT_FALSE(Mostrato(gioco->pulsanteRiportaBiglione));
}

TEST_F(BiglieTest, AnEmptyRingShowsTheResetThatSetsEveryMarbleAgain) {
    // At most 25 throws, so a marble that cannot be knocked out fails the assertion below instead
    // of looping for ever.
    for (int tiri = 0; Dentro() > 0 && tiri < 25; ++tiri) {
        // At the nearest marble still in the ring.
        Vec3 meta = centroCerchio;
        float vicina = 1e9f;
        for (const auto& biglia : gioco->biglie) {
            const Vec3 posto = biglia->Owner().Position();
            const float distanza = Distance(posto, centroCerchio);
            // Nearest to the shooter, among those still inside the ring.
            if (distanza < raggioCerchio && Distance(posto, Biglione()) < vicina) {
                vicina = Distance(posto, Biglione());
                meta = posto;
            }
        }
        const Vec3 verso = Normalized(meta - Biglione());
        // Three units in 0.15 s, a finger speed of 20 a second, whatever the distance to the
        // marble.
        Lancia(Biglione().x + verso.x * 3, Biglione().z + verso.z * 3);
        AttendiFermo();
        // A shooter that stopped short of the line can still be taken, and is thrown again from
        // where it lies.
        if (gioco->isBiglioneOltreLinea) {
            Tap(gioco->pulsanteRiportaBiglione->Owner());
            Wait(1.4);
        }
    }
    ASSERT_EQ(Dentro(), 0);
    Wait(0.5);
    EXPECT_TRUE(Mostrato(gioco->pulsanteResetta));
    ControllaForme(gioco->pulsanteResetta);
    EXPECT_TRUE(gioco->triggerBigliePiccole->IsActive());
    EXPECT_TRUE(gioco->touchableBiglie.front()->IsEnabled());

    Tap(gioco->pulsanteResetta->Owner());
    // Each marble grows back on its spot.
    const Handle<Object> vetro = gioco->biglie[5]->Owner().Get<Biglia>()->vetro->Owner();
    Wait(0.1);
    EXPECT_LT(vetro->LocalScale().x, 0.9f);
    Wait(1.4);
    // Growing back must end at full size, not merely close to it.
    EXPECT_FLOAT_EQ(vetro->LocalScale().x, 1);
    EXPECT_EQ(Dentro(), 13);
    EXPECT_FALSE(gioco->triggerBigliePiccole->IsActive());
    EXPECT_FALSE(Mostrato(gioco->pulsanteResetta));
    EXPECT_FALSE(gioco->touchableBiglie.front()->IsEnabled());
    EXPECT_NEAR(Distance(Biglione(), postoBiglione), 0, 0.05f);
}

TEST_F(BiglieTest, TheShooterStaysInThePitHoweverItIsThrown) {
    // All four aims lie outside the walls, at 4.4 to each side and from -7.2 to 6.6 along z: the
    // near left corner, the right side, the near end and the far right corner.
    for (const Vec2& meta : {Vec2(-9, -9), Vec2(9, -5), Vec2(0, -12), Vec2(6, 12)}) {
        Lancia(meta.x, meta.y);
        Wait(3);
        EXPECT_LT(std::abs(Biglione().x), mezzaSabbia);
        EXPECT_GT(Biglione().z, zVicino);
        EXPECT_LT(Biglione().z, zLontano);
        EXPECT_GT(Biglione().y, 0);
        // Behind the line it is still to be had; past it, the button shows.
        EXPECT_EQ(Mostrato(gioco->pulsanteRiportaBiglione), Biglione().z > zLinea);
        if (gioco->isBiglioneOltreLinea) {
            Tap(gioco->pulsanteRiportaBiglione->Owner());
            Wait(1.4);
        }
    }
}

}  // namespace
}  // namespace Toys::Biglie
