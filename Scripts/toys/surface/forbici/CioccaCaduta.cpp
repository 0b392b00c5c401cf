#include "Scripts/toys/surface/forbici/CioccaCaduta.h"

#include "Engine/math/Random.h"
#include "Engine/scene/Time.h"

namespace Toys::Forbici {
namespace {

/// Rounds of the constraints in each frame: enough for a lock that neither stretches nor kinks.
constexpr int giri = 4;
/// How much of the way to its curl a joint goes in each round.
constexpr float rigidezza = 0.45f;

}  // namespace

void CioccaCaduta::Cadi(const std::vector<Handle<Object>>& sopra) {
    if (ossa.empty()) ossa = Owner().Children();
    // The ends of the strand's bones, and its tip one bone's length past the last.
    std::vector<Vec3> linea;
    for (const Handle<Object>& osso : sopra) linea.push_back(osso->Position());
    const Vec3 ultimo = linea.back() - linea[linea.size() - 2];
    linea.push_back(linea.back() + sopra.back()->Rotation() * Vec3(0, -Length(ultimo), 0));

    // The same line, in bones of this lock's own length.
    nodi.assign(ossa.size() + 1, linea.front());
    size_t tratto = 0;
    float fatto = 0;
    for (size_t k = 1; k < nodi.size(); ++k) {
        float resto = osso;
        Vec3 punto = nodi[k - 1];
        while (tratto + 1 < linea.size()) {
            const float lungo = Distance(linea[tratto + 1], linea[tratto]);
            if (lungo - fatto >= resto) {
                fatto += resto;
                punto = Mix(linea[tratto], linea[tratto + 1], fatto / std::max(lungo, 1e-4f));
                resto = 0;
                break;
            }
            resto -= lungo - fatto;
            fatto = 0;
            ++tratto;
        }
        nodi[k] = resto > 0 ? linea.back() : punto;
    }

    // A nudge away from the blades, and a turn that the drag then keeps up as a tumble.
    const float dt = 1 / 60.0f;
    const Vec3 spinta(Random().Range(-0.6f, 0.6f), -Random().Range(0.4f, 0.9f),
                      Random().Range(-0.4f, 0.1f));
    const float rotazione = Random().Range(1.5f, 3.0f) * (Random().Value() < 0.5f ? -1 : 1);
    prima.resize(nodi.size());
    for (size_t k = 0; k < nodi.size(); ++k) {
        const Vec3 braccio = nodi[k] - nodi.front();
        prima[k] = nodi[k] - (spinta + Cross(Vec3(0, 0, rotazione), braccio)) * dt;
    }
    asse = Normalized(Vec3(Random().Range(-0.3f, 0.3f), Random().Range(-0.2f, 0.2f), 1)) *
           (rotazione > 0 ? 1.0f : -1.0f);
    eta = 0;
    fase = Random().Range(0.0f, 6.3f);
    Owner().SetActive(true);
    ossa.front()->SetRotation(sopra.front()->Rotation());
    Disponi();
}

void CioccaCaduta::OnFrame() {
    const float dt = std::min(Time::Delta(), 1 / 30.0f);
    if (dt <= 0) return;
    eta += dt;
    if (eta > durata || nodi.front().y < fondo) {
        Owner().SetActive(false);
        return;
    }
    // Cut end first, the tip lagging and fluttering in the air it falls through.
    const size_t n = nodi.size();
    for (size_t k = 0; k < n; ++k) {
        const float lungo = float(k) / float(n - 1);
        const float perdita = std::exp(-Mix(attrito.x, attrito.y, lungo) * dt);
        const Vec3 velocita = (nodi[k] - prima[k]) * perdita;
        const float svolazzo = 2.5f * lungo * std::sin(eta * 7 + fase + lungo * 2);
        prima[k] = nodi[k];
        nodi[k] += velocita + Vec3(svolazzo, -gravita, 0.3f * svolazzo) * dt * dt;
    }
    // The curl comes as the lock leaves the blades, and rocks to and fro as it tumbles, never so
    // far that it is seen edge on, where it would look straight. It is the lock's own: it turns
    // the lock but neither lifts nor pushes it.
    giro = AngleAxis(40 * std::sin(2.5f * eta + fase), Normalized(Vec3(0.3f, 1, 0.2f)));
    const Vec3 centro = Centro();
    Vincola(ricciolo * SmoothStep(0.05f, 0.6f, eta));
    const Vec3 scarto = centro - Centro();
    for (Vec3& nodo : nodi) nodo += scarto;
    Disponi();
}

Vec3 CioccaCaduta::Centro() const {
    Vec3 somma(0);
    for (const Vec3& nodo : nodi) somma += nodo;
    return somma / float(nodi.size());
}

void CioccaCaduta::Vincola(float curva) {
    const Vec3 perno = giro * asse;
    for (int g = 0; g < giri; ++g) {
        // Each joint bends towards its curl, from the bone before it, the thin end most.
        for (size_t k = 1; k + 1 < nodi.size(); ++k) {
            const float verso = 0.4f + 1.2f * float(k - 1) / float(nodi.size() - 3);
            const Vec3 dietro = Normalized(nodi[k] - nodi[k - 1]);
            const Vec3 voluto = nodi[k] + AngleAxis(curva * verso, perno) * dietro * osso;
            nodi[k + 1] += (voluto - nodi[k + 1]) * rigidezza;
        }
        // And every bone keeps its length, the heavier cut end giving less.
        for (size_t k = 0; k + 1 < nodi.size(); ++k) {
            const Vec3 tratto = nodi[k + 1] - nodi[k];
            const float lungo = std::max(Length(tratto), 1e-5f);
            const Vec3 scarto = tratto * ((lungo - osso) / lungo);
            const float peso = k == 0 ? 0.3f : 0.5f;
            nodi[k] += scarto * peso;
            nodi[k + 1] -= scarto * (1 - peso);
        }
    }
}

void CioccaCaduta::Disponi() {
    // Each bone turned from the one before it, so that the lock's flat side never flips.
    Quat verso = ossa.front()->Rotation();
    for (size_t i = 0; i < ossa.size(); ++i) {
        const Vec3 lungo = nodi[i + 1] - nodi[i];
        verso = FromToRotation(verso * Axis::down, lungo) * verso;
        ossa[i]->SetPosition(nodi[i]).SetRotation(verso);
    }
}

}  // namespace Toys::Forbici
