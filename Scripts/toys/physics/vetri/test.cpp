/*
 * Plays the toy as a player would, through taps, and checks the controller's counts against what
 * stands on the shelves. `SetUp` opens it and waits until taps are open, and the tests wait the
 * same way for a new set, because the change runs over several frames and timed pauses. Balls are
 * either aimed at a glass or thrown at a point near the edge of the screen to use them up.
 */
#include "Scripts/toys/physics/vetri/ControllerGlassBreaker.h"
#include "Scripts/toys/physics/vetri/Modelli.h"
#include "Scripts/toys/physics/vetri/Vetro.h"
#include "tests/support/ToyTest.h"

namespace Toys::Vetri {
namespace {

struct VetriTest : Testing::ToyTest {
    Handle<ControllerGlassBreaker> gioco;

    void SetUp() override {
        Open("Vetri");
        gioco = Find<ControllerGlassBreaker>();
        ASSERT_TRUE(AttendiSet());
    }

    /// Waits for a set that can be played.
    bool AttendiSet() {
        return WaitUntil([&] { return gioco->canTap && !gioco->isCambiandoScena; }, 4);
    }
    std::vector<Handle<Vetro>> Interi() const {
        std::vector<Handle<Vetro>> interi = gioco->container->GetAllInChildren<Vetro>();
        // Broken objects stay in the container until the next set, so they are sifted out.
        std::erase_if(interi, [](const auto& vetro) { return vetro->isRotto; });
        return interi;
    }
    /// Throws a ball at the middle of the glass or bottle.
    void Colpisci(const Vetro& vetro) {
        // Objects stand on their origins, so the aim is raised into the bowl or the body.
        Tap(vetro.Owner().Position() + Vec3(0, 1.2f, 0));
        // Twice the quarter of a second a ball flies.
        Wait(0.5);
    }
    /// Where the objects of this set stand.
    std::vector<Vec3> Posti() const {
        std::vector<Vec3> posti;
        for (const Handle<Object>& oggetto : gioco->container->Children())
            posti.push_back(oggetto->Position());
        return posti;
    }
};

TEST_F(VetriTest, EachBallBreaksTheGlassItIsThrownAtAndClearingTheSetBringsANewOne) {
    const int oggetti = gioco->numeroOggetti;
    EXPECT_GE(oggetti, 4);
    EXPECT_LE(oggetti, 6);
    EXPECT_EQ(gioco->scrittaPalleRimanenti->text, "10");
    const std::vector<Vec3> primi = Posti();

    // Pieces may break a neighbour too, so the next one is taken from those still whole.
    int tiri = 0;
    for (std::vector<Handle<Vetro>> interi = Interi(); !interi.empty(); interi = Interi()) {
        const int suoni = Sounds();
        Colpisci(*interi.front());
        ++tiri;
        EXPECT_TRUE(interi.front()->isRotto);
        // At least two: the throw and the glass.
        EXPECT_GT(Sounds(), suoni + 1);
        EXPECT_EQ(gioco->scrittaPalleRimanenti->text, std::to_string(10 - tiri));
    }
    EXPECT_EQ(gioco->oggettiRotti, oggetti);
    // The half second in `Colpisci` is shorter than the full second before the curtain, so the
    // change is still under way.
    EXPECT_TRUE(gioco->isCambiandoScena);
    // A tap while the set changes throws nothing.
    Tap({0.5f, 0.5f});
    EXPECT_EQ(gioco->palleRimanenti, 10 - tiri);

    EXPECT_TRUE(WaitUntil([&] { return gioco->sipario->IsActive(); }, 1.5));
    ASSERT_TRUE(AttendiSet());
    EXPECT_EQ(gioco->scrittaPalleRimanenti->text, "10");
    EXPECT_EQ(gioco->oggettiRotti, 0);
    EXPECT_EQ(std::ssize(Interi()), gioco->numeroOggetti);
    EXPECT_NE(Posti(), primi);
}

TEST_F(VetriTest, TheTenthBallEndsTheSetWhateverStillStands) {
    for (int i = 0; i < 10; ++i) {
        Tap({0.5f, 0.97f});
        // Ten pauses make a second, but the change starts at the tenth tap, just 0.1 before the
        // checks.
        Wait(0.1);
    }
    EXPECT_EQ(gioco->palleRimanenti, 0);
    EXPECT_TRUE(gioco->isCambiandoScena);
    EXPECT_FALSE(Interi().empty());
    // An eleventh tap throws nothing.
    const int suoni = Sounds();
    Tap({0.5f, 0.97f});
    EXPECT_EQ(Sounds(), suoni);
    ASSERT_TRUE(AttendiSet());
    EXPECT_EQ(gioco->palleRimanenti, 10);
}

TEST_F(VetriTest, NoTwoObjectsShareAPlaceAndTooFewPlacesMakeASmallerSet) {
    for (int set = 0; set < 4; ++set) {
        std::vector<Vec3> posti = Posti();
        for (size_t i = 0; i < posti.size(); ++i)
            for (size_t j = i + 1; j < posti.size(); ++j)
                EXPECT_GT(Distance(posti[i], posti[j]), 1);
        for (int i = 0; i < 10; ++i) Tap({0.5f, 0.97f});
        ASSERT_TRUE(AttendiSet());
    }
    gioco->posizioniCasuali.resize(3);
    // Uses up the balls of the set already standing: the shorter list counts from the next one.
    for (int i = 0; i < 10; ++i) Tap({0.5f, 0.97f});
    ASSERT_TRUE(AttendiSet());
    EXPECT_EQ(gioco->numeroOggetti, 3);
    for (const Handle<Vetro>& vetro : Interi()) Colpisci(*vetro);
    // Three breaks end the set though at least four objects were drawn: the lowered count is the
    // one compared.
    EXPECT_TRUE(gioco->isCambiandoScena);
}

TEST_F(VetriTest, TheShelvesShowWholeAndClearOfTheButtonsAtEveryShape) {
    for (const Int2& forma : Shapes()) {
        Resize(forma);
        Step(2);
        // Found by the name given in `Scena.cpp`.
        const Rect scaffale = OnScreen(*Find("Scaffale"));
        EXPECT_TRUE(Within(scaffale, Whole())) << forma.x << "x" << forma.y;
        for (const Handle<Object>& controllo : ShownControls())
            EXPECT_FALSE(Overlap(scaffale, OnScreen(*controllo))) << forma.x << "x" << forma.y;
    }
}

}  // namespace
}  // namespace Toys::Vetri
