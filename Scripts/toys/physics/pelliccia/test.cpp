/*
 * Strokes the fur field with a simulated finger and checks which tufts turn, which meshes are made
 * again, how the grid is laid, what colour is drawn and how loud the fur rustles. `SetUp` keeps
 * the tufts and the first one's rotation before any touch, and the helpers measure the others
 * against it.
 */
#include "Engine/physics/Body.h"
#include "Engine/physics/Collider2D.h"
#include "Scripts/toys/physics/pelliccia/ControllerPeli.h"
#include "tests/support/ToyTest.h"

namespace Toys::Pelliccia {
namespace {

struct PellicciaTest : Testing::ToyTest {
    Handle<ControllerPeli> peli;
    std::vector<Handle<Pelo>> ciuffi;
    Quat riposo;

    void SetUp() override {
        Open("Pelliccia");
        peli = Find<ControllerPeli>();
        ciuffi = FindAll<Pelo>();
        ASSERT_FALSE(ciuffi.empty());
        // One tuft stands for all, as they are clones of one prefab and none has been touched yet.
        riposo = ciuffi.front()->mesh->Rotation();
    }

    /// The tuft nearest a point.
    Handle<Pelo> Vicino(Vec3 punto) const {
        return *std::ranges::min_element(ciuffi, {}, [&](const Handle<Pelo>& pelo) {
            return Distance(pelo->Owner().Position(), punto);
        });
    }
    static Vec3 Verso(const Pelo& pelo) { return pelo.mesh->Forward(); }
    // `Guarda` skips any turn under 0.05, so a tuft's first turn lands well beyond this limit.
    bool IsARiposo(const Pelo& pelo) const { return Angle(pelo.mesh->Rotation(), riposo) < 0.01f; }
    int Girati() const {
        return static_cast<int>(
            std::ranges::count_if(ciuffi, [&](const auto& pelo) { return !IsARiposo(*pelo); }));
    }
};

TEST_F(PellicciaTest, AFingerTurnsTheTuftsAboutItTowardsItAndTheyStayTurned) {
    EXPECT_EQ(Girati(), 0);
    const Vec3 dito(0.1f, 0.15f, 0);
    Down(dito);
    Wait(0.1);
    const int girati = Girati();
    EXPECT_GT(girati, 3);
    // Finger and tuft meet within 0.55 + 0.135 = 0.685 units; that circle covers about 1.47 square
    // units, or some 16 tufts at 0.09 each.
    EXPECT_LT(girati, 20) << "only those under the fingertip";
    for (const Handle<Pelo>& pelo : ciuffi) {
        if (IsARiposo(*pelo)) continue;
        const Vec3 verso = Normalized(dito - pelo->mesh->Position());
        EXPECT_GT(Dot(Verso(*pelo), verso), 0.999f);
        EXPECT_LT(Distance(pelo->Owner().Position(), dito), 1.2f);
    }
    Up();
    Wait(0.5);
    EXPECT_EQ(Girati(), girati);

    // A stroke lays the fur along its way, and leaves the rest of the field alone.
    const Handle<Pelo> lontano = Vicino({-2.5f, -3, 0});
    Drag({-2, 2, 0}, {2, 2, 0}, 0.6);
    Up();
    // Just above the stroke, this tuft last felt the finger as it went off to the right, and so
    // was left pointing that way.
    const Handle<Pelo> lungo = Vicino({0, 2.1f, 0});
    EXPECT_GT(Verso(*lungo).x, 0.5f) << "it points the way the finger went";
    EXPECT_TRUE(IsARiposo(*lontano));
    EXPECT_GT(Girati(), 2 * girati);
}

TEST_F(PellicciaTest, TheFurIsDrawnAgainWhereItTurnsAndNotWhileTheFingerRests) {
    const Handle<Pelo> sotto = Vicino({1, -1, 0}), lontano = Vicino({-2.5f, 3, 0});
    // `spriteRend` belongs to the whole patch, so this is the revision of a mesh that neighbours
    // share. The two tufts are far enough apart to stand in different patches, which are 1.2 units
    // wide.
    const auto revisione = [](const Pelo& pelo) { return pelo.spriteRend->mesh->Revision(); };
    const uint64_t prima = revisione(*sotto), altrove = revisione(*lontano);
    Down({1, -1, 0});
    Wait(0.1);
    const uint64_t girato = revisione(*sotto);
    EXPECT_NE(girato, prima);
    Wait(0.5);
    EXPECT_EQ(revisione(*sotto), girato) << "a finger held still changes nothing";
    Up();
    Wait(0.2);
    EXPECT_EQ(revisione(*sotto), girato);
    EXPECT_EQ(revisione(*lontano), altrove);
}

TEST_F(PellicciaTest, ATuftStraightAboveOrBelowTheFingerKeepsItsDirection) {
    const Handle<Pelo> pelo = Vicino({0, 0, 0});
    const Vec3 posto = pelo->mesh->Position();
    // Both offsets are below `sogliaX`, while the neighbour, about 0.3 aside and 0.3 below the
    // finger, is some 0.42 away: within reach and free to turn.
    for (const float scarto : {0.0f, Pelo::sogliaX * 0.9f}) {
        SCOPED_TRACE(scarto);
        Down(posto + Vec3(scarto, 0.3f, 0));
        Wait(0.1);
        EXPECT_TRUE(IsARiposo(*pelo));
        EXPECT_FALSE(IsARiposo(*Vicino(posto + Vec3(peli->offset, 0, 0))));
        Up();
    }
    Down(posto + Vec3(0.1f, 0.3f, 0));
    Wait(0.1);
    EXPECT_FALSE(IsARiposo(*pelo));
    Up();
}

TEST_F(PellicciaTest, TheGridFillsTheFieldWithoutTouchingItsRightOrTopEdge) {
    const Vec3 alto = peli->altoSx->Position(), basso = peli->bassoDx->Position();
    ASSERT_GT(peli->offset, 0);
    // The loops count from one edge while below the other, hence the rounding up: 11.27 / 0.3
    // gives 38 columns and 19.27 / 0.3 gives 65 rows.
    const int colonne = static_cast<int>(std::ceil((basso.x - alto.x) / peli->offset));
    const int righe = static_cast<int>(std::ceil((alto.y - basso.y) / peli->offset));
    EXPECT_EQ(std::ssize(ciuffi), colonne * righe);
    for (const Handle<Pelo>& pelo : ciuffi) {
        const Vec3 p = pelo->Owner().Position();
        ASSERT_GE(p.x, alto.x);
        ASSERT_LT(p.x, basso.x);
        ASSERT_GE(p.y, basso.y);
        ASSERT_LT(p.y, alto.y);
        ASSERT_EQ(p.z, 0);
        ASSERT_EQ(pelo->Owner().Parent(), peli->container.Get());
        ASSERT_EQ(pelo->tocco, peli->tocco);
        ASSERT_EQ(pelo->colore, peli->colore);
        ASSERT_TRUE(pelo->spriteRend);
    }
    // A step of nothing would never reach the far edge; it lays out no more tufts.
    for (const float passo : {0.0f, -0.3f}) {
        peli->offset = passo;
        peli->GeneraPetali();
        EXPECT_EQ(std::ssize(FindAll<Pelo>()), colonne * righe);
    }
    // The marker that the tufts feel.
    EXPECT_TRUE(peli->tocco->Get<CircleCollider2D>()->IsTrigger());
    EXPECT_TRUE(peli->tocco->Get<Body2D>());
    EXPECT_EQ(peli->tocco->Position().z, 0);
}

TEST_F(PellicciaTest, EachVisitDrawsAColourThatBecomesTheBackground) {
    std::vector<float> tinte;
    for (int visita = 0; visita < 3; ++visita) {
        if (visita > 0) {
            Open("Pelliccia");
            peli = Find<ControllerPeli>();
        }
        const Vec3 hsv = peli->colore.Hsv();
        // Saturation is drawn from 0.6 to 0.7 and value, on the next line, from 0.5 to 1: each
        // check takes the middle and half the range, with a hair for rounding.
        EXPECT_NEAR(hsv.y, 0.65f, 0.051f);
        EXPECT_NEAR(hsv.z, 0.75f, 0.251f);
        EXPECT_EQ(peli->colore.a, 1);
        EXPECT_EQ(peli->telecamera->background, peli->colore);
        tinte.push_back(hsv.x);
    }
    EXPECT_FALSE(tinte[0] == tinte[1] && tinte[1] == tinte[2]);
}

TEST_F(PellicciaTest, TheFurRustlesOnlyWhileTheFingerStrokesIt) {
    const Handle<SoundSource> fruscio = Find<DitoPelliccia>()->fruscio;
    EXPECT_EQ(fruscio->volume, 0);
    Down({-2, -1, 0});
    Move({2, 1, 0}, 0.5);
    EXPECT_GT(fruscio->volume, 0.3f);
    EXPECT_TRUE(fruscio->IsPlaying());
    // At rest the target is 0 and each frame takes off 12 times its length of what is left, so
    // half a second leaves about e^-6, or 0.25%.
    Wait(0.5);
    EXPECT_LT(fruscio->volume, 0.05f) << "a finger at rest is silent";
    Up();
}

}  // namespace
}  // namespace Toys::Pelliccia
