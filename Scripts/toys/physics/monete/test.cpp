#include "Engine/physics/Body.h"
#include "Scripts/toys/physics/monete/CameraMonete.h"
#include "tests/support/ToyTest.h"

namespace Toys::Monete {
namespace {

class CalcioMoneteTest : public Testing::ToyTest {
protected:
    void Apri() {
        Open("CalcioMonete");
        gioco = Find<CameraMonete>();
    }

    Handle<Object> Moneta(int i) const { return gioco->monete[i]; }
    /// Sets the coins down at rest, as a player's earlier flicks could have left them.
    void Posa(std::array<Vec2, 3> posti) {
        for (int i = 0; i < 3; ++i) {
            Moneta(i)->Get<Body2D>()->Stop();
            Moneta(i)->SetPosition(Vec3(posti[i], 0));
        }
        Step(2);
    }
    bool Ferme() const {
        return std::ranges::all_of(gioco->monete, [](const Handle<Object>& moneta) {
            return moneta->Get<Body2D>()->Speed() < 0.05f;
        });
    }
    /// Flicks the free coin straight at the middle of the line, and waits for it to stop.
    void Tira(Handle<Object> libera) {
        const Vec3 meta =
            (gioco->moneteGoal[0]->Position() + gioco->moneteGoal[1]->Position()) / 2.0f;
        const Vec3 da = libera->Position();
        Down(libera);
        Move(da + 0.25f * (meta - da), 0.06);
        Move(da + 0.6f * (meta - da), 0.06);
        Up();
        EXPECT_TRUE(WaitUntil([&] { return Ferme(); }, 8));
    }

    Handle<CameraMonete> gioco;
};

TEST_F(CalcioMoneteTest, AFlickedCoinThatCrossesTheLineBecomesAPostAndTheOldPostIsFree) {
    Apri();
    EXPECT_EQ(gioco->moneteGoal[0], Moneta(1));
    EXPECT_EQ(gioco->moneteGoal[1], Moneta(2));
    const auto linea = gioco->linea;
    EXPECT_EQ(linea->points.front(), Moneta(1)->Position() + Vec3(0, 0, 1));

    const int prima = Sounds();
    Tira(Moneta(0));
    EXPECT_EQ(gioco->moneteGoal[0], Moneta(0));
    EXPECT_EQ(gioco->moneteGoal[1], Moneta(2));
    EXPECT_GT(Sounds(), prima + 1);  // the fingernail and the goal
    EXPECT_EQ(linea->points.front(), Moneta(0)->Position() + Vec3(0, 0, 1));
    EXPECT_EQ(linea->points.back(), Moneta(2)->Position() + Vec3(0, 0, 1));
    const Vec4 tiling = linea->materials.front()->GetVector("_TilingOffset");
    EXPECT_NEAR(tiling.x, 2 * Distance(Moneta(0)->Position(), Moneta(2)->Position()), 1e-3f);

    // The coin that was post 0 is the next to flick, and scores too.
    Posa({Vec2(-1.6f, 1.5f), Vec2(0, -4), Vec2(1.6f, 1.5f)});
    Tira(Moneta(1));
    EXPECT_EQ(gioco->moneteGoal[0], Moneta(1));
    EXPECT_EQ(gioco->moneteGoal[1], Moneta(2));
}

TEST_F(CalcioMoneteTest, APostThatTouchesTheLineChangesNothing) {
    Apri();
    // Post 1 pushed across where the line ran, and post 0 along it.
    Posa({Vec2(0, -4), Vec2(-1.7f, 1.6f), Vec2(1.7f, 1.6f)});
    Drag(Moneta(2), Moneta(2)->Position() + Vec3(-1, 0.3f, 0));
    Wait(1.5);
    Drag(Moneta(1), Moneta(1)->Position() + Vec3(0.6f, 0, 0));
    Wait(1.5);
    EXPECT_EQ(gioco->moneteGoal[0], Moneta(1));
    EXPECT_EQ(gioco->moneteGoal[1], Moneta(2));
}

TEST_F(CalcioMoneteTest, TheCameraCentresOnTheCoinsBoundsAndItsSizeFollowsTheirSpread) {
    Apri();
    const auto& camera = gioco->myCam;
    struct Caso {
        std::array<Vec2, 3> posti;
        float dimensione;
        Vec2 centro;
    };
    // Two coins close together and one far away: the centre is halfway to the far one, not at
    // their average. Closer than 5 gives 5, wider than 15 gives 15.
    for (const Caso& caso :
         {Caso{{Vec2(0, -1.5f), Vec2(1.3f, 0.5f), Vec2(-1.3f, 1)}, 5, {0, -0.25f}},
          Caso{{Vec2(0, -8), Vec2(1.5f, -7.5f), Vec2(0, 4)}, 12, {0.75f, -2}},
          Caso{{Vec2(1, -8.2f), Vec2(-1, 8.2f), Vec2(1.2f, 7)}, 15, {0.1f, 0}}}) {
        Posa(caso.posti);
        EXPECT_NEAR(gioco->distanza,
                    std::max({Distance(caso.posti[0], caso.posti[1]),
                              Distance(caso.posti[0], caso.posti[2]),
                              Distance(caso.posti[1], caso.posti[2])}),
                    1e-3f);
        EXPECT_NEAR(camera->orthographicSize, caso.dimensione, 1e-3f);
        EXPECT_NEAR(camera->Owner().Position().x, caso.centro.x, 1e-3f);
        EXPECT_NEAR(camera->Owner().Position().y, caso.centro.y, 1e-3f);
        EXPECT_EQ(camera->Owner().Position().z, -10);
    }

    // A window too narrow for coins side by side widens the view to keep them all in it.
    for (const Int2& forma : Shapes()) {
        Resize(forma);
        Posa({Vec2(-5, 0), Vec2(5, 0.5f), Vec2(0, 1)});
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(Within(OnScreen(*Moneta(i)), Whole())) << forma.x;
    }
}

TEST_F(CalcioMoneteTest, CoinsLeftAloneComeToRest) {
    Apri();
    Flick(Moneta(0), {0.9f, 0.9f});
    EXPECT_TRUE(WaitUntil([&] { return Ferme(); }, 8));
    for (int i = 0; i < 3; ++i) {
        EXPECT_LT(std::abs(Moneta(i)->Position().x), 6);
        EXPECT_LT(std::abs(Moneta(i)->Position().y), 9);
    }
}

}  // namespace
}  // namespace Toys::Monete
