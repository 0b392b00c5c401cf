#include "Scripts/toys/physics/palloncini/Balloons.h"

#include "Engine/platform/Log.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/core/Casuale.h"
#include "MirvoFramework/core/Colori.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "Scripts/shell/Controller.h"

namespace Toys::Palloncini {

using Shell::Controller;

void Balloons::OnStart() {
    Colora();
    const int seme = Controller::IsCreato() ? Controller::Instance()->seedRandom : 0;
    numPalloncino = seme % NumeroForme();
}

int Balloons::NumeroForme() const {
    return std::max<int>(1, std::ssize(meshPalloncino->mesh->blendShapes));
}

void Balloons::Colora() {
    // Never the same colour twice running, so that each new balloon is plainly another.
    const int scelto = std::ranges::find(colori, colore) - colori.begin();
    colore = colori[RandomEscludiNumero(0, std::ssize(colori), scelto)];
    SetColore(*meshPalloncino->materials.front(), colore);
    particelle->startColor = vecchioColore;
    vecchioColore = colore;
}

void Balloons::ToccaPompa() {
    if (!pompaGiu) {
        Play(suonoPompa, 1, 0.1f);
        VibrationManager::Instance()->VibraMedium(true, 0);
    }
    pompaGiu = true;
}

void Balloons::LasciaPompa() {
    pompaGiu = false;
}

void Balloons::OnFrame() {
    const float dt = Time::Delta();
    const float gonfio = meshPalloncino->BlendWeight(numPalloncino);
    float verso = Clamp(Mix(gonfio, valorePalloncino, Clamp(dt * 10, 0.0f, 1.0f)), 0.0f, 100.0f);
    // The last hundredth is not worth the frames that it would keep the picture moving.
    if (std::abs(verso - valorePalloncino) < 0.01f) verso = valorePalloncino;
    if (verso != gonfio) {
        meshPalloncino->SetBlendWeight(numPalloncino, verso);
        meshPalloncino->custom.x = verso / 100;
    }

    valorePompa += pompaGiu ? dt * velocitaPressionePompa : -dt * velocitaSalitaPompa;
    valorePompa = Clamp(valorePompa, 0.0f, 100.0f);
    timerPompaGiu = pompaGiu ? timerPompaGiu + dt : 0;
    isPumping = pompaGiu && timerPompaGiu > sogliaTempoPompa && valorePompa != 100;

    valorePalloncino += isPumping ? dt * velocitaGonfio * timerPompaGiu : -dt * velocitaSgonfio;
    valorePalloncino = Clamp(valorePalloncino, 0.0f, 100.0f);
    if (valorePalloncino >= 100) StaccaPalloncino();

    if (meshPompa->BlendWeight(0) != valorePompa) meshPompa->SetBlendWeight(0, valorePompa);
}

void Balloons::StaccaPalloncino() {
    Log::Info("Gonfiato!");
    AudioManager::Instance()->Play(suonoEsplosione, 1, 0, 1, 1);

    // Out of the whole balloon, as its skin tears.
    const Bounds palloncino = meshPalloncino->WorldBounds();
    particelle->source.size = palloncino.Size() * 0.7f;
    particelle->Owner().SetPosition(palloncino.Centre());
    particelle->Play();
    VibrationManager::Instance()->VibraHeavy(true, 0);

    meshPalloncino->SetBlendWeight(numPalloncino, 0);
    meshPalloncino->custom.x = 0;
    valorePalloncino = 0;

    numPalloncino = RandomEscludiNumero(0, NumeroForme(), numPalloncino);
    // Particles are born when the frame is drawn, so they take the colour that this leaves them:
    // that of the balloon that burst.
    Colora();

    ++pallonciniScoppiati;
    scrittaPunti->text = std::to_string(pallonciniScoppiati);
}

}  // namespace Toys::Palloncini
