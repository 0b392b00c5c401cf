/*
 * Converts date-times to fixed-width text and back. Reading relies on writing: the parsed moment
 * is formatted again and must equal the input, so a change of layout has to be made in both
 * functions.
 */
#include "MirvoFramework/core/Date.h"

#include <fmt/core.h>

#include <cstdio>

namespace MirvoFramework {

using namespace std::chrono;

std::string ConvertiDateTimeInStringa(DateTime dateTime, bool orario) {
    // Flooring goes to the earlier day before 1970 too, so the time left over is never negative:
    // one second before the epoch is 23:59:59 of the previous day.
    const sys_days giorno = floor<days>(dateTime);
    const year_month_day data(giorno);
    std::string testo = fmt::format("{:02}/{:02}/{:04}", unsigned{data.day()},
                                    unsigned{data.month()}, int{data.year()});
    if (!orario) return testo;
    const hh_mm_ss ora(floor<seconds>(dateTime - giorno));
    return fmt::format("{} {:02}:{:02}:{:02}", testo, ora.hours().count(), ora.minutes().count(),
                       ora.seconds().count());
}

std::optional<DateTime> ConvertiStringaInDateTime(std::string_view dateTime) {
    int giorno = 0, mese = 0, anno = 0, ore = 0, minuti = 0, secondi = 0;
    const int campi = std::sscanf(std::string(dateTime).c_str(), "%2d/%2d/%4d %2d:%2d:%2d", &giorno,
                                  &mese, &anno, &ore, &minuti, &secondi);
    // Fields that were not read stay 0, and a month of 0 is not a valid date.
    const year_month_day data = year(anno) / mese / giorno;
    if (!data.ok() || anno < 1) return std::nullopt;
    // Excess carries over, so hour 25 on the 1st becomes hour 1 on the 2nd and no longer matches
    // the text.
    const DateTime letto = sys_days(data) + hours(ore) + minutes(minuti) + seconds(secondi);
    // Writing it back refuses whatever the lenient reading let through.
    if (ConvertiDateTimeInStringa(letto, campi > 3) != dateTime) return std::nullopt;
    return letto;
}

}  // namespace MirvoFramework
