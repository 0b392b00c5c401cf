#include "Engine/physics/Physics.h"
#include "Scripts/toys/physics/bollesapone/BolleSapone.h"
#include "tests/support/ToyTest.h"

namespace Toys::BolleSapone {
namespace {

class BolleSaponeTest : public Testing::ToyTest {
protected:
    void SetUp() override {
        Open("BolleSapone");
        bolle = Find<Bolle>();
        // Let them rise to where they float.
        Wait(8);
    }

    Handle<Bolla> Di(size_t i) const { return bolle->bolle[i]->Get<Bolla>(); }

    /// A world point on no bubble, level with bubble `i` and to its side.
    Vec3 Accanto(size_t i) const {
        const Vec3 centro = bolle->bolle[i]->Position();
        for (const float x : {-3.0f, 3.0f, -2.0f, 2.0f, 0.0f}) {
            const Vec3 punto(x, centro.y, 0);
            if (!Physics2D::TopAt(Vec2(punto))) return punto;
        }
        ADD_FAILURE() << "no room beside the bubble";
        return centro;
    }

    /// Waits for the popped bubble to be whole again, and says where that happened.
    Vec3 AttendiRitorno(size_t i) {
        Vec3 ritorno;
        EXPECT_TRUE(WaitUntil([&] {
            ritorno = bolle->bolle[i]->LocalPosition();
            return Di(i)->IsIntera();
        }));
        return ritorno;
    }

    Handle<Bolle> bolle;
};

TEST_F(BolleSaponeTest, ATouchPopsABubbleWhichDissolvesAndComesBackFromBelow) {
    const Handle<Bolla> bolla = Di(3);
    Tap(bolle->bolle[3]);
    EXPECT_EQ(Sounds(), 1);
    EXPECT_EQ(Vibrations(), 1);
    EXPECT_FALSE(bolla->IsIntera());
    EXPECT_FALSE(bolla->riflessi.front()->IsActive());
    Wait(bolla->tempoAnimazione * 0.6);
    EXPECT_EQ(bolla->ombra->color.a, 0);
    EXPECT_GT(bolla->treshold, 0.5f);

    const Vec3 ritorno = AttendiRitorno(3);
    EXPECT_NEAR(ritorno.y, -6, 0.1f);
    EXPECT_LE(std::abs(ritorno.x), xMassimo);
    EXPECT_EQ(bolla->treshold, 0);
    EXPECT_GT(bolla->ombra->color.a, 0);
    EXPECT_TRUE(bolla->riflessi.front()->IsActive());
    // Carried up into view again, where it floats.
    Wait(10);
    EXPECT_NEAR(bolle->bolle[3]->Position().y, Find<Corrente>()->Quota(3), 1e-3f);
    EXPECT_EQ(Sounds(), 1);
}

TEST_F(BolleSaponeTest, OnATallScreenABubbleComesBackInViewAndCanBePoppedAsItFadesIn) {
    Resize({360, 840});
    Step(2);
    Tap(bolle->bolle[0]);
    AttendiRitorno(0);
    Step(3);
    EXPECT_LT(bolle->bolle[0]->Get<SpriteRenderer>()->color.a, 0.5f);
    Tap(bolle->bolle[0]);
    EXPECT_EQ(Sounds(), 2);
    AttendiRitorno(0);
    Wait(1);
    EXPECT_EQ(bolle->bolle[0]->Get<SpriteRenderer>()->color.a, 1);
}

TEST_F(BolleSaponeTest, AFingerSlidingOntoABubblePopsItAndTwoFingersPopItOnce) {
    // Landing beside a bubble pops nothing; sliding onto it does.
    Down(Accanto(2));
    EXPECT_EQ(Sounds(), 0);
    Move(bolle->bolle[2], 0.2);
    EXPECT_FALSE(Di(2)->IsIntera());
    Up();
    EXPECT_EQ(Sounds(), 1);

    // Two fingers that arrive on one bubble in the same frame.
    Down(Accanto(5), 0);
    Down(Accanto(5) + Vec3(0, 0.1f, 0), 1);
    Move(bolle->bolle[5], 0, 0);
    Move(bolle->bolle[5], 0, 1);
    Step();
    Up(0);
    Up(1);
    EXPECT_FALSE(Di(5)->IsIntera());
    EXPECT_EQ(Sounds(), 2);
    EXPECT_EQ(Vibrations(), 2);
}

TEST_F(BolleSaponeTest, LeftAloneTheyFloatWithinTheScreenAndComeToRest) {
    Wait(6);
    std::vector<Vec3> scale;
    for (const Handle<Object>& bolla : bolle->bolle) scale.push_back(bolla->LocalScale());
    Wait(1);
    for (size_t i = 0; i < scale.size(); ++i) EXPECT_EQ(bolle->bolle[i]->LocalScale(), scale[i]);

    // A touch wakes their wobble.
    Tap(Accanto(0));
    Wait(1);
    EXPECT_NE(bolle->bolle[0]->LocalScale(), scale[0]);

    for (const Int2& forma : Shapes()) {
        SCOPED_TRACE(forma.x * 10000 + forma.y);
        Resize(forma);
        Step(2);
        for (const Handle<Object>& bolla : bolle->bolle) {
            const Rect posto = OnScreen(*bolla);
            EXPECT_TRUE(Within(posto, Whole()));
            EXPECT_FALSE(Overlap(posto, OnScreen(*OptionsButton())));
        }
    }
}

}  // namespace
}  // namespace Toys::BolleSapone
