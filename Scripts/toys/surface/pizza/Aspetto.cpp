#include "Scripts/toys/surface/pizza/Aspetto.h"

#include "Engine/physics/Physics.h"
#include "Engine/scene/Time.h"
#include "Scripts/toys/surface/pizza/ControllerPizza.h"

namespace Toys::Pizza {
namespace {

constexpr int spicchi = 80, anelli = 22;
/// Half the crust's width, which is also how far the dough reaches beyond its bones.
constexpr float cornicione = 0.32f;

/// How much higher the oven makes the skin at a distance from the rim, once it has baked that far.
float Gonfiore(float dalBordo, float cottura) {
    return 1 + 0.2f * cottura * SmoothStep(0.75f, 0.4f, dalBordo);
}

/// A quarter of a circle that stands upright at 0 and is level at 1.
float Tondo(float t) {
    return std::sqrt(std::max(t * (2 - t), 0.0f));
}

}  // namespace

void PellePasta::OnKeep(Tocco& tocco) {
    if (!tocco.isOnGameObject || !pasta->controller->canTap) return;
    const Vec3 punto = Owner().PointToLocal(tocco.posizioneWorld);
    dito = {punto.x, punto.z};
    premuta = true;
}

std::optional<float> PellePasta::AltezzaSotto(Vec3 punto) const {
    constexpr float sopra = 3;
    if (!superficie) return {};
    const auto colpo = Physics::CastRay({punto + Axis::up * sopra, Axis::down}, 2 * sopra,
                                        LayerBit(superficie->Owner().Layer()));
    if (!colpo) return {};
    // The collider keeps the shape from before the oven, which puffs the crust up.
    Vec3 sopraIlFondo = Owner().PointToLocal(colpo->point);
    sopraIlFondo.y *= Gonfiore(colpo->uv.x, cotturaMostrata);
    return Owner().PointToWorld(sopraIlFondo).y;
}

void PellePasta::OnLateFrame() {
    // Nothing rests on it while it is kneaded, and remaking the collider is slow: it is made once,
    // when the last dent has filled.
    if (!pasta->IsEnabled() && impronta == 0 && std::exchange(superficieVecchia, false)) {
        if (!superficie) {
            superficie =
                Owner().AddChild("Superficie").SetLayer(layerSuperficie).Add<MeshCollider>();
        }
        superficie->SetMesh(Mesh::Create(Sagoma()));
    }
    const float prima = impronta;
    impronta = std::exchange(premuta, false) ? MoveTowards(impronta, 1, Time::Delta() * 14)
                                             : MoveTowards(impronta, 0, Time::Delta() * 2.5f);
    const bool rimodellata = prima + impronta > 0 || stesuraMostrata != pasta->stesuraPasta;
    const float cottura = pasta->controller->materialePizza->GetFloat(proprietaCottura);
    if (prima + impronta == 0 && stesuraMostrata == pasta->stesuraPasta &&
        cotturaMostrata == cottura)
        return;
    stesuraMostrata = pasta->stesuraPasta;
    cotturaMostrata = cottura;
    Modella();
    superficieVecchia |= rimodellata;
}

MeshData PellePasta::Sagoma() const {
    // Every other slice, and the rings that shape the crust: a sixth of the triangles.
    constexpr std::array anelliTenuti{0, 1, 2, 4, 7, 11, 16, anelli - 1};
    constexpr int ogni = 2, fette = spicchi / ogni, tenuti = anelliTenuti.size();
    const MeshData& pelle = mesh->Data();
    MeshData sagoma;
    for (int s = 0; s < fette; ++s) {
        for (const int a : anelliTenuti)
            sagoma.vertices.push_back(pelle.vertices[s * ogni * anelli + a]);
    }
    const uint32_t centro = sagoma.vertices.size();
    sagoma.vertices.push_back(pelle.vertices.back());
    for (uint32_t s = 0; s < fette; ++s) {
        const uint32_t qui = s * tenuti, dopo = (s + 1) % fette * tenuti;
        for (uint32_t a = 0; a + 1 < tenuti; ++a)
            sagoma.AddQuad(qui + a, qui + a + 1, dopo + a + 1, dopo + a);
        sagoma.AddTriangle(qui + tenuti - 1, centro, dopo + tenuti - 1);
    }
    return sagoma;
}

float PellePasta::RaggioVerso(float gradi, float apertura) const {
    const auto& ossa = pasta->listaOssaRadiali;
    float somma = 0, pesi = 0;
    for (size_t i = 0; i < ossa.size(); ++i) {
        const float scarto = DeltaAngle(gradi, i * 360.0f / ossa.size()) / apertura;
        const float peso = std::exp(-scarto * scarto);
        somma += peso * Length(ossa[i]->LocalPosition());
        pesi += peso;
    }
    return somma / pesi + cornicione;
}

void PellePasta::Modella() {
    const float cupola = std::max(pasta->ossoInMezzo->LocalPosition().y - spessore, 0.0f);
    const float stesa = SmoothStep(1.6f, 2.55f, pasta->ossoInMezzo->LocalScale().x);

    // The dome stands over the bulk of the dough, which a lopsided push moves off the centre.
    Vec2 mezzo;
    for (const Handle<Object>& osso : pasta->listaOssaRadiali)
        mezzo += Vec2(osso->LocalPosition().x, osso->LocalPosition().z);
    mezzo *= 1.6f / pasta->listaOssaRadiali.size();

    MeshData& dati = mesh->Edit();
    dati.Clear();
    for (int s = 0; s < spicchi; ++s) {
        const float gradi = s * 360.0f / spicchi;
        const Vec2 verso = Direction(gradi);
        const float gobba = Noise(verso.x * 3 + 7, verso.y * 3 + 7) - 0.5f;
        // It rounds itself off as it thins, so that any base that is wide enough looks like one.
        const float raggio = RaggioVerso(gradi, Mix(20, 60, stesa * stesa)) + 0.1f * gobba * stesa;
        for (int a = 0; a < anelli; ++a) {
            // The rings crowd towards the rim, where the skin bends most.
            const float dentro = std::pow(float(a) / anelli, 2.0f);
            const Vec2 punto = Mix(verso * raggio, mezzo, dentro);
            const float dalBordo = Distance(punto, verso * raggio);
            const float orlo = Tondo(std::min(dalBordo / cornicione, 1.0f));
            const float crosta = SmoothStep(2.5f * cornicione, 0.8f * cornicione, dalBordo);
            float altezza = orlo * (spessore + crosta * stesa * (0.17f + 0.12f * gobba));
            altezza += cupola * Tondo(dentro);
            altezza *= 1 - 0.5f * impronta * std::exp(-LengthSquared(punto - dito) * 4);
            dati.vertices.push_back({.position = {punto.x, altezza, punto.y},
                                     .uv = {dalBordo, 0},
                                     .occlusion = Mix(0.55f, 1, orlo)});
        }
    }

    Vertex centro = dati.vertices.back();
    centro.position = {mezzo.x, 0, mezzo.y};
    const uint32_t indiceCentro = dati.vertices.size();
    for (uint32_t s = 0; s < spicchi; ++s) {
        const uint32_t qui = s * anelli, dopo = (s + 1) % spicchi * anelli;
        for (uint32_t a = 0; a + 1 < anelli; ++a)
            dati.AddQuad(qui + a, qui + a + 1, dopo + a + 1, dopo + a);
        dati.AddTriangle(qui + anelli - 1, indiceCentro, dopo + anelli - 1);
        centro.position.y += dati.vertices[qui + anelli - 1].position.y / spicchi;
    }
    dati.vertices.push_back(centro);
    dati.RecalculateNormals();
    // The oven puffs the crust up, after the normals, which keep the shape that the fingers gave.
    for (Vertex& vertice : dati.vertices)
        vertice.position.y *= Gonfiore(vertice.uv.x, cotturaMostrata);
}

void CotturaCondimenti::OnLateFrame() {
    const float cottura = materialePizza->GetFloat(proprietaCottura);
    const float avanzamento = cottura - std::exchange(cotturaMostrata, cottura);
    if (avanzamento == 0) return;
    for (const MaterialPtr& materiale : materiali) materiale->Set(proprietaCottura, cottura);

    // A heap sinks as it melts, but nothing sinks into the crust, which rises as it puffs up.
    constexpr float appoggio = 0.05f;
    for (const Handle<Body>& corpo : condimenti->PrendiRigidbodySullaPizza()) {
        Object& pezzo = corpo->Owner();
        const std::optional<float> suolo = pelle->AltezzaSotto(pezzo.Position());
        if (!suolo) continue;
        const float sollevato = pezzo.Position().y - *suolo - appoggio;
        pezzo.Move(Axis::down * (sollevato > 0 ? sollevato * avanzamento * 1.2f : sollevato));
    }

    const float fusa = SmoothStep(0, 0.7f, cottura);
    for (const auto& [fetta, pozza] : mozzarelle) {
        pozza->SetActive(true).SetLocalScale(Mix(0.4f, 1, fusa));
        fetta->SetLocalScale(Vec3(1 - fusa * fusa * fusa, 1 - fusa, 1 - fusa * fusa * fusa));
    }
}

}  // namespace Toys::Pizza
