/*
 * Builds the zipper toy's objects and wires them to the Zipper component, which then runs the
 * play. Costruisci makes the stage, the component and its material, then hangs the lining, both
 * halves and the slider under one container. Through the handles set here the component scrubs the
 * halves' timelines, moves the slider between two marker objects and receives the touches on it.
 */
#include "Scripts/toys/Scena.h"

#include "Art/Controls.h"
#include "Engine/animation/Timeline.h"
#include "Scripts/toys/surface/cerniera/Modelli.h"
#include "Scripts/toys/surface/cerniera/Zipper.h"

namespace Toys::Cerniera {
namespace {

/// Where the slider sits on the teeth, from its origin, and where the tab hangs from it.
constexpr Vec3 pernoLinguetta{0, -0.22f, -0.16f};
constexpr float lunghezzaLinguetta = 0.66f;

Handle<TimelinePlayer> Meta(Object& contenitore, const char* nome, float lato, Zipper& zip) {
    Object& meta = contenitore.AddChild(nome);
    auto& parte = meta.Add<MetaCerniera>();
    parte.lato = lato;
    parte.tessuto =
        AddPart(meta, "Tessuto", ModelloTessuto(lato), zip.materiale).Get<MeshRenderer>();
    parte.denti =
        AddPart(meta, "Denti", ModelloDenti(lato), Materials::Brass()).Get<MeshRenderer>();
    // Too small to shade the fabric that they lie on.
    parte.denti->castsShadow = false;
    AddPart(meta, "Fermo", ModelloFermo(), Materials::Brass());
    Timeline apertura;
    // The linear curve hands Posa the scrubbed fraction as it is.
    apertura.Number(meta, Curve::Linear(), [](Object& oggetto, float frazione) {
        oggetto.Get<MetaCerniera>()->Posa(frazione);
    });
    auto& animazione = meta.Add<TimelinePlayer>();
    // Zipper scrubs by this very name, so it must stay equal to `stato` in Zipper.cpp.
    animazione.AddState("Animazione_Zip", std::move(apertura));
    return animazione;
}

void Cursore(Object& contenitore, Zipper& zip) {
    zip.pirulinoChiuso = contenitore.AddChild("PirulinoChiuso", {0, ySu, 0});
    zip.pirulinoAperto = contenitore.AddChild("PirulinoAperto", {0, yGiu, 0});
    // Strictly above the lowest place, or the slider could never pass it.
    zip.limiteGiu = contenitore.AddChild("LimiteGiu", {0, yGiu + 0.12f, 0});

    Object& cursore =
        AddPart(contenitore, "Pirulino", ModelloCursore(), Materials::Steel(), {0, ySu, -0.05f});
    zip.pirulino = cursore;
    Object& catena = cursore.AddChild("Catena", pernoLinguetta).SetLocalEuler({90, 180, 0});
    AddPart(catena, "Linguetta", ModelloLinguetta(), Materials::Steel());
    zip.catena = catena;
    zip.fineCatena = catena.AddChild("FineCatena", {0, 0, lunghezzaLinguetta});
    // Both heights are offsets from the tab's pivot and travel with the slider. The tab is 0.66
    // long: hanging straight, its end is past the 0.5 mark, but at 45 degrees it is only 0.47 down
    // and pulls nothing.
    zip.catenaSu = cursore.AddChild("CatenaSu", pernoLinguetta + Vec3(0, 0.42f, 0));
    zip.catenaGiu = cursore.AddChild("CatenaGiu", pernoLinguetta - Vec3(0, 0.5f, 0));

    // A finger's breadth round the slider and wherever the tab may swing.
    cursore.Add<BoxCollider>(Vec3(1.3f, 2.1f, 0.6f), Vec3(0, -0.35f, 0));
    Touchable& tocchi = RendiToccabile(cursore);
    // Zipper remembers the last height and movement of a single finger, so a second one would mix
    // into its differences.
    tocchi.tocchiMassimiConsentiti = 1;
    tocchi.eventiTocco.onPress.Bind(zip, &Zipper::ToccaPull);
    tocchi.eventiTocco.onKeep.Bind(zip, &Zipper::MuoviPull);
    tocchi.eventiTocco.onRelease.Bind(zip, &Zipper::LasciaPull);
}

void Costruisci(Object& root) {
    const Stage stage = AddStage(root, {.area = {{-2.0f, -3.4f, -0.3f}, {2.0f, 3.4f, 0.3f}},
                                        .pitch = 0,
                                        .fieldOfView = 20,
                                        .fill = {0.9f, 0.8f},
                                        .backdrop = Backdrop::Wall,
                                        .color = Palette::linen});
    auto& zip = root.Add<Zipper>();
    zip.camera = stage.camera;
    zip.colori = {Palette::coral, Palette::sky,     Palette::sage, Palette::lavender,
                  Palette::rose,  Palette::apricot, Palette::teal};
    // Both halves' fabric is given this one material, so Zipper recolours them together. It has to
    // be set before Meta is called.
    zip.materiale = Materials::Cloth(Palette::coral, 3);

    // The slider and its markers hang from it too, so the limits that Zipper reads as world
    // heights stay right while the whole zipper drops in.
    Object& contenitore = root.AddChild("Cerniera");
    zip.container = contenitore;
    AddPart(contenitore, "Fodera", ModelloFodera(), Materials::Cloth(Color::Hex(0xF3E7D3), 2));
    zip.myAnimation = Meta(contenitore, "MetaSX", -1, zip);
    zip.myAnimation2 = Meta(contenitore, "MetaDX", 1, zip);
    Cursore(contenitore, zip);

    zip.altoparlante = root.Add<SoundSource>(Sounds::Ratchet(0.12f).front());
    zip.altoparlante2 = root.AddChild("Scoppio").Add<SoundSource>(Sounds::Pop(0.6f).front());
    zip.suoniPresa = Sounds::Impact(Sounds::Metal, 0.08f);
    zip.suoniArrivo = Sounds::Whoosh(0.4f);
    zip.scrittaPunti = AddCounter(root, "1");
}

const Giocattolo giocattolo(
    {.nome = "Cerniera", .titolo = "Zipper", .titoloItaliano = "Cerniera", .ordine = 1090},
    Costruisci);

}  // namespace
}  // namespace Toys::Cerniera
