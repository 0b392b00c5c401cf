/*
 * Plays the slime toy with simulated fingers and checks how it dents, sounds, settles and changes
 * preset. Each test opens the toy afresh and measures dents by comparing the deformer's displaced
 * vertices with their rest positions. After a finger has pressed the slime, a test waits for
 * IsFermo(), since the springs take many frames to settle.
 */
#include <cmath>
#include <vector>

#include "Engine/input/InputFeed.h"
#include "Engine/platform/Screen.h"
#include "Engine/ui/UiButton.h"
#include "Scripts/toys/surface/slime/Slime.h"
#include "tests/support/ToyTest.h"

namespace Toys::Slime {
namespace {

struct SlimeTest : Testing::ToyTest {
    Handle<Slime> slime;
    Handle<MeshDeformer> deformer;
    Handle<MeshDeformerInput> input;

    void SetUp() override {
        Open("Slime");
        slime = Find<Slime>();
        deformer = Find<MeshDeformer>();
        input = Find<MeshDeformerInput>();
        // Opening applies a preset through CambiaSlime(), not OnCambia(), so there is no plop or
        // push and the slime is still at rest.
        Wait(0.5);
    }

    /// The top of the slime, in the middle.
    Vec3 Cima() const {
        // The bounds are of the mesh as it is now, so a dented slime gives its present height, not
        // its rest height.
        const Bounds forma = deformer->deformingMesh->LocalBounds();
        return deformer->Owner().PointToWorld({0, forma.max.y, 0});
    }
    /// How far the vertex under the middle of the top has sunk.
    float Affondamento() const {
        // The vertex is picked by rest height, so it stays the same one as the slime moves.
        // Positive means sunk, negative risen: resting at 0.62 and now at 0.50 gives 0.12.
        float piuAlto = -1e9f, restoPiuAlto = -1e9f;
        for (size_t i = 0; i < deformer->originalVertices.size(); ++i)
            if (deformer->originalVertices[i].y > restoPiuAlto) {
                restoPiuAlto = deformer->originalVertices[i].y;
                piuAlto = deformer->displacedVertices[i].y;
            }
        return restoPiuAlto - piuAlto;
    }
    // The farthest any vertex is from its rest place; exactly 0 after Rest(), which copies the
    // rest positions back.
    float Scarto() const {
        float massimo = 0;
        for (size_t i = 0; i < deformer->originalVertices.size(); ++i)
            massimo = std::max(massimo,
                               Length(deformer->displacedVertices[i] - deformer->originalVertices[i]));
        return massimo;
    }
};

TEST_F(SlimeTest, APressDentsItWithASquishAndTheDentWobblesBackToRest) {
    EXPECT_TRUE(deformer->IsFermo());
    Down(Cima());
    Step();
    EXPECT_EQ(Sounds(), 1);
    EXPECT_EQ(Vibrations(), 1);
    // The first frame on the slime only finds what it is pressing.
    EXPECT_EQ(Scarto(), 0);
    Wait(0.3);
    const float dentro = Affondamento();
    EXPECT_GT(dentro, 0.05f);
    // Held still, it neither sounds again nor buzzes.
    EXPECT_EQ(Sounds(), 1);
    Up();
    // It springs past its rest shape before it settles.
    float superato = 0;
    for (int frame = 0; frame < 90; ++frame) {
        Step();
        superato = std::max(superato, -Affondamento());
    }
    EXPECT_GT(superato, 0.002f);
    EXPECT_TRUE(WaitUntil([&] { return deformer->IsFermo(); }, 8));
    EXPECT_EQ(Scarto(), 0);
    // At rest its mesh no longer changes.
    const uint64_t revisione = deformer->deformingMesh->Revision();
    // While fermo is set, OnFrame() returns before it edits the mesh, so the revision must hold.
    Wait(0.5);
    EXPECT_EQ(deformer->deformingMesh->Revision(), revisione);
}

TEST_F(SlimeTest, ATouchBesideTheSlimeNeitherSoundsNorPushes) {
    for (const Vec2& fuori : {Vec2(0.04f, 0.5f), Vec2(0.96f, 0.8f)}) {
        Down(fuori);
        Wait(0.3);
        Up();
    }
    EXPECT_EQ(Sounds(), 0);
    EXPECT_EQ(Vibrations(), 0);
    EXPECT_TRUE(deformer->IsFermo());
    // The handle is filled on the first hit, so an empty one shows that no ray met the slime.
    EXPECT_FALSE(input->deformer);
}

TEST_F(SlimeTest, TwoFingersDentItInTwoPlacesAndAStrokeDragsTheDentAlong) {
    const Vec3 cima = Cima();
    Down(cima + Vec3(-0.6f, 0, 0), 0);
    Down(cima + Vec3(0.6f, 0, 0), 1);
    Step();
    EXPECT_EQ(Sounds(), 2);
    Move(cima + Vec3(0.6f, 0, 0.5f), 0.4, 0);
    // Affondamento() would not do here: it watches only the middle of the top, and these presses
    // are 0.6 to either side.
    EXPECT_GT(Scarto(), 0.05f);
    Up(0);
    Up(1);
    EXPECT_TRUE(WaitUntil([&] { return deformer->IsFermo(); }, 8));
}

TEST_F(SlimeTest, TheButtonCyclesThePresetsAndWrapsRound) {
    const int n = static_cast<int>(slime->materiali.size());
    ASSERT_GE(n, 3);
    const int primo = slime->numeroSlime;
    for (int i = 1; i <= n; ++i) {
        Tap(Vec2(0.5f, 0.06f));
        // CambiaSlime() steps before it applies, so the first tap gives primo + 1. With six
        // presets and primo at 1, the taps give 2, 3, 4, 5, 0, 1.
        const int atteso = (primo + i) % n;
        EXPECT_EQ(slime->numeroSlime, atteso);
        const Slime::MaterialeSlime& preset = slime->materiali[atteso];
        EXPECT_EQ(slime->meshRenderer->SharedMaterial(), preset.materiale);
        EXPECT_EQ(slime->telecamera->background, preset.coloreSfondo);
        EXPECT_FLOAT_EQ(deformer->springForce, preset.springForce);
        EXPECT_FLOAT_EQ(deformer->damping, preset.damping);
        EXPECT_FLOAT_EQ(input->force, preset.force);
        EXPECT_FLOAT_EQ(input->forceOffset, preset.forceOffset);
    }
    EXPECT_EQ(Sounds(), n);
    // With one preset it stays on it.
    slime->materiali.resize(1);
    Tap(Vec2(0.5f, 0.06f));
    EXPECT_EQ(slime->numeroSlime, 0);
    Tap(Vec2(0.5f, 0.06f));
    EXPECT_EQ(slime->numeroSlime, 0);
}

TEST_F(SlimeTest, AChangePressesItDownAsDeepOnSlowFramesAndStraightAfterAPress) {
    // One preset, so that every change lands on the same slime.
    slime->materiali.resize(1);
    struct Caso {
        const char* nome;
        double frame;
        bool premuto;
    };
    // A change pushes with force * 18 / 60, 4.8 for a force of 16, with no frame length in it, and
    // Rest() clears any dent first, so all three cases should sink alike.
    const Caso casi[] = {{"quick frames", 1.0 / 60, false},
                         {"slow frames", 1.0 / 15, false},
                         {"straight after a press", 1.0 / 60, true}};
    std::vector<float> affondamenti;
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        if (caso.premuto) {
            Down(Cima());
            Wait(0.4);
            Up();
        }
        // The whole tap in frames of that length, the one of the click among them.
        InputFeed::FingerDown(0, Vec2(0.5f, 0.06f) * Vec2(Screen::Size()));
        PlayFrame(caso.frame);
        PlayFrame(caso.frame);
        InputFeed::FingerUp(0);
        float piuGiu = 0;
        // Passo() caps a frame at 1/30 of a second, so a second of 1/15 frames moves the springs
        // by only about half a second.
        for (double t = 0; t < 1; t += caso.frame) {
            PlayFrame(caso.frame);
            piuGiu = std::max(piuGiu, Affondamento());
        }
        affondamenti.push_back(piuGiu);
        EXPECT_GT(piuGiu, 0.05f);
        EXPECT_NEAR(piuGiu, affondamenti.front(), 0.25f * affondamenti.front());
        EXPECT_TRUE(WaitUntil([&] { return deformer->IsFermo(); }, 8));
    }
}

TEST_F(SlimeTest, AtEveryShapeTheSlimeIsWholeAndClearOfTheButtons) {
    for (const Int2& forma : Shapes()) {
        Resize(forma);
        Step(2);
        const Rect dove = OnScreen(deformer->Owner());
        EXPECT_TRUE(Within(dove, Whole())) << forma.x << " x " << forma.y;
        EXPECT_FALSE(Overlap(dove, OnScreen(*OptionsButton()))) << forma.x << " x " << forma.y;
        EXPECT_FALSE(Overlap(dove, OnScreen(Find<UiButton>()->Owner())))
            << forma.x << " x " << forma.y;
    }
}

TEST_F(SlimeTest, LongFramesWithStrongDampingNeverThrowItOut) {
    // So strong that a whole long frame of it would take more than all of the speed.
    deformer->damping = 25;
    Down(Cima());
    // Taken whole, a frame of 0.1 with damping 25 would leave 1 - 2.5 = -1.5 of the speed, turning
    // it round and growing it. Passo() cuts the step to 1/30, which leaves about 0.17.
    for (int frame = 0; frame < 20; ++frame) PlayFrame(0.1);
    Up();
    for (int frame = 0; frame < 30; ++frame) PlayFrame(0.1);
    EXPECT_TRUE(std::isfinite(Scarto()));
    EXPECT_LT(Scarto(), 0.5f);
    deformer->damping = 5;
    EXPECT_TRUE(WaitUntil([&] { return deformer->IsFermo(); }, 8));
}

}  // namespace
}  // namespace Toys::Slime
