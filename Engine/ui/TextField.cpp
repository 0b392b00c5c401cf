/*
 * Edits a UTF-8 string at a cursor that counts bytes. Each frame with the focus looks first for a
 * press elsewhere, then reads the keys, and `Refresh` copies the result to the label, places the
 * caret and slides the label. `SetText` and typing share `Insert`, so both obey the same limits,
 * and `onChanged` fires after the label is up to date.
 */
#include "Engine/ui/TextField.h"

#include "Engine/scene/Time.h"
#include "Engine/ui/Utf8.h"

namespace Engine {

void TextField::SetText(std::string value) {
    // Emptied first, so that the new text has the whole of `maxLength`. The comparison below comes
    // after the filtering: setting "a\tb" over "ab" raises no event, because the tab is dropped.
    const std::string before = std::exchange(text, {});
    cursor = 0;
    Insert(value);
    Refresh();
    if (text != before) onChanged(text);
}

void TextField::SetFocus(bool value) {
    const bool had = std::exchange(*focused, value);
    // Restarts the blink in its visible part, so that the caret shows at once.
    blinkStart = Time::RealNow();
    Refresh();
    if (had && !value) onEditEnded(text);
}

void TextField::OnPointerDown(const PointerEvent& pointer) {
    if (!IsInteractable()) return;
    if (const auto point = label ? label->Frame().ScreenToLocal(pointer.position) : std::nullopt) {
        cursor = label->Layout().IndexAt(*point);
    }
    SetFocus(true);
}

void TextField::OnFrame() {
    if (!*focused) return;
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase != Touch::Phase::Began) continue;
        const Handle<Object> hit = Ui::HitTest(touch.position);
        // A press on any child of the field keeps the focus. Losing it also skips this frame's
        // typing.
        if (!hit || !hit->IsWithin(Owner())) return SetFocus(false);
    }

    const std::string before = text;
    const size_t cursorBefore = cursor;
    ReadKeyboard();
    if (text != before || cursor != cursorBefore) blinkStart = Time::RealNow();
    Refresh();
    if (text != before) onChanged(text);
    // On a single line `Insert` has refused the newline, and Enter ends the editing here, after
    // `onChanged`.
    if (!multiline && Input::Keyboard(Key::Enter).pressed) SetFocus(false);
}

bool TextField::Strikes(Key key) {
    constexpr double firstRepeat = 0.4, nextRepeat = 0.04;
    const ButtonState state = Input::Keyboard(key);
    if (!state.pressed && !(state.held && Time::RealNow() >= repeatAt)) return false;
    // A key held from 0 s strikes at once, at 0.4 s and then every 0.04 s, or each frame if frames
    // are longer. All keys share the timer, so a fresh press also delays the repeat of another
    // held key.
    repeatAt = Time::RealNow() + (state.pressed ? firstRepeat : nextRepeat);
    return true;
}

void TextField::ReadKeyboard() {
    Insert(Input::TypedText());
    if (Strikes(Key::Enter)) Insert("\n");
    if (Strikes(Key::Backspace)) {
        // The cursor steps back over a whole character before the erase, so that no UTF-8 sequence
        // is cut in two.
        const size_t end = std::exchange(cursor, Utf8::Previous(text, cursor));
        text.erase(cursor, end - cursor);
    }
    if (Strikes(Key::Delete)) text.erase(cursor, Utf8::Next(text, cursor) - cursor);
    if (Strikes(Key::Left)) cursor = Utf8::Previous(text, cursor);
    if (Strikes(Key::Right)) cursor = Utf8::Next(text, cursor);
    if (Strikes(Key::Home)) cursor = 0;
    if (Strikes(Key::End)) cursor = text.size();
    if (const int lines = Strikes(Key::Up) - Strikes(Key::Down); lines != 0 && label) {
        const TextLayout& layout = label->Layout();
        cursor = layout.IndexAt(layout.CaretAt(cursor) + Vec2(0, lines * label->fontSize));
        // The label still holds the text of the last `Refresh`, which may be longer than what this
        // frame's erasing has left.
        cursor = std::min(cursor, text.size());
    }
}

void TextField::Insert(std::string_view typed) {
    // Already negative if the text is over the limit, and then nothing goes in. Dropped control
    // characters do not use up room.
    int room = maxLength > 0 ? maxLength - Utf8::Length(text) : std::numeric_limits<int>::max();
    for (size_t i = 0; i < typed.size() && room > 0; i = Utf8::Next(typed, i)) {
        const char32_t code = Utf8::Decode(typed, i);
        if (code < ' ' && !(multiline && code == '\n')) continue;
        const std::string_view character = typed.substr(i, Utf8::Next(typed, i) - i);
        text.insert(cursor, character);
        cursor += character.size();
        --room;
    }
}

void TextField::Refresh() {
    if (placeholder) placeholder->SetEnabled(text.empty());
    if (!label) return;
    // Must come before `Layout`, or the caret would be measured in the old text.
    label->text = text;

    const Vec2 at = label->Layout().CaretAt(cursor);
    if (caret) {
        caret->Owner().SetLocalPosition(Vec3(at, 0));
        caret->SetEnabled(*focused && std::fmod(Time::RealNow() - blinkStart, 1.0) < 0.6);
    }

    const Rect box = label->Frame().LocalRect();
    const float halfLine = label->fontSize * 0.6f;
    // Worked out afresh from the label's own box, so the label slides back once the caret fits
    // again. On one line, a caret at 250 in a box that ends at 200 moves the label by -50. With
    // several lines, a caret at -110 over a bottom of -100, with a half line of 12, lifts it by
    // 22.
    label->Frame().SetAnchoredPosition(
        multiline ? Vec2(0, std::max(0.0f, box.min.y + halfLine - at.y))
                  : Vec2(std::min(0.0f, box.max.x - at.x), 0));
}

}  // namespace Engine
