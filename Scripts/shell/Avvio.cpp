#include "Scripts/shell/Avvio.h"

#include "Engine/scene/Scene.h"
#include "MirvoFramework/services/NetworkManager.h"
#include "Scripts/shell/Fader.h"
#include "Scripts/shell/Pannelli.h"

namespace Shell {
namespace {

void CostruisciBoot(Object& scena) {
    Object& canvas = Ui::AddCanvas(scena, "Fader", Ordine::fader).Owner();
    UiImage& pannello = Ui::AddPanel(canvas, "Pannello", UiLayout::Fill(), Palette::linen);
    // The loader that the panel fades into shows the same mark in the same place. Kept out of the
    // fade, the mark stays as it is, where two fading copies would pale in the middle of it.
    Marchio(canvas);
    Fader& fader = canvas.Add<Fader>();
    fader.fader = pannello.Frame();
    fader.faderGroup = pannello.Owner().Add<UiGroup>();
}

const Resource boot("Boot", CostruisciBoot);

}  // namespace

const char* VersioneApp() {
    return CALMORA_VERSION;
}

void Avvia(Configurazione configurazione) {
    const bool conSplash = configurazione.impostazioniBuild.tipoBuild == TipoBuild::Storvia;
    MirvoFramework::NetworkManager::server = configurazione.host;
    Configurazione::Corrente() = std::move(configurazione);
    Scene::Load(conSplash ? scenaSplash : "Boot");
}

}  // namespace Shell
