/*
 * Decides which typed characters may enter a field, given its current text and selection. Accepted
 * first normalises line breaks and control characters, then tries the characters one by one
 * against a scratch copy of the text, and last cuts the result to the character limit. It changes
 * neither the edit nor the field; the caller inserts what is returned.
 */
#include "engine/ui/InputFilter.h"

#include "engine/ui/TextEdit.h"

namespace engine {
namespace {

[[nodiscard]] bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
[[nodiscard]] bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
[[nodiscard]] bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }
[[nodiscard]] bool IsBreakOrTab(char32_t c) { return c == U'\n' || c == U'\r' || c == U'\t'; }

// The characters of an address besides letters and digits; '@' is counted apart.
constexpr std::u32string_view kEmailSymbols = U"!#$%&'*+-/=?^_`{|}~.";

}  // namespace

std::u32string InputFilter::Normalised(std::u32string_view typed) const {
    std::u32string out;
    out.reserve(typed.size());
    for (size_t i = 0; i < typed.size(); ++i) {
        const char32_t c = typed[i];
        // A run of breaks and tabs becomes one space, so pasting "a\r\n\tb" into a single-line
        // field gives "a b".
        if (!multiLine && IsBreakOrTab(c)) {
            while (i + 1 < typed.size() && IsBreakOrTab(typed[i + 1])) ++i;
            out.push_back(U' ');
        } else if (multiLine && c == U'\r') {
            // A CR LF pair counts as one break, and a lone CR becomes a line feed.
            if (i + 1 < typed.size() && typed[i + 1] == U'\n') ++i;
            out.push_back(U'\n');
        } else if (multiLine && (c == U'\n' || c == U'\t')) {
            out.push_back(c);
        } else if (!IsControl(c)) {
            out.push_back(c);
        }
    }
    return out;
}

bool InputFilter::DecimalsAllowDigitAt(const std::u32string& text, size_t position) const {
    if (contentType != InputContentType::DecimalNumber || maxDecimals < 0) return true;
    const size_t separator = text.find(decimalSeparator);
    if (separator == std::u32string::npos || position <= separator) return true;
    // Digits before the separator are not limited. With maxDecimals 2, "1.23" takes no digit at
    // position 4 but still takes one at position 1.
    return text.size() - separator - 1 < static_cast<size_t>(maxDecimals);
}

bool InputFilter::Allows(char32_t c, const std::u32string& text, size_t position) const {
    // Nothing may go in front of a leading minus.
    const bool beforeMinus = position == 0 && !text.empty() && text.front() == U'-';
    switch (contentType) {
        case InputContentType::Standard:
        case InputContentType::Password: return true;
        case InputContentType::IntegerNumber:
        case InputContentType::DecimalNumber:
            if (beforeMinus) return false;
            if (IsDigit(c)) return DecimalsAllowDigitAt(text, position);
            if (c == U'-') return allowNegative && position == 0;
            // The digits behind a new separator become decimals and must fit: with maxDecimals 2,
            // "1234" takes it at position 2, giving "12.34", but not at position 1.
            return c == decimalSeparator && contentType == InputContentType::DecimalNumber &&
                   text.find(decimalSeparator) == std::u32string::npos &&
                   (maxDecimals < 0 || text.size() - position <= static_cast<size_t>(maxDecimals)) &&
                   (maxDecimals != 0);
        case InputContentType::Alphanumeric: return IsDigit(c) || IsAsciiLetter(c);
        case InputContentType::EmailAddress:
            if (c == U'@') return text.find(U'@') == std::u32string::npos;
            return IsDigit(c) || IsAsciiLetter(c) || kEmailSymbols.find(c) != std::u32string_view::npos;
    }
    return false;
}

std::u32string InputFilter::Accepted(const TextEdit& edit, std::u32string_view typed) const {
    std::u32string text = edit.text();
    // The selection is about to be replaced, so it counts neither for the rules nor for the limit;
    // a full field can still be typed over.
    text.erase(edit.selectionStart(), edit.selectionEnd() - edit.selectionStart());
    const size_t kept = text.size();
    size_t position = edit.selectionStart();
    std::u32string accepted;
    for (char32_t c : Normalised(typed)) {
        if (!Allows(c, text, position)) continue;
        // Later characters are judged with the earlier ones in place, so a second '@' in the same
        // paste is refused.
        text.insert(position++, 1, c);
        accepted.push_back(c);
    }
    if (characterLimit > 0) {
        const size_t limit = static_cast<size_t>(characterLimit);
        // With limit 10 and 8 characters kept, 5 accepted ones are cut to the first 2. Testing
        // kept first avoids an unsigned wrap in the subtraction.
        accepted.resize(kept >= limit ? 0 : std::min(accepted.size(), limit - kept));
    }
    return accepted;
}

}  // namespace engine
