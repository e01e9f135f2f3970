/*
 * Drives the two steps of binding an e-mail address: sending a code to it, then binding it with
 * that code. The reply to the first step sets _left, which Update counts down while it swaps the
 * send button for the remaining time. The second step is locked by _binding from the request until
 * its reply. Success writes the address into the login data, refreshes the asset screen and closes
 * the panel.
 */
#include "wallet/NFT_BindEmail.h"

#include "analytics/NFTLog.h"
#include "engine/core/Engine.h"
#include "engine/core/Guarded.h"
#include "frame/TipsPanel.h"
#include "server/NFTServer.h"
#include "server/api/User.h"
#include "wallet/ScreenPanels.h"

namespace {

// Update calls this every frame, so the state is set only when it differs.
void SetActive(engine::Component* widget, bool active) {
    if (widget && widget->gameObject().activeSelf() != active) widget->gameObject().SetActive(active);
}

}  // namespace

void NFT_BindEmail::Awake() {
    if (CloseBtn) CloseBtn->onClick.AddListener(this, &NFT_BindEmail::Close);
    if (BindBtn) BindBtn->onClick.AddListener(this, &NFT_BindEmail::OnBindBtn);
    if (SendCodeBtn) SendCodeBtn->onClick.AddListener(this, &NFT_BindEmail::OnSendCodeBtn);
}

void NFT_BindEmail::Show() {
    gameObject().SetActive(true);
    NFTLog::Instance().LogEnterBindEmail();
}

bool NFT_BindEmail::IsAcceptable(std::string_view email) {
    return !email.empty() && email.find('@') != std::string_view::npos;
}

std::string NFT_BindEmail::CountdownText(float left) { return std::to_string(static_cast<int>(left)); }

std::string NFT_BindEmail::Email() const { return EmailInput ? EmailInput->text() : std::string(); }

std::string NFT_BindEmail::Code() const { return CodeInput ? CodeInput->text() : std::string(); }

void NFT_BindEmail::OnSendCodeBtn() {
    const std::string email = Email();
    // A running cool-down blocks another code even if this is called other than by the button,
    // which Update hides meanwhile.
    if (!IsAcceptable(email) || _left > 0.0f) return;
    // Owned by the server object: a reply after the panel has gone finds nothing to count down.
    NFT::API::User::Instance().User_SendVerifyCode(email, kCodeType, engine::Guarded(this, &NFT_BindEmail::OnSendCode),
                                                   nullptr);
}

void NFT_BindEmail::OnSendCode(std::optional<SendVerifyCodeResult> reply) {
    // The status is compared as text: any string but "true" starts no cool-down.
    if (!reply || !reply->success || !reply->data || reply->data->status != "true") return;
    _left = static_cast<float>(reply->data->cooldown);
}

void NFT_BindEmail::Update() {
    if (_left > 0.0f) {
        _left -= engine::Time::deltaTime();
        // The last step may take _left just below zero; the cast cuts -0.01 to "0", and the next
        // frame brings the send button back.
        if (TimingText) TimingText->text = CountdownText(_left);
        SetActive(SendCodeBtn.get(), false);
        SetActive(TimingText.get(), true);
    } else {
        SetActive(SendCodeBtn.get(), true);
        SetActive(TimingText.get(), false);
    }
}

void NFT_BindEmail::OnBindBtn() {
    if (_binding) return;
    const std::string email = Email();
    const std::string code = Code();
    if (!IsAcceptable(email) || code.empty()) return;
    _binding = true;
    // Kept apart from the input field, whose text may change before the reply arrives.
    _boundEmail = email;
    NFT::API::User::Instance().User_BindEmail(email, code, engine::Guarded(this, &NFT_BindEmail::OnBind), this);
}

void NFT_BindEmail::OnBind(std::optional<BindEmailResult> reply) {
    // Closed in this frame: the request was abandoned with the panel, though the object lives on
    // until the frame ends.
    if (gameObject().pendingDestroy()) return;
    // Released before the outcome is looked at, so the user can try again after a missing or
    // refused reply.
    _binding = false;
    if (!reply) return;
    if (!reply->success) {
        TipsPanel::ShowTips("", kRefused, true);
        return;
    }
    if (NFTServer* server = NFTServer::Existing(); server && server->LoginData()) {
        server->LoginData()->email = _boundEmail;
    }
    // The login data must hold the new address by now, since the refreshed screen may read it.
    ScreenPanels::Refresh("NFT_Blance");
    Close();
}
