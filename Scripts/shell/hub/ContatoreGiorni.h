#pragma once

#include "Engine/ui/UiText.h"
#include "MirvoFramework/core/Date.h"
#include "MirvoFramework/core/Enumerazioni.h"

namespace Shell {

using namespace Engine;
using namespace MirvoFramework;

/// Counts the days to the next new toy, and shows the one of three blocks that fits.
class ContatoreGiorni : public Component {
public:
    int giorno = 15;
    Mese mese = Mese::Luglio;
    int anno = 2019;
    /// Made from the three above as the scene is built. A text that is no date counts as past.
    std::string dataProssimoAggiornamento = "dd/MM/yyyy";
    int giorniDaAggiungere = 3;
    /// The countdown begins this many days later than a fortnight before the date.
    int giorniInCuiTenereNotifica = 3;

    /// During the countdown, before it and after it.
    Handle<Object> UI_BloccoGiorniMancanti;
    Handle<Object> UI_BloccoNotificaNewToy;
    Handle<Object> UI_BloccoNewToyIsComing;
    Handle<UiText> scrittaGiorniDecine;
    Handle<UiText> scrittaGiorniUnita;
    int giorniMancanti = 0;

    void Scrivi();
    /// As if the local clock read `adesso`.
    void Scrivi(DateTime adesso);
    void CombinaData();

private:
    void OnValidate() override { CombinaData(); }
    void OnStart() override { Scrivi(); }
};

}  // namespace Shell
