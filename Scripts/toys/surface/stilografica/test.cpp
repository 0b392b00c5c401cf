#include "Scripts/toys/surface/stilografica/ControllerStilografica.h"
#include "tests/support/ToyTest.h"

namespace Toys::Stilografica {
namespace {

struct StilograficaTest : Testing::ToyTest {
    Handle<ControllerStilografica> penna;

    void SetUp() override {
        Open("Stilografica");
        penna = Find<ControllerStilografica>();
        ASSERT_TRUE(WaitUntil([&] { return penna->CanTap(); }, 1));
    }
    static Vec3 SulFoglio(float x, float z) { return {x, 0.08f, z}; }
    /// The ink over a world point, from the mask's 32 by 32 copy.
    int Inchiostro(Vec3 punto) const {
        const Image& maschera = penna->scriptCheDisegna->CopiaRenderTextureInTextureControllo();
        return maschera
            .At(static_cast<int>((punto.x / 5 + 0.5f) * 32),
                static_cast<int>((punto.z / 7 + 0.5f) * 32))
            .r;
    }
    float DaPenna(Vec3 punto) const {
        return glm::distance(penna->pennelloTransform->Position(), punto);
    }
    float Inclinazione() const {
        return glm::degrees(glm::angle(penna->pivotPennaInterno->Rotation() *
                                       glm::inverse(penna->direzioneNormale->Rotation())));
    }
};

TEST_F(StilograficaTest, ThePenFliesToTheFingerLeansInAndWritesOnlyWhereItIsDragged) {
    const Vec3 inizio = SulFoglio(1.5f, 2), svolta = SulFoglio(1.5f, -1), fine = SulFoglio(-1, -1);
    const int suoni = Sounds();
    Down(inizio);
    Wait(0.2);
    EXPECT_LT(DaPenna(inizio), 0.05f);
    EXPECT_GT(Inclinazione(), 10);
    EXPECT_TRUE(penna->IsToccoGiu());
    // A press that has not moved writes nothing.
    EXPECT_EQ(Inchiostro(inizio), 0);

    Move(svolta, 0.6);
    Move(fine, 0.6);
    Wait(0.3);
    EXPECT_LT(DaPenna(fine), 0.1f);
    // Down the line and across, with a scratch at the corner besides the one at the start.
    EXPECT_GT(Inchiostro(SulFoglio(1.5f, 0.5f)), 20);
    EXPECT_GT(Inchiostro(SulFoglio(0.2f, -1)), 20);
    EXPECT_GE(Sounds() - suoni, 2);
    EXPECT_GT(Vibrations(), 0);
    // Nothing streaked from where the pen waited to where the finger landed.
    const Vec3 attesa = penna->PosizioneInizialePenna();
    EXPECT_EQ(Inchiostro(Lerp(attesa, inizio, 0.5f)), 0);

    Up();
    Wait(0.3);
    EXPECT_LT(Inclinazione(), 1);
    EXPECT_FALSE(penna->IsToccoGiu());
}

TEST_F(StilograficaTest, AQuickTapDoesNotLeaveThePenInkingTheNextApproach) {
    Down(SulFoglio(-1.5f, 2.5f));
    Up();
    Wait(0.3);
    EXPECT_FALSE(penna->IsToccoGiu());

    // The next finger lands far away and moves at once, during the pen's flight there.
    const Vec3 lontano = SulFoglio(1.5f, -2.5f);
    Down(lontano);
    Move(lontano + Vec3(0.3f, 0, 0), 0.03);
    Up();
    Wait(0.2);
    EXPECT_EQ(Inchiostro(SulFoglio(0, 0)), 0);
    EXPECT_EQ(Inchiostro(SulFoglio(-0.75f, 1.25f)), 0);
}

TEST_F(StilograficaTest, ASecondFingerNeitherPullsThePenNorStreaks) {
    const Vec3 tenuto = SulFoglio(1.5f, 2.5f);
    Down(tenuto);
    Wait(0.2);
    // One off the sheet, whose world point stays at zero; and one on it.
    Down(Vec3(0, 0.08f, -3.85f), 1);
    Down(SulFoglio(-1.5f, -2), 2);
    Move(SulFoglio(-1, -1), 0.4, 2);
    Wait(0.5);
    EXPECT_LT(DaPenna(tenuto), 0.05f);
    EXPECT_EQ(Inchiostro(SulFoglio(0, 0)), 0);
    EXPECT_EQ(Inchiostro(SulFoglio(-1, -1)), 0);
    Up(2);
    Up(1);
    Up(0);
}

TEST_F(StilograficaTest, TheButtonsRecolourTheInkStepThroughTheLettersAndClearTheSheet) {
    Drag(SulFoglio(-1, 1), SulFoglio(1, 1));
    Wait(0.2);
    ASSERT_GT(Inchiostro(SulFoglio(0, 1)), 20);

    // The ink already on the sheet takes the new colour too: the mask is untouched.
    const int colori = static_cast<int>(penna->coloriInchiostro.size());
    for (int i = 1; i <= colori; ++i) {
        Tap(*Find("drop"));
        EXPECT_EQ(penna->ColoreSelezionatoIndice(), i % colori);
        EXPECT_EQ(penna->coloreSelezionatoImmagine->color, penna->coloriInchiostro[i % colori]);
    }
    EXPECT_GT(Inchiostro(SulFoglio(0, 1)), 20);

    Tap(*Find("previous"));
    EXPECT_EQ(penna->scrittaLettera->text, "Z");
    Wait(0.3);
    EXPECT_EQ(Inchiostro(SulFoglio(0, 1)), 0);
    Tap(*Find("next"));
    EXPECT_EQ(penna->scrittaLettera->text, "A");
    Tap(*Find("next"));
    EXPECT_EQ(penna->scrittaLettera->text, "B");

    Drag(SulFoglio(-1, 1), SulFoglio(1, 1));
    Tap(*Find("trash"));
    Wait(0.3);
    EXPECT_EQ(Inchiostro(SulFoglio(0, 1)), 0);
    EXPECT_LT(DaPenna(penna->PosizioneInizialePenna()), 0.01f);
    EXPECT_EQ(penna->scrittaLettera->text, "B");
}

}  // namespace
}  // namespace Toys::Stilografica
