/*
 * Plays the screwdriver toy through drags, held buttons and taps, and checks the state that
 * follows. The helpers build on one another: PortaSu brings the point into a screw, Tieni then
 * works a button, and AvvitaTutte repeats the two for each screw of the layout on show. That order
 * matters, since a button held away from the screws turns nothing but the tip.
 */
#include "Scripts/toys/surface/cacciavite/Cacciavite.h"
#include "Scripts/toys/surface/cacciavite/Modelli.h"
#include "tests/support/ToyTest.h"

namespace Toys::Cacciavite {
namespace {

struct CacciaviteTest : Testing::ToyTest {
    Handle<Cacciavite> gioco;

    void SetUp() override {
        Open("Cacciavite");
        gioco = Find<Cacciavite>();
    }

    Vec3 Punta() const { return gioco->Owner().Position(); }
    bool ProssimoMostrato() const { return gioco->bottoneProssimoSchema->Owner().IsActive(); }

    /// Drags the screwdriver to near the screw, and leaves the rest to the snap.
    void PortaSu(const Vite& vite) {
        // Both ends of the drag lie at the depth of the touch plane, not at that of the tool or
        // the screw.
        const float z = Find("PianoDiTocco")->Position().z;
        Drag(Vec3(Vec2(Punta()), z), Vec3(Vec2(vite.Owner().Position()) + Vec2(0.3f, 0), z));
        Wait(0.2);
    }
    void Tieni(const std::string& pulsante, double secondi) {
        Down(Find(pulsante));
        Wait(secondi);
        Up();
        // Leaves time after the release for what it sets off, before a test looks at the result.
        Wait(0.4);
    }
    void AvvitaTutte() {
        for (const auto& vite : gioco->viti) {
            PortaSu(*vite);
            // Half the travel takes about 0.8 s, so 1.8 s reaches the end with a little to spare.
            Tieni("Avvita", 1.8);
        }
    }
};

TEST_F(CacciaviteTest, EveryLayoutCanBeFinishedAndTheFirstComesRoundAgainWithItsScrewsOut) {
    // The first layout depends on the seed, so the rounds are counted from wherever the toy
    // opened.
    const int primo = gioco->schemaCorrente, quanti = static_cast<int>(gioco->schemi.size());
    for (int i = 1; i <= quanti; ++i) {
        Shot("schema" + std::to_string(i));
        AvvitaTutte();
        ASSERT_TRUE(ProssimoMostrato());
        Shot("finito" + std::to_string(i));
        Tap(gioco->bottoneProssimoSchema);
        // The second tap comes during the change and must not skip a layout: of three, starting at
        // 2, the first round has to end at (2 + 1) % 3 = 0.
        Tap(gioco->bottoneProssimoSchema);
        Wait(1);
        EXPECT_EQ(gioco->schemaCorrente, (primo + i) % quanti);
        EXPECT_EQ(gioco->containerCamera->Position().x, 0);
        EXPECT_FALSE(gioco->viteAttuale);
    }
    // The first layout is back, and its screws were driven home in round one, so zeros here prove
    // that they were reset.
    for (const auto& vite : gioco->viti) EXPECT_EQ(vite->percentualeAvvitamento, 0);
    EXPECT_EQ(FindAll<SchemaViti>().size(), 1u);
}

TEST_F(CacciaviteTest, TheWaitingScrewdriverKeepsAsClearOfTheTopAtEveryShapeAsOnAPhone) {
    // Its bounds reach a little past a silhouette that is whole at 9:16, which sets the bar.
    const auto sopra = [&] {
        Step(2);
        // A share of the screen's height, so that different shapes compare; the larger it is, the
        // nearer the tool is to the top or the further past it.
        return (OnScreen(gioco->Owner()).max.y - Whole().max.y) / Whole().Size().y;
    };
    const float telefono = sopra();
    for (const Int2& forma : Shapes()) {
        Resize(forma);
        EXPECT_LT(sopra(), telefono + 0.005f) << forma.x << "x" << forma.y;
        EXPECT_FALSE(Overlap(OnScreen(gioco->Owner()), OnScreen(*OptionsButton())))
            << forma.x << "x" << forma.y;
    }
}

TEST_F(CacciaviteTest, ThePointRidesTheScrewDownAndFallsSilentWhenItIsHome) {
    const Handle<Vite> vite = gioco->viti[1];
    PortaSu(*vite);
    EXPECT_TRUE(vite->isAttiva);
    Down(Find("Avvita"));
    Wait(0.8);
    EXPECT_NEAR(vite->percentualeAvvitamento, 0.5f, 0.03f);
    EXPECT_EQ(gioco->suono->volume, 1);
    // With the 0.8 s before, the button has now been down for 2 s, longer than the whole travel
    // needs.
    Wait(1.2);
    EXPECT_LT(Distance(Punta(), vite->posizioneInnesto->Position()), 0.03f);
    EXPECT_EQ(gioco->suono->volume, 0);

    // The button is still held here, so an unchanged count shows that the buzzing ended with the
    // travel and not with a release.
    const int vibrazioni = Vibrations();
    Wait(0.5);
    EXPECT_EQ(Vibrations(), vibrazioni);
}

TEST_F(CacciaviteTest, AwayFromAnyScrewOnlyTheTipTurns) {
    const Quat prima = gioco->puntaCacciavite->Rotation();
    Tieni("Avvita", 0.1);
    EXPECT_GT(Angle(prima, gioco->puntaCacciavite->Rotation()), 30);
    EXPECT_GT(Vibrations(), 0);
    for (const auto& vite : gioco->viti) EXPECT_EQ(vite->percentualeAvvitamento, 0);
}

TEST_F(CacciaviteTest, LooseningAScrewTakesTheNextButtonAway) {
    AvvitaTutte();
    ASSERT_TRUE(ProssimoMostrato());
    // The point is still in the last screw that AvvitaTutte drove, so this loosens that one.
    Tieni("Svita", 0.2);
    EXPECT_FALSE(ProssimoMostrato());
}

TEST_F(CacciaviteTest, OneHandMayHoldTheToolWhileTheOtherWorksTheButton) {
    const Handle<Vite> vite = gioco->viti[0];
    PortaSu(*vite);
    // Pointer 1 stays down to the end of the test, while Tieni presses and lifts the default
    // pointer.
    Down({0.5f, 0.6f}, 1);
    Tieni("Avvita", 0.8);
    EXPECT_EQ(gioco->viteAttuale, vite);
    EXPECT_NEAR(vite->percentualeAvvitamento, 0.5f, 0.03f);
}

// From screw to screw of every layout, slowly or at a flick, and aimed anywhere on the head, the
// point goes into the screw that it was brought over.
TEST_F(CacciaviteTest, ThePointTakesTheScrewThatItIsBroughtOver) {
    std::set<int> layouts;
    for (int seed = 0; seed < 16 && layouts.size() < gioco->schemi.size(); ++seed) {
        ASSERT_TRUE(Open("Cacciavite", seed));
        gioco = Find<Cacciavite>();
        // A seed that opens a layout already tried is passed over; the count at the end fails if
        // 16 seeds did not bring up every layout.
        if (!layouts.insert(gioco->schemaCorrente).second) continue;
        const float z = Find("PianoDiTocco")->Position().z;
        int aim = 0;
        // How far off centre to aim, as a share of the head's radius, and how long the drag lasts.
        for (const auto& [across, seconds] : {std::pair(0.0f, 0.4),
                                              {0.7f, 0.4},
                                              {0.9f, 0.4},
                                              {0.0f, 0.12},
                                              {0.7f, 0.12},
                                              {0.9f, 0.12}}) {
            for (const Handle<Vite>& vite : gioco->viti) {
                const Vec2 screw(vite->Owner().Position());
                // Steps of 137.5 degrees scatter the aims round the head: 0, 137.5, 275, then
                // 412.5, which is 52.5. The count runs on between passes, so a screw is approached
                // from varied sides.
                const Vec2 off = Direction(aim++ * 137.5f) * (raggioTesta * across);
                SCOPED_TRACE(fmt::format("layout {}, screw at {}, {}, aimed {}, {} in {} s",
                                         gioco->schemaCorrente, screw.x, screw.y, off.x, off.y,
                                         seconds));
                Down(Vec3(Vec2(Punta()), z));
                Move(Vec3(screw + off, z), seconds);
                // A slow drag rests before it is let go; a flick of 0.12 s is released while
                // barely arrived.
                if (seconds > 0.2) Wait(0.2);
                Up();
                Wait(0.3);
                EXPECT_EQ(gioco->viteAttuale, vite);
            }
        }
    }
    EXPECT_EQ(layouts.size(), gioco->schemi.size());
}

}  // namespace
}  // namespace Toys::Cacciavite
