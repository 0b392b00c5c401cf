#include "Scripts/toys/physics/pelliccia/ControllerPeli.h"

#include "Engine/input/Input.h"
#include "Engine/math/Random.h"
#include "Engine/physics/Body.h"
#include "Engine/platform/Screen.h"
#include "Engine/scene/Time.h"

namespace Toys::Pelliccia {

void Pelo::CambiaColore(Color col) {
    spriteRend->tint = col;
}

void Pelo::Guarda() {
    const Vec3 dito = tocco->Position();
    const Vec3 punto = mesh->Position();
    if (std::abs(dito.x - punto.x) <= sogliaX) return;
    // Its own up stays towards the camera, so that every tuft rises off the skin alike.
    mesh->SetRotation(LookRotation(dito - punto, Axis::back));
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
