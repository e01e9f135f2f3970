#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// A text being edited, by code point: the caret and the other end of the selection, the anchor
// (equal to the caret when nothing is selected). Every operation keeps both inside the text. Home
// and End go to the start and end of the caret's line.
class TextEdit {
public:
    TextEdit() = default;
    TextEdit(std::u32string text, size_t caret, size_t anchor);

    const std::u32string& text() const { return text_; }
    size_t caret() const { return caret_; }
    size_t anchor() const { return anchor_; }
    [[nodiscard]] bool hasSelection() const { return caret_ != anchor_; }
    size_t selectionStart() const { return caret_ < anchor_ ? caret_ : anchor_; }
    size_t selectionEnd() const { return caret_ < anchor_ ? anchor_ : caret_; }
    std::u32string selected() const { return text_.substr(selectionStart(), selectionEnd() - selectionStart()); }

    // Puts the caret at index; the anchor follows unless the selection is being extended.
    void MoveTo(size_t index, bool extend);
    void SelectAll();
    // Without extending, a selection collapses to its start (Left) or its end (Right) first.
    void Left(bool extend);
    void Right(bool extend);
    void Home(bool extend);
    void End(bool extend);

    // The selection, or the code point before (Backspace) or after (Delete) the caret.
    void Backspace();
    void Delete();
    void DeleteSelection();
    // Puts text in place of the selection, the caret after it.
    void Insert(std::u32string_view text);

private:
    std::u32string text_;
    size_t caret_ = 0;
    size_t anchor_ = 0;
};

}  // namespace engine
