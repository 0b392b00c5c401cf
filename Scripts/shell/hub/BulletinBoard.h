#pragma once

#include "Engine/ui/UiText.h"

namespace Shell {

using namespace Engine;

/// Shows a note on the first start after an update, and never on a fresh install.
class BulletinBoard : public Component {
public:
    Handle<Object> bulletin;
    Handle<UiText> versione;

    void ShowBoard();

private:
    void OnStart() override;
};

}  // namespace Shell
