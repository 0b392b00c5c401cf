/*
 * Plays the keyboard through touches on its key objects and checks the text with its cursor, the
 * sounds, the vibrations and the caps' positions. The fixture opens the toy anew for each test and
 * finds keys by the string they type, so the expected texts follow from the presses and the waits
 * between them.
 */
#include "Scripts/toys/surface/tastiera/Tastiera.h"
#include "tests/support/ToyTest.h"

namespace Toys::Tastiera {
namespace {

struct TastieraTest : Testing::ToyTest {
    Handle<Tastiera> tastiera;

    void SetUp() override {
        Open("Tastiera");
        tastiera = Find<Tastiera>();
    }

    // Throws when no key matches, so a misspelt letter fails the test at once instead of passing
    // on an empty handle.
    Handle<PulsanteTastiera> Tasto(const std::string& lettera) const {
        for (const auto& tasto : FindAll<PulsanteTastiera>())
            if (tasto->lettera == lettera) return tasto;
        throw std::runtime_error("no key " + lettera);
    }
    Handle<Object> Dove(const std::string& lettera) const { return Tasto(lettera)->Owner(); }
    // No text given here strikes the same key twice running: a second press within the cap's 0.1 s
    // way down would type nothing.
    void Batti(std::string_view testo) {
        for (const char lettera : testo) {
            Tap(Dove(lettera == '\n' ? "return" : std::string(1, lettera)));
            Wait(0.05);
        }
    }
    void TieniCancella(double secondi) {
        Down(Dove("delete"));
        Wait(secondi);
        Up();
        Wait(0.3);
    }
    const std::string& Testo() const { return tastiera->scritta->text; }
};

TEST_F(TastieraTest, KeysTypeBeforeTheCursorAndReturnBreaksTheLine) {
    EXPECT_EQ(Testo(), "|");
    Batti("hi\nok!");
    EXPECT_EQ(Testo(), "hi\nok!|");
    Batti("a b");
    EXPECT_EQ(Testo(), "hi\nok!a b|");
    // A clack each way, and a buzz on the way down.
    EXPECT_EQ(Sounds(), 2 * 9);
    EXPECT_EQ(Vibrations(), 9);
    Wait(0.3);
    for (const auto& tasto : FindAll<PulsanteTastiera>())
        EXPECT_EQ(tasto->pulsante->LocalPosition().y, 0) << tasto->lettera;
}

TEST_F(TastieraTest, HoldingDeleteRepeatsAndStopsAtTheCursor) {
    TieniCancella(0.05);
    EXPECT_EQ(Testo(), "|");
    Batti("abcdefg");
    // One at the press, and one every 0.15 s after it.
    TieniCancella(0.5);
    // The press takes g, and the repeats at 0.15, 0.3 and 0.45 s take f, e and d.
    EXPECT_EQ(Testo(), "abc|");
    TieniCancella(1);
    EXPECT_EQ(Testo(), "|");
    Batti("x");
    Wait(1);
    EXPECT_EQ(Testo(), "x|");
}

TEST_F(TastieraTest, ATouchThatTheSystemTakesStopsTheRepeat) {
    Batti("abcdef");
    Down(Dove("delete"));
    Wait(0.2);
    Cancel();
    Wait(1);
    // One deletion at the press and one at 0.15 s; the cancel at 0.2 s comes before the third.
    EXPECT_EQ(Testo(), "abcd|");
}

TEST_F(TastieraTest, WithASecondFingerDownDeleteNeitherDeletesNorRepeats) {
    Batti("abc");
    // This finger must land first: it types its q, and delete then counts two touches.
    Down(Dove("q"), 1);
    Down(Dove("delete"));
    Wait(0.5);
    Up();
    Up(1);
    Wait(0.5);
    EXPECT_EQ(Testo(), "abcq|");
    // Lifting the delete key with no repeat running is harmless, and the next hold repeats.
    TieniCancella(0.2);
    EXPECT_EQ(Testo(), "ab|");
}

TEST_F(TastieraTest, ASecondPressWhileTheCapGoesDownClacksButTypesNothing) {
    Down(Dove("k"));
    // One frame later the cap is still on its way down, so isPressing is still set.
    Step(1);
    Down(Dove("k"), 1);
    Wait(0.3);
    Up();
    Up(1);
    Wait(0.3);
    EXPECT_EQ(Testo(), "k|");
    EXPECT_GE(Sounds(), 3);
    EXPECT_EQ(Tasto("k")->pulsante->LocalPosition().y, 0);
}

TEST_F(TastieraTest, TheOldestLinesScrollOffTheScreen) {
    for (int riga = 0; riga < 12; ++riga) Batti("line\n");
    Batti("the quick brown fox jumps over the lazy dog and on and on and on");
    EXPECT_TRUE(Testo().ends_with("on and on|"));
    EXPECT_LE(tastiera->scritta->WorldBounds().Size().z, tastiera->altezzaMassima);
    // Fewer than nine short lines may remain at the top, so at least four of the twelve must have
    // been cut.
    EXPECT_FALSE(Testo().starts_with("line\nline\nline\nline\nline\nline\nline\nline\nline"));
}

TEST_F(TastieraTest, EveryKeyStaysOnScreenAtEveryShape) {
    for (const Int2& shape : Shapes()) {
        Resize(shape);
        Wait(0.1);
        SCOPED_TRACE(fmt::format("{} x {}", shape.x, shape.y));
        // "Tasti" is the parent object of the keys, so its extent on screen covers them all.
        EXPECT_TRUE(Within(OnScreen(*Find("Tasti")), Whole()));
        for (const Handle<Object>& controllo : ShownControls())
            EXPECT_FALSE(Overlap(OnScreen(*controllo), OnScreen(*Find("Tasti"))));
    }
}

}  // namespace
}  // namespace Toys::Tastiera
