#pragma once
#include <string>
#include <string_view>

#include "engine/ui/InputContentType.h"

namespace engine {

class TextEdit;

// What an input field lets in of typed or pasted text, character by character.
struct InputFilter {
    InputContentType contentType = InputContentType::Standard;
    bool multiLine = false;
    bool allowNegative = false;  // number fields: a leading minus
    int characterLimit = 0;  // code points; 0 for none
    char32_t decimalSeparator = U'.';  // DecimalNumber: the one separator it takes
    int maxDecimals = -1;  // DecimalNumber: digits after the separator; -1 for any

    // The part of typed that goes in at the caret of edit, in place of its selection. A single-line
    // field turns each run of line breaks and tabs into one space, a multi-line one keeps them (a
    // "\r\n" is one line break); other control characters never go in. Then each character the
    // content type refuses where it would land is left out, and what would pass the limit.
    std::u32string Accepted(const TextEdit& edit, std::u32string_view typed) const;

private:
    std::u32string Normalised(std::u32string_view typed) const;
    // A digit at position keeps the fraction within maxDecimals.
    [[nodiscard]] bool DecimalsAllowDigitAt(const std::u32string& text, size_t position) const;
    [[nodiscard]] bool Allows(char32_t c, const std::u32string& text, size_t position) const;
};

}  // namespace engine
