/*
 * Touches the pattern and reads back the material's textures, mix and offset to check the
 * cross-fade, its order and the drift. Completed fades are waited out with a margin of 0.1
 * seconds, because the indices and textures change only when the tween ends.
 */
#include "Scripts/toys/music/texture/AccelerometroValore.h"
#include "tests/support/ToyTest.h"

namespace Toys::Motivi {
namespace {

struct MotiviTest : Testing::ToyTest {
    Handle<AccelerometroValore> motivo;

    void SetUp() override {
        Open("QMotivi");
        motivo = Find<AccelerometroValore>();
    }
    float Miscela() const { return motivo->materiale->GetFloat("_Lerp"); }
    /// The pictures shown and faded to, by their places in the list.
    std::pair<int, int> Mostrate() const {
        // A texture that is not in the list yields the list's size, 4 for four pictures, which
        // matches no expected pair.
        const auto indice = [&](const char* nome) {
            const TexturePtr texture = motivo->materiale->GetTexture(nome);
            return static_cast<int>(std::ranges::find(motivo->listaSprite, texture) -
                                    motivo->listaSprite.begin());
        };
        return {indice("_Texture"), indice("_TextureSecondaria")};
    }
    void Dissolvi() {
        Tap({0.5f, 0.5f});
        Wait(motivo->velocitaTransizione + 0.1);
    }
};

TEST_F(MotiviTest, ANewTouchFadesToTheNextPictureAndTheListWraps) {
    const int numero = static_cast<int>(motivo->listaSprite.size());
    EXPECT_EQ(Mostrate(), std::pair(0, 1));
    Tap({0.5f, 0.5f});
    Wait(motivo->velocitaTransizione / 2);
    EXPECT_GT(Miscela(), 0.3f);
    EXPECT_LT(Miscela(), 0.7f);
    Tap({0.2f, 0.7f});
    Wait(motivo->velocitaTransizione / 2 + 0.1);
    EXPECT_EQ(Mostrate(), std::pair(1, 2)) << "a touch during a fade is ignored";
    EXPECT_EQ(Miscela(), 0);
    EXPECT_FALSE(motivo->isFading);

    // One fade is done, so `numero` - 1 more close the circle: with four pictures (1, 2), (2, 3),
    // (3, 0), (0, 1). The ignored touch made no sound, which leaves one per fade.
    for (int i = 2; i <= numero; ++i) Dissolvi();
    EXPECT_EQ(Mostrate(), std::pair(0, 1));
    EXPECT_EQ(Sounds(), numero);
}

TEST_F(MotiviTest, AFingerHeldDownFadesOnlyOnce) {
    Down({0.5f, 0.5f});
    Wait(3 * motivo->velocitaTransizione);
    Up();
    EXPECT_EQ(Mostrate(), std::pair(1, 2));
    Down({0.5f, 0.5f});
    // Only the first touch in the list can start a fade, so the second finger adds none.
    Down({0.7f, 0.3f}, 1);
    Wait(motivo->velocitaTransizione + 0.1);
    EXPECT_EQ(Mostrate(), std::pair(2, 3));
    Up(1);
    Up();
}

TEST_F(MotiviTest, ThePatternDriftsOnTheDiagonalAndItsOffsetWraps) {
    const auto offset = [&] { return motivo->materiale->GetVector("_TilingOffset"); };
    const float prima = offset().z;
    Wait(1);
    const Vec4 dopoUno = offset();
    EXPECT_NEAR(dopoUno.z - prima, motivo->velocitaOffset, 0.005f);
    EXPECT_EQ(dopoUno.w, -dopoUno.z);
    EXPECT_EQ(Vec2(dopoUno), Vec2(1, 1));
    // Ten seconds on it has gone once round, and is back where it was.
    Wait(10);
    EXPECT_NEAR(offset().z, dopoUno.z, 0.005f);
}

}  // namespace
}  // namespace Toys::Motivi
