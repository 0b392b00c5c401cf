/*
 * Plays the film-peeling toy through simulated touches and compares the controller's public state
 * with what the gesture should give. The fixture opens the toy and waits for canTap, so a test
 * body starts when the toy accepts a touch. From there a slow drag must leave the film on with air
 * under it, while a flick must peel it and start a new round. The last test leaves the film alone
 * and measures where the lid lies in windows of different shapes.
 */
#include "Engine/render/Camera.h"
#include "Scripts/toys/physics/pellicola/ControllerPellicola.h"
#include "tests/support/ToyTest.h"

namespace Toys::Pellicola {
namespace {

class PellicolaTest : public Testing::ToyTest {
protected:
    void SetUp() override {
        Open("Pellicola");
        gioco = Find<ControllerPellicola>();
        // A fatal failure here keeps the test body from running, so the tests need not check for
        // readiness again.
        ASSERT_TRUE(WaitUntil([&] { return gioco->canTap; }));
    }

    Vec3 Lembo() const { return gioco->parteStaccata->Owner().Position(); }
    bool IsARiposo() const {
        return Distance(Lembo(), gioco->posizioneInizialeStaccata->Position()) < 0.01f;
    }
    int Bolle() const {
        return std::ranges::count_if(gioco->bollePellicola, [](auto b) { return b->apparsa; });
    }

    Handle<ControllerPellicola> gioco;
};

TEST_F(PellicolaTest, TheFlapMirrorsTheFilmAndStaysWithinItsLimits) {
    const Vec3 limite = gioco->limiteAlto->Position();
    // Pairs of finger point and expected flap point. At (5, -2) the flap follows freely, the same
    // x at three below the limit is held to limite.x, and a finger above the limit gives limite
    // itself, x included.
    const std::pair<Vec3, Vec3> casi[]{{{-1, 0, 0}, {-1, 0, 0}},
                                       {{5, -2, 0}, {5, -2, 0}},
                                       {{5, limite.y - 3, 0}, {limite.x, limite.y - 3, 0}},
                                       {{-2, limite.y + 1, 0}, limite}};
    Down(Lembo());
    for (const auto& [dito, atteso] : casi) {
        Move(dito);
        Wait(0.1);
        EXPECT_LT(Distance(Lembo(), atteso), 0.05);
        // A point on the fold is the same point of the film in both parts.
        const Vec3 piega = gioco->maschera->PointToWorld({2, 0, 0});
        // Flipping y turns one part's local space into the other's: a fold point at (1, 0.5, 0) in
        // the attached part must be at (1, -0.5, 0) in the flap.
        EXPECT_LT(Distance(gioco->parteAttaccata->Owner().PointToLocal(piega) * Vec3(1, -1, 1),
                           gioco->parteStaccata->Owner().PointToLocal(piega)),
                  0.01);
    }
}

TEST_F(PellicolaTest, ASlowReleaseTrapsAirThatCanBePushedOut) {
    EXPECT_EQ(Bolle(), 0);
    Drag(Lembo(), {0, -7, 0});
    Wait(1.2);
    EXPECT_TRUE(IsARiposo());
    EXPECT_FALSE(gioco->isRicominciando);

    const auto bolla = gioco->bollePellicola.front();
    ASSERT_TRUE(bolla->apparsa);
    EXPECT_FALSE(gioco->bollePellicola.back()->apparsa) << "the fold never came that far";
    Down(bolla->Owner().Position() + Vec3(0.5f, 0, 0));
    EXPECT_TRUE(WaitUntil([&] { return !bolla->apparsa; }, 2));
    EXPECT_GT(Vibrations(), 0);
}

TEST_F(PellicolaTest, AFlickPeelsItAndBringsAFreshPhone) {
    // The second round starts from what the first one's reset left behind, so a half-restored
    // phone fails here.
    for (int telefono = 0; telefono < 2; ++telefono) {
        Flick(Lembo(), {0, -2, 0});
        ASSERT_TRUE(gioco->isRicominciando);
        // Seeing the box beyond x = 10 first proves that it left, so the later check for exactly
        // zero is about a box that came back.
        ASSERT_TRUE(WaitUntil([&] { return gioco->containerScatola->Position().x > 10; }));
        ASSERT_TRUE(WaitUntil([&] { return gioco->canTap; }));
        Wait(0.6);
        EXPECT_TRUE(IsARiposo());
        EXPECT_EQ(Bolle(), 0);
        EXPECT_EQ(gioco->containerScatola->Position(), Vec3(0));
        EXPECT_LT(gioco->coperchio->Position().x, -10);
    }
}

TEST_F(PellicolaTest, TheOpenLidLiesWhollyInViewWhereThereIsRoomAndOtherwiseWhollyOut) {
    // The first shape returns at the end: the lid must come back into view after having been out.
    const std::pair<Int2, bool> casi[]{
        {{1280, 720}, true}, {{1024, 768}, false}, {{400, 900}, false}, {{1280, 720}, true}};
    for (const auto& [misura, inVista] : casi) {
        SCOPED_TRACE(testing::Message() << misura.x << "x" << misura.y);
        Resize(misura);
        Wait(0.4);
        const Bounds forma = gioco->coperchio->Get<MeshRenderer>()->mesh->LocalBounds();
        // Starting values that suit both outcomes: a lid from -0.5 to -0.1 leaves destra at 0 and
        // counts as out, while one from -0.1 to 0.2 fails both halves of the last check.
        float sinistra = 1, destra = 0;
        for (int i = 0; i < 8; ++i) {
            const Vec3 angolo = gioco->coperchio->PointToWorld(forma.Corner(i));
            const float x = Camera::Main()->WorldToViewport(angolo).x;
            sinistra = std::min(sinistra, x);
            destra = std::max(destra, x);
        }
        EXPECT_EQ(sinistra >= 0, inVista);
        EXPECT_TRUE(sinistra >= 0 || destra <= 0) << sinistra << " to " << destra;
    }
}

}  // namespace
}  // namespace Toys::Pellicola
