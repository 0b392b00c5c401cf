#include "Scripts/toys/Scena.h"

#include "Art/Controls.h"
#include "Art/sounds/Signal.h"
#include "Engine/physics/Collider2D.h"
#include "Engine/render/SpriteRenderer.h"
#include "Engine/ui/UiButton.h"
#include "MirvoFramework/services/AudioManager.h"
#include "Scripts/toys/music/musicpad/Musicpad.h"

namespace Toys::Musicpad {
namespace {

// The pad faces the camera, which looks along +z; the cells lie at z = 0, the first row at the top.

constexpr int numeroRighe = 15;
constexpr int numeroColonne = 8;
constexpr float passo = 0.62f;
constexpr Vec2 griglia{numeroColonne * passo, numeroRighe* passo};
constexpr float margine = 0.22f;
constexpr float margineSelettore = 0.34f;
constexpr Vec3 pannello{griglia.x + 2 * margine + margineSelettore, griglia.y + 2 * margine, 0.4f};
/// The panel reaches further to the left, for the marker.
constexpr Vec3 centroPannello{-margineSelettore / 2, 0, pannello.z / 2 + 0.02f};

/// A pentatonic scale, so that any cells lit together sound well, from the left.
constexpr int note[numeroColonne]{67, 69, 72, 74, 76, 79, 81, 84};
constexpr Color colori[numeroColonne]{Palette::coral,    Palette::apricot,     Palette::butter,
                                      Palette::sage,     Color::Hex(0x74C6BE), Palette::sky,
                                      Palette::lavender, Palette::rose};

Vec3 Posto(int riga, int colonna) {
    return {(colonna - (numeroColonne - 1) / 2.0f) * passo,
            ((numeroRighe - 1) / 2.0f - riga) * passo, 0};
}

/// Trimmed within a step or so, so that a full row stays under the sounds' cap, and made louder,
/// since the pad plays its notes softly.
Clips Note() {
    Clips clips;
    for (const int nota : note) {
        Sounds::Signal suono(Sounds::Note(Sounds::Kalimba, nota)->Samples());
        suono.Resize(0.6f).FadeOut(0.3f).Gain(3);
        clips.push_back(SoundClip::Create(std::move(suono.samples)));
    }
    return clips;
}

void Pannello(Object& root) {
    AddPart(root, "Pannello", Shapes::RoundedBox(pannello, 0.3f),
            Materials::Silicone(Color::Hex(0x20243A)), centroPannello);
}

void Celle(Object& root, Musicpad& pad) {
    const Sprite spenta = Sprite::Load("cella.svg", passo);
    // A lit cell's halo spills onto its neighbours.
    const Sprite accesa = Sprite::Load("cella-accesa.svg", passo * 1.5f);
    pad.righe.resize(numeroRighe);
    for (int riga = 0; riga < numeroRighe; ++riga) {
        // The marker stands in the margin on the left, so that only its lamp changes as it steps.
        pad.posizioniRighe.emplace_back(
            root.AddChild("Riga", Posto(riga, 0) - Vec3(passo / 2 + margineSelettore / 2, 0, 0)));
        for (int colonna = 0; colonna < numeroColonne; ++colonna) {
            Object& oggetto = root.AddChild("Cella", Posto(riga, colonna));
            auto& cella = oggetto.Add<MusicPadBlocco>();
            cella.riga = riga;
            cella.colonna = colonna;
            cella.spriteNonAttivo = spenta;
            cella.spriteAttivo = accesa;
            cella.sprite = oggetto.Add<SpriteRenderer>(spenta, colori[colonna]);
            pad.righe[riga].blocchi.emplace_back(cella);

            // The cells meet, so that a stroke never falls between two.
            oggetto.Add<BoxCollider2D>(Vec2(passo));
            Touchable& tocco = RendiToccabile(oggetto);
            tocco.tocchiMassimiConsentiti = tocco.tocchiMassimiConsentitiSuQuestoTouchable = 10;
            tocco.eventiTocco.onPress.Bind(
                [pad = Handle(pad), cella = Handle(cella)](Tocco&) { pad->OnPress(*cella); });
            tocco.eventiTocco.onEnter.Bind(
                [pad = Handle(pad), cella = Handle(cella)](Tocco&) { pad->OnEnter(*cella); });
            tocco.eventiTocco.onRelease.Bind([pad = Handle(pad)](Tocco&) { pad->OnRelease(); });
        }
    }
}

void Selettore(Object& root, Musicpad& pad) {
    Object& selettore = root.AddChild("Selettore", pad.posizioniRighe[0]->Position());
    selettore.Add<SpriteRenderer>(Sprite{Texture::Load("selettore.svg"), {0.31f, passo}},
                                  Color::Hex(0xFFF4D6));
    pad.selettoreRiga = selettore;
}

void Costruisci(Object& root) {
    AddStage(root, {.area = {centroPannello - pannello * 0.5f, centroPannello + pannello * 0.5f},
                    .pitch = 0,
                    .fieldOfView = 0,
                    .fill = {0.94f, 0.77f},
                    .backdrop = Backdrop::Wall,
                    .color = Color::Hex(0xCDC3E0)});
    Pannello(root);
    auto& pad = root.Add<Musicpad>();
    pad.numeroSpartiti = numeroRighe;
    pad.note = Note();
    pad.suoniTocco = Sounds::Click(0.15f);
    Celle(root, pad);
    Selettore(root, pad);
    // A full row rings on while the next one plays.
    root.Add<SetMaxSuoniContemporanei>().maxSuoniContemporanei = 12;

    UiButton& pulisci = AddIconButton(root, "trash", ControlSpot::Bottom());
    pulisci.onClick.Bind(pad, &Musicpad::CancellaTutto);
    pulisci.onClick.Bind([suono = Sounds::Disappear()] { Play(suono, 1, 0, 0.6f); });
}

const Giocattolo giocattolo(
    {.nome = "Musicpad", .titolo = "Music pad", .titoloItaliano = "Music pad", .ordine = 260},
    Costruisci);

}  // namespace
}  // namespace Toys::Musicpad
