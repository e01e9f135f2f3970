#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "frame/UIInterface.h"
#include "server/api/UserRecords.h"

// Binds an e-mail address to the account ("UI/NFT_BindEmail"): a code is mailed to the typed address
// (then the send button waits out the server's cool-down, counting down in TimingText) and the
// address is bound with that code. A bind request at a time; closing the panel abandons it.
class NFT_BindEmail : public UIInterface {
public:
    ENGINE_COMPONENT(NFT_BindEmail)

    engine::Handle<engine::Button> CloseBtn;
    engine::Handle<engine::Button> BindBtn;
    engine::Handle<engine::Button> SendCodeBtn;
    engine::Handle<engine::InputField> EmailInput;
    engine::Handle<engine::InputField> CodeInput;
    engine::Handle<engine::Text> TimingText;

    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::Fields(
            UIInterface::Fields(), Field("CloseBtn", &NFT_BindEmail::CloseBtn),
            Field("BindBtn", &NFT_BindEmail::BindBtn), Field("SendCodeBtn", &NFT_BindEmail::SendCodeBtn),
            Field("EmailInput", &NFT_BindEmail::EmailInput), Field("CodeInput", &NFT_BindEmail::CodeInput),
            Field("TimingText", &NFT_BindEmail::TimingText));
    }

    static constexpr const char* kCodeType = "BindEmail";
    static constexpr const char* kRefused = "Email or verification code does not exist";

    void Show() override;
    void OnSendCodeBtn();
    void OnBindBtn();

    // Not empty and holding an "@"; nothing else is checked (the server judges the rest).
    [[nodiscard]] static bool IsAcceptable(std::string_view email);
    // The whole seconds the countdown shows for `left` seconds (the fraction cut off toward zero).
    [[nodiscard]] static std::string CountdownText(float left);

    [[nodiscard]] bool binding() const { return _binding; }
    [[nodiscard]] float left() const { return _left; }

protected:
    void Awake() override;
    void Update() override;

private:
    void OnSendCode(std::optional<SendVerifyCodeResult> reply);
    void OnBind(std::optional<BindEmailResult> reply);
    [[nodiscard]] std::string Email() const;
    [[nodiscard]] std::string Code() const;

    bool _binding = false;
    float _left = 0.0f;
    // The address the pending bind request was sent with: the one the login data gets.
    std::string _boundEmail;
};
