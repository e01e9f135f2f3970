/*
 * Keeps one message box in use for many callers. Both ShowTips forms get it from FindOrLoad, which
 * takes the open box or loads one and moves it to the front, and then overwrite its content. A tip
 * given by id is looked up first and ends in the same Fill as a caller's own texts.
 */
#include "hub/NFT_QuestionMarkTips.h"

#include "engine/core/Object.h"
#include "frame/UIRoot.h"
#include "hub/BrowserLink.h"
#include "server/NFTConfig.h"
#include "server/NFTTips.h"

void NFT_QuestionMarkTips::Awake() {
    if (CloseBtn) CloseBtn->onClick.AddListener(this, &NFT_QuestionMarkTips::Close);
    if (FuncBtn) FuncBtn->onClick.AddListener(this, &NFT_QuestionMarkTips::OnFuncBtn);
}

NFT_QuestionMarkTips* NFT_QuestionMarkTips::FindOrLoad() {
    UIRoot* root = UIRoot::Instance();
    if (!root) return nullptr;
    NFT_QuestionMarkTips* box = root->FindUI<NFT_QuestionMarkTips>();
    if (!box) box = root->LoadUI<NFT_QuestionMarkTips>(UIRoot::PanelPath<NFT_QuestionMarkTips>());
    // A box opened before the screen that now has something to say would sit under it.
    if (box) box->gameObject().SetAsLastSibling();
    return box;
}

NFT_QuestionMarkTips* NFT_QuestionMarkTips::ShowTips(int32_t id, bool isBtn) {
    NFT_QuestionMarkTips* box = FindOrLoad();
    if (box) box->FillTip(id, isBtn);
    return box;
}

void NFT_QuestionMarkTips::FillTip(int32_t id, bool isBtn) {
    const NFTTips* tips = NFTTips::Instance();
    const Tips* tip = tips ? tips->Find(id) : nullptr;
    // A missing tip table is treated like an unknown id: empty texts replace those of the previous
    // caller.
    Fill(tip ? tip->titel : "", tip ? tip->context : "", isBtn);
}

NFT_QuestionMarkTips* NFT_QuestionMarkTips::ShowTips(const std::string& titel, const std::string& context, bool isBtn) {
    NFT_QuestionMarkTips* box = FindOrLoad();
    if (box) box->Fill(titel, context, isBtn);
    return box;
}

void NFT_QuestionMarkTips::Fill(const std::string& titel, const std::string& context, bool isBtn) {
    if (TitelText) TitelText->text = titel;
    if (ContextText) ContextText->text = context;
    // Set in both directions, because a reused box may still show the button from an earlier call.
    if (FuncBtn) FuncBtn->gameObject().SetActive(isBtn);
}

void NFT_QuestionMarkTips::OnFuncBtn() { BrowserLink::Open(NFTConfig::Instance().discord); }
