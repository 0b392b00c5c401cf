/*
 * Plays the toy through taps, flicks and a held key, then checks the typed text, the places of
 * carriage and sheet, and the count of sounds. The fixture opens the toy and waits until the
 * controller is free. Scrivi repeats that wait before each letter, since a key pressed while the
 * machine is busy is lost.
 */
#include "Scripts/toys/surface/macchinadascrivere/ControllerTypewriter.h"
#include "Scripts/toys/surface/macchinadascrivere/TypewriterTasto.h"
#include "tests/support/ToyTest.h"

namespace Toys::MacchinaDaScrivere {
namespace {

struct MacchinaDaScrivereTest : Testing::ToyTest {
    Handle<ControllerTypewriter> macchina;

    void SetUp() override {
        Open("MacchinaDaScrivere");
        macchina = Find<ControllerTypewriter>();
        ASSERT_TRUE(AttendiLibera());
    }

    // True as soon as the controller is free, false if it is still busy after 4 seconds.
    bool AttendiLibera() {
        return WaitUntil([&] { return !macchina->isOccupato; }, 4);
    }
    /// The shift key is the one that types nothing.
    Testing::Spot Tasto(const std::string& lettera) const {
        for (const auto& tasto : FindAll<TypewriterTasto>()) {
            if (tasto->lettera == lettera) return tasto->scritta;
        }
        throw std::runtime_error("no key for " + lettera);
    }
    void Scrivi(std::string_view testo) {
        for (const char lettera : testo) {
            AttendiLibera();
            Tap(Tasto({lettera}));
        }
        // Gives the last stroke its 0.15 s to finish.
        Wait(0.15);
    }
    const std::string& Foglio() const { return macchina->scrittaSulFoglio->text; }
    Vec3 SulFoglio(float x, float y) const { return macchina->rullo->PointToWorld({x, y, 0}); }
};

TEST_F(MacchinaDaScrivereTest, EveryKeyTypesItsOwnLetterAndAFullLineReturnsByItself) {
    Scrivi("1234567890QWERTYUIOPASDFGHJKL?ZXCVBNM,.! A");
    EXPECT_EQ(Foglio(), "1234567890\nqwertyuiop\nasdfghjkl?\nzxcvbnm,.!\n a");
    // Four full lines of ten and two more characters make 42 strokes, plus a return after each
    // full line.
    EXPECT_GE(Sounds(), 42 + 4);

    // Two of the ten places on the fifth line are used, so the carriage is 2 / 10 of the way
    // along.
    const Vec3 attesa = Mix(macchina->posizioneRulloIniziale->Position(),
                            macchina->posizioneRulloFinale->Position(), 0.2f);
    EXPECT_LT(Distance(macchina->rullo->Position(), attesa), 0.001f);
    EXPECT_LT(
        Distance(macchina->foglioDavanti->LocalPosition(), Axis::up * 4.0f * macchina->interlinea),
        0.001f);
    Shot("scritto");
}

TEST_F(MacchinaDaScrivereTest, TheMachineAndItsFreshSheetAreWholeAtEveryShape) {
    for (const Int2& forma : Shapes()) {
        Resize(forma);
        Step(2);
        for (const char* pezzo : {"Scocca", "FoglioDietro", "FoglioDavanti"}) {
            const Rect dove = OnScreen(*Find(pezzo));
            EXPECT_TRUE(Within(dove, Whole())) << pezzo << " at " << forma.x << " x " << forma.y;
            EXPECT_FALSE(Overlap(dove, OnScreen(*OptionsButton())))
                << pezzo << " at " << forma.x << " x " << forma.y;
        }
    }
}

TEST_F(MacchinaDaScrivereTest, ShiftGivesCapitalsOnlyWhileItIsHeld) {
    Down(Tasto(""));
    Scrivi("AB");
    Up();
    Scrivi("C");
    EXPECT_EQ(Foglio(), "ABc");
}

TEST_F(MacchinaDaScrivereTest, ADragSidewaysOrDownReturnsTheCarriageAndKeysMeanwhileAreLost) {
    Scrivi("HI");
    Flick(SulFoglio(0, 1), SulFoglio(1, 1));
    // Tapped while the carriage is still returning, so it leaves no letter.
    Tap(Tasto("X"));
    AttendiLibera();
    Flick(SulFoglio(0, 2), SulFoglio(0, 1));
    Scrivi("O");
    // A return by drag pads the line with spaces to ten characters: "hi" gets eight, and the line
    // left blank gets ten.
    EXPECT_EQ(Foglio(), "hi        \n          \no");
}

TEST_F(MacchinaDaScrivereTest, ThePageComesOutByTapByPullOrWhenFullAndOneFreshSheetFollows) {
    const std::function<void()> modi[] = {
        [&] { Tap(SulFoglio(0, 1)); }, [&] { Flick(SulFoglio(0, 1), SulFoglio(0, 3)); },
        [&] { Scrivi("\nA\nB\nC\nD\nE\nF\nG\nH\nI\nJ\nK\nL"), Shot("pieno"), Scrivi("\n"); }};
    for (const auto& togli : modi) {
        Scrivi("OK");
        togli();
        ASSERT_TRUE(WaitUntil([&] { return macchina->foglioScritto->IsActive(); }, 2));
        Tap({0.5f, 0.5f});
        Wait(1.2);
        ASSERT_TRUE(macchina->foglioScritto->IsActive()) << "dismissed while still arriving";
        EXPECT_TRUE(macchina->scrittaFoglioScritto->text.starts_with("ok"));
        Shot("pagina");

        const int suoni = Sounds();
        Tap({0.5f, 0.5f});
        // This second tap must add no sound, as the page is already being dismissed.
        Tap({0.5f, 0.5f});
        Wait(3);
        EXPECT_EQ(Sounds() - suoni, 2) << "one rustle and one feed";
        EXPECT_FALSE(macchina->isOccupato);
        EXPECT_EQ(Foglio(), "");
    }
}

}  // namespace
}  // namespace Toys::MacchinaDaScrivere
