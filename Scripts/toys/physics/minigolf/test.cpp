#include "MirvoFramework/core/Numeri.h"
#include "Scripts/toys/physics/minigolf/Minigolf.h"
#include "Scripts/toys/physics/minigolf/Modelli.h"
#include "tests/support/ToyTest.h"

namespace Toys::Minigolf {
namespace {

using Testing::Near;

struct MinigolfTest : Testing::ToyTest {
    Handle<Minigolf> gioco;

    void SetUp() override {
        Open("Minigolf");
        gioco = Find<Minigolf>();
    }

    Vec3 Palla() const { return gioco->pallina->Owner().Position(); }
    static Vec3 Piano(Vec3 p) { return {p.x, postoTee.y, p.z}; }

    /// Presses on the tee and pulls `tiro` away from it, leaving the finger down.
    void Tira(Vec3 tiro) {
        Down(postoTee);
        Move(Piano(postoTee + tiro), 0.3);
        Wait(0.1);
    }
    /// Pulls straight back from the hole, by as much as the ball needs to roll just past it.
    void Punta() {
        const Vec3 verso = AzzeraY(gioco->buca->Position() - postoTee);
        Tira(-Normalized(verso) * (1.05f + (Length(verso) - 3.9f) / 5.1f));
        Up();
    }
    static Vec3 AzzeraY(Vec3 v) { return {v.x, 0, v.z}; }
};

TEST_F(MinigolfTest, PullingGrowsTheArrowAndTheReleaseRollsTheBallTheOtherWay) {
    EXPECT_FALSE(gioco->freccia->IsActiveSelf());
    Tira({0.8f, 0, -2.2f});
    const Vec3 tiro(0.8f, 0, -2.2f);
    EXPECT_TRUE(gioco->traiettoria->IsActiveSelf());
    EXPECT_NEAR(gioco->potenza, Minigolf::Potenza(Length(tiro)), 0.05f);
    EXPECT_NEAR(gioco->freccia->LocalScale().z, Remap(gioco->potenza, 5, 8, 1, 7), 0.1f);
    // The arrow points back at the finger, the line the way the ball will go.
    EXPECT_GT(Dot(gioco->freccia->Forward(), Normalized(tiro)), 0.99f);
    EXPECT_GT(Dot(gioco->traiettoria->Forward(), -Normalized(tiro)), 0.99f);
    const int suoni = Sounds();
    Up();
    EXPECT_FALSE(gioco->freccia->IsActiveSelf());
    EXPECT_FALSE(gioco->traiettoria->IsActiveSelf());
    EXPECT_GT(Sounds(), suoni);
    const Vec3 v = gioco->pallina->Velocity();
    EXPECT_GT(Dot(Normalized(v), -Normalized(tiro)), 0.99f);
    EXPECT_NEAR(Length(v), gioco->potenza * Length(tiro), 1.5f);
    Wait(0.5);
    EXPECT_GT(Palla().z, postoTee.z + 1.5f);
    // The ball comes to rest on the green, and the next press sets it back on the tee.
    EXPECT_TRUE(WaitUntil([&] { return gioco->pallina->IsAsleep(); }, 12));
    EXPECT_LT(std::abs(Palla().x), mezzaLarghezza);
    EXPECT_LT(std::abs(Palla().z), mezzaLunghezza);
    Down(Piano({1, 0, 0}));
    EXPECT_TRUE(Near(Palla(), postoTee, 0.02f));
    EXPECT_EQ(gioco->pallina->Speed(), 0);
    Up();
}

TEST_F(MinigolfTest, PowerGrowsWithThePullUpToItsCap) {
    struct Caso {
        float tiro, potenza;
    };
    for (const Caso& caso : {Caso{0, 5}, Caso{2.5f, 6.5f}, Caso{5, 8}, Caso{10, 8}})
        EXPECT_FLOAT_EQ(Minigolf::Potenza(caso.tiro), caso.potenza) << caso.tiro;
}

TEST_F(MinigolfTest, AHardPuttIsHeldToTheTopSpeed) {
    // Sideways across the whole screen, so the power is at its cap and the launch near 70.
    Tira({-6, 0, 0});
    Up();
    float piuVeloce = 0;
    for (int i = 0; i < 10; ++i) {
        Step();
        piuVeloce = std::max(piuVeloce, gioco->pallina->Speed());
    }
    EXPECT_LE(piuVeloce, gioco->velocitaMassima + 0.01f);
    EXPECT_GT(piuVeloce, 30);
    EXPECT_TRUE(WaitUntil([&] { return gioco->pallina->IsAsleep(); }, 12));
    EXPECT_LT(std::abs(Palla().x), mezzaLarghezza);
}

TEST_F(MinigolfTest, EachHoledBallScoresAndTheHoleWalksItsSpotsRoundAgain) {
    const size_t posti = gioco->posizioniBuche.size();
    for (size_t i = 1; i <= posti; ++i) {
        Punta();
        const int suoni = Sounds();
        ASSERT_TRUE(WaitUntil([&] { return gioco->punti == static_cast<int>(i); }, 6)) << i;
        EXPECT_GT(Sounds(), suoni);
        EXPECT_TRUE(Near(Palla(), postoTee, 0.02f));
        EXPECT_EQ(gioco->indiceBuca, static_cast<int>(i % posti));
        EXPECT_TRUE(Near(gioco->buca->Position(), gioco->posizioniBuche[i % posti]->Position()));
        EXPECT_EQ(gioco->scrittaPunti->text, std::to_string(i));
    }
}

TEST_F(MinigolfTest, TheGreenAndTheTeeShowAtEveryShape) {
    for (const Int2& forma : Shapes()) {
        Resize(forma);
        Step(2);
        const Rect opzioni = OnScreen(*OptionsButton());
        for (const char* nome : {"Prato", "Pallina", "Tappetino"}) {
            const Rect cosa = OnScreen(*Find(nome));
            EXPECT_TRUE(Within(cosa, Whole())) << nome << " " << forma.x << "x" << forma.y;
            EXPECT_FALSE(Overlap(cosa, opzioni)) << nome << " " << forma.x << "x" << forma.y;
        }
    }
}

}  // namespace
}  // namespace Toys::Minigolf
