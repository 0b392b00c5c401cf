#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/tween/MirvoTween.h"
#include "Scripts/toys/music/musicpad/Musicpad.h"
#include "tests/support/ToyTest.h"

namespace Toys::Musicpad {
namespace {

struct MusicpadTest : Testing::ToyTest {
    Handle<Musicpad> pad;

    void SetUp() override {
        Open("Musicpad");
        pad = Find<Musicpad>();
        ASSERT_EQ(pad->righe.size(), 15u);
        ASSERT_EQ(pad->posizioniRighe.size(), 15u);
    }
    MusicPadBlocco& Cella(int riga, int colonna) const {
        return *pad->righe[riga].blocchi[colonna];
    }
    Vec3 Su(int riga, int colonna) const { return Cella(riga, colonna).Owner().Position(); }
    /// The lit cells of a row, as a string of 0 and 1.
    std::string Riga(int riga) const {
        std::string accese;
        for (int colonna = 0; colonna < 8; ++colonna)
            accese += Cella(riga, colonna).attivo ? '1' : '0';
        return accese;
    }
    /// A stroke along a row, from one column to another.
    void Tratto(int riga, int da, int a) {
        Down(Su(riga, da));
        Move(Su(riga, a), 0.3);
        Up();
    }
    /// The columns whose note a channel takes up over the next step.
    std::string PassoAscoltato() {
        for (const auto& canale : AudioManager::Instance()->canali) canale->clip = nullptr;
        const int riga = pad->spartitoCorrente;
        WaitUntil([&] { return pad->spartitoCorrente != riga; }, 1);
        std::string ascoltate;
        for (const auto& canale : AudioManager::Instance()->canali)
            for (size_t i = 0; i < pad->note.size(); ++i)
                if (canale->clip == pad->note[i]) ascoltate += char('0' + i);
        std::ranges::sort(ascoltate);
        return ascoltate;
    }
};

TEST_F(MusicpadTest, StrokesLightCellsOrPutThemOutByWhereTheyBegin) {
    Tratto(3, 1, 5);
    EXPECT_EQ(Riga(3), "01111100");
    EXPECT_GT(Vibrations(), 0);
    EXPECT_GT(Sounds(), 0);

    // Begun on a lit cell, a stroke puts out the lit ones and leaves the others out.
    Tratto(3, 4, 7);
    EXPECT_EQ(Riga(3), "01110000");
    // Begun on a dark cell, it lights, even across lit ones.
    Down(Su(2, 0));
    Move(Su(4, 0), 0.3);
    Move(Su(4, 3), 0.3);
    Up();
    EXPECT_EQ(Riga(2), "10000000");
    EXPECT_EQ(Riga(3), "11110000");
    EXPECT_EQ(Riga(4), "11110000");

    // A finger that lands off the grid and slides over it changes nothing.
    Down(Vec2(0.5f, 0.995f));
    Move(Su(6, 0), 0.2);
    Move(Su(6, 7), 0.3);
    Up();
    EXPECT_EQ(Riga(6), "00000000");
}

TEST_F(MusicpadTest, TheMarkerStepsARowEveryHalfSecondAndTheLitCellsOfItsRowPlayAndPulse) {
    EXPECT_EQ(pad->spartitoCorrente, 0);
    Tap(Su(1, 2));
    Tap(Su(1, 6));
    // The first step, half a second after the start, marks row 1.
    WaitUntil([&] { return pad->spartitoCorrente == 0 && pad->timer < 0.1f; }, 10);
    EXPECT_EQ(PassoAscoltato(), "26");
    EXPECT_EQ(pad->spartitoCorrente, 1);
    EXPECT_EQ(pad->selettoreRiga->Position(), pad->posizioniRighe[1]->Position());
    EXPECT_TRUE(MirvoTween::IsTweening(Cella(1, 2).Owner()));
    EXPECT_FALSE(MirvoTween::IsTweening(Cella(1, 3).Owner()));

    // An empty row is silent, and each step takes half a second; after the last row comes row 0.
    EXPECT_EQ(PassoAscoltato(), "");
    EXPECT_EQ(pad->spartitoCorrente, 2);
    Wait(0.45);
    EXPECT_EQ(pad->spartitoCorrente, 2);
    Wait(0.1 + 0.5 * 11);
    EXPECT_EQ(pad->spartitoCorrente, 14);
    WaitUntil([&] { return pad->spartitoCorrente != 14; }, 1);
    EXPECT_EQ(pad->spartitoCorrente, 0);
}

TEST_F(MusicpadTest, TheButtonClearsTheGrid) {
    Tratto(0, 0, 7);
    Tratto(14, 7, 0);
    Tap(*Find("trash"));
    for (int riga = 0; riga < 15; ++riga) EXPECT_EQ(Riga(riga), "00000000") << riga;
}

TEST_F(MusicpadTest, EveryCellStaysWholeAndClearOfTheControlsAtEveryShape) {
    for (const Int2& forma : Shapes()) {
        Resize(forma);
        Step(2);
        for (const auto& riga : pad->righe)
            for (const auto& cella : riga.blocchi) {
                const Rect dove = OnScreen(cella->Owner());
                EXPECT_TRUE(Within(dove, Whole())) << forma.x << " x " << forma.y;
                for (const Handle<Object>& controllo : ShownControls())
                    EXPECT_FALSE(Overlap(dove, OnScreen(*controllo)))
                        << forma.x << " x " << forma.y;
            }
    }
}

}  // namespace
}  // namespace Toys::Musicpad
