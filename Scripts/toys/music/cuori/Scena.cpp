#include "Scripts/toys/Scena.h"

#include "Art/Effects.h"
#include "Art/Pictures.h"
#include "Engine/render/SpriteRenderer.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/tween/CurvaAnimazione.h"
#include "Scripts/toykit/EffettiVelocita.h"
#include "Scripts/toykit/SuoniImpatto.h"
#include "Scripts/toys/music/cuori/ControllerHeartbreaker.h"
#include "Scripts/toys/music/cuori/Modelli.h"

namespace Toys::Cuori {
namespace {

/// The unseen plane at the halves' middle that fingers slide them over.
constexpr int layerTrascinamento = Layers::firstFree;
constexpr int layerTrigger = Layers::firstFree + 1;
/// How much larger than a half its trigger volume is, and the area that a finger takes it by.
constexpr float scalaTrigger = 1.12f;
constexpr float scalaPresa = 1.3f;
/// How far the view slides either way to change the scatter.
constexpr float scorrimento = 40;

/// The same mesh about its own middle, grown by `scala`.
MeshData Cresciuto(const MeshData& mezzo, float scala) {
    const Vec3 centro = mezzo.CalculateBounds().Centre();
    return Shapes::Moved(Shapes::Scaled(Shapes::Moved(mezzo, -centro), scala), centro);
}

/// A felt-lined tray with a wooden rim, and walls that keep every half on the felt.
void Vassoio(Object& root) {
    AddPart(root, "Feltro", Shapes::Plane(2.0f * mezzoFeltro + Vec2(0.3f), {1, 1}),
            Materials::Cloth(Color::Hex(0xF5ECE6), 0.8f));
    AddPart(root, "Bordo", ModelloBordo(),
            Materials::Wood({.color = Materials::cherry, .grain = 0.7f, .roughness = 0.36f}));

    Object& pareti = root.AddChild("Pareti");
    constexpr float spessore = 2;
    const Vec2 fuori = 2.0f * mezzoFeltro + Vec2(2 * spessore);
    pareti.Add<BoxCollider>(Vec3(fuori.x, spessore, fuori.y), Vec3(0, -spessore / 2, 0));
    for (const float lato : {-1.0f, 1.0f}) {
        pareti
            .Add<BoxCollider>(Vec3(spessore, 4, fuori.y),
                              Vec3(lato * (mezzoFeltro.x + spessore / 2), 1, 0))
            .SetFriction(0.2f)
            .SetBounce(0.2f);
        pareti
            .Add<BoxCollider>(Vec3(fuori.x, 4, spessore),
                              Vec3(0, 1, lato * (mezzoFeltro.y + spessore / 2)))
            .SetFriction(0.2f)
            .SetBounce(0.2f);
    }
    root.AddChild("Trascinamento", {0, spessoreCuore / 2, 0})
        .SetLayer(layerTrascinamento)
        .Add<BoxCollider>(Vec3(80, 0.01f, 80))
        .SetTrigger();
}

/// Ten spots in rows of three and two, each farther from the others than two halves can reach.
std::vector<Handle<Object>> Posti(Object& root) {
    std::vector<Handle<Object>> posti;
    Object& contenitore = root.AddChild("Posti");
    for (int riga = 0; riga < 4; ++riga) {
        const float z = 2.9f * (riga - 1.5f);
        const int colonne = riga % 2 ? 2 : 3;
        for (int colonna = 0; colonna < colonne; ++colonna) {
            const float x = 3.1f * (colonna - (colonne - 1) / 2.0f);
            posti.push_back(contenitore.AddChild("Posto", {x, 0, z}));
        }
    }
    return posti;
}

/// What every half needs, made once.
struct Fattura {
    /// A half's look, and the coarse shapes of its colliders.
    struct Forma {
        /// Bare white china, to be glazed for each heart.
        MeshData modello;
        MeshData solido, trigger, presa;

        explicit Forma(float lato)
            : modello(ModelloMezzoDipinto(lato)),
              solido(ModelloMezzoCuore(lato, 0.25f)),
              trigger(Cresciuto(solido, scalaTrigger)),
              presa(Cresciuto(solido, scalaPresa)) {}
    };

    Forma sinistra{-1}, destra{1};
    Clips urti = Sounds::Impact(Sounds::Ceramic, 0.2f);
    Clips presa = Sounds::Impact(Sounds::Soft, 0.2f);
    ClipPtr fruscio = Sounds::Rubbing(Sounds::Cloth);
    Sprite ombra = Sprite::Of(Pictures::BlobShadow(), 1.5f);
    MaterialPtr porcellana = Materials::Ceramic();
};

/// Laid at first on a spot of its own, so that no two halves ever meet before the first scatter.
PezzoCuoreSpezzato& Pezzo(Object& root, CuoreHeartbreaker& cuore, float lato, Vec3 posto,
                          Color smalto, const Fattura& fattura) {
    const Fattura::Forma& forma = lato < 0 ? fattura.sinistra : fattura.destra;
    Object& oggetto =
        AddPart(root, "Mezzo", Smaltato(forma.modello, smalto), fattura.porcellana, posto);
    PezzoCuoreSpezzato& pezzo = oggetto.Add<PezzoCuoreSpezzato>();
    pezzo.meshRenderer = oggetto.Get<MeshRenderer>();
    pezzo.meshCollider = oggetto.Add<MeshCollider>(forma.solido);
    pezzo.meshCollider->SetFriction(0.3f).SetBounce(0.15f);

    // It slides flat on the felt and turns only about the upright.
    Body& corpo = oggetto.Add<Body>(0.5f);
    corpo.lockedMove.y = true;
    corpo.lockedTurn = {.x = true, .z = true};
    corpo.drag = 10;
    corpo.angularDrag = 10;
    pezzo.rigid = corpo;

    const Vec3 centro = forma.solido.CalculateBounds().Centre();
    Object& volume = oggetto.AddChild("Trigger").SetLayer(layerTrigger);
    volume.Add<ConvexCollider>(forma.trigger).SetTrigger();
    CuoreSpezzatoTrigger& trigger = volume.Add<CuoreSpezzatoTrigger>();
    trigger.cuore = cuore;
    oggetto.AddChild("Presa").SetLayer(Layers::touch).Add<ConvexCollider>(forma.presa);

    Object& ombra =
        oggetto.AddChild("Ombra", {centro.x, 0.01f, centro.z}).SetLocalEuler({90, 0, 0});
    ombra.Add<SpriteRenderer>(fattura.ombra, Palette::ink.WithAlpha(0.28f));

    auto& urti = oggetto.Add<ToyKit::SuonoCollisione>();
    urti.suoni = fattura.urti;
    urti.sogliaRumore = 0.6f;
    urti.volumeMinimoImpatto = 0.25f;
    urti.modificatoreVolume = 0.7f;
    ToyKit::AggiungiFruscio(oggetto, fattura.fruscio, 0.08f, 0.35f);

    Draggable& presa = RendiTrascinabile(oggetto);
    // Only the broad areas for fingers: a half is taken by the nearest of them.
    presa.touchable->layerMask = LayerBit(Layers::touch);
    presa.modalita = Draggable::Modalita::TriggerCollider;
    presa.layerMaskCollider = LayerBit(layerTrascinamento);
    presa.usaPianoOrthographic = false;
    presa.potenza = 50;
    presa.forzaMassimaPerVincolo = 60;
    // As it lies: a half let go while it mends keeps the drags it has when held.
    presa.opzioniRigidbodyPreso = Draggable::OpzioniRigidbody(corpo);
    presa.eventoOnBeginDrag.Bind([suoni = fattura.presa](Tocco&) { Play(suoni, 1, 0.1f, 0.35f); });
    pezzo.draggable = presa;
    pezzo.touchable = presa.touchable;

    if (lato < 0) {
        cuore.ombraPezzo1 = ombra;
        cuore.triggerPezzo1 = trigger;
    } else {
        cuore.ombraPezzo2 = ombra;
        cuore.triggerPezzo2 = trigger;
    }
    return pezzo;
}

void Cuori(Object& root, ControllerHeartbreaker& gioco) {
    const Fattura fattura;
    const struct {
        Color colore;
        int nota;
    } cuori[] = {
        {Palette::coral, 76}, {Palette::sky, 79}, {Palette::butter, 81}, {Palette::sage, 84}};
    for (const auto& [colore, nota] : cuori) {
        Object& oggetto = root.AddChild("Cuore");
        CuoreHeartbreaker& cuore = oggetto.Add<CuoreHeartbreaker>();
        cuore.controller = gioco;
        const size_t primo = 2 * gioco.cuori.size();
        cuore.pezzo1 =
            Pezzo(root, cuore, -1, gioco.posizioniCasuali[primo]->Position(), colore, fattura);
        cuore.pezzo2 =
            Pezzo(root, cuore, 1, gioco.posizioniCasuali[primo + 1]->Position(), colore, fattura);
        cuore.velocitaAnimazione = 0.3f;
        cuore.curvaAnimazione = CurvaAnimazione::Smooth();
        cuore.particelle = Effects::Sparkles(oggetto, 2.2f, colore.Darker(0.1f));
        cuore.suono = Sounds::Chime(nota);
        gioco.cuori.push_back(cuore);
    }
}

void Costruisci(Object& root) {
    const Vec2 fuori = mezzoFeltro + Vec2(larghezzaBordo);
    const Stage stage =
        AddStage(root, {.area = {{-fuori.x, -0.05f, -fuori.y}, {fuori.x, altezzaBordo, fuori.y}},
                        .pitch = 64,
                        .fieldOfView = 26,
                        .fill = {0.94f, 0.9f},
                        .color = Color::Hex(0xD8C7DD)});
    stage.light.shadowSoftness = 0.7f;
    Vassoio(root);

    auto& gioco = root.Add<ControllerHeartbreaker>();
    gioco.telecamera = stage.camera.Owner().Parent();
    const Vec3 vista = gioco.telecamera->Position();
    gioco.posizioneDestra = root.AddChild("Destra", vista + Vec3(scorrimento, 0, 0));
    gioco.posizioneSinistra = root.AddChild("Sinistra", vista - Vec3(scorrimento, 0, 0));
    gioco.posizioniCasuali = Posti(root);
    gioco.suonoCambio = Sounds::Whoosh(0.3f);
    Cuori(root, gioco);
}

const Giocattolo giocattolo(
    {.nome = "Cuori", .titolo = "Heartbreaker", .titoloItaliano = "Cuori spezzati", .ordine = 150},
    Costruisci);

}  // namespace
}  // namespace Toys::Cuori
