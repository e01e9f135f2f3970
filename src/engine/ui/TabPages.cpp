#include "engine/ui/TabPages.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Toggle.h"

namespace engine {

void TabPages::Awake() {
    ToggleGroup* group = tabs.get();
    if (!group) {
        Log::Error("TabPages on " + gameObject().path() + ": no tab bar");
        return;
    }
    Object& bar = group->gameObject();
    std::vector<Toggle*> toggles;
    for (size_t i = 0; i < bar.childCount(); ++i) {
        if (auto* toggle = bar.child(i)->GetComponent<Toggle>()) toggles.push_back(toggle);
    }
    if (!pages.empty() && pages.size() != toggles.size()) {
        Log::Warning("TabPages on " + gameObject().path() + ": " + std::to_string(toggles.size()) + " tabs but " +
                     std::to_string(pages.size()) + " pages");
    }
    for (size_t i = 0; i < toggles.size(); ++i) {
        Toggle& toggle = *toggles[i];
        if (i < pages.size()) toggle.target = pages[i];
        toggle.SetGroup(group);
    }
    // Joining may have turned tabs off; the pages follow whatever each tab is now, also for a toggle
    // that has already shown itself.
    for (Toggle* toggle : toggles) {
        if (Object* page = toggle->target.get()) page->SetActive(toggle->isOn());
    }
}

}  // namespace engine
