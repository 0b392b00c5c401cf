#include "Scripts/toys/surface/marshmallow/ControllerFireplace.h"
#include "tests/support/ToyTest.h"

namespace Toys::Marshmallow {
namespace {

struct MarshmallowTest : Testing::ToyTest {
    Handle<ControllerFireplace> gioco;

    void SetUp() override {
        Open("Marshmallow");
        gioco = Find<ControllerFireplace>();
        Wait(0.3);
    }
    /// Holds a finger down for `secondi`, lets go, and waits for the stick to come back.
    void Arrostisci(double secondi) {
        Down(Testing::Spot(0.5f, 0.5f));
        Wait(secondi);
        Up();
        Wait(0.7);
    }
};

TEST_F(MarshmallowTest, OnlyAMarshmallowTakenOutAtItsBestScores) {
    struct Caso {
        double secondi;
        int punti;
    };
    // Raw, perfect, burnt, and perfect again.
    for (const Caso caso : {Caso{0.15, 0}, Caso{0.5, 1}, Caso{1.5, 1}, Caso{0.5, 2}}) {
        const int suoni = Sounds();
        Arrostisci(caso.secondi);
        EXPECT_EQ(gioco->punti, caso.punti) << caso.secondi;
        EXPECT_EQ(gioco->scrittaPunti->text, std::to_string(caso.punti));
        EXPECT_GT(Sounds(), suoni);
        // A fresh one is on the stick, and it does not sparkle.
        EXPECT_EQ(gioco->temperaturaMarshmallow, 0);
        EXPECT_FALSE(gioco->particellePerfetto->emitting);
        EXPECT_FALSE(gioco->particelleFumoMarshMellow->emitting);
        EXPECT_LT(glm::distance(gioco->legnetto->Position(),
                                gioco->posizioneLegnettoIniziale->Position()),
                  0.01f);
    }
}

TEST_F(MarshmallowTest, TheStickGoesIntoTheFireAndSparklesMarkTheMoment) {
    Down(Testing::Spot(0.3f, 0.3f));
    Wait(0.2);
    const float via =
        glm::distance(gioco->legnetto->Position(), gioco->posizioneLegnettoIniziale->Position());
    EXPECT_GT(via, 0.2f);
    EXPECT_FALSE(gioco->particellePerfetto->emitting);
    Wait(0.3);
    EXPECT_TRUE(gioco->particellePerfetto->emitting);
    EXPECT_GT(Vibrations(), 0);
    Wait(0.3);
    EXPECT_FALSE(gioco->particellePerfetto->emitting);
    EXPECT_TRUE(gioco->particelleFumoMarshMellow->emitting);
    Wait(1);
    // Held on, it stays fully burnt.
    EXPECT_EQ(gioco->temperaturaMarshmallow, 1);
    EXPECT_LT(
        glm::distance(gioco->legnetto->Position(), gioco->posizioneLegnettoFinale->Position()),
        0.01f);

    // A press while it comes back sends it in again, and nothing is eaten.
    Up();
    Wait(0.2);
    Down(Testing::Spot(0.6f, 0.6f));
    Wait(0.1);
    EXPECT_EQ(gioco->temperaturaMarshmallow, 1);
    Up();
    Wait(0.7);
    EXPECT_EQ(gioco->temperaturaMarshmallow, 0);
    EXPECT_EQ(gioco->punti, 0);
}

}  // namespace
}  // namespace Toys::Marshmallow
