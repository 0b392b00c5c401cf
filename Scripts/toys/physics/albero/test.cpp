#include "Scripts/toys/physics/albero/Pino.h"
#include "tests/support/ToyTest.h"

namespace Toys::Albero {
namespace {

struct AlberoTest : Testing::ToyTest {
    Handle<Pino> pino;

    void SetUp() override {
        Open("AlberoNatale");
        pino = Find<Pino>();
        Wait(0.5);
    }

    Handle<PallaNatale> Palla(int i) const { return pino->palleNatale[i]; }
    Handle<Body> Corpo(int i) const { return Palla(i)->Owner().Get<Body>(); }
    /// In front of the middle of the tree.
    static Vec3 SulRamo() { return {0.3f, 3.0f, -2.6f}; }

    /// Takes a bauble up to the tree and lets it go, held still or still moving.
    void Appendi(int i, bool fermo) {
        Down(Palla(i)->Owner());
        Move(SulRamo(), 0.6);
        if (fermo) {
            Wait(0.4);
        } else {
            Move(SulRamo() + Vec3(1.2f, 0.6f, 0), 0.05);
        }
        Up();
    }
};

TEST_F(AlberoTest, ABaubleLetGoStillOverABranchHangsAndOneStillMovingIsThrown) {
    Appendi(0, true);
    const Handle<Body> appesa = Corpo(0);
    EXPECT_TRUE(appesa->IsKinematic());
    EXPECT_EQ(appesa->Owner().Parent()->Layer(), layerRami);
    EXPECT_NEAR(appesa->Owner().Position().z, -2, 1e-3f);
    EXPECT_GT(Sounds(), 0);
    // It rides on its branch as the tree sways.
    const Vec3 prima = appesa->Owner().Position();
    Tilt({0.9f, -0.4f, -0.2f});
    Wait(0.6);
    EXPECT_GT(Length(appesa->Owner().Position() - prima), 0.01f);
    Tilt({0, -0.8f, -0.6f});

    Appendi(1, false);
    const Handle<Body> lanciata = Corpo(1);
    EXPECT_FALSE(lanciata->IsKinematic());
    EXPECT_EQ(lanciata->gravityScale, 1);
    EXPECT_GT(lanciata->Speed(), 1);
}

TEST_F(AlberoTest, ABaubleLetGoBesideTheTreeFalls) {
    Down(Palla(0)->Owner());
    Move(Vec3(-2, 4.5f, -2.6f), 0.6);
    Wait(0.4);
    Up();
    EXPECT_FALSE(Corpo(0)->IsKinematic());
    EXPECT_EQ(Corpo(0)->gravityScale, 1);
}

TEST_F(AlberoTest, ASecondFingerTakesNothingWhileABaubleIsHeld) {
    Down(Palla(0)->Owner(), 0);
    Down(Palla(1)->Owner(), 1);
    EXPECT_EQ(pino->pallaPresa, Handle<Object>(Palla(0)->Owner()));
    // Nor does its lift drop the bauble that the first one holds.
    Up(1);
    EXPECT_EQ(pino->pallaPresa, Handle<Object>(Palla(0)->Owner()));
    Up(0);
    Wait(0.3);
    // The other is still loose, under gravity, and can be taken afterwards.
    EXPECT_EQ(Corpo(1)->gravityScale, 1);
    Down(Palla(1)->Owner());
    EXPECT_EQ(pino->pallaPresa, Handle<Object>(Palla(1)->Owner()));
    Up();
}

TEST_F(AlberoTest, AShakeBreaksTheHungBaublesAndNoneOfTheLooseOnes) {
    Appendi(0, true);
    Appendi(1, true);
    ASSERT_TRUE(Corpo(1)->IsKinematic());
    Shake(1);
    Wait(0.5);
    EXPECT_FALSE(Palla(0));
    EXPECT_FALSE(Palla(1));
    for (int i = 2; i < std::ssize(pino->palleNatale); ++i) EXPECT_TRUE(Palla(i)) << i;
    EXPECT_GT(Sounds(), 0);
}

TEST_F(AlberoTest, AHardFallBreaksABaubleOnceAndItsPiecesStay) {
    // Let go at the treetop's height, beside the tree: it falls hard onto the floor.
    Down(Palla(0)->Owner());
    Move(Vec3(-2.1f, 6, -2.6f), 0.8);
    Wait(0.4);
    Up();
    EXPECT_TRUE(WaitUntil([&] { return !Palla(0); }, 3));
    const Handle<Object> pezzi = Find("PallaSpezzata");
    ASSERT_TRUE(pezzi);
    EXPECT_TRUE(pezzi->IsActive());
}

}  // namespace
}  // namespace Toys::Albero
