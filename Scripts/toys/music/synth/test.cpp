/*
 * Plays the synth scene with simulated fingers and checks how its voices and bars answer. The
 * fixture opens the scene for each test and reads speakers and bars through the component's own
 * lists, so an index means a voice in finger order or a column from the left. The waits follow the
 * component's rates: easing towards a finger takes a few frames, fading to silence up to a second.
 */
#include "Scripts/toys/music/synth/Synth.h"
#include "tests/support/ToyTest.h"

namespace Toys::Synth {
namespace {

struct SynthTest : Testing::ToyTest {
    Handle<Synth> synth;

    void SetUp() override {
        Open("Synth");
        synth = Find<Synth>();
    }

    float Barra(int colonna) const { return synth->rettangoli.at(colonna)->Layout().extraSize.y; }
    // Read from the source, where `OnFrame` clamps at 0; the component's own `volume` ends
    // slightly below it.
    float Volume(int voce) const { return synth->speaker.at(voce)->volume; }
    float Pitch(int voce) const { return synth->speaker.at(voce)->pitch; }
    /// The middle of a column, at a height from 0 to 1.
    static Vec2 Punto(int colonna, float y) { return {(colonna + 0.5f) / Synth::colonne, y}; }
};

TEST_F(SynthTest, AFingerPicksTheNoteByItsColumnAndTheVolumeByItsHeight) {
    Down(Punto(2, 0.5f));
    Wait(0.5);
    // Height 0.5 gives a wanted volume of 0.5 + 0.05 = 0.55, and half a second of easing all but
    // reaches it.
    EXPECT_NEAR(Volume(0), 0.55f, 0.02f);
    EXPECT_FLOAT_EQ(Pitch(0), 1);
    EXPECT_GT(Barra(2), 400);
    // Sinking runs while the height is 0 or more, so the last step takes an idle bar just below 0,
    // where it stays, hidden.
    EXPECT_LT(Barra(3), 0);
    EXPECT_TRUE(synth->rettangoli[2]->Owner().IsActiveSelf());
    EXPECT_FALSE(synth->rettangoli[3]->Owner().IsActiveSelf());
    // Across one column and up: the pitch steps at once, the volume follows.
    Move(Punto(4, 0.9f), 0.1);
    Step();
    EXPECT_FLOAT_EQ(Pitch(0), std::exp2(3 / 12.0f));
    Wait(0.5);
    EXPECT_NEAR(Volume(0), 0.95f, 0.02f);
    EXPECT_GT(Barra(4), Barra(2));
    EXPECT_LT(Barra(2), 400);
    // At the very bottom it still sounds.
    Move(Punto(4, 0), 0.1);
    Wait(0.5);
    EXPECT_NEAR(Volume(0), 0.05f, 0.01f);
    Up();
    Wait(1);
    for (int i = 0; i < Synth::colonne; ++i) {
        EXPECT_FLOAT_EQ(Volume(i), 0) << i;
        EXPECT_LT(Barra(i), 0) << i;
        EXPECT_FALSE(synth->rettangoli[i]->Owner().IsActiveSelf()) << i;
    }
}

TEST_F(SynthTest, SeveralFingersMakeAChordAndAVoiceWithoutAFingerFades) {
    for (int dito = 0; dito < 3; ++dito) Down(Punto(1 + 2 * dito, 0.6f), dito);
    Wait(0.5);
    for (int voce = 0; voce < 3; ++voce) EXPECT_GT(Volume(voce), 0.6f) << voce;
    EXPECT_FLOAT_EQ(Pitch(0), std::exp2(-2 / 12.0f));
    EXPECT_FLOAT_EQ(Pitch(1), std::exp2(1 / 12.0f));
    EXPECT_FLOAT_EQ(Pitch(2), std::exp2(5 / 12.0f));
    EXPECT_FLOAT_EQ(Volume(3), 0);
    // The first finger lifts: the others drive the first two voices, and the third dies away
    // though two fingers stay.
    Up(0);
    // Voices go by place among the fingers still down, so the second finger moves to voice 0 and
    // the third to voice 1. Voice 2 loses 1 a second from about 0.65, so one second silences it.
    Wait(1);
    EXPECT_FLOAT_EQ(Pitch(0), std::exp2(1 / 12.0f));
    EXPECT_FLOAT_EQ(Pitch(1), std::exp2(5 / 12.0f));
    EXPECT_GT(Volume(1), 0.6f);
    EXPECT_FLOAT_EQ(Volume(2), 0);
    Up(1);
    Up(2);
    Wait(1);
    EXPECT_FLOAT_EQ(Volume(0), 0);
    EXPECT_FLOAT_EQ(Volume(1), 0);
}

TEST_F(SynthTest, ColumnsSpreadOverTheWidthAndEachHasItsNote) {
    // Eight columns on a width of 800 are 100 wide each: 99 falls in column 0 and 100 in column 1.
    // The right edge computes to 8 and -5 to -1, and the clamp brings them to 7 and 0.
    EXPECT_EQ(synth->Colonna(0, 800), 0);
    EXPECT_EQ(synth->Colonna(99, 800), 0);
    EXPECT_EQ(synth->Colonna(100, 800), 1);
    EXPECT_EQ(synth->Colonna(800, 800), 7);
    EXPECT_EQ(synth->Colonna(-5, 800), 0);
    const std::pair<int, int> scala[]{{0, -4}, {1, -2}, {2, 0},  {3, 1},  {4, 3},  {5, 5},
                                      {6, 7},  {7, 8},  {8, 10}, {9, -5}, {-1, -5}};
    for (const auto& [colonna, semitoni] : scala)
        EXPECT_FLOAT_EQ(Synth::Intonazione(colonna), std::exp2(semitoni / 12.0f)) << colonna;
    for (const auto& voce : synth->speaker) EXPECT_TRUE(voce->IsPlaying());
}

TEST_F(SynthTest, EveryColumnPlaysUpToItsTopClearOfTheOptionsButtonAtEveryShape) {
    std::vector<Handle<Object>> solchi;
    for (const Handle<UiRect>& rettangolo : FindAll<UiRect>())
        if (rettangolo->Owner().name == "Solco") solchi.push_back(rettangolo->Owner());
    // Stops the test on a mismatch, since `solchi` is indexed by column below; its order must also
    // be left to right for the pitches to match.
    ASSERT_EQ(solchi.size(), size_t{Synth::colonne});
    for (const Int2& forma : Shapes()) {
        Resize(forma);
        Step(2);
        for (int colonna = 0; colonna < Synth::colonne; ++colonna) {
            const Rect solco = OnScreen(*solchi[colonna]);
            EXPECT_FALSE(Overlap(solco, OnScreen(*OptionsButton())))
                << forma.x << " x " << forma.y << ", column " << colonna;
            // A finger at the top of the groove plays its note, and opens nothing.
            const Vec2 cima((solco.min.x + solco.max.x) / 2, solco.max.y - 6);
            // The groove is measured in pixels, but a touch is given as a share of the screen.
            Down(cima / Vec2(forma));
            Wait(0.5);
            EXPECT_FLOAT_EQ(Pitch(0), Synth::Intonazione(colonna))
                << forma.x << " x " << forma.y << ", column " << colonna;
            // Its bar rises to the finger, and no higher than the groove.
            EXPECT_LE(OnScreen(synth->rettangoli[colonna]->Owner()).max.y, solco.max.y + 1)
                << forma.x << " x " << forma.y << ", column " << colonna;
            Up();
            Wait(0.3);
            EXPECT_FALSE(Scene::Find("Striscia")->IsActive())
                << forma.x << " x " << forma.y << ", column " << colonna;
        }
    }
}

}  // namespace
}  // namespace Toys::Synth
