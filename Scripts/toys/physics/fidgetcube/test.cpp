#include "Engine/render/Camera.h"
#include "Scripts/toys/physics/fidgetcube/FidgetCube.h"
#include "tests/support/ToyTest.h"

namespace Toys::FidgetCube {
namespace {

class FidgetCubeTest : public Testing::ToyTest {
protected:
    void SetUp() override {
        Open("FidgetCube", 0);
        toy = Find<FidgetCube>();
        Wait(0.3);
    }

    /// A little way out of a part along its face, where the finger lands on it.
    Vec3 Su(const Handle<Object>& parte, float fuori = 0.2f) const {
        return parte->Position() + Faccia(parte) * fuori;
    }
    Vec3 Faccia(const Handle<Object>& parte) const {
        Handle<Object> faccia = parte;
        while (faccia->Parent() != Find("Cubo")) faccia = faccia->Parent();
        return faccia->Up();
    }
    /// How squarely a face looks at the camera, 1 for full on.
    float Verso(const Handle<Object>& parte) const {
        return -Dot(Faccia(parte), Camera::Main()->Owner().Forward());
    }
    /// Turns the cube by dragging beside it, until the part's face looks at the camera.
    void Porta(const Handle<Object>& parte) {
        for (int prove = 0; prove < 12 && Verso(parte) < 0.8f; ++prove) {
            const Vec3 faccia = Camera::Main()->Owner().DirectionToLocal(Faccia(parte));
            const Vec2 verso = Normalized(Vec2(-faccia.x, -faccia.y) + Vec2(0.001f, 0));
            const Vec2 da{0.5f, 0.12f};
            Drag(da, da + verso * 0.06f, 0.15);
        }
    }

    Handle<FidgetCube> toy;
};

TEST_F(FidgetCubeTest, EachButtonSinksAndComesBackOnItsOwnAndASecondPressWaits) {
    const float fuori = toy->bottoni[0]->LocalPosition().x;
    Down(toy->bottoni[0]);
    Up();
    Tap(toy->bottoni[0]);
    Tap(toy->bottoni[3]);
    Step(4);
    EXPECT_LT(toy->bottoni[0]->LocalPosition().x, fuori - 0.01f);
    EXPECT_LT(toy->bottoni[3]->LocalPosition().x, fuori - 0.01f);
    EXPECT_EQ(toy->bottoni[1]->LocalPosition().x, fuori);
    EXPECT_EQ(Sounds(), 2);
    EXPECT_GT(Vibrations(), 0);
    Wait(0.5);
    for (const auto& bottone : toy->bottoni) EXPECT_NEAR(bottone->LocalPosition().x, fuori, 1e-4f);
    EXPECT_EQ(toy->isBottoneAnimating, (std::array<bool, 5>{}));
    Tap(toy->bottoni[0]);
    EXPECT_EQ(Sounds(), 3);
}

}  // namespace
}  // namespace Toys::FidgetCube
