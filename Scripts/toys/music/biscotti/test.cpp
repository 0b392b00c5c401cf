/*
 * Plays the cookie toy through simulated touches and checks where its cookies end up. `SetUp`
 * opens the toy and lets a test start only when a batch is ready. From there the tests pick a free
 * cookie with `Libero` or `Sbagliato`, carry it over a cavity with `Porta` and lift the finger
 * with `Up`, after which the toy either seats the cookie or throws it out. `IsAttivo` is the state
 * they lean on: it holds while a cookie is free, even under a finger, and ends once the cookie has
 * settled.
 */
#include <set>

#include "Scripts/toys/music/biscotti/ControllerBiscottiNatale.h"
#include "tests/support/ToyTest.h"

namespace Toys::Biscotti {
namespace {

struct BiscottiTest : Testing::ToyTest {
    Handle<ControllerBiscottiNatale> gioco;

    void SetUp() override {
        Open("BiscottiNatale");
        gioco = Find<ControllerBiscottiNatale>();
        // A fatal failure in `SetUp` keeps the test body from running, so no test touches a batch
        // that never came.
        ASSERT_TRUE(AttendiInfornata());
    }

    /// Until the batch is on the table and its cookies are free.
    bool AttendiInfornata() {
        // The list is read only after both animations have ended, thanks to the short circuit. The
        // first cookie stands for the whole batch here.
        return WaitUntil([&] {
            return !gioco->isSfornando && !gioco->isChiudendoCoperchio &&
                   gioco->listaBiscotti.front()->IsAttivo();
        });
    }
    // Settled cookies are passed over, so asking again for the same kind after one has settled
    // gives another. The handle is empty when none is left.
    Handle<BiscottoNatalizio> Libero(TipoBiscotto tipo) const {
        for (const Handle<BiscottoNatalizio>& biscotto : gioco->listaBiscotti)
            if (biscotto->IsAttivo() && biscotto->tipo == tipo) return biscotto;
        return {};
    }
    Handle<BiscottoNatalizio> Sbagliato(const IncavoBiscotti& incavo) const {
        for (const Handle<BiscottoNatalizio>& biscotto : gioco->listaBiscotti)
            if (biscotto->IsAttivo() && biscotto->tipo != incavo.tipoBiscotto) return biscotto;
        return {};
    }
    /// Over the middle of a cavity, at the height at which a held cookie floats.
    static Vec3 Sopra(const IncavoBiscotti& incavo) {
        // The product drops the cavity's own height, so a cavity at (1.2, 0.3, -0.5) gives (1.2,
        // 0.75, -0.5).
        return incavo.Owner().Position() * Vec3(1, 0, 1) + Vec3(0, 0.75f, 0);
    }
    /// Carries a cookie over a cavity and holds it there, the finger still down.
    void Porta(const BiscottoNatalizio& biscotto, const IncavoBiscotti& incavo) {
        // The caller must follow with `Up`; what happens on release is what the tests measure.
        Down(biscotto.Owner().Position());
        Move(Sopra(incavo), 0.5);
        Wait(0.5);
    }
    int Liberi() const {
        return static_cast<int>(std::ranges::count_if(gioco->listaBiscotti,
                                                      [](const auto& b) { return b->IsAttivo(); }));
    }
};

TEST_F(BiscottiTest, TheBatchComesOnTheTrayAndTheCookiesRestWhereTheyCanBeTaken) {
    EXPECT_EQ(gioco->containerBiscotti->Position(),
              gioco->posizioneTegliaInPosa->Position() + Vec3(0, 1.3f, 0));
    for (const Handle<IncavoBiscotti>& incavo : gioco->listaIncavi)
        EXPECT_LT(incavo->limitePosizioniDaAssumere_A->Position().y, 0);
    for (const Int2& forma : Shapes()) {
        // The view needs a moment after each resize before screen rectangles are measured.
        Resize(forma);
        Step(2);
        std::vector<Handle<Object>> cose{gioco->scatola};
        for (const auto& biscotto : gioco->listaBiscotti) cose.push_back(biscotto->Owner());
        for (const Handle<Object>& cosa : cose) {
            EXPECT_TRUE(Within(OnScreen(*cosa), Whole())) << forma.x << " x " << forma.y;
            EXPECT_FALSE(Overlap(OnScreen(*cosa), OnScreen(*OptionsButton())))
                << forma.x << " x " << forma.y;
        }
    }
}

TEST_F(BiscottiTest, AHeldCookieSettlesInItsRowOnlyOnceLetGo) {
    const IncavoBiscotti& incavo = *gioco->listaIncavi[1];
    const Handle<BiscottoNatalizio> primo = Libero(incavo.tipoBiscotto);
    Porta(*primo, incavo);
    EXPECT_TRUE(primo->IsAttivo()) << "taken while a finger holds it";
    // Read just before the release, so that vibrations from the taking and carrying don't count.
    const int vibrazioni = Vibrations();
    Up();
    Wait(0.5);
    ASSERT_FALSE(primo->IsAttivo());
    // A kinematic body is no longer moved by forces or collisions, so a seated cookie keeps its
    // place in the row.
    EXPECT_TRUE(primo->myRigidbody->IsKinematic());
    EXPECT_EQ(incavo.biscottiContenuti, 1);
    EXPECT_LT(Distance(primo->Owner().Position(), incavo.PostoBiscotto(0)), 1e-3f);
    EXPECT_GT(Vibrations(), vibrazioni);

    // The next one settles a step along the row, turned as the first.
    const Handle<BiscottoNatalizio> secondo = Libero(incavo.tipoBiscotto);
    Porta(*secondo, incavo);
    Up();
    Wait(0.5);
    EXPECT_LT(Distance(secondo->Owner().Position(), incavo.PostoBiscotto(1)), 1e-3f);
    // A dot product above 0.999 allows the two up axes to differ by about 2.5 degrees.
    EXPECT_GT(Dot(secondo->Owner().Up(), primo->Owner().Up()), 0.999f);
    // The row is divided by the number of cookies, not by the gaps between them: with limits 2
    // apart and room for 5, neighbours lie 0.4 apart, not 0.5.
    EXPECT_NEAR(Distance(incavo.PostoBiscotto(0), incavo.PostoBiscotto(1)),
                Distance(incavo.limitePosizioniDaAssumere_A->Position(),
                         incavo.limitePosizioniDaAssumere_B->Position()) /
                    static_cast<float>(incavo.biscottiMassimi),
                1e-4f);
}

TEST_F(BiscottiTest, AWrongCookieIsThrownOutOnceItSinksAndLandsWithinReach) {
    const IncavoBiscotti& incavo = *gioco->listaIncavi[0];
    const Handle<BiscottoNatalizio> sbagliato = Sbagliato(incavo);
    Porta(*sbagliato, incavo);
    const int suoni = Sounds();
    Up();
    // The upward speed is awaited first, then the height, since the cookie must be thrown before
    // it can rise clear of the cavity.
    EXPECT_TRUE(WaitUntil([&] { return sbagliato->myRigidbody->Velocity().y > 2; }, 1.5));
    EXPECT_TRUE(WaitUntil([&] { return sbagliato->Owner().Position().y > 0.3f; }, 1));
    EXPECT_GT(Sounds(), suoni);
    WaitUntil([&] { return sbagliato->myRigidbody->Speed() < 0.05f; }, 5);
    EXPECT_TRUE(sbagliato->IsAttivo());
    EXPECT_EQ(incavo.biscottiContenuti, 0);
    EXPECT_TRUE(Within(OnScreen(sbagliato->Owner()), Whole()));
    // It can be taken again from where it lies.
    Down(sbagliato->Owner().Position());
    Wait(0.1);
    EXPECT_TRUE(sbagliato->IsPreso());
    Up();
}

TEST_F(BiscottiTest, ACookieFlungAnyWayComesToRestInViewAtTheNarrowestShape) {
    // Compares width over height as floats: 9 by 16 gives 0.5625 and 3 by 4 gives 0.75, while
    // integer division would make both 0.
    const auto stretta = std::ranges::min(Shapes(), {}, [](Int2 forma) {
        return static_cast<float>(forma.x) / static_cast<float>(forma.y);
    });
    Resize(stretta);
    Step(2);
    const Vec2 versi[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}, {1, 1}};
    for (const Vec2& verso : versi) {
        const Handle<BiscottoNatalizio> biscotto = gioco->listaBiscotti[5];
        const Testing::Spot partenza(biscotto->Owner().Position());
        Flick(partenza, partenza.position + verso * 0.9f, 0.08);
        WaitUntil([&] { return biscotto->myRigidbody->Speed() < 0.05f; }, 6);
        // The same cookie is flung each time, so once it is no longer free there is nothing left
        // to fling.
        if (!biscotto->IsAttivo()) break;
        EXPECT_TRUE(Within(OnScreen(biscotto->Owner()), Whole())) << verso.x << " " << verso.y;
    }
}

TEST_F(BiscottiTest, AFullBoxClosesAndLeavesAndTheNextBatchHasNewShapesAndColours) {
    const int colore = gioco->coloreAttuale;
    std::set<TipoBiscotto> prima;
    for (const auto& incavo : gioco->listaIncavi) prima.insert(incavo->tipoBiscotto);
    ASSERT_EQ(prima.size(), 3u);

    // Each round offers at most one cookie to each cavity. The limit of 20 rounds turns a cookie
    // that never settles into a failed check below instead of an endless loop.
    for (int giro = 0; Liberi() > 0 && giro < 20; ++giro) {
        for (const Handle<IncavoBiscotti>& incavo : gioco->listaIncavi) {
            const Handle<BiscottoNatalizio> biscotto = Libero(incavo->tipoBiscotto);
            // This cavity's kind has run out, while others may still have free cookies.
            if (!biscotto) continue;
            Porta(*biscotto, *incavo);
            Up();
            Wait(0.4);
        }
    }
    ASSERT_EQ(Liberi(), 0);
    // These waits follow the order of the closing: the lid appears, the box is counted, and only
    // then can the next batch be awaited.
    EXPECT_TRUE(WaitUntil([&] { return gioco->coperchio->IsActive(); }, 1));
    EXPECT_TRUE(WaitUntil([&] { return gioco->scatoleChiuse == 1; }, 3));
    ASSERT_TRUE(AttendiInfornata());

    EXPECT_NE(gioco->coloreAttuale, colore);
    std::set<TipoBiscotto> dopo;
    for (const auto& incavo : gioco->listaIncavi) {
        dopo.insert(incavo->tipoBiscotto);
        EXPECT_EQ(incavo->biscottiContenuti, 0);
        // Every cavity must find exactly its share of cookies in the new batch, or the box could
        // not be filled.
        const auto uguali = std::ranges::count_if(
            gioco->listaBiscotti, [&](const auto& b) { return b->tipo == incavo->tipoBiscotto; });
        EXPECT_EQ(uguali, gioco->numeroBiscottiPerTipo);
    }
    EXPECT_EQ(dopo.size(), 3u);
    EXPECT_EQ(Liberi(), std::ssize(gioco->listaBiscotti));
    EXPECT_FALSE(gioco->coperchio->IsActive());
}

}  // namespace
}  // namespace Toys::Biscotti
