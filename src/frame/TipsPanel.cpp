/*
 * Shows the shared tip box: both ShowTips overloads get it from FindOrLoad and then fill it. An
 * open box is reused, so a second tip goes into the same box.
 */
#include "frame/TipsPanel.h"

#include "engine/core/Log.h"
#include "frame/UIRoot.h"

// `saying` serves only the log line: a text arrives in quotes, an id as "tip 12".
TipsPanel* TipsPanel::FindOrLoad(std::string_view saying) {
    UIRoot* root = UIRoot::Instance();
    if (!root) return nullptr;
    TipsPanel* box = root->FindUI<TipsPanel>(kPanel);
    if (!box) box = root->LoadUI<TipsPanel>("UI/" + std::string(kPanel));
    if (!box) {
        engine::Log::Error("TipsPanel: no tip box to say " + std::string(saying));
        return nullptr;
    }
    // A box opened before the screen that now has something to say would sit under it.
    box->gameObject().SetAsLastSibling();
    return box;
}

TipsPanel* TipsPanel::ShowTips(const std::string& titel, const std::string& context, bool isBtn) {
    TipsPanel* box = FindOrLoad("\"" + context + "\"");
    if (box) box->Fill(titel, context, isBtn);
    return box;
}

TipsPanel* TipsPanel::ShowTips(int32_t id, bool isBtn) {
    TipsPanel* box = FindOrLoad("tip " + std::to_string(id));
    if (box) box->FillTip(id, isBtn);
    return box;
}
