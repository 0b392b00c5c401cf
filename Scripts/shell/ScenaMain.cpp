// "Main": the services, the controller and every screen of the shell.
#include "MirvoFramework/core/Piattaforma.h"
#include "MirvoFramework/services/AdManager.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "Scripts/shell/Avvio.h"
#include "Scripts/shell/Fader.h"
#include "Scripts/shell/Pannelli.h"
#include "Scripts/shell/Schermate.h"
#include "Scripts/shell/ShareMio.h"
#include "Scripts/shell/StorviaManager.h"
#include "Scripts/shell/comportamenti/Dispositivo.h"
#include "Scripts/shell/comportamenti/Interfaccia.h"

namespace Shell {
namespace {

void CostruisciServizi(Object& scena, const ImpostazioniBuild& build) {
    scena.AddChild("AudioManager").Add<AudioManager>();
    scena.AddChild("VibrationManager").Add<VibrationManager>();
    scena.AddChild("StorviaManager").Add<StorviaManager>();
    scena.AddChild("SogliaDrag").Add<AdaptingEventSystemDragThreshold>();
    // Only the Ads network gets a manager object; with Nessuno or StorviaAds none is created.
    if (build.adNetwork == TipoAdNetwork::Ads) scena.AddChild("AdManager").Add<AdManager>();
}

void CostruisciLoader(Object& scena, Controller& controller) {
    Object& canvas = Ui::AddCanvas(scena, "Copertura", Ordine::loader).Owner();
    // It starts inactive and lies on the same canvas as the curtain, above the menu, the options,
    // the panels and the toasts.
    controller.intercettatore = Ui::AddRect(canvas, "Intercettatore").Owner().SetActive(false);
    controller.intercettatore->Add<NonDrawingImage>();

    Object& sipario = Sipario(canvas, "Loader").Owner();
    controller.loader = sipario;
    Loader& loader = sipario.Add<Loader>();
    loader.scrittaInMezzoCinese =
        Ui::AddImage(sipario, "ScrittaCinese", UiLayout::Centred({88, 40}, {0, -130}),
                     Disegno("serenita"), Palette::ink.WithAlpha(0.6f))
            .Owner()
            .SetActive(false);
    // The Chinese writing is for the first covering only. When the curtain's exit animation ends,
    // PrimaVoltaFinita hides the writing, and nothing here turns it on again.
    if (IsChinese(Device::Current().SystemLanguage())) loader.MettiScrittaCinese();
    ConDissolvenza(sipario, 0.15f, 0.25f)
        .animazioneUscita.eventoAnimazioneFinita.Bind(loader, &Loader::PrimaVoltaFinita);
}

void CostruisciCondivisione(Controller& controller) {
    ShareMio& share = controller.Owner().Add<ShareMio>();
    // The handles are copied now, so this must run after CostruisciOpzioni has set
    // `controller.opzioni`; earlier, the share script would get a handle that is not yet filled.
    share.barraOpzioni = controller.opzioni;
    share.menu = controller.menu;
    share.subject = "Calmora";
    share.text = Tradotto("A quiet moment with Calmora.", "Un momento di calma con Calmora.");
    controller.shareScript = share;
}

void Costruisci(Object& scena) {
    const ImpostazioniBuild& build = Configurazione::Corrente().impostazioniBuild;
    CostruisciServizi(scena, build);

    Controller& controller = scena.AddChild("Controller").Add<Controller>();
    // The build's settings go in before any screen is built, since every builder receives this
    // controller and may consult them.
    controller.impostazioniBuild = build;
    controller.tipoBuild = build.tipoBuild;
    controller.PrendiListaNomiGiochi();

    CostruisciMenu(scena, controller);
    CostruisciOpzioni(scena, controller);
    CostruisciAvvisi(scena, controller);
    CostruisciLoader(scena, controller);
    CostruisciCondivisione(controller);
}

// Nothing calls `Costruisci` directly. This object pairs it, during static initialisation, with
// the scene name that Fader::LoadScene asks for, so the two must go on using the same constant.
const Resource risorsa(scenaPrincipale, Costruisci);

}  // namespace
}  // namespace Shell
