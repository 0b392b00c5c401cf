/*
 * Shakes the ball through the simulated device and checks when the answer hides, appears and
 * changes. The waits are chosen around two default times: 0.4 seconds of stillness to end a shake,
 * and half a second for the ink to clear. The fixture reads the ink's raw alpha, which the fades
 * leave slightly outside 0 to 1.
 */
#include "Engine/platform/RecordingDevice.h"
#include "Scripts/toys/physics/pallamagica/MagicBall.h"
#include "tests/support/ToyTest.h"

namespace Toys::PallaMagica {
namespace {

struct PallaMagicaTest : Testing::ToyTest {
    Handle<MagicBall> gioco;

    void SetUp() override {
        Open("PallaMagica");
        gioco = Find<MagicBall>();
    }

    float Copertura() const { return gioco->spriteRisposta->color.a; }
    std::string Risposta() const { return gioco->scrittaRisposta->text; }
    // Lets the toy run until the fade is done, and gives false if 3 seconds are not enough.
    bool Rivelata() {
        return WaitUntil([&] { return gioco->rispostaRivelata; }, 3);
    }
};

TEST_F(PallaMagicaTest, AShakeRattlesAndStillnessBringsUpAnAnswer) {
    EXPECT_TRUE(gioco->scrittaTutorial->IsActiveSelf());
    EXPECT_GE(Copertura(), 1);
    Shake(0.5);
    EXPECT_FALSE(gioco->scrittaTutorial->IsActiveSelf());
    EXPECT_EQ(gioco->suonoCassa->volume, 1);
    EXPECT_GT(Vibrations(), 0);
    EXPECT_NE(gioco->telecamera->LocalPosition(), Vec3(0));
    EXPECT_EQ(gioco->risposte, 0) << "the answer waits for the shaking to stop";

    // Just past the 0.4 seconds that end the shake, so the answer is chosen while its fade has
    // barely begun.
    Wait(0.45);
    EXPECT_EQ(gioco->risposte, 1);
    EXPECT_EQ(gioco->suonoCassa->volume, 0);
    EXPECT_FALSE(Risposta().empty());
    // The ink clears in about half a second, and its alpha ends below 0.
    Wait(0.4);
    EXPECT_FALSE(gioco->rispostaRivelata);
    ASSERT_TRUE(Rivelata());
    EXPECT_LT(Copertura(), 0);
    // The camera's return takes one second from the end of the shake.
    Wait(1);
    EXPECT_EQ(gioco->telecamera->Position(), Vec3(0));
}

TEST_F(PallaMagicaTest, ShakingHidesTheAnswerForAsLongAsItLastsAndThenDrawsANewOne) {
    Shake(0.3);
    ASSERT_TRUE(Rivelata());
    for (int scossa = 0; scossa < 4; ++scossa) {
        // Covering takes about 0.17 seconds, so it is complete within one shake. The next shake
        // comes before the timer runs out, so no new answer is drawn between them.
        Shake(0.3);
        EXPECT_GT(Copertura(), 1);
        EXPECT_FALSE(gioco->rispostaRivelata);
        EXPECT_EQ(gioco->risposte, 1);
    }
    Wait(0.6);
    EXPECT_EQ(gioco->risposte, 2);
    EXPECT_TRUE(Rivelata());
}

TEST_F(PallaMagicaTest, OneJoltIsAShakeAndTheAnswerIsInTheDevicesLanguage) {
    dynamic_cast<RecordingDevice&>(Device::Current()).language = Language::Italian;
    const Vec3 riposo(0, -0.8f, -0.6f);
    // Tilted for a single frame and then put back, which must be enough to count as a shake.
    Tilt(riposo + Vec3(2.5f, 0, 0));
    Step();
    Tilt(riposo);
    Wait(0.3);
    EXPECT_EQ(gioco->risposte, 0);
    // 0.5 seconds in all, past the 0.4 that the first wait fell short of.
    Wait(0.2);
    EXPECT_EQ(gioco->risposte, 1);
    std::vector<std::string> italiane;
    for (const auto& risposta : gioco->stringheRisposte)
        italiane.push_back(risposta.listaTraduzioni[1].testo);
    EXPECT_TRUE(std::ranges::find(italiane, Risposta()) != italiane.end()) << Risposta();
    // Puts the language back, so that the tests after this one find English again.
    dynamic_cast<RecordingDevice&>(Device::Current()).language = Language::English;
}

}  // namespace
}  // namespace Toys::PallaMagica
