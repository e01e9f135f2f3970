/*
 * Fills the prompt's title from the server's tip table and sends the login button on to the
 * binding panel.
 */
#include "wallet/NFT_EmailTips.h"

#include "frame/UIRoot.h"
#include "server/NFTTips.h"
#include "wallet/NFT_BindEmail.h"

void NFT_EmailTips::Awake() {
    if (CloseBtn) CloseBtn->onClick.AddListener(this, &NFT_EmailTips::Close);
    if (LoginBtn) LoginBtn->onClick.AddListener(this, &NFT_EmailTips::OnLoginBtn);
}

void NFT_EmailTips::Show() {
    gameObject().SetActive(true);
    const NFTTips* tips = NFTTips::Instance();
    // A missing table or a missing entry leaves tip null, and the title is then blanked.
    const Tips* tip = tips ? tips->Find(kBindEmailTip) : nullptr;
    if (TitelText) TitelText->text = tip ? tip->context : std::string();
}

void NFT_EmailTips::OnLoginBtn() {
    if (UIRoot* root = UIRoot::Instance()) root->OpenUI<NFT_BindEmail>();
    Close();
}
