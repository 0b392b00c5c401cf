/*
 * Plays the pea pod with simulated fingers and checks the squeezes, the change of pod and the
 * layout on screen. Many checks depend on time: after the last squeeze the pod waits 0.3 s, falls
 * for 0.3 s, and only then raises the counter. Tests that need the pod to stay leave at least one
 * pea whole, since the last squeeze starts the change.
 */
#include "Engine/ui/Ui.h"
#include "Scripts/toys/physics/baccello/GestorePisello.h"
#include "Scripts/toys/physics/baccello/Pisello.h"
#include "tests/support/ToyTest.h"

namespace Toys::Baccello {
namespace {

class BaccelloTest : public Testing::ToyTest {
protected:
    void SetUp() override {
        Open("Baccello");
        pod = Find<GestorePisello>();
        Wait(0.3);
    }

    // Reads the peas' own flags, not the pod's `premuti`, so that a test can check that both are
    // reset.
    int Squeezed() const {
        return std::ranges::count_if(pod->piselli, [](const auto& pea) { return pea->premuto; });
    }

    /// A finger down the pod, over every pea.
    void SweepThePod() {
        Down(pod->piselli.front()->Owner());
        Move(pod->piselli.back()->Owner(), 0.4);
        Up();
    }

    Handle<GestorePisello> pod;
};

TEST_F(BaccelloTest, AFingerDownThePodShootsEveryPeaOutAndBringsAFreshPod) {
    const Vec3 start = pod->Owner().Position();
    SweepThePod();
    EXPECT_EQ(Squeezed(), 7);
    EXPECT_EQ(Sounds(), 7);
    EXPECT_GT(Vibrations(), 0);
    // Shorter than the 0.3 s before the drop, so the small peas are seen in flight from a pod
    // still in place.
    Wait(0.25);
    for (const auto& pea : pod->piselli) {
        EXPECT_TRUE(pea->piselloBullet->IsActive());
        EXPECT_GT(Distance(pea->piselloBullet->Position(), pea->Owner().Position()), 0.3f);
    }

    // The pod drops 0.3 s after the last squeeze, and a fresh one lands in its place.
    Wait(0.3);
    EXPECT_LT(pod->Owner().Position().y, start.y - 5);
    EXPECT_TRUE(WaitUntil([&] { return pod->contatore->text == "1"; }, 1));
    Wait(0.5);
    EXPECT_NEAR(Distance(pod->Owner().Position(), start), 0, 1e-3f);
    EXPECT_EQ(Squeezed(), 0);
    EXPECT_EQ(pod->premuti, 0);
    for (const auto& pea : pod->piselli) EXPECT_FALSE(pea->piselloBullet->IsActive());

    SweepThePod();
    EXPECT_TRUE(WaitUntil([&] { return pod->contatore->text == "2"; }, 2));
}

TEST_F(BaccelloTest, TheLastPeaIsGoneBeforeThePodChanges) {
    // The last pea is left out, so that its own tap starts the change and the wait below runs from
    // it.
    for (size_t i = 0; i + 1 < pod->piselli.size(); ++i) Tap(pod->piselli[i]->Owner());
    const Handle<Pisello> last = pod->piselli.back();
    Tap(last->Owner());
    Wait(last->velocitaBullet);
    EXPECT_EQ(pod->contatore->text, "0");
    // Pea and target are both children of the pod, so they meet at the end of the flight even
    // while it falls.
    EXPECT_NEAR(Distance(last->piselloBullet->Position(), last->traiettoriaBullet->Position()), 0,
                1e-3f);
}

TEST_F(BaccelloTest, ASqueezedPeaIgnoresFingersUntilThePodChanges) {
    const Handle<Object> pea = pod->piselli[3]->Owner();
    Tap(pea);
    Wait(0.2);
    Tap(pea);
    Drag(pod->piselli[2]->Owner(), pod->piselli[4]->Owner());
    // One sound from the first tap, none from the second, and two from the drag, which squeezes
    // peas 2 and 4 and passes over 3.
    EXPECT_EQ(Sounds(), 3);
    EXPECT_EQ(pod->premuti, 3);
}

TEST_F(BaccelloTest, TheButtonChangesAPodWithWholePeasAndCountsItOnce) {
    Tap(pod->piselli[0]->Owner());
    const auto button = Find<UiButton>();
    Tap(button->Owner());
    // The second tap comes during the change, where `inCambio` turns it away: the count ends at 1,
    // not 2.
    Tap(button->Owner());
    // Fingers on the pod as it leaves squeeze nothing.
    Drag(pod->piselli[1]->Owner(), pod->piselli[5]->Owner(), 0.2);
    Wait(1);
    EXPECT_EQ(pod->contatore->text, "1");
    EXPECT_EQ(Squeezed(), 0);
}

TEST_F(BaccelloTest, ThePeasInThePodAndBesideItAreWholeAndClearAtEveryShape) {
    // Six of the seven are squeezed, so the pod stays and their small peas lie beside it. The 0.6
    // s below outlasts their 0.5 s flight.
    for (size_t i = 0; i + 1 < pod->piselli.size(); ++i) Tap(pod->piselli[i]->Owner());
    Wait(0.6);
    for (const Int2& forma : Shapes()) {
        Resize(forma);
        Step(2);
        for (const auto& pea : pod->piselli) {
            for (const Handle<Object>& cosa : {Handle(pea->Owner()), pea->piselloBullet}) {
                if (!cosa->IsActive()) continue;
                const Rect dove = OnScreen(*cosa);
                EXPECT_TRUE(Within(dove, Whole())) << forma.x << " x " << forma.y;
                for (const Handle<Object>& controllo : ShownControls())
                    EXPECT_FALSE(Overlap(dove, OnScreen(*controllo)))
                        << forma.x << " x " << forma.y;
            }
        }
    }
}

}  // namespace
}  // namespace Toys::Baccello
