#include "Scripts/toys/Scena.h"

#include "Art/Pictures.h"
#include "Engine/render/SpriteRenderer.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/tween/MirvoTween.h"
#include "MirvoFramework/tween/Segui.h"
#include "Scripts/toys/surface/cacciavite/Cacciavite.h"
#include "Scripts/toys/surface/cacciavite/Modelli.h"

namespace Toys::Cacciavite {
namespace {

/// The layer of what the screwdriver's point rests on.
constexpr int appoggi = Layers::firstFree;
constexpr float zRondella = -spessorePezzi;
constexpr float zViteDentro = zRondella - 0.04f;
/// The free screwdriver glides just above the screws that are still out.
constexpr float zVolo = zViteDentro - corsaVite - altezzaTesta - 0.35f;
constexpr float yPulsanti = -misuraTavola.y / 2 - 1.45f;
constexpr float gradiPerUnita = 360 * corsaVite / passoVite / 1000;

/// Leaves more room above the bench as the window grows wider than a phone: the screwdriver waiting
/// over the board stands out of the area, towards the camera, and the top edge would cut it.
class Inquadratura : public Component {
public:
    /// Of the screen's height that the area may take, at 9:16 and narrower and at 3:4 and wider.
    Vec2 altezza{0.98f, 0.85f};

private:
    void OnFrame() override {
        const float forma = Owner().Get<Camera>()->Aspect();
        if (forma == inquadrato) return;
        inquadrato = forma;
        CameraFit& fit = *Owner().Get<CameraFit>();
        fit.fill.y = Lerp(altezza.x, altezza.y, Clamp01((forma - 0.5625f) / (0.75f - 0.5625f)));
        fit.Fit();
    }

    float inquadrato = 0;
};

Object& Banco(Object& root) {
    const Stage stage =
        AddStage(root, {.area = {{-2.7f, yPulsanti - 1.1f, -1.6f}, {2.7f, 5.9f, spessoreTavola}},
                        .pitch = -42,
                        .fill = {1.04f, 0.98f},
                        .backdrop = Backdrop::Wall,
                        .color = Palette::mint});
    stage.camera.Owner().Add<Inquadratura>();
    stage.light.up = {0, -0.45f, -0.89f};
    stage.light.shadowStrength = 0.7f;
    stage.light.Owner().SetLocalRotation(LookRotation({0.36f, 0.3f, 0.88f}));
    stage.light.shadowBounds = {{-3.4f, yPulsanti - 1.2f, -5}, {5.5f, 6, spessoreTavola + 0.1f}};
    AddPart(root, "Tavola", Shapes::RoundedBox({misuraTavola, spessoreTavola}, 0.14f),
            Materials::Wood({.along = Axis::up}), {0, 0, spessoreTavola / 2});
    return *stage.camera.Owner().Parent();
}

void AggiungiVite(Object& schema, Vec2 foro, MeshPtr modello, MaterialPtr metallo) {
    Object& posto = schema.AddChild("Vite", {foro, 0});
    auto& vite = posto.Add<Vite>();
    vite.modificatoreAvvitamento = gradiPerUnita;
    vite.posizioneDentro = posto.AddChild("Dentro", {0, 0, zViteDentro});
    vite.posizioneFuori = posto.AddChild("Fuori", {0, 0, zViteDentro - corsaVite});
    vite.mesh = AddPart(posto, "Modello", std::move(modello), std::move(metallo));
    vite.posizioneInnesto = vite.mesh->AddChild("Innesto", {0, 0, -altezzaTesta});
    vite.posizioneInnesto->SetLayer(appoggi).Add<BoxCollider>(Vec3(0.7f, 0.7f, 0.1f),
                                                              Vec3(0, 0, 0.05f));
}

/// An unseen sheet for the free screwdriver to glide on, with a hole above each screw.
void PianoDiVolo(Object& schema, const std::vector<Vec2>& fori) {
    Shapes::Figure piano{Shapes::RoundedRectangle(misuraTavola * 2.0f, 0)};
    for (const Vec2& foro : fori) piano.push_back(Shapes::Circle(0.25f, foro, 0.2f));
    schema.AddChild("PianoDiVolo", {0, 0, zVolo})
        .SetLayer(appoggi)
        .Add<MeshCollider>(Shapes::Fill(piano));
}

std::vector<Handle<SchemaViti>> Schemi(Object& root) {
    const MeshPtr vite = Mesh::Create(ModelloVite());
    const MeshPtr rondella = Mesh::Create(ModelloRondella());
    const MaterialPtr vernice = Materials::PaintedWood({});

    std::vector<Handle<SchemaViti>> schemi;
    for (Disegno& disegno : Disegni()) {
        Object& schema = AddPart(root, "Schema", std::move(disegno.pezzi), vernice);
        const MaterialPtr metallo = Materials::Metal(disegno.coloreViti, 0.33f);
        for (const Vec2& foro : disegno.fori) {
            AddPart(schema, "Rondella", rondella, metallo, {foro, zRondella})
                .Get<Renderer>()
                ->castsShadow = false;
            AggiungiVite(schema, foro, vite, metallo);
        }
        PianoDiVolo(schema, disegno.fori);
        schemi.emplace_back(schema.Add<SchemaViti>())->PrendiViti();
    }
    return schemi;
}

/// Shows which spot of the board the point is above.
Object& Mirino(Object& root, Object& attrezzo) {
    Object& ombra = root.AddChild("Ombra", {Vec2(attrezzo.Position()), zRondella - 0.01f});
    ombra.Add<SpriteRenderer>(Sprite::Of(Pictures::BlobShadow(), 0.7f),
                              Palette::ink.WithAlpha(0.3f));
    auto& segui = ombra.Add<Segui>();
    segui.target = attrezzo;
    segui.bloccaAssi.z = true;
    return ombra;
}

Cacciavite& Attrezzo(Object& root) {
    Object& attrezzo =
        AddPart(root, "Cacciavite", ModelloCorpo(), Materials::Plastic(), {-1.15f, 2.2f, zVolo});
    attrezzo.Get<Renderer>()->materials.push_back(Materials::Rubber({}));

    auto& gioco = attrezzo.Add<Cacciavite>();
    gioco.puntaCacciaviteContainer = attrezzo.AddChild("Portapunta").SetLocalEuler({90, 0, 0});
    gioco.puntaCacciavite = AddPart(*gioco.puntaCacciaviteContainer, "Punta", ModelloPunta(),
                                    Material::Lit({Color::Hex(0xC5CFD8), 0.25f, 0.55f}));
    gioco.puntaCacciavite->Get<Renderer>()->materials.push_back(Materials::Rubber({}));
    gioco.posizionePuntaCacciavite = attrezzo;
    gioco.posizionePartenzaRaycast = attrezzo.AddChild("PartenzaRaycast", {0, 0, -3});
    gioco.layerMaskRaycast = LayerBit(appoggi);
    // The body rises up and to the right of the point, so the point keeps further from those
    // edges: the whole tool stays in view and clear of the options button at any window shape.
    gioco.areaCacciavite = Box(-2.2f, 0.5f, -3, 1.3f);
    gioco.velocitaLerpMovimento = 30;
    gioco.velocitaAvvitamento = 620;
    gioco.modificatoreAvvitamento = gradiPerUnita;
    // Just past a head's rim: the screw under the point is taken, and neither the one beside it
    // nor, at a quick release, the one that the lagging tool is still over.
    gioco.distanzaMassimaVitePerEsserePresa = raggioTesta + 0.05f;
    gioco.ombra = Mirino(root, attrezzo);
    gioco.intervalloAltezzaOmbra = {-3, 3};
    gioco.intervalloScalaOmbra = {1, 0.85f};
    gioco.suoniIncavo = Sounds::Impact(Sounds::Metal, 0.15f);
    gioco.suono = attrezzo.Add<SoundSource>(SoundSource::Looping(SuonoAvvitamento()));

    // The whole bench is the handle, so the finger need not cover the screws.
    Touchable& presa = PianoDiTocco(root, {0, 0, spessoreTavola});
    presa.tocchiMassimiConsentitiSuQuestoTouchable = 1;
    presa.eventiTocco.onPress.Bind(gioco, &Cacciavite::OnPressCacciavite);
    presa.eventiTocco.onKeep.Bind(gioco, &Cacciavite::OnKeepTouchable);
    presa.eventiTocco.onRelease.Bind(gioco, &Cacciavite::OnReleaseCacciavite);
    return gioco;
}

/// A round button on the bench, which clicks and sinks under the finger.
Touchable& Pulsante(Object& root, std::string nome, float x, Color colore, const MeshData& segno) {
    Object& pulsante = AddPart(root, std::move(nome), ModelloGhiera(),
                               Materials::Plastic(Palette::white), {x, yPulsanti, spessoreTavola});
    const Handle<Object> tasto =
        AddPart(pulsante, "Tasto", ModelloPulsante(colore, segno), Materials::Plastic());
    pulsante.SetLayer(Layers::touch).Add<SphereCollider>(raggioPulsante + 0.22f);

    const auto porta = [tasto](float z, Clips suoni) {
        return [=](Tocco&) {
            MirvoTween::MuoviZ(tasto, spessoreTavola + z, 0.05f).SetCancellaTweenSimili();
            Play(suoni, 1, 0.03f, 0.5f);
        };
    };
    Touchable& tocco = RendiToccabile(pulsante);
    tocco.tocchiMassimiConsentitiSuQuestoTouchable = 1;
    tocco.eventiTocco.onPress.Bind(porta(0.2f, Sounds::Switch(true)));
    tocco.eventiTocco.onRelease.Bind(porta(0, Sounds::Switch(false)));
    return tocco;
}

void Comandi(Object& root, Cacciavite& gioco) {
    EventiTocco& avvita = Pulsante(root, "Avvita", 1.72f, Palette::coral, SegnoGiro(1)).eventiTocco;
    avvita.onPress.Bind(gioco, &Cacciavite::OnPressAvvita);
    avvita.onKeep.Bind(gioco, &Cacciavite::OnKeepAvvita);
    avvita.onRelease.Bind(gioco, &Cacciavite::OnReleasePulsanti);

    EventiTocco& svita = Pulsante(root, "Svita", -1.72f, Palette::sky, SegnoGiro(-1)).eventiTocco;
    svita.onPress.Bind(gioco, &Cacciavite::OnPressSvita);
    svita.onKeep.Bind(gioco, &Cacciavite::OnKeepSvita);
    svita.onRelease.Bind(gioco, &Cacciavite::OnReleasePulsanti);
}

void ProssimoSchema(Object& root, Cacciavite& gioco) {
    Touchable& pulsante = Pulsante(root, "ProssimoSchema", 0, Palette::sage, SegnoAvanti());
    pulsante.eventiTocco.onRelease.Bind(gioco, &Cacciavite::CambiaSchema);

    auto& transizione = pulsante.Owner().SetActive(false).SetLocalScale(0.86f).Add<Transizione>();
    Transizione::AnimazioneCompleta& entrata = transizione.animazioneEntrata;
    entrata.SCALA = entrata.SUONO = transizione.animazioneUscita.SCALA = true;
    entrata.scala.parametri = {.durata = 0.35f, .curva = CurvaAnimazione::BackOut()};
    entrata.suono.suono = Sounds::Success();
    gioco.bottoneProssimoSchema = transizione;
}

void Costruisci(Object& root) {
    Object& telecamera = Banco(root);
    Cacciavite& gioco = Attrezzo(root);
    gioco.containerCamera = telecamera;
    gioco.schemi = Schemi(root);
    Comandi(root, gioco);
    ProssimoSchema(root, gioco);
}

const Giocattolo giocattolo(
    {.nome = "Cacciavite", .titolo = "Screwdriver", .titoloItaliano = "Cacciavite", .ordine = 460},
    Costruisci);

}  // namespace
}  // namespace Toys::Cacciavite
