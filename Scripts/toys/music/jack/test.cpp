#include <algorithm>

#include "Scripts/toys/music/jack/ControllerJackAudio.h"
#include "Scripts/toys/music/jack/IncavoJackAudio.h"
#include "Scripts/toys/music/jack/TestaJackAudio.h"
#include "tests/support/ToyTest.h"

namespace Toys::Jack {
namespace {

struct JackTest : Testing::ToyTest {
    Handle<ControllerJackAudio> gioco;

    void SetUp() override {
        Open("CaviJack");
        gioco = Find<ControllerJackAudio>();
        Step();
    }

    TestaJackAudio& Cavo(size_t i) const { return *gioco->listaCavetti[i]; }
    IncavoJackAudio& Incavo(size_t j) const { return *gioco->listaIncavi[j]; }
    Vec3 Posto(const Component& componente) const { return componente.Owner().Position(); }
    /// On the plane that held plugs move in, below socket `j`.
    Vec3 SottoIncavo(size_t j, float y = 2.2f) const {
        return {Posto(Incavo(j)).x, y, gioco->pianoDraggable->Position().z};
    }

    /// Carries a plug up to a socket from below it, so as to pass over no other, and leaves the
    /// finger there.
    void Porta(size_t i, size_t j, int dito = 0) {
        Down(Posto(Cavo(i)), dito);
        Move(SottoIncavo(j), 0.3, dito);
        Move(Posto(Incavo(j)), 0.25, dito);
    }
    void Inserisci(size_t i, size_t j) {
        Porta(i, j);
        Up();
        Wait(gioco->velocitaSnap + 0.1);
    }
    /// Pulls a plug down out of its socket and lets it fall on the table.
    void Estrai(size_t i) {
        const size_t j =
            std::ranges::find(gioco->listaIncavi, Cavo(i).incavo) - gioco->listaIncavi.begin();
        Down(Posto(Cavo(i)));
        Move(SottoIncavo(j, 1.2f), 0.3);
        Up();
    }
    bool Dentro(size_t i, size_t j) const {
        return Cavo(i).isOnIncavo && Cavo(i).incavo == gioco->listaIncavi[j] &&
               Distance(Posto(Cavo(i)), Posto(Incavo(j))) < 0.1f;
    }
    std::vector<ColoreCavetto> Colori(auto proiezione) const {
        std::vector<ColoreCavetto> colori;
        for (size_t i = 0; i < gioco->listaCavetti.size(); ++i) colori.push_back(proiezione(i));
        std::ranges::sort(colori);
        return colori;
    }
    bool Suona() const { return gioco->isMusicaAttiva && gioco->musica->IsPlaying(); }
};

TEST_F(JackTest, MatchingEveryPlugPlaysUntilTheButtonDealsTheSocketsColoursAgain) {
    const size_t cavi = gioco->listaCavetti.size();
    ASSERT_EQ(cavi, 6u);
    const auto rigida = [&] {
        return std::ranges::all_of(gioco->listaCavetti,
                                   [](const auto& c) { return c->myRigidbody->IsKinematic(); });
    };
    for (size_t i = 0; i < cavi; ++i) {
        EXPECT_EQ(Cavo(i).coloreCavetto, Incavo(i).colore);
        EXPECT_FALSE(Suona());
        Inserisci(i, i);
        EXPECT_TRUE(Dentro(i, i)) << i;
    }
    EXPECT_TRUE(rigida());
    // A rustle and a click for each plug, and the music.
    EXPECT_EQ(Sounds(), 2 * static_cast<int>(cavi) + 1);
    EXPECT_EQ(Vibrations(), static_cast<int>(cavi));
    EXPECT_TRUE(Suona());
    EXPECT_TRUE(gioco->scalaMembrana->isPlaying);
    EXPECT_TRUE(gioco->overlay->IsActiveSelf());
    EXPECT_FALSE(gioco->pulsanteCambiaColore->Owner().IsActiveSelf());

    // The view shakes to the beat, and the button comes after a second.
    const Handle<Object> rig = gioco->shakerCamera->Owner();
    const Vec3 fermo = rig->LocalPosition();
    bool scossa = false;
    for (int frame = 0; frame < 90; ++frame) {
        Step();
        scossa |= Distance(rig->LocalPosition(), fermo) > 0.05f;
    }
    EXPECT_TRUE(scossa);
    ASSERT_TRUE(gioco->pulsanteCambiaColore->Owner().IsActiveSelf());

    Tap(gioco->pulsanteCambiaColore->Owner());
    EXPECT_FALSE(Suona());
    EXPECT_FALSE(gioco->overlay->IsActiveSelf());
    // Every plug still has a socket of its colour.
    EXPECT_EQ(Colori([&](size_t i) { return Cavo(i).coloreCavetto; }),
              Colori([&](size_t j) { return Incavo(j).colore; }));
    Wait(2.1);
    EXPECT_EQ(gioco->scalaMembrana->Owner().LocalScale(), Vec3(1));
    EXPECT_FALSE(gioco->pulsanteCambiaColore->Owner().IsActiveSelf());

    // The new board is solved as the first was.
    for (size_t i = 0; i < cavi; ++i) Estrai(i);
    Wait(1.5);
    EXPECT_FALSE(rigida());
    for (size_t j = 0; j < cavi; ++j) {
        const auto suo = std::ranges::find(gioco->listaCavetti, Incavo(j).colore,
                                           [](const auto& c) { return c->coloreCavetto; });
        Inserisci(suo - gioco->listaCavetti.begin(), j);
    }
    EXPECT_TRUE(Suona());
}

TEST_F(JackTest, AWrongPlugStaysInItsSocketAndAnOccupiedOneTakesNoOther) {
    Inserisci(0, 1);
    EXPECT_TRUE(Dentro(0, 1));
    // Over the taken socket the second plug stays in the finger, and the next free one takes it.
    Down(Posto(Cavo(1)));
    Move(SottoIncavo(1), 0.3);
    Move(Posto(Incavo(1)), 0.25);
    EXPECT_FALSE(Cavo(1).isOnIncavo);
    EXPECT_EQ(Incavo(1).cavettoInserito, gioco->listaCavetti[0]);
    Move(Posto(Incavo(0)), 0.3);
    Up();
    Wait(0.5);
    EXPECT_TRUE(Dentro(1, 0));
    EXPECT_TRUE(Dentro(0, 1));
    for (size_t i = 2; i < gioco->listaCavetti.size(); ++i) Inserisci(i, i);
    EXPECT_FALSE(Suona());
    EXPECT_FALSE(gioco->overlay->IsActiveSelf());
}

TEST_F(JackTest, APlugPulledOutGoesBackToTheTableAndStopsTheMusic) {
    for (size_t i = 0; i < gioco->listaCavetti.size(); ++i) Inserisci(i, i);
    ASSERT_TRUE(Suona());
    const int suoni = Sounds();
    Down(Posto(Cavo(2)));
    Move(SottoIncavo(2, 3.5f), 0.3);
    EXPECT_FALSE(Cavo(2).isOnIncavo);
    EXPECT_FALSE(Cavo(2).myRigidbody->IsKinematic());
    EXPECT_FALSE(Incavo(2).occupato);
    EXPECT_FALSE(Suona());
    EXPECT_GT(Sounds(), suoni);
    // Three times the snap brings it back to the plane of the table's plugs.
    Wait(3 * gioco->velocitaSnap);
    EXPECT_NEAR(Posto(Cavo(2)).z, gioco->pianoDraggable->Position().z, 0.01f);
    const int primaDellaCaduta = Sounds();
    Up();
    EXPECT_TRUE(WaitUntil(
        [&] { return Posto(Cavo(2)).y < gioco->posizionePavimento->Position().y + 0.05f; }, 3));
    EXPECT_GT(Sounds(), primaDellaCaduta) << "it knocks on the table";

    // Back in, the board is whole again.
    Inserisci(2, 2);
    EXPECT_TRUE(Suona());
}

TEST_F(JackTest, OnlyItsOwnSocketLetsTheHeldPlugGo) {
    Inserisci(0, 0);
    Inserisci(2, 2);
    // One finger holds the first plug in its socket, while another slides over the third socket
    // and off it.
    Down(Posto(Cavo(0)), 0);
    const Vec3 sopra = Posto(Incavo(2)) + Vec3(0, 2.4f, 0);
    Down(sopra, 1);
    Move(Posto(Incavo(2)), 0.2, 1);
    Move(sopra, 0.2, 1);
    Up(1);
    EXPECT_TRUE(Cavo(0).isOnIncavo);
    EXPECT_TRUE(Cavo(0).myRigidbody->IsKinematic());
    Up(0);
    Wait(gioco->sogliaControlloIncavi + 0.1);
    EXPECT_TRUE(Dentro(0, 0));
    EXPECT_TRUE(Incavo(2).occupato);
    EXPECT_EQ(Incavo(2).cavettoInserito, gioco->listaCavetti[2]);
}

TEST_F(JackTest, APlugLetGoOnItsWayInKeepsItsSocketAndOneMovedAwayFreesIt) {
    // A slow glide, so that the checks of the sockets come while the plugs are on their way.
    gioco->velocitaSnap = 2.5f;
    for (size_t i = 0; i < gioco->listaCavetti.size(); ++i) {
        Porta(i, i);
        Up();
        Wait(0.1);
        EXPECT_TRUE(Incavo(i).occupato);
    }
    EXPECT_TRUE(Suona());
    Wait(2 * gioco->sogliaControlloIncavi);
    for (size_t i = 0; i < gioco->listaCavetti.size(); ++i)
        EXPECT_EQ(Incavo(i).cavettoInserito, gioco->listaCavetti[i]) << i;

    Wait(2.5);
    Cavo(3).Owner().SetPosition(Posto(Incavo(3)) + Vec3(0, 0, -0.3f));
    Wait(gioco->sogliaControlloIncavi + 0.05);
    EXPECT_FALSE(Incavo(3).occupato);
    EXPECT_FALSE(Incavo(3).cavettoInserito);
}

// In a narrow window the camera stands far back, and a finger must still reach the plugs.
TEST_F(JackTest, AtEveryShapeAFingerCarriesAPlugIntoItsSocket) {
    const size_t cavi = gioco->listaCavetti.size();
    for (size_t i = 0; i < Shapes().size(); ++i) {
        SCOPED_TRACE(testing::Message() << Shapes()[i].x << "x" << Shapes()[i].y);
        Resize(Shapes()[i]);
        Wait(0.1);
        const size_t k = i % cavi;
        if (Cavo(k).isOnIncavo) {
            Estrai(k);
            Wait(3 * gioco->velocitaSnap + 0.2);
        }
        Inserisci(k, k);
        EXPECT_TRUE(Dentro(k, k));
    }
}

TEST_F(JackTest, AtEveryShapeThePlugsSocketsAndButtonStayWholeInSight) {
    for (size_t i = 0; i < gioco->listaCavetti.size(); ++i) Inserisci(i, i);
    Wait(1.2);
    const Handle<Object> bottone = gioco->pulsanteCambiaColore->Owner();
    for (const Int2& forma : Shapes()) {
        SCOPED_TRACE(testing::Message() << forma.x << "x" << forma.y);
        Resize(forma);
        Wait(0.1);
        EXPECT_TRUE(Within(OnScreen(*bottone), Whole()));
        EXPECT_FALSE(Overlap(OnScreen(*bottone), OnScreen(*OptionsButton())));
        for (const auto& incavo : gioco->listaIncavi)
            EXPECT_TRUE(Within(OnScreen(incavo->Owner()), Whole()));
    }
}

}  // namespace
}  // namespace Toys::Jack
