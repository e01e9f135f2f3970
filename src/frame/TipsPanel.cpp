#include "frame/TipsPanel.h"

#include "engine/core/Log.h"
#include "frame/UIRoot.h"

TipsPanel* TipsPanel::ShowTips(const std::string& titel, const std::string& context, bool isBtn) {
    UIRoot* root = UIRoot::Instance();
    if (!root) return nullptr;
    TipsPanel* box = root->FindUI<TipsPanel>(kPanel);
    if (!box) box = root->LoadUI<TipsPanel>("UI/" + std::string(kPanel));
    if (!box) {
        engine::Log::Error("TipsPanel: no tip box to say \"" + context + "\"");
        return nullptr;
    }
    // A box opened before the screen that now has something to say would sit under it.
    box->gameObject().SetAsLastSibling();
    box->Fill(titel, context, isBtn);
    return box;
}
