#include "Engine/render/Camera.h"
#include "Scripts/toys/surface/paillettes/ControllerPeliNuovo.h"
#include "tests/support/ToyTest.h"

namespace Toys::Paillettes {
namespace {

struct PailletteTest : Testing::ToyTest {
    Handle<ControllerPeliNuovo> tela;

    void SetUp() override {
        Open("Paillettes");
        tela = Find<ControllerPeliNuovo>();
        Wait(0.3);
    }

    static Vec3 Guarda(const Object& sequin) { return sequin.Rotation() * Axis::forward; }
    /// The sequins within `raggio` of the line from `a` to `b`, in the cloth's plane.
    std::vector<Handle<Object>> Lungo(Vec3 a, Vec3 b, float raggio) const {
        std::vector<Handle<Object>> trovati;
        for (const Handle<Object>& sequin : tela->listaSequin) {
            const Vec2 p(sequin->Position()), da(a), verso = Vec2(b) - da;
            const float t = std::clamp(Dot(p - da, verso) / Dot(verso, verso), 0.0f, 1.0f);
            if (Distance(p, da + verso * t) < raggio) trovati.push_back(sequin);
        }
        return trovati;
    }
    /// How many sequins lean along `direzione`, give or take a few degrees.
    static int Inclinati(const std::vector<Handle<Object>>& sequins, Vec2 direzione) {
        const Vec3 atteso = Normalized(Vec3(Normalized(direzione), 4));
        int quanti = 0;
        for (const Handle<Object>& sequin : sequins) quanti += Dot(Guarda(*sequin), atteso) > 0.999f;
        return quanti;
    }
};

TEST_F(PailletteTest, AStrokeTiltsTheSequinsUnderItAlongItAndBuzzesOnce) {
    const Vec3 a(-7.5f, 5, 0), b(7.5f, 5, 0);
    const Quat inizio = tela->direzioneIniziale->Rotation();
    Drag(a, b, 0.8);
    const std::vector<Handle<Object>> sotto = Lungo(a + Vec3(1.5f, 0, 0), b - Vec3(1.5f, 0, 0), 0.25f);
    ASSERT_GT(sotto.size(), 5u);
    EXPECT_EQ(Inclinati(sotto, {1, 0}), int(sotto.size()));
    // The sequins about the tilt are all about 14 degrees off facing the cloth.
    EXPECT_NEAR(std::acos(Dot(Guarda(*sotto.front()), Axis::forward)) * 57.2958f, 14.04f, 0.1f);
    // Far from the stroke they keep the start rotation.
    for (const Handle<Object>& sequin : Lungo({-7.5f, -10, 0}, {7.5f, -10, 0}, 1))
        EXPECT_GT(Dot(Guarda(*sequin), inizio * Axis::forward), 0.9999f);
    EXPECT_GT(Sounds(), 0);
    // A buzz comes a moment after the sequins begin to turn, and again while they go on.
    Wait(0.6);
    const int buzz = Vibrations();
    EXPECT_GE(buzz, 1);
    EXPECT_LE(buzz, 4);

    // Brushed back, they lean the other way, and keep it.
    Drag(b, a, 0.8);
    EXPECT_EQ(Inclinati(sotto, {-1, 0}), int(sotto.size()));
    Wait(1);
    EXPECT_EQ(Inclinati(sotto, {-1, 0}), int(sotto.size()));
    EXPECT_GT(Vibrations(), buzz);
    // Left alone, nothing turns and nothing buzzes.
    const int tutti = Vibrations();
    Wait(1);
    EXPECT_EQ(Vibrations(), tutti);
}

TEST_F(PailletteTest, AFastFlickTiltsEverySequinOnItsWay) {
    const Vec3 a(-8, -5, 0), b(8, 10, 0);
    Flick(a, b, 0.05);
    Wait(1.5);
    const std::vector<Handle<Object>> sotto = Lungo(a, b - Normalized(b - a) * 1.5f, 0.4f);
    ASSERT_GT(sotto.size(), 5u);
    EXPECT_EQ(Inclinati(sotto, Vec2(b - a)), int(sotto.size()));
}

TEST_F(PailletteTest, APressStopsTheEndOfTheLastStrokeAndTheBrushStaysWithTheNewFinger) {
    Flick({-9, 10, 0}, {9, -10, 0}, 0.05);
    ASSERT_TRUE(tela->IsFinendoTratto());
    const Vec3 qui(-5, -5, 0);
    Down(qui);
    EXPECT_FALSE(tela->IsFinendoTratto());
    Wait(0.5);
    EXPECT_LT(Distance(Vec2(tela->myTrans->Position()), Vec2(qui)), 0.2f);
    Up();
}

TEST_F(PailletteTest, ANewClothIsLaidAfreshAndTheNextStrokeFindsOnlyItsSequins) {
    const int quanti = tela->numeroSequin;
    ASSERT_GT(quanti, 300);
    // Held on the cloth while the button lays a new one under the finger's brush.
    Down(Vec3(0, 0, 0));
    Wait(0.2);
    ASSERT_FALSE(tela->listaSequinToccati.empty());
    Up();
    Tap(Vec2(0.5f, 0.06f));
    EXPECT_EQ(tela->numeroSequin, quanti);
    EXPECT_EQ(int(tela->containerSequin->Children().size()), quanti);
    EXPECT_TRUE(tela->listaSequinToccati.empty());
    EXPECT_EQ(Camera::Main()->background, tela->colore);
    EXPECT_EQ(tela->materialeSequin->GetColor(), tela->colore);
    const Quat inizio = tela->direzioneIniziale->Rotation();
    for (const Handle<Object>& sequin : tela->listaSequin)
        ASSERT_GT(Dot(Guarda(*sequin), inizio * Axis::forward), 0.9999f);
    Drag(Vec3(-5, 0, 0), Vec3(5, 0, 0), 0.5);
    EXPECT_GT(Inclinati(Lungo({-3.5f, 0, 0}, {3.5f, 0, 0}, 0.25f), {1, 0}), 3);
}

}  // namespace
}  // namespace Toys::Paillettes
