#include "Scripts/toys/music/pianoforte/PianoforteTasto.h"
#include "tests/support/ToyTest.h"

namespace Toys::Pianoforte {
namespace {

struct PianoforteTest : Testing::ToyTest {
    /// The white keys from the lowest up, then the black ones.
    std::vector<Handle<PianoforteTasto>> bianchi, neri;

    void SetUp() override {
        Open("Pianoforte");
        for (const Handle<PianoforteTasto>& tasto : FindAll<PianoforteTasto>())
            (tasto->Owner().name == "Bianco" ? bianchi : neri).push_back(tasto);
        ASSERT_EQ(bianchi.size(), 15u);
        ASSERT_EQ(neri.size(), 10u);
    }
    /// On the front of a white key, clear of the black ones.
    Vec3 Su(const Handle<PianoforteTasto>& tasto, float lungo = 0.85f) const {
        const Object& oggetto = tasto->Owner();
        const float lunghezza = oggetto.name == "Bianco" ? 3.4f : 2.1f;
        return oggetto.PointToWorld({lungo * lunghezza, 0.01f, 0});
    }
    static float Inclinazione(const Handle<PianoforteTasto>& tasto) {
        return DeltaAngle(0, tasto->Owner().LocalEuler().z);
    }
    static float Volume(const Handle<PianoforteTasto>& tasto) { return tasto->audioSource->volume; }
    static bool Giu(const Handle<PianoforteTasto>& tasto) {
        return Inclinazione(tasto) < PianoforteTasto::inclinazione / 2;
    }
    int TastiGiu() const {
        int giu = 0;
        for (const auto* tasti : {&bianchi, &neri})
            for (const auto& tasto : *tasti) giu += Giu(tasto) || tasto->tocchiSulTasto > 0;
        return giu;
    }
};

TEST_F(PianoforteTest, AHeldKeySoundsAndTiltsAndItsNoteFadesOnceLetGo) {
    Tap(Vec2(0.5f, 0.99f));
    EXPECT_EQ(Sounds(), 0);

    Down(Su(bianchi[4]));
    Wait(0.3);
    EXPECT_EQ(Sounds(), 1);
    EXPECT_EQ(Vibrations(), 1);
    EXPECT_TRUE(bianchi[4]->audioSource->IsPlaying());
    EXPECT_NEAR(Inclinazione(bianchi[4]), -5, 0.1f);
    EXPECT_FLOAT_EQ(Volume(bianchi[4]), 1);
    EXPECT_FALSE(Giu(bianchi[3]));

    Up();
    Wait(0.2);
    EXPECT_NEAR(Inclinazione(bianchi[4]), 0, 0.1f);
    EXPECT_GT(Volume(bianchi[4]), 0.2f);
    EXPECT_LT(Volume(bianchi[4]), 0.9f);
    Wait(0.4);
    EXPECT_FLOAT_EQ(Volume(bianchi[4]), 0);
    EXPECT_EQ(bianchi[4]->tocchiSulTasto, 0);

    // A black key stands over the white ones, and takes the finger.
    Down(Su(neri[2], 0.5f));
    Step(2);
    EXPECT_TRUE(Giu(neri[2]));
    EXPECT_EQ(TastiGiu(), 1);
    Up();
}

TEST_F(PianoforteTest, ASecondFingerOnAHeldKeyAddsNothingAndOnlyTheLastLetsItGo) {
    Down(Su(bianchi[7]), 0);
    Down(Su(bianchi[7], 0.75f), 1);
    Step(2);
    EXPECT_EQ(Sounds(), 1);
    EXPECT_EQ(Vibrations(), 1);
    EXPECT_EQ(bianchi[7]->tocchiSulTasto, 2);

    Up(0);
    Wait(0.3);
    EXPECT_TRUE(Giu(bianchi[7]));
    EXPECT_FLOAT_EQ(Volume(bianchi[7]), 1);
    Up(1);
    Wait(0.7);
    EXPECT_FALSE(Giu(bianchi[7]));
    EXPECT_FLOAT_EQ(Volume(bianchi[7]), 0);

    // Pressed again while it fades, it starts afresh at full volume.
    Tap(Su(bianchi[7]));
    Down(Su(bianchi[7]));
    Step(2);
    EXPECT_FLOAT_EQ(Volume(bianchi[7]), 1);
    EXPECT_TRUE(Giu(bianchi[7]));
    Up();
    Wait(0.3);

    // A finger that the system takes lets the key go as a lift would.
    Down(Su(neri[3], 0.5f));
    Step(2);
    EXPECT_TRUE(Giu(neri[3]));
    Cancel();
    Wait(0.7);
    EXPECT_EQ(TastiGiu(), 0);
    EXPECT_FLOAT_EQ(Volume(neri[3]), 0);
}

TEST_F(PianoforteTest, AChordSoundsEveryKeyAtOnce) {
    for (const int dito : {0, 1, 2}) Down(Su(bianchi[2 * dito]), dito);
    Step(2);
    EXPECT_EQ(Sounds(), 3);
    EXPECT_EQ(TastiGiu(), 3);
    for (const int dito : {0, 1, 2}) Up(dito);
    Wait(0.3);
    EXPECT_EQ(TastiGiu(), 0);
}

TEST_F(PianoforteTest, AGlissandoSoundsEachKeyAndLeavesNoneDownWhereverItLifts) {
    Down(Su(bianchi[0]));
    // Slow enough to dwell where two keys meet.
    for (int i = 1; i < 15; ++i) Move(Su(bianchi[i]), 0.15);
    Step(2);
    EXPECT_EQ(Sounds(), 15);
    EXPECT_TRUE(Giu(bianchi[14]));
    EXPECT_EQ(TastiGiu(), 1);
    // It lifts on a key that it slid onto: that key too goes up and fades.
    Up();
    Wait(0.7);
    EXPECT_EQ(TastiGiu(), 0);
    EXPECT_FLOAT_EQ(Volume(bianchi[14]), 0);

    // Pressed again, the key sounds.
    const int prima = Sounds();
    Down(Su(bianchi[14]));
    Step(2);
    EXPECT_EQ(Sounds(), prima + 1);
    // Sliding off the keyboard lets the last key go too.
    Move(Vec2(0.5f, 0.99f), 0.2);
    Wait(0.7);
    EXPECT_EQ(TastiGiu(), 0);
    Up();
}

TEST_F(PianoforteTest, EveryKeyStaysWholeAndClearOfTheControlsAtEveryShape) {
    for (const Int2& forma : Shapes()) {
        Resize(forma);
        Step(2);
        // The whole piano, to the top of the board that leans back behind the keys.
        EXPECT_TRUE(Within(OnScreen(*Find("Tastiera")), Whole())) << forma.x << " x " << forma.y;
        for (const auto* tasti : {&bianchi, &neri})
            for (const auto& tasto : *tasti) {
                const Rect dove = OnScreen(tasto->Owner());
                EXPECT_TRUE(Within(dove, Whole())) << forma.x << " x " << forma.y;
                for (const Handle<Object>& controllo : ShownControls())
                    EXPECT_FALSE(Overlap(dove, OnScreen(*controllo)))
                        << forma.x << " x " << forma.y;
            }
    }
}

}  // namespace
}  // namespace Toys::Pianoforte
