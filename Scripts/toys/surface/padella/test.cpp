#include "Scripts/toys/surface/padella/ControllerPadella.h"
#include "Scripts/toys/surface/padella/Modelli.h"
#include "tests/support/ToyTest.h"

namespace Toys::Padella {
namespace {

struct PadellaTest : Testing::ToyTest {
    Handle<ControllerPadella> gioco;

    void SetUp() override {
        Open("Padella");
        gioco = Find<ControllerPadella>();
        Wait(0.5);
    }
    static Vec3 SulFondo(float x, float z) { return {x, yFondo, z}; }

    /// Pushes the butter to and fro across the pan, row by row, until the egg comes.
    void Imburra() {
        const float r = raggioFondo;
        Down(SulFondo(-r, r));
        for (int giro = 0; giro < 3 && !gioco->padellaImburrata; ++giro) {
            for (float z = r; z >= -r && !gioco->padellaImburrata; z -= 0.6f) {
                for (const float x : {r, -r}) {
                    Move(SulFondo(x, z), 0.7);
                    if (gioco->padellaImburrata) break;
                }
            }
        }
        Up();
    }
};

TEST_F(PadellaTest, ButteringThePanBringsAnEggThatFriesAndThePanStartsAgain) {
    // The butter melts as the buttered share grows.
    const float inizio = gioco->Imburrato();
    EXPECT_LT(inizio, 0.3f);
    EXPECT_NEAR(gioco->meshPanetto->LocalScale().y, 1.5f - (inizio + 0.1f), 0.01f);
    const int suoniPrima = Sounds();
    Imburra();
    ASSERT_TRUE(gioco->padellaImburrata) << "buttered " << gioco->Imburrato();
    EXPECT_GE(gioco->Imburrato(), gioco->sogliaImburrato);
    EXPECT_NEAR(gioco->meshPanetto->LocalScale().y, 1.5f - (gioco->Imburrato() + 0.1f), 0.15f);

    // The egg cooks while it is on its way, and is done only after it has cracked and landed.
    Wait(1.7);
    EXPECT_FALSE(gioco->panetto->IsActive());
    EXPECT_TRUE(gioco->uovoMolle->IsActive());
    EXPECT_FALSE(gioco->uovoIntero->IsActive());
    EXPECT_FALSE(gioco->uovoMolle->Get<Body>()->IsKinematic());
    EXPECT_FLOAT_EQ(gioco->suonoSfrigolio->volume, 1);
    EXPECT_GT(gioco->cotturaUovo, 0.2f);
    EXPECT_FALSE(gioco->uovoCotto);
    double fino = 1.7;
    ASSERT_TRUE(WaitUntil(
        [&] {
            fino += frameSeconds;
            return gioco->uovoCotto;
        },
        8));
    EXPECT_GT(fino, 2.5);

    // Tipped out, and back with fresh butter falling in on an empty pan.
    ASSERT_TRUE(WaitUntil([&] { return !gioco->padellaImburrata; }, 2));
    EXPECT_FALSE(gioco->uovoMolle->IsActive());
    EXPECT_FLOAT_EQ(gioco->suonoSfrigolio->volume, 0.5f);
    EXPECT_EQ(gioco->cotturaUovo, 0);
    Wait(0.02);
    EXPECT_GT(gioco->panetto->Position().y, 3);
    Wait(0.6);
    EXPECT_TRUE(gioco->panetto->IsActive());
    EXPECT_NEAR(gioco->panetto->Position().y, gioco->posizioneInizialePanetto->Position().y, 0.05f);
    EXPECT_LT(gioco->Imburrato(), 0.3f);
    EXPECT_GT(std::abs(glm::dot(gioco->perno->Rotation(), gioco->rotazionePernoIniziale)), 0.9999f);
    // Melting, cracking, the egg done, the pan tipped and back, the butter landing.
    EXPECT_GE(Sounds() - suoniPrima, 5);

    // And the fresh butter melts as the first did.
    Drag(SulFondo(-1, 0), SulFondo(1.5f, 0.5f), 1);
    EXPECT_GT(gioco->Imburrato(), 0.15f);
}

TEST_F(PadellaTest, AButteredStripeIsNotEnough) {
    for (int i = 0; i < 6; ++i) Drag(SulFondo(-2, 0), SulFondo(2, 0), 0.6);
    EXPECT_GT(gioco->Imburrato(), 0.3f);
    EXPECT_FALSE(gioco->padellaImburrata);
    EXPECT_FALSE(gioco->uovoMolle->IsActive());
}

}  // namespace
}  // namespace Toys::Padella
