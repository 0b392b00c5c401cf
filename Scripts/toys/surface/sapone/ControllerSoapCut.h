#pragma once

#include <span>

#include "Engine/audio/Clip.h"
#include "Engine/render/Material.h"
#include "Engine/scene/Object.h"

namespace Toys::Sapone {

using namespace Engine;

class ColtelloSoapCut;

/// Builds a bar of soap from cubes, counts those that the knife frees, and brings the next bar.
class ControllerSoapCut : public Component {
public:
    /// For each axis, where a cell lies in the bar: -1 first, 1 last, 0 between.
    using Lato = glm::ivec3;
    /// The setting that turns the pieces of one edge or corner.
    struct Marcatore {
        Lato lato;
        Quat ControllerSoapCut::*rotazione;
    };
    static std::span<const Marcatore> Marcatori();

    /// Slides along x between two bars.
    Handle<Object> telecamera;
    /// World gravity for each g of the device; about 40.
    float potenzaGravita = 40;
    /// Indexes the colours and the hardnesses.
    int tipoSaponetta = 0;
    std::vector<Color> coloriSaponetta;
    /// In cubes; each bar takes one at random.
    std::vector<Vec3> dimensioniSaponetta;
    /// The knife's follow speed while it cuts; 2 is hard, 5 soft.
    std::vector<float> durezzaSaponetta;
    MaterialPtr materialeSaponetta;
    /// A plain cube, one with a rounded edge and one with a rounded corner.
    Handle<Object> prefabCentro, prefabLato, prefabVertice;
    Handle<ColtelloSoapCut> coltello;
    float dimensioneQuadrotto = 1;
    /// Of the present bar, in cubes.
    int dimensioneX = 5, dimensioneY = 4, dimensioneZ = 7;
    Clips suoni;
    Quat rotazioneDefault;
    Quat rotazioneVerticeXminYminZmin, rotazioneVerticeXmaxYminZmin, rotazioneVerticeXminYmaxZmin,
        rotazioneVerticeXminYminZmax, rotazioneVerticeXmaxYmaxZmin, rotazioneVerticeXmaxYminZmax,
        rotazioneVerticeXminYmaxZmax, rotazioneVerticeXmaxYmaxZmax;
    Quat rotazioneSpigoloGiuEst, rotazioneSpigoloGiuOvest, rotazioneSpigoloGiuSud,
        rotazioneSpigoloGiuNord, rotazioneSpigoloSuNord, rotazioneSpigoloSuEst,
        rotazioneSpigoloSuOvest, rotazioneSpigoloSuSud, rotazioneSpigoloNordOvest,
        rotazioneSpigoloNordEst, rotazioneSpigoloSudOvest, rotazioneSpigoloSudEst;
    Handle<Object> containerSaponetta;

    /// In the present layer.
    int quadrottiTagliati = 0;
    int strisceTagliate = 0;
    bool canTap = false;
    bool isResettando = false;

    void ImpostaGravita(Vec3 accelerazione);
    void QuadrottoTagliato();
    void DistruggiSaponetta();

private:
    void OnStart() override;

    Routine CreaCubetto();
    void CreaQuadrotto(glm::ivec3 cella);
    Routine NuovaSaponetta();

    /// Where cell (0, 0, 0) is in the world.
    Vec3 offset;
    bool isCreatingCubetto = false;
    /// The frame of the last cut that was heard.
    int fotogrammaUltimoTaglio = -1;
};

}  // namespace Toys::Sapone
