// Date-times, and their forms as text and in JSON.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace MirvoFramework {

/// A moment in steps of 100 ns. Texts name no time zone, so they are read and written as UTC.
using DateTime = std::chrono::sys_time<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>;

/// A date-time that JSON can hold.
struct JsonDateTime {
    static constexpr DateTime origine = std::chrono::sys_days(std::chrono::January / 1 / 1601);

    /// Steps of 100 ns since `origine`.
    int64_t value = 0;

    JsonDateTime() = default;
    JsonDateTime(DateTime dateTime) : value((dateTime - origine).count()) {}
    operator DateTime() const { return origine + DateTime::duration(value); }
};

/// "dd/MM/yyyy HH:mm:ss", or without `orario` "dd/MM/yyyy".
std::string ConvertiDateTimeInStringa(DateTime dateTime, bool orario = true);
/// None unless the text is exactly in one of those two forms and names a real moment.
std::optional<DateTime> ConvertiStringaInDateTime(std::string_view dateTime);

inline std::string ToStringa(DateTime dateTime, bool orario = true) {
    return ConvertiDateTimeInStringa(dateTime, orario);
}
inline std::optional<DateTime> ToDateTime(std::string_view stringa) {
    return ConvertiStringaInDateTime(stringa);
}

}  // namespace MirvoFramework
