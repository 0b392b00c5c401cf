#include "Scripts/toys/Scena.h"

#include "Art/Controls.h"
#include "Art/Pictures.h"
#include "Engine/animation/Animate.h"
#include "Engine/render/SpriteRenderer.h"
#include "MirvoFramework/services/AudioManager.h"
#include "Scripts/toys/music/hanoi/ControllerHanoi.h"
#include "Scripts/toys/music/hanoi/Modelli.h"

namespace Toys::Hanoi {
namespace {

constexpr int livelloPioli = Layers::firstFree;
constexpr int livelloBase = Layers::firstFree + 1;
/// How far behind the pegs the wall stands.
constexpr float zParete = 11;
constexpr Color coloreParete = Color::Hex(0x96BDB6);

/// The ambient light in the corner between the cloth and the wall, by the distance from it.
float InOmbra(float distanza) {
    return Mix(0.55f, 1, SmoothStep(0, 2.5f, distanza));
}

/// Grows a new disc's mesh into place, each a moment after the one below.
class Comparsa : public Component {
    void OnStart() override {
        const Vec3 scala = Owner().LocalScale();
        Animate::Scale(Owner().SetLocalScale(scala * 0.01f), scala, 0.25f)
            .With(Ease::BackOut)
            .Delayed(0.035f * Owner().GetInParents<DiscoHanoi>()->larghezza);
    }
};

void Base(Object& root) {
    Object& base = AddPart(
        root, "Base", ModelloBase(),
        Materials::Wood(
            {.color = Color::Hex(0xC98D58), .scale = 1.3f, .grain = 1, .roughness = 0.34f}));
    AddPart(base, "Piedi", ModelloPiedi(),
            Materials::Wood({.color = Materials::walnut, .along = Axis::up, .roughness = 0.4f}));
    AddPart(base, "Ottoni", ModelloOttoni(), Materials::Brass()).Get<Renderer>()->castsShadow =
        false;
    // Short of the edges by the width of a disc's shadow.
    base.SetLayer(livelloBase)
        .Add<BoxCollider>(Vec3(piantaBase.x - 1.4f, 1, piantaBase.y), Vec3(0, yPiano - 0.5f, 0));
}

void Torri(ControllerHanoi& gioco) {
    const MeshPtr modello = Mesh::Create(ModelloPiolo());
    const MaterialPtr legno =
        Materials::Wood({.color = Materials::maple, .along = Axis::up, .roughness = 0.26f});
    for (int i = 0; i < std::ssize(gioco.torri); ++i) {
        Object& piolo =
            AddPart(gioco.Owner(), "Torre", modello, legno, {passoPioli * (i - 1), 0, 0});
        piolo.SetLayer(livelloPioli)
            .Add<BoxCollider>(Vec3(passoPioli, 6.6f, 0.02f), Vec3(0, 1.5f, 0));

        TorreHanoi& torre = piolo.Add<TorreHanoi>();
        torre.numeroTorre = i;
        torre.rootBase = piolo;
        torre.controllerLivello = gioco;
        torre.scriptTouchable = RendiToccabile(piolo);
        torre.scriptTouchable->eventiTocco.onPress.Bind(torre, &TorreHanoi::OnPress);
        gioco.torri[i] = torre;
    }
}

Object& Disco(Object& root) {
    Object& oggetto = root.AddChild("Disco").SetActive(false);
    DiscoHanoi& disco = oggetto.Add<DiscoHanoi>();
    for (int i = 0; i < dischiMassimi; ++i) disco.modelli.push_back(Mesh::Create(ModelloDisco(i)));
    disco.meshDisco = AddPart(oggetto, "Mesh", disco.modelli.front(), Materials::PaintedWood({}));
    disco.meshDisco->Add<Comparsa>();

    // Daylight shades a resting disc; this spot shows what a held one is above.
    Object& macchia = disco.meshDisco->AddChild("Ombra").SetLocalEuler({90, 0, 0});
    macchia.Add<SpriteRenderer>(Sprite::Of(Pictures::BlobShadow(), 1.6f),
                                Palette::ink.WithAlpha(0.3f));
    disco.ombra = macchia.Add<Ombra>();
    disco.ombra->parent = oggetto;
    disco.layerMaskDischiPresi = LayerBit(livelloBase);
    disco.Lascia();
    return oggetto;
}

/// A little tower beside one end of the slider, as tall as that end makes the game.
void Pila(UiSlider& slider, int dischi, float lato) {
    for (int i = 0; i < dischi; ++i) {
        const Vec2 posto(lato * 212, 7.5f * (i - (dischi - 1) / 2.0f));
        const UiLayout forma = UiLayout::At(UiAnchor::centre, posto, {48 - 5.5f * i, 8});
        Ui::AddDisc(slider.Owner(), "Disco", forma, Palette::accents[i]).takesPointers = false;
    }
}

void Comandi(ControllerHanoi& gioco) {
    gioco.scrittaMosse = AddCounter(gioco.Owner());
    gioco.scrittaMosse->fontSize *= 2;
    gioco.scrittaMosse->Owner().SetLocalScale(0.5f);

    UiSlider& slider = AddSlider(gioco.Owner(), 3, dischiMassimi, gioco.numeroDischi);
    slider.wholeNumbers = true;
    slider.onChanged.Bind(gioco, &ControllerHanoi::SliderMosso);
    slider.onChanged.Bind([suoni = Sounds::Clatter(Sounds::Wood, 0.35f)](float dischi) {
        Play(suoni, 1.25f - 0.05f * dischi, 0, 0.6f);
    });
    gioco.sliderDifficolta = slider;
    Pila(slider, 3, -1);
    Pila(slider, dischiMassimi, 1);
}

/// No shadow reaches this far back. Were the wall a receiver, every moving disc's shadow could
/// fall anywhere up it, and each frame would be drawn again from top to bottom.
Object& SenzaOmbre(Object& parte) {
    Renderer& renderer = *parte.Get<Renderer>();
    renderer.castsShadow = renderer.receivesShadow = false;
    return parte;
}

/// Daylight from a window at the upper left washes the wall, which is darker where it meets the
/// cloth, behind a white skirting board. Its light never changes, so it is painted on, unlit.
void Parete(Object& root) {
    constexpr Vec2 parete{80, 30};
    MeshData muro = Shapes::Grid(parete, {8, 12});
    for (Vertex& vertice : muro.vertices) {
        const float altezza = vertice.position.y + parete.y / 2;
        const Vec2 finestra = Vec2(vertice.position.x / 12, altezza / 8) + Vec2(0.3f, -0.8f);
        const float luce = 0.06f * SmoothStep(1.2f, 0, Length(finestra));
        vertice.color = coloreParete.Lighter(luce).Darker(0.14f * (1 - SmoothStep(0, 3, altezza)));
    }
    SenzaOmbre(AddPart(root, "Parete", std::move(muro), Material::Unlit({}, {}, Blend::Opaque),
                       {0, yTavolo + parete.y / 2, zParete}));
    constexpr Vec3 battiscopa{80, 0.7f, 0.24f};
    SenzaOmbre(AddPart(root, "Battiscopa", Shapes::RoundedBox(battiscopa, 0.08f),
                       Material::Lit({Palette::white, 0.5f}),
                       {0, yTavolo + battiscopa.y / 2, zParete - battiscopa.z / 2}));
}

/// A linen cloth on a table that stands against a painted wall.
void Stanza(Object& root) {
    const Vec2 meta = piantaBase / 2.0f;
    const Stage stage =
        AddStage(root, {.area = {{-meta.x, yTavolo, -meta.y}, {meta.x, 4.2f, meta.y}},
                        .pitch = 36,
                        .fieldOfView = 18,
                        .fill = {0.97f, 0.74f},
                        .color = coloreParete});
    stage.light.Owner().SetLocalRotation(LookRotation({0.42f, -0.72f, 0.55f}));
    stage.light.shadowBounds.max += Vec3(2.5f, 0, 3);
    stage.light.shadowStrength = 0.7f;

    constexpr float davanti = 24;
    MeshData tovaglia = Shapes::Moved(Shapes::Plane({80, zParete + davanti}, {1, 24}),
                                      {0, 0, (zParete - davanti) / 2});
    for (Vertex& vertice : tovaglia.vertices)
        vertice.occlusion = InOmbra(zParete - vertice.position.z);
    stage.backdrop->mesh = Mesh::Create(std::move(tovaglia));
    MaterialPtr lino = Material::Lit(
        {.color = Color::Hex(0xF1E8DA), .roughness = 1, .texture = Pictures::Weave()});
    lino->Set(Property::tiling, Vec4(Vec2(80, zParete + davanti) / 1.1f, 0, 0));
    stage.backdrop->materials = {lino};

    Parete(root);
}

void Costruisci(Object& root) {
    Stanza(root);
    auto& gioco = root.Add<ControllerHanoi>();
    gioco.lerpTocco = 25;
    gioco.prefabDisco = Disco(root);
    gioco.containerDischi = root.AddChild("Dischi");
    gioco.suonoApplauso = Sounds::Applause();
    gioco.suonoErrore = Sounds::Refuse();
    gioco.suonoLegno = Sounds::Impact(Sounds::Wood, 0.5f);
    gioco.suonoSfilato = SuonoSfilato();
    Base(root);
    Torri(gioco);
    Comandi(gioco);

    EventiTocco& eventi = PianoDiTocco(root).eventiTocco;
    eventi.onKeep.Bind(gioco, &ControllerHanoi::OnKeep);
    eventi.onRelease.Bind(gioco, &ControllerHanoi::OnRelease);
}

const Giocattolo giocattolo(
    {.nome = "Hanoi", .titolo = "Hanoi tower", .titoloItaliano = "Torre di Hanoi", .ordine = 700},
    Costruisci);

}  // namespace
}  // namespace Toys::Hanoi
