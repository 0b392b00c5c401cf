#include "Scripts/toys/physics/pelliccia/ControllerPeli.h"

#include <ranges>

#include "Engine/input/Input.h"
#include "Engine/math/Random.h"
#include "Engine/physics/Body.h"
#include "Engine/platform/Screen.h"
#include "Engine/scene/Time.h"

namespace Toys::Pelliccia {

void Pelo::CambiaColore(Color col) {
    colore = col;
    if (manto) manto->Segna(*this);
}

void Pelo::OnEnable() {
    if (manto) manto->Aggiungi(*this);
}

void Pelo::Guarda() {
    const Vec3 dito = tocco->Position();
    const Vec3 punto = mesh->Position();
    if (std::abs(dito.x - punto.x) <= sogliaX) return;
    // Its own up stays towards the camera, so that every tuft rises off the skin alike.
    const Quat verso = LookRotation(dito - punto, Axis::back);
    // A finger at rest over the fur changes nothing, and nothing need be drawn again.
    if (Angle(verso, mesh->Rotation()) < 0.05f) return;
    mesh->SetRotation(verso);
    manto->Segna(*this);
}

Manto::Chiazza& Manto::ChiazzaDi(const Pelo& pelo) {
    const Vec3 posto = pelo.Owner().Position();
    const Int2 cella(std::floor(posto.x / latoChiazza), std::floor(posto.y / latoChiazza));
    const auto trovata = std::ranges::find(chiazze, cella, &Chiazza::cella);
    if (trovata != chiazze.end()) return *trovata;
    Object& oggetto = Owner().AddChild("Chiazza");
    auto& vista = oggetto.Add<MeshRenderer>(Mesh::Create(), materiale);
    vista.castsShadow = false;
    return chiazze.emplace_back(Chiazza{cella, vista, {}, true});
}

void Manto::Aggiungi(Pelo& pelo) {
    Chiazza& chiazza = ChiazzaDi(pelo);
    if (std::ranges::find(chiazza.peli, &pelo, &Handle<Pelo>::Get) != chiazza.peli.end()) return;
    chiazza.peli.emplace_back(pelo);
    chiazza.cambiata = true;
    pelo.spriteRend = chiazza.vista;
}

void Manto::Segna(const Pelo& pelo) {
    ChiazzaDi(pelo).cambiata = true;
}

void Manto::OnLateFrame() {
    for (Chiazza& chiazza : chiazze) {
        if (!chiazza.cambiata) continue;
        chiazza.cambiata = false;
        Ricostruisci(chiazza);
    }
}

void Manto::Ricostruisci(Chiazza& chiazza) const {
    MeshData& dati = chiazza.vista->mesh->Edit();
    dati.vertices.clear();
    dati.indices.clear();
    // The tufts higher up the screen lie over those below them, and go first, so that the hairs
    // that they hide are never lit.
    for (const Handle<Pelo>& pelo : chiazza.peli | std::views::reverse) {
        if (!pelo) continue;
        const Vec3 radice = pelo->mesh->Position();
        // The same tuft is given the same quirks wherever and whenever it is drawn.
        Dice caso(static_cast<uint64_t>(std::llround(radice.x * 100) * 100003 +
                                        std::llround(radice.y * 100) + 7));
        // Across the pelt the hair swirls a little, in broad waves that the light picks out.
        const float onda = 36 * (Noise(radice.x * 0.2f + 7, radice.y * 0.2f) - 0.5f);
        const float piega = caso.Range(-15.0f, 15.0f) + onda;
        const float crescita = caso.Range(0.78f, 1.22f);
        const Vec3 spostamento(caso.Range(-0.5f, 0.5f) * scarto, caso.Range(-0.5f, 0.5f) * scarto,
                               0);
        // Patches a shade lighter or darker run across the pelt, as it grows.
        const float macchie = (0.9f + 0.16f * Noise(radice.x * 0.35f, radice.y * 0.35f)) *
                              (0.86f + 0.28f * Noise(radice.x * 0.16f + 3, radice.y * 0.16f));
        const Color tono = pelo->colore * (caso.Range(0.92f, 1.08f) * macchie);
        const Quat giro = pelo->mesh->Rotation() * AngleAxis(piega, Axis::up);
        const Vec3 origine = radice + spostamento;
        // Its hairs differ from its neighbours' in length and shade: the shader tells them apart by
        // u.
        const float gruppo = std::floor(caso.Range(0.0f, 64.0f));
        const uint32_t primo = static_cast<uint32_t>(dati.vertices.size());
        for (Vertex vertice : ciuffo.vertices) {
            vertice.position = origine + giro * (vertice.position * crescita);
            vertice.normal = giro * vertice.normal;
            vertice.color = vertice.color * tono.WithAlpha(1);
            vertice.uv.x += gruppo;
            dati.vertices.push_back(vertice);
        }
        for (const uint32_t indice : ciuffo.indices) dati.indices.push_back(primo + indice);
    }
}

void ControllerPeli::OnStart() {
    Dice& caso = Random();
    const float tinta = caso.Range(0.0f, 1.0f);
    const float saturazione = caso.Range(0.6f, 0.7f);
    const float valore = caso.Range(0.5f, 1.0f);
    colore = Color::FromHsv({tinta, saturazione, valore}, 1);
    telecamera->background = colore;
    GeneraPetali();
}

void ControllerPeli::GeneraPetali() {
    const Vec3 inizio = altoSx->Position();
    const Vec3 fine = bassoDx->Position();
    if (offset <= 0) return;
    for (float x = inizio.x; x < fine.x; x += offset) {
        for (float y = fine.y; y < inizio.y; y += offset) {
            Object& ciuffo = petaloPrefab->Clone(Vec3(x, y, 0), Quat(), container);
            ciuffo.SetActive(true);
            auto pelo = ciuffo.Get<Pelo>();
            pelo->tocco = tocco;
            pelo->CambiaColore(colore);
        }
    }
}

void Sottopelo::OnFrame() {
    const Color colore = telecamera->background.Darker(ombra);
    if (vista->tint != colore) vista->tint = colore;
}

void DitoPelliccia::OnFrame() {
    const std::span<const Touch> dita = Input::Touches();
    float obiettivo = 0;
    if (!dita.empty()) {
        const Touch& dito = dita.front();
        const Handle<Camera> telecamera = Camera::Main();
        if (telecamera) {
            Vec3 punto = telecamera->ScreenToWorld(Vec3(dito.position, 0));
            punto.z = 0;
            corpo->Owner().SetPosition(punto);
        }
        if (!dito.IsOver() && Time::Delta() > 0) {
            const float velocita = Length(dito.delta) / float(Screen::Size().y) / Time::Delta();
            obiettivo = Clamp01(velocita / velocitaPiena);
        }
    }
    fruscio->volume = Lerp(fruscio->volume, obiettivo, Time::Delta() * prontezza);
}

}  // namespace Toys::Pelliccia
