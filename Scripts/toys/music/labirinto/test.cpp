/*
 * Plays the maze by tilting and checks that the halves fit together. Via searches breadth first
 * through the walls in the physics world, not through the plan, and Inclina then steers the ball
 * along the cells it returns. One test rolls to the goal and looks at the round that follows; the
 * other switches on each pair of halves in turn, then all of them at once to test the goal's
 * place.
 */
#include <queue>

#include "Engine/physics/Body.h"
#include "Engine/physics/Collider2D.h"
#include "Engine/physics/Physics.h"
#include "Scripts/toys/music/labirinto/Labirinto.h"
#include "Scripts/toys/music/labirinto/Modelli.h"
#include "tests/support/ToyTest.h"

namespace Toys::Labirinto {
namespace {

struct LabirintoTest : Testing::ToyTest {
    Handle<Labirinto> labirinto;
    Handle<Body2D> pallina;
    LayerMask muri = 0;

    void SetUp() override {
        Open("Labirinto");
        labirinto = Find<Labirinto>();
        pallina = labirinto->pallina->Get<Body2D>();
        // The seam stays active whichever halves are in play, and the halves and the frame share
        // its layer.
        muri = LayerBit(Find("Giunta")->Layer());
    }

    Vec2 Pallina() const { return Vec2(labirinto->pallina->Position()); }
    bool Aperto(Int2 da, Int2 a) const {
        // The midpoint of two neighbouring centres lies on their shared wall: cells (0, 0) and (1,
        // 0) give (-2.5, -4.5). The box is small enough to miss the walls on either side of the
        // passage.
        const Vec2 lato = (CentroCella(da) + CentroCella(a)) / 2.0f;
        return Physics2D::FindInBox(lato, Vec2(0.3f), 0, muri).empty();
    }
    /// The cells from the start to the goal, through the walls in play; empty when there is no way.
    std::vector<Int2> Via() const {
        // Holds the cell from which each one was reached; a negative x means not reached yet.
        std::vector<Int2> da(colonne * righe, Int2(-1));
        const auto indice = [](Int2 c) { return c.y * colonne + c.x; };
        std::queue<Int2> coda;
        coda.push(cellaPartenza);
        // The start is its own predecessor, which marks it as reached so that the search doesn't
        // enter it again.
        da[indice(cellaPartenza)] = cellaPartenza;
        while (!coda.empty()) {
            const Int2 qui = coda.front();
            coda.pop();
            for (const Int2& passo : {Int2(1, 0), Int2(-1, 0), Int2(0, 1), Int2(0, -1)}) {
                const Int2 la = qui + passo;
                if (la.x < 0 || la.x >= colonne || la.y < 0 || la.y >= righe) continue;
                if (da[indice(la)].x >= 0 || !Aperto(qui, la)) continue;
                da[indice(la)] = qui;
                coda.push(la);
            }
        }
        std::vector<Int2> via;
        if (da[indice(cellaArrivo)].x < 0) return via;
        // Follows the predecessors back from the goal. The start is left out, so after the
        // reversal the first entry is the cell next to it.
        for (Int2 c = cellaArrivo; c != cellaPartenza; c = da[indice(c)]) via.push_back(c);
        std::ranges::reverse(via);
        return via;
    }
    /// Tilts the device, frame by frame, to bring the ball to rest on the middle of `cella`.
    bool Inclina(Int2 cella, double secondi = 4) {
        const Vec2 meta = CentroCella(cella);
        return WaitUntil(
            [&] {
                // Pulls towards the target and brakes in proportion to the speed. A resting ball
                // 0.5 away asks for a tilt of 1, which is cut to 0.9.
                const Vec2 verso = (meta - Pallina()) * 2.0f - pallina->Velocity() * 0.35f;
                Tilt(Vec3(ClampLength(verso, 0.9f), -0.4f));
                return Distance(Pallina(), meta) < 0.25f;
            },
            secondi);
    }
    int Attivi(const std::vector<Handle<Object>>& pezzi) const {
        return int(std::ranges::count_if(pezzi, [](const auto& p) { return p->IsActiveSelf(); }));
    }
};

TEST_F(LabirintoTest, TiltingRollsTheBallThroughTheMazeToTheGoalAndANewMazeBegins) {
    Tilt({0, -0.8f, -0.6f});
    Wait(0.5);
    EXPECT_EQ(Attivi(labirinto->pezziSopra), 1);
    EXPECT_EQ(Attivi(labirinto->pezziSotto), 1);
    EXPECT_LT(Distance(Pallina(), CentroCella(cellaPartenza)), 0.25f);

    const std::vector<Int2> via = Via();
    ASSERT_FALSE(via.empty());
    const int suoni = Sounds();
    // The last cell is left to the loop below: touching the goal sends the ball back, so waiting
    // for it to come near the goal's middle could fail.
    for (size_t i = 0; i + 1 < via.size(); ++i) ASSERT_TRUE(Inclina(via[i])) << i;
    // Rolling on to the goal, it is taken back to the start at once, and stands still.
    const Vec2 arrivo = CentroCella(cellaArrivo);
    ASSERT_TRUE(WaitUntil(
        [&] {
            Tilt(Vec3(ClampLength((arrivo - Pallina()) * 2.0f, 0.9f), -0.4f));
            // Tight enough to catch the ball just after it is put back, before the tilt carries it
            // off.
            return Distance(Pallina(), CentroCella(cellaPartenza)) < 0.01f;
        },
        3));
    EXPECT_EQ(pallina->Velocity(), Vec2(0));
    // Knocks against the walls may sound too, so the count is only required to grow.
    EXPECT_GT(Sounds(), suoni);
    EXPECT_EQ(Attivi(labirinto->pezziSopra), 1);
    EXPECT_EQ(Attivi(labirinto->pezziSotto), 1);

    // A new maze, which stays until the ball comes to the goal again.
    const auto inGioco = [&] {
        std::vector<bool> attivi;
        for (const auto& lista : {labirinto->pezziSopra, labirinto->pezziSotto})
            for (const auto& pezzo : lista) attivi.push_back(pezzo->IsActiveSelf());
        return attivi;
    };
    // The draw may repeat the earlier pair, so the test asks only that this one stays, not that it
    // differs.
    const std::vector<bool> nuovo = inGioco();
    Tilt({0, -0.8f, -0.6f});
    Wait(1);
    EXPECT_EQ(inGioco(), nuovo);
    EXPECT_LT(Distance(Pallina(), CentroCella(cellaPartenza)), 0.25f);
    EXPECT_FALSE(Via().empty());
}

TEST_F(LabirintoTest, EveryUpperHalfJoinsEveryLowerHalfAndTheGoalLiesClearOfEveryWall) {
    const auto mostra = [](const std::vector<Handle<Object>>& pezzi, int scelto) {
        for (int i = 0; i < std::ssize(pezzi); ++i) pezzi[i]->SetActive(i == scelto);
    };
    for (int sopra = 0; sopra < std::ssize(labirinto->pezziSopra); ++sopra) {
        for (int sotto = 0; sotto < std::ssize(labirinto->pezziSotto); ++sotto) {
            SCOPED_TRACE(testing::Message() << sopra << ", " << sotto);
            mostra(labirinto->pezziSopra, sopra);
            mostra(labirinto->pezziSotto, sotto);
            // A frame passes after the switch before the walls are searched.
            Step();
            EXPECT_FALSE(Via().empty());
        }
    }
    // With all the halves on together, one query checks the goal against the walls of every
    // variant.
    for (const auto& pezzo : labirinto->pezziSopra) pezzo->SetActive(true);
    for (const auto& pezzo : labirinto->pezziSotto) pezzo->SetActive(true);
    Step();
    const Collider2D& arrivo = *Find("Arrivo")->Get<Collider2D>();
    const Bounds volume = arrivo.WorldBounds();
    // An empty volume would pass the next check without proving anything; the expected width is
    // 0.4.
    EXPECT_GT(volume.Size().x, 0.2f);
    EXPECT_TRUE(Physics2D::FindInCircle(Vec2(volume.Centre()), volume.Size().x / 2, muri).empty());
}

}  // namespace
}  // namespace Toys::Labirinto
