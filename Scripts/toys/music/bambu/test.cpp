/*
 * Opens the finished toy and drives it as a player would, by tilting the device or throwing a
 * pebble, then reads gravity, hinge angles and sound volumes. SetUp collects the hinges once, and
 * the helpers share that list. Sounds are judged by sampling the audio channels frame by frame, so
 * a check must run while time is being stepped.
 */
#include <algorithm>

#include "Engine/physics/Body.h"
#include "Engine/physics/Collider2D.h"
#include "Engine/physics/Joint.h"
#include "Engine/physics/Physics.h"
#include "MirvoFramework/services/AudioManager.h"
#include "Scripts/toys/music/bambu/GestoreBamboo.h"
#include "tests/support/ToyTest.h"

namespace Toys::Bambu {
namespace {

struct BambuTest : Testing::ToyTest {
    std::vector<Handle<HingeJoint2D>> cerniere;

    void SetUp() override {
        Open("QBambu");
        cerniere = FindAll<HingeJoint2D>();
    }

    // Uses absolute angles, so a swing to either side counts alike.
    float AngoloMassimo() const {
        float massimo = 0;
        for (const auto& cerniera : cerniere)
            massimo = std::max(massimo, std::abs(cerniera->Angle()));
        return massimo;
    }
    /// The loudest knock that the canes have rung in `secondi`.
    float KnockPiuForte(double secondi) {
        float forte = 0;
        // Compared again at the end, so a clip still ringing from an earlier knock gives 0 unless
        // a new sound has begun.
        const int prima = Sounds();
        for (double t = 0; t < secondi; t += frameSeconds) {
            Step();
            for (const auto& canale : MirvoFramework::AudioManager::Instance()->canali)
                if (canale->IsPlaying()) forte = std::max(forte, canale->volume);
        }
        return Sounds() > prima ? forte : 0;
    }
    /// Turns the device from upright to `x` over `secondi`, as a calm hand does.
    void InclinaPianoA(float x, double secondi) {
        for (double t = 0; t < secondi; t += frameSeconds) {
            // The second component keeps the tilt at unit length, so `x` must stay within -1 and
            // 1.
            const float s = x * static_cast<float>(t / secondi);
            Tilt({s, -std::sqrt(1 - s * s), 0});
            Step();
        }
    }
};

TEST_F(BambuTest, TheDeviceTurnsGravityUnlessItLiesFlat) {
    ASSERT_EQ(cerniere.size(), 7u);
    // The gravity expected is 9.81 times the tilt's x and y, with 1.5 more downward: for y = -0.8,
    // -7.848 - 1.5 = -9.348.
    const struct {
        Vec3 inclinazione;
        Vec2 gravita;
    } casi[]{
        {{0, -1, 0}, {0, -11.31f}},
        {{0.5f, -0.8f, 0}, {4.905f, -9.348f}},
        // Flat on a table: the last way down stays.
        {{0.05f, -0.08f, -1}, {4.905f, -9.348f}},
        {{-1, 0, 0}, {-9.81f, -1.5f}},
    };
    for (const auto& [inclinazione, gravita] : casi) {
        Tilt(inclinazione);
        Step();
        EXPECT_NEAR(Distance(Physics2D::Gravity(), gravita), 0, 1e-3f) << inclinazione.x;
    }
}

TEST_F(BambuTest, ACalmTurnIsSilentAndASuddenOneSwingsAndKnocksTheCanes) {
    Wait(0.5);
    EXPECT_EQ(Sounds(), 0);
    EXPECT_LT(AngoloMassimo(), 0.5f);

    InclinaPianoA(0.3f, 4);
    Wait(1);
    EXPECT_EQ(Sounds(), 0);
    EXPECT_GT(AngoloMassimo(), 10);

    Tilt({-0.9f, -0.44f, 0});
    EXPECT_GT(KnockPiuForte(2), 0.1f);
    // The hinges hold them from swinging over the pole.
    EXPECT_LE(AngoloMassimo(), 26);
}

TEST_F(BambuTest, AKnockIsLouderTheHarderItLandsAndASoftOneIsSilent) {
    const Handle<CannaBamboo> ultima = FindAll<CannaBamboo>().back();
    // Beside the cane and clear of its half-width of 0.22, at a height within its length.
    const Vec3 fianco = ultima->Owner().PointToWorld({0.4f, -2, 0});
    float prima = 0;
    for (const float velocita : {0.2f, 2.0f, 6.0f}) {
        Object& sasso = Toy()->AddChild("Sasso", fianco);
        sasso.Add<CircleCollider2D>(0.15f);
        Body2D& corpo = sasso.Add<Body2D>(0.5f);
        corpo.gravityScale = 0;
        corpo.SetVelocity({-velocita, 0});
        const float volume = KnockPiuForte(0.6);
        if (velocita < 0.3f) {
            EXPECT_EQ(volume, 0);
        } else {
            // After the silent throw `prima` is 0, so the second need only be heard; the third
            // must more than double it.
            EXPECT_GT(volume, prima * 2);
        }
        prima = volume;
        sasso.Destroy();
        Wait(2);
    }
}

}  // namespace
}  // namespace Toys::Bambu
