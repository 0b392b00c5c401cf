/*
 * Plays the toy through taps and checks nail state, score and the change of layout. The layout is
 * random, so the tests read nail positions from the running game and assume only the range of the
 * count.
 */
#include "Scripts/toys/surface/martellochiodi/NailHammer.h"
#include "tests/support/ToyTest.h"

namespace Toys::MartelloChiodi {
namespace {

struct MartelloChiodiTest : Testing::ToyTest {
    Handle<NailHammer> gioco;

    void SetUp() override {
        Open("MartelloChiodi");
        gioco = Find<NailHammer>();
    }
    // The wait outlasts the 0.1 s swing; a tap sent sooner would be dropped while isHammering is
    // set.
    void Colpisci(Vec2 punto) {
        Tap(Vec3(punto, 0));
        Wait(0.2);
    }
};

TEST_F(MartelloChiodiTest, ThreeBlowsDriveEachNailAndANewLayoutFollows) {
    const int quanti = gioco->numeroChiodi;
    ASSERT_GE(quanti, 3);
    ASSERT_LE(quanti, 15);
    // A copy, since the game clears and refills its own list when the layout is finished.
    const auto chiodi = gioco->listaChiodi;
    for (int i = 0; i < quanti; ++i) {
        const Vec2 punto(chiodi[i]->Owner().Position());
        Colpisci(punto);
        Colpisci(punto);
        // Two blows leave the nail at 1 and the score unchanged; only the third adds a point.
        EXPECT_EQ(gioco->numeroChiodiConficcati, i);
        EXPECT_EQ(chiodi[i]->stato, 1);
        Colpisci(punto);
        EXPECT_TRUE(chiodi[i]->conficcato);
        EXPECT_EQ(gioco->numeroChiodiConficcati, i + 1);
    }
    EXPECT_EQ(gioco->scrittaPunteggio->text, std::to_string(quanti));
    Shot("finito");
    // Taps while the view slides to the next layout are not taken.
    Colpisci(Vec2(gioco->listaChiodi.front()->Owner().Position()));
    EXPECT_FALSE(gioco->canTap);
    EXPECT_TRUE(WaitUntil([&] { return gioco->canTap; }));
    EXPECT_FALSE(gioco->listaChiodi.empty());
    for (const auto& chiodo : gioco->listaChiodi) EXPECT_EQ(chiodo->stato, 3);
    EXPECT_EQ(FindAll<Chiodo>().size(), gioco->listaChiodi.size());
}

TEST_F(MartelloChiodiTest, ADrivenNailIsBareWoodToTheHammer) {
    const Handle<Chiodo> chiodo = gioco->listaChiodi.front();
    const Vec2 punto(chiodo->Owner().Position());
    // Three blows drive it in; the fourth must change neither stato nor the score, yet still make
    // a sound.
    for (int i = 0; i < 4; ++i) Colpisci(punto);
    EXPECT_EQ(chiodo->stato, 0);
    EXPECT_EQ(gioco->numeroChiodiConficcati, 1);
    EXPECT_GT(Sounds(), 3);
}

}  // namespace
}  // namespace Toys::MartelloChiodi
