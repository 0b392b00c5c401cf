#pragma once

#include "Engine/render/Camera.h"
#include "Engine/render/VideoPlayer.h"
#include "Engine/ui/UiGraphic.h"
#include "MirvoFramework/tween/Transizione.h"

namespace Shell {

using namespace MirvoFramework;

/// Boots the store build: a word on healthy play, the logo clip, and then "Main".
class ControllerSplashScreenStorvia : public Component {
public:
    /// The group that fades the tips in and out.
    Handle<Component> healthyTips;
    Handle<VideoPlayer> videoLogo;
    /// Shows the clip while it plays.
    Handle<UiImage> schermo;
    Handle<Camera> telecamera;
    Handle<Transizione> loader;
    /// Real seconds after which the splash goes on without the end of the clip.
    float attesaMassimaVideo = 8;

    void VideoFinito();

private:
    void OnStart() override { Run(Presenta()); }

    Routine Presenta();
    Routine CaricaScena();

    bool isVideoFinito = false;
};

}  // namespace Shell
