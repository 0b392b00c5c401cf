#pragma once

#include "Engine/input/Input.h"
#include "Engine/ui/UiButton.h"
#include "Engine/ui/UiText.h"

namespace Engine {

/// Text that the player types. A press gives it the keyboard, and a press elsewhere takes it away.
class TextField : public UiControl {
public:
    /// Shows the text. It slides within its parent to keep the caret in view.
    Handle<UiText> label;
    /// Shown while there is no text.
    Handle<UiText> placeholder;
    /// A child of the label.
    Handle<UiGraphic> caret;
    /// Off, Enter ends the editing.
    bool multiline = false;
    /// In characters; 0 is no limit.
    int maxLength = 0;
    Event<const std::string&> onChanged;
    Event<const std::string&> onEditEnded;

    const std::string& Text() const { return text; }
    void SetText(std::string value);
    bool HasFocus() const { return *focused; }
    void SetFocus(bool value);

private:
    void OnFrame() override;
    void OnDisable() override { SetFocus(false); }
    void OnPointerDown(const PointerEvent& pointer) override;

    /// Whether the key went down, or has been held long enough to repeat.
    bool Strikes(Key key);
    void ReadKeyboard();
    void Insert(std::string_view typed);
    void Refresh();

    std::string text;
    /// The byte that the caret stands before.
    size_t cursor = 0;
    double blinkStart = 0;
    double repeatAt = 0;
    Transient<bool> focused;
};

}  // namespace Engine
