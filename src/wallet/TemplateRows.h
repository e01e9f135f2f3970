#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

// A list filled from a row template: rows are copies of the template under a root, made as the reply
// comes, and all go at the next refresh. The template may sit under the root itself (kept inactive).
struct TemplateRows {
    // Destroys every child of root but the template (at the end of the frame).
    static void Clear(const engine::Handle<engine::Object>& root, const engine::Handle<engine::Object>& rowTemplate);
    // A new active copy of the template as root's last child; none (one log line) when either is gone.
    static engine::Object* Add(const engine::Handle<engine::Object>& root,
                               const engine::Handle<engine::Object>& rowTemplate);
};
