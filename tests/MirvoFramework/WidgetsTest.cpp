/*
 * Plays pointer gestures on a simulated screen and checks what buttons, panel transitions and an
 * auto-hiding scroll bar do with them. Button events append words to one shared string, and
 * reading it empties it, so each check covers just what happened since the last one. Some tests
 * stop the game's time first, to prove that the widgets run on real time.
 */
#include "Engine/scene/Time.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/widgets/Bottone.h"
#include "MirvoFramework/widgets/BottoneConSprite.h"
#include "MirvoFramework/widgets/ScrollViewAutoHide.h"
#include "MirvoFramework/widgets/TransizioniUI.h"
#include "tests/support/UiTest.h"

namespace Testing {
namespace {

using namespace MirvoFramework;

class WidgetsTest : public UiTest {
protected:
    // Adds a button that grows to 1.2 when pressed, binds a word to six of its events and lets one
    // frame pass before the caller's first gesture.
    Bottone& AddBottone(Object& box) {
        Bottone& bottone = box.Add<Bottone>();
        bottone.AggiungiScala(box, 1.2f);
        Bottone::Callback& on = bottone.callback;
        for (const auto& [evento, name] : {std::pair{&on.onPress, "press "},
                                           {&on.onTap, "tap "},
                                           {&on.onRelease, "release "},
                                           {&on.onExit, "exit "},
                                           {&on.onBeginDrag, "begin "},
                                           {&on.onEndDrag, "end "}}) {
            // The name is copied into the lambda because the loop's pair is gone by the time the
            // event fires.
            evento->Bind([this, name = name] { heard += name; });
        }
        Step();
        return bottone;
    }
    std::string Heard() { return std::exchange(heard, {}); }

    std::string heard;
};

TEST_F(WidgetsTest, BottoneTellsTapsLongPressesAndSlidesApart) {
    Time::SetScale(0);
    Bottone& bottone = AddBottone(AddBox(screen));
    const auto hold = [&] {
        Down();
        Play(1);
        // Read before the finger lifts, since the release changes the scale again.
        const float scale = bottone.Owner().LocalScale().x;
        Up();
        return scale;
    };
    // A listener added at run time doesn't turn on long presses: a hold of one second still ends
    // in a tap and the button stays grown.
    bottone.callback.onLongPress.AddRuntimeListener([] {});
    EXPECT_NEAR(hold(), 1.2f, 1e-3f);
    EXPECT_EQ(Heard(), "press tap release ");

    // A bound listener does. The same hold now reports the long press, shrinks the button back to
    // 1 before the release and gives no tap.
    bottone.callback.onLongPress.Bind([this] { heard += "long "; });
    EXPECT_NEAR(hold(), 1, 1e-3f);
    EXPECT_EQ(Heard(), "press long release ");

    Down();
    Move({200, 0});
    // Coming back onto the button doesn't restore the tap once the finger has slid off.
    Move({0, 0});
    Up();
    EXPECT_EQ(Heard(), "press begin exit release end ");
    // Switching the object off reports an exit, though no finger is down.
    bottone.Owner().SetActive(false);
    EXPECT_EQ(Heard(), "exit ");
}

TEST_F(WidgetsTest, BottoneLetsItsListScrollEvenWhenInactive) {
    ScrollView& list = AddList();
    Bottone& bottone = AddBottone(AddBox(list.content->Owner(), {0, 350}));
    const auto drag = [&] {
        // Back to the top, so that both drags start alike and the content's offset equals the
        // finger's 60 units.
        list.SetNormalizedPosition({0, 1});
        Down();
        Move({0, 60});
        EXPECT_NEAR(list.content->AnchoredPosition().y, 60, 1);
        Up();
        Play(1);
    };
    drag();
    // The list takes over the drag: the button hears an exit and a release, but neither a tap nor
    // the end of the drag.
    EXPECT_EQ(Heard(), "press begin exit release ");

    Bottone::Elemento& elemento = bottone.elementi[0];
    elemento.MOVIMENTO = elemento.COLORE = true;
    // An offset from the resting place: x goes from 0 to 5 while y stays at 350.
    elemento.movimento.valoreDisattivato = {5, 0, 0};
    bottone.Disattiva(true);
    drag();
    // An inactive button passes the drag on to the list as before but reports just its beginning.
    EXPECT_EQ(Heard(), "begin ");
    EXPECT_TRUE(Near(bottone.Owner().LocalScale(), Vec3(0.8f)));
    EXPECT_EQ(elemento.graphic->Frame().AnchoredPosition(), Vec2(5, 350));
    EXPECT_EQ(elemento.graphic->color.g, 0.5f);

    bottone.Attiva();
    Play(0.3);
    EXPECT_NEAR(elemento.graphic->Frame().AnchoredPosition().x, 0, 1e-3f);
    EXPECT_EQ(elemento.graphic->color, Colors::white);
}

TEST_F(WidgetsTest, BottoneConSpriteShowsTheFramesOfTheLatestGesture) {
    Object::Create("Vibration").Add<VibrationManager>().SetVibrazioneAttiva(true);
    // Each call makes a separate texture, so comparing pointers tells which frame is shown.
    const auto frame = [] { return Texture::Create(Image({1, 1})); };
    BottoneConSprite& bottone = AddBox(screen).Add<BottoneConSprite>();
    bottone.sfondo = bottone.Owner().Get<UiImage>();
    bottone.spritePremuto = {frame(), frame(), frame()};
    bottone.spriteRelease = {frame()};
    bottone.spriteCancel = {frame()};
    bottone.evento.Bind([this] { heard += "event"; });

    Tap();
    Step(4);
    EXPECT_EQ(bottone.sfondo->texture, bottone.spriteRelease[0]);
    EXPECT_EQ(device.vibrations.size(), 1u);
    Down();
    Step();
    // One frame after the press the animation is already at its second picture, so the press
    // replaced the release picture of the tap before.
    EXPECT_EQ(bottone.sfondo->texture, bottone.spritePremuto[1]);
    Move({200, 0});
    Up();
    // No frame passes after the finger lifts, so the cancel picture must be set during the release
    // itself.
    EXPECT_EQ(bottone.sfondo->texture, bottone.spriteCancel[0]);
    EXPECT_EQ(Heard(), "event");
}

TEST_F(WidgetsTest, TransizioniUIAppearsOnceInRealTimeAndLeavesAtRest) {
    Step();
    Time::SetScale(0);
    Object& box = AddBox(screen, {10, 20}).SetActive(false);
    TransizioniUI& transizione = box.Add<TransizioniUI>();
    // With onEnable set, activating the box asks for an entrance too, besides the explicit call
    // below. The callback must still be heard once.
    transizione.animazioneInEntrata = transizione.animazioneInUscita = transizione.onEnable = true;
    transizione.appari.scala = {.attiva = true, .valore = Vec3(0)};
    transizione.appari.movimento = {
        .attiva = true, .valore = {0, 50}, .delay = 0.2f, .tempo = 0.3f};
    transizione.scompari.opacita = {.attiva = true, .valore = 0};
    transizione.scompari.rotazione = {.attiva = true, .valore = 90};
    transizione.callbackAppari.Bind([this] { heard += "in"; });

    transizione.Appari();
    // The movement value is how far away the entrance begins, taken off the resting place: 20 - 50
    // = -30.
    EXPECT_EQ(box.Get<UiRect>()->AnchoredPosition(), Vec2(10, -30));
    Play(0.65);
    // The movement is over after 0.2 + 0.3 = 0.5 s, but the callback waits for the whole entrance,
    // which ends between 0.65 and 0.75 s.
    EXPECT_EQ(Heard(), "");
    Play(0.1);
    EXPECT_EQ(Heard(), "in");
    EXPECT_TRUE(Near(box.LocalPosition(), {10, 20, 0}));

    transizione.Scompari(true);
    Play(0.45);
    EXPECT_LT(box.Get<UiImage>()->color.a, 0.2f);
    Play(0.1);
    EXPECT_FALSE(box.IsActive());
    // Once hidden, the box gets its resting alpha and rotation back, so it can be shown again
    // without an entrance.
    EXPECT_EQ(box.Get<UiImage>()->color.a, 1);
    EXPECT_TRUE(Near(box.Up(), Axis::up));
}

TEST_F(WidgetsTest, TheScrollBarStaysOutUntilTheListHasRestedForASecond) {
    ScrollViewAutoHide& hide = screen.Add<ScrollViewAutoHide>();
    hide.scrollRect = AddList();
    hide.scrollBar = AddBox(screen).Get<UiRect>();
    // Lets the time pass first and then reads the bar: 30 is hidden and 0 is fully out.
    const auto xAfter = [&](double seconds) {
        Play(seconds);
        return hide.scrollBar->AnchoredPosition().x;
    };
    EXPECT_EQ(xAfter(1), 30);
    hide.scrollRect->content->SetAnchoredY(10);
    EXPECT_EQ(xAfter(1), 0);
    // Scrolling again restarts the wait. The next check comes 2.2 s after the first scroll, when
    // that wait alone would have hidden the bar, as the last check finds it hidden 2 s after the
    // second.
    hide.scrollRect->content->SetAnchoredY(20);
    EXPECT_EQ(xAfter(1.2), 0);
    EXPECT_EQ(xAfter(0.8), 30);
}

}  // namespace
}  // namespace Testing
