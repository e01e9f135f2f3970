#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The user's locale settings as POSIX names them (LC_ALL, then LC_CTYPE, then LANG).
class Locale {
public:
    // Region of the user's locale, upper case ("US" for "en_US.UTF-8"); none for "C", "POSIX" or no region.
    [[nodiscard]] static std::optional<std::string> Region();
    // The region part of one locale name: language[_REGION][.codeset][@modifier].
    [[nodiscard]] static std::optional<std::string> RegionOf(std::string_view localeName);
    // The locale name in force for character handling, empty when nothing is set.
    static std::string Name();
    // The decimal separator of the locale in force for numbers (LC_ALL, then LC_NUMERIC, then LANG).
    [[nodiscard]] static char DecimalSeparator();
    // The decimal separator of one locale name by its language: ',' for the languages that write
    // "12,5", else '.'.
    [[nodiscard]] static char DecimalSeparatorOf(std::string_view localeName);
};

}  // namespace engine
