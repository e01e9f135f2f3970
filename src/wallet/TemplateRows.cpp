/*
 * Empties and refills a list whose rows are copies of one template object.
 */
#include "wallet/TemplateRows.h"

#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

void TemplateRows::Clear(const engine::Handle<engine::Object>& root,
                         const engine::Handle<engine::Object>& rowTemplate) {
    engine::Object* parent = root.get();
    if (!parent) return;
    // Counting upwards works because Destroy takes effect at the end of the frame, so the children
    // do not shift during the loop. Rows added in the same frame follow the old ones until then.
    for (size_t i = 0; i < parent->childCount(); ++i) {
        engine::Object* child = parent->child(i);
        if (child != rowTemplate.get()) child->scene().Destroy(child);
    }
}

engine::Object* TemplateRows::Add(const engine::Handle<engine::Object>& root,
                                  const engine::Handle<engine::Object>& rowTemplate) {
    engine::Resources* resources = engine::Current<engine::Resources>();
    if (!root || !rowTemplate || !resources) {
        engine::Log::Error("TemplateRows: the list's root or row template is missing");
        return nullptr;
    }
    engine::Object* row = resources->Instantiate(*rowTemplate, root.get());
    // A copy takes over the template's inactive state, so it has to be switched on.
    if (row) row->SetActive(true);
    return row;
}
