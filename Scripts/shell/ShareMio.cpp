#include "Scripts/shell/ShareMio.h"

#include "Engine/platform/Device.h"
#include "Engine/platform/Files.h"
#include "Engine/render/Graphics.h"

namespace Shell {

void ShareMio::Share() {
    if (!inCorso->IsRunning()) *inCorso = Run(TakeSSAndShare());
}

Routine ShareMio::TakeSSAndShare() {
    barraOpzioni->SetActive(false);
    co_await EndOfFrame();

    // After a failed write the file may still hold an older picture.
    const std::filesystem::path file = Folders::Current().cache / "shared img.png";
    if (WriteFileAtomically(file, Graphics::CaptureScreen().EncodePng()))
        Device::Current().Share({file, subject, text});
    // The app may have gone back to the hub meanwhile, where there is no bar.
    barraOpzioni->SetActive(!menu->IsActiveSelf());
}

}  // namespace Shell
