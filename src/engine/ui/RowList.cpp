/*
 * Keeps a set of copied objects in step with a wanted count. Build drops dead handles, trims the
 * surplus, then reuses or makes a row per index and fills it, while Clear empties the set.
 */
#include "engine/ui/RowList.h"

#include <string>

#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine {

bool RowList::Build(size_t count, const Fill& fill) {
    Object* original = template_.get();
    Object* parent = parent_.get();
    if (!original || !parent) {
        Log::Error("RowList: the row template or the parent of the rows is gone");
        return false;
    }
    // Rows destroyed by someone else are made again.
    std::erase_if(rows_, [](const Handle<Object>& h) { return !h || h->pendingDestroy(); });
    // Trimming from the back lets the surviving rows keep their indexes: going from 5 rows to 3
    // removes index 4, then 3.
    while (rows_.size() > count) {
        Object* extra = rows_.back().get();
        rows_.pop_back();
        // Out of layout, hit tests and draws at once; gone at the end of the frame.
        extra->SetActive(false);
        extra->scene().Destroy(extra);
    }
    for (size_t i = 0; i < count; ++i) {
        Object* row = i < rows_.size() ? rows_[i].get() : MakeRow(i);
        if (!row) return false;
        // Named on every build because pruning can shift a row: if the second of three was
        // destroyed, the old third becomes index 1.
        row->SetName(template_->name() + std::to_string(i));
        row->SetActive(true);
        if (fill) fill(*row, i);
    }
    return true;
}

Object* RowList::MakeRow(size_t index) {
    Resources* resources = Current<Resources>();
    Object* copy = resources ? resources->Instantiate(*template_, parent_.get()) : nullptr;
    if (!copy) {
        Log::Error("RowList: could not copy the row template " + template_->path());
        return nullptr;
    }
    // Build asks for a new row only at the end of rows_, so index - 1 is the row just before it.
    if (index > 0) {
        if (const Object* previous = rows_[index - 1].get()) copy->SetSiblingIndex(previous->siblingIndex() + 1);
    }
    rows_.push_back(copy->handle());
    return copy;
}

void RowList::Clear() {
    for (const Handle<Object>& h : rows_) {
        if (Object* row = h.get(); row && !row->pendingDestroy()) {
            row->SetActive(false);
            row->scene().Destroy(row);
        }
    }
    rows_.clear();
}

}  // namespace engine
