/*
 * Reads the locale from environment variables and takes names apart as plain text, without calling
 * setlocale. The first variable with a value decides, and one set to the empty string counts as
 * unset, as POSIX has it.
 */
#include "engine/services/Locale.h"

#include <cctype>
#include <cstdlib>

namespace engine {

std::string Locale::Name() {
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return value;
    }
    return {};
}

std::optional<std::string> Locale::Region() { return RegionOf(Name()); }

char Locale::DecimalSeparator() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return DecimalSeparatorOf(value);
    }
    // Nothing set means the POSIX locale, which writes a point.
    return '.';
}

char Locale::DecimalSeparatorOf(std::string_view localeName) {
    // CLDR's decimal comma languages among the common ones; English-speaking, Chinese, Japanese,
    // Korean, Thai, Hindi and the POSIX locale use a point.
    static constexpr std::string_view kComma[] = {"de", "fr", "es", "it", "pt", "nl", "ru", "uk", "pl", "cs",
                                                  "sk", "sl", "hr", "sr", "bg", "ro", "hu", "tr", "el", "da",
                                                  "sv", "nb", "nn", "no", "fi", "et", "lv", "lt", "id", "vi",
                                                  "az", "kk", "be", "ca", "gl", "eu", "is", "ka", "mk", "sq"};
    // The language ends at the first of the three marks, or at the end of the name: "de_AT.UTF-8"
    // gives "de" and so a comma. The comparison is exact, so "C" and unlisted languages get the
    // point.
    const std::string_view language = localeName.substr(0, localeName.find_first_of("_.@"));
    for (std::string_view comma : kComma) {
        if (language == comma) return ',';
    }
    return '.';
}

std::optional<std::string> Locale::RegionOf(std::string_view localeName) {
    const std::size_t end = localeName.find_first_of(".@");
    // Codeset and modifier go first, so that an underscore in them is not taken for the start of a
    // region. "C.UTF-8" becomes "C", which has none.
    const std::string_view base = localeName.substr(0, end);
    const std::size_t underscore = base.find('_');
    if (underscore == std::string_view::npos) return std::nullopt;
    const std::string_view region = base.substr(underscore + 1);
    // Two letters (ISO 3166) or three digits (UN M.49, as in es_419).
    const bool letters = region.size() == 2 && std::isalpha(static_cast<unsigned char>(region[0])) &&
                         std::isalpha(static_cast<unsigned char>(region[1]));
    const bool digits = region.size() == 3 && std::isdigit(static_cast<unsigned char>(region[0])) &&
                        std::isdigit(static_cast<unsigned char>(region[1])) &&
                        std::isdigit(static_cast<unsigned char>(region[2]));
    if (!letters && !digits) return std::nullopt;
    std::string out(region);
    // Digits pass through unchanged: "es_419" gives "419", and "pt_br" gives "BR".
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace engine
