/*
 * Plays the toy with a finger and checks what the hearts, the controller and the physics make of
 * it. Each test starts from a freshly opened toy, already scattered. The fixture carries halves
 * about through Porta and Ripara, and the tests then read poses, flags, sounds and the count of
 * whole hearts. Many waits are fitted to the toy's own times: a glide of 0.3 seconds, a burst of
 * 0.4, a pause of 0.5 and two slides of 0.2.
 */
#include "Engine/physics/Collider.h"
#include "Scripts/toys/music/cuori/ControllerHeartbreaker.h"
#include "Scripts/toys/music/cuori/Modelli.h"
#include "tests/support/ToyTest.h"

namespace Toys::Cuori {
namespace {

struct CuoriTest : Testing::ToyTest {
    Handle<ControllerHeartbreaker> gioco;

    void SetUp() override {
        Open("Cuori");
        gioco = Find<ControllerHeartbreaker>();
        // Avvio lets a frame pass before it lays the halves out, so a test that began at once
        // could find them on their first spots.
        Wait(0.2);
    }

    /// The middle of a half as it is seen, where a finger takes it.
    static Vec3 Centro(const Handle<PezzoCuoreSpezzato>& pezzo) {
        // The pivot will not do: it is the middle of the whole heart, which lies at the crack and
        // not in the half's lobe.
        Vec3 centro = pezzo->meshRenderer->WorldBounds().Centre();
        // Half the thickness, 0.23, is also the height of the unseen plane that drags are measured
        // on.
        centro.y = spessoreCuore / 2;
        return centro;
    }
    /// Slides one half onto another, and lifts the finger unless `tieni`.
    void Porta(const Handle<PezzoCuoreSpezzato>& pezzo, const Handle<PezzoCuoreSpezzato>& verso,
               bool tieni = false) {
        Down(Centro(pezzo));
        Move(Centro(verso), 0.6);
        Wait(0.1);
        if (!tieni) Up();
    }
    // Turns true in the same step of the join that calls CuoreUnito, so the count is already up to
    // date when a wait for this ends.
    static bool Unito(const CuoreHeartbreaker& cuore) {
        return !cuore.pezzo1->Owner().IsActiveSelf() && !cuore.pezzo2->Owner().IsActiveSelf();
    }
    bool Ripara(const CuoreHeartbreaker& cuore) {
        Porta(cuore.pezzo2, cuore.pezzo1);
        // A join takes 0.3 seconds to glide and 0.4 to burst, well inside the limit of 2.
        return WaitUntil([&] { return Unito(cuore); }, 2);
    }
    // Heart by heart, first half before second. Only the spots are shuffled, so an index means the
    // same half before and after a new scatter.
    std::vector<Handle<PezzoCuoreSpezzato>> Pezzi() const {
        std::vector<Handle<PezzoCuoreSpezzato>> pezzi;
        for (const auto& cuore : gioco->cuori)
            pezzi.insert(pezzi.end(), {cuore->pezzo1, cuore->pezzo2});
        return pezzi;
    }
    /// How far from its pivot a half's trigger volume reaches over the felt, at most, at any
    /// turn: the nearest points of the volume to far points all round.
    static float Portata(const PezzoCuoreSpezzato& pezzo) {
        const Collider& volume =
            *pezzo.Owner().GetInChildren<CuoreSpezzatoTrigger>()->Owner().Get<Collider>();
        const Vec3 perno = pezzo.Owner().Position();
        float portata = 0;
        for (int angolo = 0; angolo < 360; angolo += 3) {
            const Vec2 verso = Direction(float(angolo));
            const Vec3 lontano = perno + Vec3(verso.x, 0, verso.y) * 50.0f;
            // Measured from the pivot, because a half turns about it: the distance stays the same
            // whatever angle the half was dealt.
            portata = std::max(portata, Distance(volume.NearestPoint(lontano), perno));
        }
        return portata;
    }
};

TEST_F(CuoriTest, MatchingHalvesGlideIntoOneBurstAndVanishWhileTheOthersWait) {
    const CuoreHeartbreaker& cuore = *gioco->cuori[0];
    Porta(cuore.pezzo2, cuore.pezzo1);
    ASSERT_TRUE(cuore.isJoining);
    // Taken while the halves still glide, so the one sound added below is the chime of the burst.
    const int suoni = Sounds();
    // Past the glide of 0.3 seconds but before the end of the burst, when both halves are still
    // there to be compared.
    Wait(0.35);
    // One pose: the two halves make the whole heart.
    EXPECT_LT(Distance(cuore.pezzo1->Owner().Position(), cuore.pezzo2->Owner().Position()), 0.01f);
    EXPECT_LT(Angle(cuore.pezzo1->Owner().Rotation(), cuore.pezzo2->Owner().Rotation()), 1);
    EXPECT_TRUE(cuore.particelle->IsPlaying());
    EXPECT_EQ(Sounds(), suoni + 1);
    EXPECT_TRUE(WaitUntil([&] { return Unito(cuore); }, 1));
    EXPECT_FALSE(cuore.ombraPezzo1->IsActiveSelf());
    EXPECT_EQ(gioco->cuoriUniti, 1);
    for (size_t j = 1; j < gioco->cuori.size(); ++j) {
        EXPECT_FALSE(gioco->cuori[j]->isJoining);
        EXPECT_FALSE(Unito(*gioco->cuori[j]));
    }
}

TEST_F(CuoriTest, HalvesOfDifferentHeartsStayApartAndCanStillBeTaken) {
    const CuoreHeartbreaker &uno = *gioco->cuori[0], &altro = *gioco->cuori[1];
    Porta(uno.pezzo2, altro.pezzo1);
    // Longer than a glide, so a join begun by mistake would have brought the two pivots together
    // by the check below.
    Wait(0.5);
    for (const CuoreHeartbreaker* cuore : {&uno, &altro}) {
        EXPECT_FALSE(cuore->isJoining);
        EXPECT_TRUE(cuore->pezzo1->touchable->IsEnabled());
        EXPECT_TRUE(cuore->pezzo2->touchable->IsEnabled());
    }
    EXPECT_GT(Distance(uno.pezzo2->Owner().Position(), altro.pezzo1->Owner().Position()), 0.5f);
    // Pushed against it, not through it, and free to be carried on to its own partner.
    EXPECT_TRUE(Ripara(uno));
    EXPECT_FALSE(altro.isJoining);
}

TEST_F(CuoriTest, AHalfThatMeetsItsPartnerIsLetGoOfAtOnce) {
    const CuoreHeartbreaker& cuore = *gioco->cuori[2];
    // The finger stays down, so that the drag can only have been ended by Disabilita and not by
    // lifting it.
    Porta(cuore.pezzo2, cuore.pezzo1, true);
    ASSERT_TRUE(WaitUntil([&] { return cuore.isJoining; }, 1));
    EXPECT_EQ(cuore.pezzo2->draggable->NumeroVincoli(), 0);
    EXPECT_FALSE(cuore.pezzo2->touchable->IsEnabled());
    const Vec3 posto = cuore.pezzo1->Owner().Position();
    // The finger goes 3 units off and takes longer than the glide; the half must still end on its
    // partner's place.
    Move(Centro(cuore.pezzo2) + Vec3(3, 0, 0), 0.4);
    EXPECT_LT(Distance(cuore.pezzo2->Owner().Position(), posto), 0.01f);
    Up();
    EXPECT_TRUE(WaitUntil([&] { return Unito(cuore); }, 1));
}

TEST_F(CuoriTest, TheLastHeartSlidesTheViewToANewScatterAndTheCountBeginsAgain) {
    const Vec3 vista = gioco->telecamera->Position();
    std::vector<float> angoli;
    for (const auto& pezzo : Pezzi()) angoli.push_back(pezzo->Owner().LocalEuler().y);
    // Leaves the last heart broken: with four hearts the count stops at 3, one short of a new
    // scatter.
    for (size_t j = 0; j + 1 < gioco->cuori.size(); ++j) ASSERT_TRUE(Ripara(*gioco->cuori[j]));
    Wait(2);
    EXPECT_EQ(gioco->cuoriUniti, 3);
    EXPECT_EQ(gioco->telecamera->Position(), vista) << "no slide before the last heart";

    ASSERT_TRUE(Ripara(*gioco->cuori.back()));
    // Already 0 although the view has yet to move, as CuoreUnito clears the count before it starts
    // the change.
    EXPECT_EQ(gioco->cuoriUniti, 0);
    const auto vistaX = [&] { return gioco->telecamera->Position().x - vista.x; };
    // Inside the pause of 0.5 seconds that CambiaSchema makes before the slide.
    Wait(0.4);
    EXPECT_EQ(vistaX(), 0) << "the last burst is seen";
    // The view goes 40 to the right, jumps to 40 on the left and comes back to 0, so these three
    // waits must stay in this order.
    EXPECT_TRUE(WaitUntil([&] { return vistaX() > 30; }, 0.5));
    EXPECT_TRUE(WaitUntil([&] { return vistaX() < -1; }, 0.3));
    EXPECT_TRUE(WaitUntil([&] { return gioco->telecamera->Position() == vista; }, 0.3));

    // Every half is back, broken, on a spot of its own, turned anew; none mends by itself.
    Wait(1);
    std::vector<Vec3> occupati;
    const std::vector<Handle<PezzoCuoreSpezzato>> pezzi = Pezzi();
    for (size_t i = 0; i < pezzi.size(); ++i) {
        const Object& mezzo = pezzi[i]->Owner();
        EXPECT_TRUE(mezzo.IsActiveSelf());
        // The burst leaves a width of 0.2, so 1 shows that Abilita has restored the half.
        EXPECT_FLOAT_EQ(mezzo.LocalScale().x, 1);
        EXPECT_TRUE(pezzi[i]->touchable->IsEnabled());
        EXPECT_FALSE(pezzi[i]->rigid->IsKinematic());
        EXPECT_NE(mezzo.LocalEuler().y, angoli[i]);
        const bool suUnPosto = std::ranges::any_of(gioco->posizioniCasuali, [&](const auto& posto) {
            return Distance(posto->Position(), mezzo.Position()) < 0.01f;
        });
        EXPECT_TRUE(suUnPosto);
        occupati.push_back(mezzo.Position());
    }
    // Sorting by x and then z puts equal places side by side, which is all that adjacent_find
    // looks at.
    std::ranges::sort(occupati,
                      [](Vec3 a, Vec3 b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
    EXPECT_EQ(std::ranges::adjacent_find(occupati), occupati.end());
    for (const auto& cuore : gioco->cuori) EXPECT_FALSE(cuore->isJoining);

    // One more mend must bring the count to 1, which shows that the reset hearts can join again
    // and that nothing was carried over.
    ASSERT_TRUE(Ripara(*gioco->cuori[1]));
    EXPECT_EQ(gioco->cuoriUniti, 1);
}

TEST_F(CuoriTest, HalvesAreLaidApartAndStayOnTheFeltHoweverTheyAreFlung) {
    float portata = 0;
    for (const auto& pezzo : Pezzi()) portata = std::max(portata, Portata(*pezzo));
    const auto& posti = gioco->posizioniCasuali;
    for (size_t a = 0; a < posti.size(); ++a) {
        const Vec3 posto = posti[a]->Position();
        // The outermost spots lie at 3.1 in x and 4.35 in z, so against 4.6 and 5.85 either way
        // leaves a reach of less than 1.5.
        EXPECT_LT(std::abs(posto.x) + portata, mezzoFeltro.x);
        EXPECT_LT(std::abs(posto.z) + portata, mezzoFeltro.y);
        // Starting from a + 1 compares each pair once. The nearest spots are 3.1 apart, in one
        // row, which allows a reach below 1.55.
        for (size_t b = a + 1; b < posti.size(); ++b)
            EXPECT_GT(Distance(posto, posti[b]->Position()), 2 * portata);
    }

    const Handle<PezzoCuoreSpezzato> pezzo = gioco->cuori[3]->pezzo1;
    for (const Vec3& verso : {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1), Vec3(0, 0, -1)}) {
        // A flick of 14 is longer than the felt, 9.2 by 11.7, so it aims past the wall from
        // wherever the half lies.
        Flick(Centro(pezzo), Centro(pezzo) + verso * 14.0f);
        Wait(1);
        const Vec3 posto = pezzo->Owner().Position();
        EXPECT_LT(std::abs(posto.x), mezzoFeltro.x);
        EXPECT_LT(std::abs(posto.z), mezzoFeltro.y);
        // The body's upright movement is locked, so even a hard knock against a wall must not lift
        // it.
        EXPECT_NEAR(posto.y, 0, 0.01f);
    }
}

}  // namespace
}  // namespace Toys::Cuori
