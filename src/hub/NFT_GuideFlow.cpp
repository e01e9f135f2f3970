/*
 * Builds one working button per configured guide entry each time the panel is shown, by copying
 * the template under the root and giving the copy its own picture and click handler.
 */
#include "hub/NFT_GuideFlow.h"

#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "hub/BrowserLink.h"
#include "server/GuideFlowConfig.h"

void NFT_GuideFlow::Awake() {
    if (CloseBtn) CloseBtn->onClick.AddListener(this, &NFT_GuideFlow::Close);
}

void NFT_GuideFlow::Show() {
    gameObject().SetActive(true);
    const GuideFlowConfig* config = GuideFlowConfig::Instance();
    engine::Resources* resources = engine::Current<engine::Resources>();
    // The panel is already active at this point, so it still opens, with its close button, when
    // something is missing.
    if (!config || !resources || !ButtonTemplate || !ButtonsRoot) {
        engine::Log::Error("NFT_GuideFlow: no guide configuration, template or button root; the list stays empty");
        return;
    }
    for (const GFData& entry : config->GameList) {
        engine::Object* copy = resources->Instantiate(ButtonTemplate->gameObject(), ButtonsRoot.get());
        if (!copy) continue;
        // The template is kept inactive, so its copy has to be switched on.
        copy->SetActive(true);
        if (auto* image = copy->GetComponent<engine::Image>()) {
            image->sprite = resources->LoadPicture(kPictureFolder + entry.icon);
        }
        if (auto* button = copy->GetComponent<engine::Button>()) {
            // The address is copied into the handler because the click comes long after this loop;
            // the handle covers a panel destroyed by then.
            button->onClick.AddListener([self = handleAs<NFT_GuideFlow>(), url = entry.url] {
                if (NFT_GuideFlow* panel = self.get(); panel && panel->isActiveAndEnabled()) BrowserLink::Open(url);
            });
        }
    }
}
