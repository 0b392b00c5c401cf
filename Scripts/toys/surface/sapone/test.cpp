#include "Engine/render/MeshRenderer.h"
#include "Scripts/toys/surface/sapone/ColtelloSoapCut.h"
#include "Scripts/toys/surface/sapone/ControllerSoapCut.h"
#include "tests/support/Listening.h"
#include "tests/support/ToyTest.h"

namespace Toys::Sapone {
namespace {

class SaponeTest : public Testing::ToyTest {
protected:
    void SetUp() override {
        Open("Sapone", 4);
        toy = Find<ControllerSoapCut>();
        ASSERT_TRUE(WaitUntil([&] { return toy->canTap; }));
    }

    int Uncut() const {
        return std::ranges::count_if(toy->containerSaponetta->GetAllInChildren<Body>(),
                                     [](const auto& cube) { return cube->IsKinematic(); });
    }

    /// Draws the knife back past the bar, and then down the whole of it.
    void CutLayer() {
        const float y = toy->coltello->Owner().Position().y;
        Move({3, y, 8.5f}, 0.4);
        Wait(0.3);
        Move({3, y, -7}, 1.5);
        Wait(0.6);
    }

    Handle<ControllerSoapCut> toy;
};

TEST_F(SaponeTest, TheBarIsRoundedAlongItsEdgesOnly) {
    const Vec3 half = Vec3(toy->dimensioneX, toy->dimensioneY, toy->dimensioneZ) / 2.0f;
    const Vec3 centre(0, 0.25f - half.y, 0);
    std::map<std::string, int> pieces;
    for (const Handle<Object>& cube : toy->containerSaponetta->Children()) {
        ++pieces[cube->name];
        // A piece that is turned the wrong way pokes a sharp corner out of the rounded bar.
        for (const Vertex& vertex : cube->Get<MeshRenderer>()->mesh->Data().vertices) {
            const Vec3 beyond =
                glm::abs(cube->PointToWorld(vertex.position) - centre) - half + 0.8f;
            ASSERT_LT(Length(glm::max(beyond, 0.0f)), 0.81f) << cube->name;
        }
    }
    EXPECT_EQ(pieces["Vertice"], 8);
    EXPECT_EQ(pieces["Lato"], 4 * (toy->dimensioneX + toy->dimensioneY + toy->dimensioneZ - 6));
}

TEST_F(SaponeTest, CuttingEveryLayerBringsTheNextBar) {
    const int layer = toy->dimensioneX * toy->dimensioneZ;
    const Color first = toy->materialeSaponetta->GetColor();
    Down(toy->coltello);
    for (int left = toy->dimensioneY - 1; left > 0; --left) {
        CutLayer();
        ASSERT_EQ(Uncut(), layer * left);
        EXPECT_EQ(toy->strisceTagliate, toy->dimensioneY - left);
    }
    CutLayer();
    EXPECT_GT(Sounds(), 20);
    EXPECT_GT(Vibrations(), 0);

    // The finger is still down where the new bar appears, and must not drag the knife into it.
    Wait(3);
    EXPECT_EQ(toy->tipoSaponetta, 0);
    EXPECT_NE(toy->materialeSaponetta->GetColor(), first);
    EXPECT_EQ(Uncut(), toy->dimensioneX * toy->dimensioneY * toy->dimensioneZ);
    EXPECT_EQ(toy->containerSaponetta->ChildCount(), Uncut());
    EXPECT_NEAR(toy->telecamera->Position().x, 0, 1e-3f);

    Up();
    Down(toy->coltello);
    CutLayer();
    EXPECT_EQ(toy->strisceTagliate, 1);
}

TEST_F(SaponeTest, CubesCutTogetherDoNotOverloadTheMix) {
    // A tap in front of the bar pulls the knife through several cubes in a frame.
    Audio::StartRecording();
    const int whole = Uncut();
    Tap({0.23f, 0.1f});
    Wait(0.5);
    EXPECT_GT(whole - Uncut(), 2);
    EXPECT_LT(Testing::PeakOf(Audio::StopRecording()), 0.5f);
}

TEST_F(SaponeTest, GravityPointsIntoTheTableWhenTheDeviceLiesFlat) {
    Tilt({0, 0, -1});
    Wait(2);
    EXPECT_LT(Distance(Physics::Gravity(), Axis::down * toy->potenzaGravita), 0.1f);
}

}  // namespace
}  // namespace Toys::Sapone
