#pragma once
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class Object;

// The rows of a list on a panel (a roster, records, sign-in days): copies of a row template (an
// object kept inactive on the panel) under a parent (usually a scroll view's content). Build(count)
// makes count rows, reusing those made before and destroying the extra ones, and calls fill for each
// row with its index, so a panel refreshes its list by building it again. Rows are named after the
// template followed by their index ("Row0", "Row1", ...), come active, in index order after the
// rows before them, and keep the handlers code added to the template (see Resources::Instantiate).
class RowList {
public:
    using Fill = std::function<void(Object& row, size_t index)>;

    RowList() = default;
    RowList(Handle<Object> rowTemplate, Handle<Object> parent)
        : template_(std::move(rowTemplate)), parent_(std::move(parent)) {}

    // False, with a log line, when the template, the parent or the content resources are gone.
    [[nodiscard]] bool Build(size_t count, const Fill& fill);
    // Destroys every row.
    void Clear();

    size_t count() const { return rows_.size(); }
    // The row at index, or none (out of range, or destroyed by someone else).
    Object* row(size_t index) const { return index < rows_.size() ? rows_[index].get() : nullptr; }

private:
    Object* MakeRow(size_t index);

    Handle<Object> template_;
    Handle<Object> parent_;
    std::vector<Handle<Object>> rows_;
};

}  // namespace engine
