#include "Scripts/toys/music/polveredoro/ControllerGoldenDust.h"
#include "tests/support/ToyTest.h"

namespace Toys::PolvereDoro {
namespace {

struct PolvereDoroTest : Testing::ToyTest {
    Handle<ControllerGoldenDust> gioco;

    void SetUp() override {
        Open("QPolvereDoro");
        gioco = Find<ControllerGoldenDust>();
    }
};

TEST_F(PolvereDoroTest, TheMusicRisesFromSilenceOverTwoSeconds) {
    const auto musica = gioco->musica;
    EXPECT_TRUE(musica->IsPlaying());
    // The toy has played a few frames by the time it is open.
    const float inizio = musica->volume;
    EXPECT_LT(inizio, 0.2f);
    Wait(1);
    EXPECT_NEAR(musica->volume, inizio + 0.5f, 0.1f);
    Wait(1);
    EXPECT_FLOAT_EQ(musica->volume, 1);
}

TEST_F(PolvereDoroTest, EachPressBlowsDustFromUnderTheFingerWithASoundAndAPulse) {
    const auto nuvola = gioco->particella;
    EXPECT_EQ(nuvola->Count(), 0);
    Tap(Vec3(-1, 2, 0));
    EXPECT_EQ(Sounds(), 1);
    EXPECT_EQ(Vibrations(), 1);
    const Vec3 posto = nuvola->Owner().Position();
    EXPECT_NEAR(posto.x, -1, 0.02f);
    EXPECT_NEAR(posto.y, 2, 0.02f);
    EXPECT_FLOAT_EQ(posto.z, gioco->zParticella);
    EXPECT_GT(nuvola->Count(), 20);

    // The next handful goes where the next finger lands; the first still drifts where it was.
    Wait(0.3);
    const int prima = nuvola->Count();
    Tap(Vec3(1.5f, -3, 0));
    EXPECT_EQ(Sounds(), 2);
    EXPECT_EQ(Vibrations(), 2);
    EXPECT_NEAR(nuvola->Owner().Position().x, 1.5f, 0.02f);
    EXPECT_GT(nuvola->Count(), prima + 20);
    const auto& particelle = nuvola->Particles();
    EXPECT_TRUE(std::ranges::any_of(particelle, [](const auto& p) { return p.position.y > 0; }));

    // It all settles and fades away.
    Wait(3);
    EXPECT_EQ(nuvola->Count(), 0);
}

}  // namespace
}  // namespace Toys::PolvereDoro
