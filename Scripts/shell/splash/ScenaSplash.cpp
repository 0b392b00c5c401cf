// The boot scene of the store build.
#include "Engine/scene/Scene.h"
#include "Scripts/shell/Avvio.h"
#include "Scripts/shell/Pannelli.h"
#include "Scripts/shell/splash/ControllerSplashScreenStorvia.h"

namespace Shell {
namespace {

// Builds the tips under one group that starts out transparent, so that `Presenta` can fade them
// all by changing a single alpha.
UiGroup& Consigli(Object& canvas) {
    Object& foglio = Ui::AddRect(canvas, "Consigli", UiLayout::Centred({440, 480})).Owner();
    Ui::AddText(foglio, "Titolo", UiLayout::Row(0, 60), Tradotto("Play gently", "Gioca con calma"),
                46, Palette::ink);

    // The centre of the next row. The lambda captures it by reference and lowers it after each
    // tip, giving -150, -270 and -390; the last row, 80 high, ends at 430 of the sheet's 480.
    float y = -150;
    const auto consiglio = [&](const char* icona, Color colore, std::string testo) {
        const UiLayout posto = UiLayout::At(UiAnchor::topLeft, {56, y}, Vec2(80));
        Object& tondo = Ui::AddDisc(foglio, "Tondo", posto, colore).Owner();
        Ui::AddImage(tondo, "Icona", UiLayout::Fill(Vec2(19)), Icon(icona));
        // A width of 310 centred at 276 runs from 121 to 431, clear of the disc, which ends at 96,
        // and inside the sheet's 440.
        Ui::AddText(foglio, "Testo", UiLayout::At(UiAnchor::topLeft, {276, y}, {310, 80}),
                    std::move(testo), 25, Palette::ink.WithAlpha(0.8f))
            .alignment = UiAnchor::left;
        y -= 120;
    };
    consiglio("pause", Palette::sky,
              Tradotto("Rest your eyes now and then.", "Riposa gli occhi ogni tanto."));
    consiglio("sound-on", Palette::apricot,
              Tradotto("Keep the sound low and soft.", "Tieni il volume basso."));
    consiglio("heart", Palette::coral,
              Tradotto("Leave time for sleep and for friends.",
                       "Lascia tempo al sonno e agli amici."));

    UiGroup& gruppo = foglio.Add<UiGroup>();
    gruppo.alpha = 0;
    return gruppo;
}

void Costruisci(Object& scena) {
    auto& splash = scena.AddChild("Splash").Add<ControllerSplashScreenStorvia>();
    splash.telecamera = scena.AddChild("Telecamera").Add<Camera>();
    // `Presenta` later fades the background from white to black, so starting with white avoids a
    // jump.
    splash.telecamera->background = Colors::white;

    Object& canvas = Ui::AddCanvas(scena, "Schermo", Ordine::loader).Owner();
    splash.healthyTips = Consigli(canvas);
    splash.schermo = Ui::AddImage(canvas, "Logo", UiLayout::Centred(Vec2(480)), nullptr);
    // There is no texture yet; `Presenta` enables the image once the clip has a picture to give
    // it.
    splash.schermo->SetEnabled(false);
    splash.videoLogo = splash.schermo->Owner().Add<VideoPlayer>();
    splash.videoLogo->clip = Asset("logo.mp4").Path();
    // Inactive until `CaricaScena` makes it appear over the finished splash.
    splash.loader = ConDissolvenza(Sipario(canvas, "Loader").Owner().SetActive(false), 0.4f, 0.25f);
}

const Resource risorsa(scenaSplash, Costruisci);

}  // namespace
}  // namespace Shell
