/*
 * Plays the xylophone with one and two fingers and checks which bars sounded, which threw sparks
 * and whether the bars stay on the screen. Ascoltate reads the notes from the clips left in the
 * audio channels, and Zittisci empties those clips, so calling it before a move limits the next
 * reading to the bars struck in that move. Sounds() is expected to go on counting across these
 * resets.
 */
#include "MirvoFramework/services/AudioManager.h"
#include "Scripts/toys/music/xilofono/BottoneXilofono.h"
#include "tests/support/ToyTest.h"

namespace Toys::Xilofono {
namespace {

struct XilofonoTest : Testing::ToyTest {
    /// From the longest bar, at the bottom, up.
    std::vector<Handle<BottoneXilofono>> barre;

    void SetUp() override {
        Open("Xilofono");
        barre = FindAll<BottoneXilofono>();
        ASSERT_EQ(barre.size(), 8u);
    }
    Vec3 Su(int barra, float x = 0) const {
        return barre[barra]->Owner().Position() + Vec3(x, 0, 0);
    }
    ParticleSystem& Scintille(int barra) const {
        return *barre[barra]->particella->Get<ParticleSystem>();
    }
    /// The bars whose note a channel has taken up since the channels were cleared.
    std::string Ascoltate() const {
        std::string ascoltate;
        // Bars are told apart by their clip alone, so each needs one of its own.
        for (const auto& canale : AudioManager::Instance()->canali)
            for (size_t i = 0; i < barre.size(); ++i)
                if (canale->clip == barre[i]->suono) ascoltate += char('0' + i);
        // Channels need not follow the order of the bars, so sorting makes the string comparable.
        std::ranges::sort(ascoltate);
        return ascoltate;
    }
    void Zittisci() {
        for (const auto& canale : AudioManager::Instance()->canali) canale->clip = nullptr;
    }
};

TEST_F(XilofonoTest, ATapSoundsTheBarsNoteWithABurstWhereTheFingerStruck) {
    Tap(Vec2(0.5f, 0.99f));
    EXPECT_EQ(Sounds(), 0);

    const Vec3 punto = Su(5, 1.2f);
    Tap(punto);
    EXPECT_EQ(Ascoltate(), "5");
    EXPECT_EQ(Vibrations(), 1);
    EXPECT_TRUE(barre[5]->particella->IsActive());
    EXPECT_GT(Scintille(5).Count(), 0);
    EXPECT_NEAR(barre[5]->particella->Position().x, punto.x, 0.1f);
    EXPECT_FALSE(barre[4]->particella->IsActive());
}

TEST_F(XilofonoTest, ALoneFingerRunningAlongTheRowSoundsEachBarOnceAsItEntersIt) {
    Down(Su(0));
    EXPECT_TRUE(barre[0]->toccato);
    Wait(0.3);
    const int scintille = Scintille(0).Count();
    Wait(0.2);
    // Resting on a bar neither sounds it again nor keeps throwing sparks.
    EXPECT_EQ(Sounds(), 1);
    EXPECT_LE(Scintille(0).Count(), scintille);

    std::string ascoltate;
    for (int barra = 1; barra < 8; ++barra) {
        // Bars 1 to 7 each add one digit; an extra strike or a missed bar would change the string.
        Zittisci();
        Move(Su(barra), 0.1);
        ascoltate += Ascoltate();
    }
    EXPECT_EQ(Sounds(), 8);
    EXPECT_EQ(ascoltate, "1234567");
    EXPECT_FALSE(barre[6]->toccato);
    EXPECT_TRUE(barre[7]->toccato);
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(barre[i]->particella->IsActive()) << i;

    Move(Su(6), 0.2);
    Move(Su(7), 0.2);
    // Eight from the first run and one for each of the two bars entered again.
    EXPECT_EQ(Sounds(), 10);
    Up();
    // The bar changes toccato only in OnFrame, so a frame has to pass after the lift.
    Step();
    EXPECT_FALSE(barre[7]->toccato);
}

TEST_F(XilofonoTest, TwoFingersPlayTogetherWithoutTheSlideBursts) {
    Down(Su(0, -1), 0);
    Down(Su(7, 1), 1);
    EXPECT_EQ(Sounds(), 2);
    Move(Su(3, -1), 0.4, 0);
    Move(Su(4, 1), 0.4, 1);
    // Two landings, then bars 1, 2, 3 for the first finger and 6, 5, 4 for the second: 2 + 3 + 3.
    EXPECT_EQ(Sounds(), 8);
    // Only the bar that the first finger struck alone was reached by a slide.
    for (int i = 1; i < 8; ++i) EXPECT_FALSE(barre[i]->toccato) << i;
    Up(0);
    Up(1);
}

TEST_F(XilofonoTest, EveryBarStaysWholeAndClearOfTheControlsAtEveryShape) {
    for (const Int2& forma : Shapes()) {
        Resize(forma);
        Step(2);
        for (const auto& barra : barre) {
            const Rect dove = OnScreen(barra->Owner());
            EXPECT_TRUE(Within(dove, Whole())) << forma.x << " x " << forma.y;
            for (const Handle<Object>& controllo : ShownControls())
                EXPECT_FALSE(Overlap(dove, OnScreen(*controllo))) << forma.x << " x " << forma.y;
        }
    }
}

}  // namespace
}  // namespace Toys::Xilofono
