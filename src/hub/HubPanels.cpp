/*
 * Opens panels by name through the screen root, and the Discord link through the platform's
 * browser. When something needed is missing, nothing opens; Open then returns false, while
 * OpenDiscord only logs a warning.
 */
#include "hub/HubPanels.h"

#include <string>

#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "frame/UIRoot.h"
#include "server/NFTConfig.h"

bool HubPanels::Open(std::string_view button, std::string_view panel) {
    UIRoot* root = UIRoot::Instance();
    engine::Resources* resources = engine::Current<engine::Resources>();
    if (!root || !resources) return false;
    const bool open = root->FindUI<UIInterface>(panel) != nullptr;
    // A panel that is already attached needs no check. For others the prefab is tried first, so
    // that a screen not yet in the game ends in an info line instead of a failed load in
    // OpenPanel.
    if (!open && !resources->LoadPrefab("UI/" + std::string(panel))) {
        engine::Log::Info(std::string(button) + ": opens " + std::string(panel) + ", which comes later");
        return false;
    }
    // Can still be false after the check above, when the prefab carries no UIInterface.
    return root->OpenPanel(panel) != nullptr;
}

void HubPanels::OpenDiscord() {
    const std::string& link = NFTConfig::Instance().discord;
    engine::Platform* platform = engine::Current<engine::Platform>();
    if (!platform || link.empty()) {
        engine::Log::Warning("discord: no link or no browser in this run");
        return;
    }
    platform->browser().OpenUrl(link);
}
