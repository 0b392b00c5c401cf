#include "Engine/render/Renderer.h"
#include "Scripts/toys/music/lavalamp/Cera.h"
#include "Scripts/toys/music/lavalamp/LavaLamp.h"
#include "tests/support/ToyTest.h"

namespace Toys::LampadaLava {
namespace {

struct LampadaLavaTest : Testing::ToyTest {
    Handle<LavaLamp> lampada;
    Handle<Cera> cera;

    void SetUp() override {
        Open("QLampadaLava");
        lampada = Find<LavaLamp>();
        cera = Find<Cera>();
    }

    Vec2 Posto(size_t i) const { return Vec2(lampada->sfere[i]->Owner().Position()); }
    /// Within the liquid's bounds; a blob through a wall would be off far beyond them.
    bool NelVetro(size_t i) const {
        const Bounds vetro = Find("Liquido")->Get<Renderer>()->WorldBounds();
        const Vec2 posto = Posto(i);
        return posto.x > vetro.min.x && posto.x < vetro.max.x && posto.y > vetro.min.y &&
               posto.y < vetro.max.y;
    }
};

TEST_F(LampadaLavaTest, EachBlobIsPushedItsOwnWayUntilTheDirectionsAreRenewed) {
    ASSERT_EQ(lampada->vettoriDirezione.size(), lampada->sfere.size());
    const std::vector<Vec2> prime = lampada->vettoriDirezione;
    for (const Vec2& direzione : prime) EXPECT_LE(Length(direzione), 1.0f + 1e-5f);
    std::vector<Vec2> partenze;
    for (size_t i = 0; i < prime.size(); ++i) partenze.push_back(Posto(i));

    Wait(lampada->tempoCambiaDirezione - lampada->timer - 0.5);
    EXPECT_EQ(lampada->vettoriDirezione, prime);
    for (size_t i = 0; i < prime.size(); ++i) {
        // A short direction barely moves its blob; the others go its way, unless a wall or
        // another blob is in it.
        if (Length(prime[i]) < 0.5f) continue;
        const Vec2 corsa = Posto(i) - partenze[i];
        EXPECT_GT(Dot(corsa, prime[i]), 0) << i;
    }
    Wait(1);
    EXPECT_NE(lampada->vettoriDirezione, prime);
    EXPECT_LT(lampada->timer, 1);
}

TEST_F(LampadaLavaTest, TheBlobsFloatSlowDownAndStayInTheGlass) {
    lampada->potenza = 0;
    for (const auto& sfera : lampada->sfere) sfera->SetVelocity({0, 0});
    std::vector<Vec2> fermi;
    for (size_t i = 0; i < lampada->sfere.size(); ++i) fermi.push_back(Posto(i));
    Wait(2);
    // No gravity pulls them down.
    for (size_t i = 0; i < fermi.size(); ++i) EXPECT_NEAR(Distance(Posto(i), fermi[i]), 0, 0.03f);
    // The liquid holds back one that is sent off.
    lampada->sfere[0]->SetVelocity({0.3f, 0.3f});
    Wait(1);
    EXPECT_LT(lampada->sfere[0]->Speed(), 0.2f);
    EXPECT_GT(Distance(Posto(0), fermi[0]), 0.05f);

    // Pushed hard at the glass for a long while, none gets out.
    lampada->potenza = 12;
    for (const Vec2& verso : {Vec2(1, 0), Vec2(0, 1), Vec2(-1, -1)}) {
        lampada->vettoriDirezione.assign(lampada->sfere.size(), Normalized(verso));
        lampada->timer = -100;
        Wait(2);
        for (size_t i = 0; i < lampada->sfere.size(); ++i) EXPECT_TRUE(NelVetro(i)) << i;
    }
}

TEST_F(LampadaLavaTest, TheWaxIsDrawnWhereTheBlobsAre) {
    Wait(3);
    const Vec4 prima = cera->materiale->GetVector("_B0");
    EXPECT_NEAR(Distance(Vec2(prima), Posto(0)), 0, cera->passoMinimo + 1e-4f);
    EXPECT_FLOAT_EQ(prima.z, cera->raggi[0]);
    // The places beyond the blobs hold nothing.
    EXPECT_EQ(cera->materiale->GetVector("_B6").z, lampada->sfere.size() > 6 ? cera->raggi[6] : 0);
}

}  // namespace
}  // namespace Toys::LampadaLava
