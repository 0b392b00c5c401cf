/*
 * Works out the days left from a date kept as text, then activates one block and, in the
 * countdown, writes its two digits.
 */
#include "Scripts/shell/hub/ContatoreGiorni.h"

#include <fmt/core.h>

#include <ctime>

namespace Shell {

void ContatoreGiorni::Scrivi() {
    const std::time_t adesso = std::time(nullptr);
    std::tm locale{};
    localtime_r(&adesso, &locale);
    // The zone's offset is added to the seconds, so the day turns at local midnight.
    Scrivi(DateTime(std::chrono::seconds(adesso + locale.tm_gmtoff)));
}

void ContatoreGiorni::Scrivi(DateTime adesso) {
    giorniMancanti = 0;
    if (const auto data = ConvertiStringaInDateTime(dataProssimoAggiornamento)) {
        // Part days are dropped: with the defaults, 10 days and 5 hours give 10 + 3 + 1 = 14.
        const auto giorni = std::chrono::duration_cast<std::chrono::days>(*data - adesso);
        giorniMancanti = static_cast<int>(giorni.count()) + giorniDaAggiungere + 1;
    }
    const bool scaduto = giorniMancanti <= 0;
    // With the defaults the limit is 3 + 14 - 3 = 14, so the countdown runs from 14 to 1.
    const bool lontano =
        !scaduto && giorniMancanti > giorniDaAggiungere + 14 - giorniInCuiTenereNotifica;
    UI_BloccoNewToyIsComing->SetActive(scaduto);
    UI_BloccoNotificaNewToy->SetActive(lontano);
    UI_BloccoGiorniMancanti->SetActive(!scaduto && !lontano);
    if (scaduto || lontano) return;
    scrittaGiorniDecine->text = std::to_string(giorniMancanti / 10);
    scrittaGiorniUnita->text = std::to_string(giorniMancanti % 10);
}

void ContatoreGiorni::CombinaData() {
    dataProssimoAggiornamento = fmt::format("{:02}/{:02}/{}", giorno, static_cast<int>(mese), anno);
}

}  // namespace Shell
