/*
 * Edits text held as code points, with a caret and a selection anchor. Moves and edits end in
 * MoveTo, which clamps the caret, or leave both ends at valid places.
 */
#include "engine/ui/TextEdit.h"

#include <algorithm>

namespace engine {

// text_ is declared first and so is filled first; the clamps read its size, not that of the
// moved-from parameter.
TextEdit::TextEdit(std::u32string text, size_t caret, size_t anchor)
    : text_(std::move(text)), caret_(std::min(caret, text_.size())), anchor_(std::min(anchor, text_.size())) {}

void TextEdit::MoveTo(size_t index, bool extend) {
    caret_ = std::min(index, text_.size());
    if (!extend) anchor_ = caret_;
}

void TextEdit::SelectAll() {
    anchor_ = 0;
    caret_ = text_.size();
}

void TextEdit::Left(bool extend) {
    if (!extend && hasSelection()) return MoveTo(selectionStart(), false);
    MoveTo(caret_ > 0 ? caret_ - 1 : 0, extend);
}

void TextEdit::Right(bool extend) {
    if (!extend && hasSelection()) return MoveTo(selectionEnd(), false);
    // At the end of the text MoveTo clamps the extra step.
    MoveTo(caret_ + 1, extend);
}

void TextEdit::Home(bool extend) {
    // The search starts before the caret, because a newline at the caret ends this line. In
    // "ab\ncd" with caret 4 it finds index 2 and moves to 3.
    const size_t newline = caret_ == 0 ? std::u32string::npos : text_.rfind(U'\n', caret_ - 1);
    MoveTo(newline == std::u32string::npos ? 0 : newline + 1, extend);
}

void TextEdit::End(bool extend) {
    const size_t newline = text_.find(U'\n', caret_);
    MoveTo(newline == std::u32string::npos ? text_.size() : newline, extend);
}

void TextEdit::DeleteSelection() {
    const size_t start = selectionStart();
    text_.erase(start, selectionEnd() - start);
    MoveTo(start, false);
}

void TextEdit::Backspace() {
    if (hasSelection()) return DeleteSelection();
    if (caret_ == 0) return;
    text_.erase(caret_ - 1, 1);
    MoveTo(caret_ - 1, false);
}

void TextEdit::Delete() {
    if (hasSelection()) return DeleteSelection();
    if (caret_ < text_.size()) text_.erase(caret_, 1);
}

void TextEdit::Insert(std::u32string_view text) {
    DeleteSelection();
    text_.insert(caret_, text);
    MoveTo(caret_ + text.size(), false);
}

}  // namespace engine
