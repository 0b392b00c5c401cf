/*
 * Runs the sheet of bubble wrap. The manager clones its prefab into a staggered grid, and each
 * intact bubble then looks for fingers on every frame, pops itself and reports to the manager. The
 * manager counts the pops and, at the last one, starts a routine that restores the same bubbles
 * after a pause instead of making new ones.
 */
#include "Scripts/toys/physics/imballaggio/BubbleWrap.h"

#include "Engine/physics/Physics.h"
#include "MirvoFramework/core/Casuale.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::Imballaggio {

using namespace MirvoFramework;

/// In world units: well under a bubble, so that a stroke between two frames skips none.
constexpr float passoRicerca = 0.15f;

void BollaImballaggio::Inizializza(int numeroSprite) {
    // Read before Rigenera, which writes this tint back. Called on a popped bubble, it would keep
    // the popped tint as the first one.
    coloreIniziale = spriteRenderer->color;
    Rigenera(numeroSprite);
}

void BollaImballaggio::Rigenera(int numeroSprite) {
    numero = numeroSprite;
    scoppiata = false;
    spriteRenderer->sprite = gestoreBolle->spriteBolleSane[numero];
    spriteRenderer->color = coloreIniziale;
}

void BollaImballaggio::Scoppia() {
    // From here on numero indexes the popped pictures, until Rigenera makes it an index into the
    // intact ones again.
    numero = Random().Range(0, int(gestoreBolle->spriteBolleRotte.size()));
    scoppiata = true;
    spriteRenderer->sprite = gestoreBolle->spriteBolleRotte[numero];
    spriteRenderer->color = coloreScoppiata;
    // The air goes out with a little give of the film.
    MirvoTween::Punch(Owner(), 0.9f, 1, 0.16f);
    gestoreBolle->AumentaScoppio();
}

void BollaImballaggio::OnFrame() {
    if (scoppiata) return;
    for (const Touch& tocco : Input::Touches()) {
        if (IsSottoIlDito(tocco)) {
            Scoppia();
            return;
        }
    }
}

bool BollaImballaggio::IsSottoIlDito(const Touch& tocco) const {
    if (tocco.IsOver()) return false;
    // A quick stroke crosses several bubbles between two frames: look along the whole of it.
    const Vec2 qui = Vec2(teleCamera->ScreenToWorld(Vec3(tocco.position, 0)));
    // A touch that has just begun has no earlier point, so its stroke is a single spot.
    const Vec2 prima = tocco.phase == Touch::Phase::Began
                           ? qui
                           : Vec2(teleCamera->ScreenToWorld(Vec3(tocco.position - tocco.delta, 0)));
    // A stroke of length 1 gives 1 + 6 = 7 pieces of about 0.14, under the search step. The added
    // 1 also keeps a still finger from dividing by zero.
    const int punti = 1 + int(Distance(prima, qui) / passoRicerca);
    for (int i = 0; i <= punti; ++i) {
        const Vec2 punto = Lerp(prima, qui, float(i) / punti);
        // Just the topmost collider counts, so a bubble covered by another does not pop there.
        if (Physics2D::TopAt(punto) == coll) return true;
    }
    return false;
}

void GestoreBubbleWrap::OnStart() {
    prefabBolla->SetActive(false);
    // Odd rows are one bubble short, and xRighe / 2 rows are odd: 13 rows of 7 give 91 - 6 = 85.
    // This must agree with the loops below, or the sheet would not end on its last pop.
    bolleDaGenerare = xRighe * yColonne - xRighe / 2;
    for (int riga = 0; riga < xRighe; ++riga) {
        const float spostamento = riga % 2 == 1 ? distanzaX / 2 : 0;
        for (int colonna = 0; colonna < yColonne - riga % 2; ++colonna) {
            const Vec3 posto(marginLeft + distanzaX * colonna + spostamento,
                             marginTop + distanzaY * riga, 0);
            Object& bolla = prefabBolla->Clone(posto, Quat(), Owner()).SetActive(true);
            Handle<BollaImballaggio> imballaggio = bolla.Get<BollaImballaggio>();
            imballaggio->Inizializza(Random().Range(0, int(spriteBolleSane.size())));
            bolle.push_back(bolla);
            bolleImballaggio.push_back(imballaggio);
        }
    }
    scrittaBolle->text = std::to_string(scoppiateTotale);
}

void GestoreBubbleWrap::AumentaScoppio() {
    VibrationManager::Instance()->VibraMedium(true, 0);
    scrittaBolle->text = std::to_string(++scoppiateTotale);
    if (++scoppiate == bolleDaGenerare) Run(NuovoFoglio());
    Play(suoniBolla, 1, 0.05f, 0.5f);
}

Routine GestoreBubbleWrap::NuovoFoglio() {
    // Reset before the pause. Nothing can be counted in the meantime, since all the bubbles are
    // popped and ignore fingers until Rigenera.
    scoppiate = 0;
    Play(suonoApplauso);
    co_await RealSeconds(tempoRigenerazione);
    for (size_t i = 0; i < bolle.size(); ++i) {
        bolleImballaggio[i]->Rigenera(Random().Range(0, int(spriteBolleSane.size())));
        // The new sheet swells in from the top, row by row.
        bolle[i]->SetLocalScale(0.6f);
        // The delay follows the order of creation: in a sheet of 85 the last bubble starts about
        // one second after the first.
        MirvoTween::Scala(bolle[i], 1, 0.3f)
            .SetDelay(0.012f * i)
            .SetCurva(TipoCurvaAnimazione::BackOut);
    }
}

}  // namespace Toys::Imballaggio
