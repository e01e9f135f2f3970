/*
 * Builds and sends the account requests: each call pairs the address from its URL helper with a
 * method and, where needed, fields, then hands the caller's callback and owner to RunOperation.
 * Only the e-mail login adds a success step, which passes the reply on to NFTServer as the run's
 * login data and logs the event.
 */
#include "server/api/User.h"

#include "analytics/NFTLog.h"
#include "server/NFTConfig.h"
#include "server/NFTServer.h"

namespace NFT::API {

using Method = engine::HttpRequest::Method;

// RootUrl() is asked on each call and joined to the action name with nothing between, so any
// separator has to be part of the root.
std::string User::User_EmailLogin_URL() { return NFTConfig::RootUrl() + "user:emailLogin"; }
std::string User::User_ModifyName_URL() { return NFTConfig::RootUrl() + "user:modifyName"; }
std::string User::User_BindEmail_URL() { return NFTConfig::RootUrl() + "user:bindEmail"; }
std::string User::User_SendVerifyCode_URL() { return NFTConfig::RootUrl() + "user:sendVerifyCode"; }
std::string User::User_SetAvatar_URL() { return NFTConfig::RootUrl() + "user:setAvatar"; }
std::string User::User_AvatarList_URL() { return NFTConfig::RootUrl() + "user:avatarList"; }
std::string User::User_Profile_URL() { return NFTConfig::RootUrl() + "user:profile"; }

void User::User_EmailLogin(const std::string& email, const std::string& code, Callback<EmailLoginResult> callback,
                           engine::Component* owner) {
    // Captures the address by value, because the reply may arrive after the caller's string is
    // gone.
    auto onSuccess = [email](EmailLoginResult& reply, const std::string&) {
        // Has to come before SetLoginData, so that the login data gets the typed address in place
        // of the reply's.
        if (reply.data) reply.data->email = email;
        // Instance() is tested for null; the login is logged whether or not there is a server
        // object.
        if (NFTServer* server = NFTServer::Instance()) server->SetLoginData(reply.data);
        NFTLog::Instance().LogLogin();
    };
    RunOperation<EmailLoginResult>(
        {Method::Post, User_EmailLogin_URL(), engine::HttpFields{{"email", email}, {"code", code}}, false},
        std::move(callback), owner, std::move(onSuccess));
}

// Passes no success step, so this method leaves the userName in the login data as it was.
void User::User_ModifyName(const std::string& userName, Callback<ModifyNameResult> callback, engine::Component* owner) {
    RunOperation<ModifyNameResult>({Method::Post, User_ModifyName_URL(), engine::HttpFields{{"name", userName}}},
                                   std::move(callback), owner);
}

void User::User_BindEmail(const std::string& email, const std::string& code, Callback<BindEmailResult> callback,
                          engine::Component* owner) {
    RunOperation<BindEmailResult>(
        {Method::Post, User_BindEmail_URL(), engine::HttpFields{{"email", email}, {"code", code}}}, std::move(callback),
        owner);
}

void User::User_SendVerifyCode(const std::string& email, const std::string& type,
                               Callback<SendVerifyCodeResult> callback, engine::Component* owner) {
    RunOperation<SendVerifyCodeResult>(
        {Method::Get, User_SendVerifyCode_URL(), engine::HttpFields{{"email", email}, {"type", type}}},
        std::move(callback), owner);
}

// The value to pass is UserAvatarData::avatar, the file name, not that record's id.
void User::User_SetAvatar(const std::string& avatarId, Callback<UserSetAvatarResult> callback,
                          engine::Component* owner) {
    RunOperation<UserSetAvatarResult>({Method::Post, User_SetAvatar_URL(), engine::HttpFields{{"avatarId", avatarId}}},
                                      std::move(callback), owner);
}

// The request has no parameters, so nullopt stands in place of a field list.
void User::User_AvatarList(Callback<UserAvatarListResult> callback, engine::Component* owner) {
    RunOperation<UserAvatarListResult>({Method::Get, User_AvatarList_URL(), std::nullopt}, std::move(callback), owner);
}

void User::User_Profile(Callback<UserProfileResult> callback, engine::Component* owner) {
    RunOperation<UserProfileResult>({Method::Get, User_Profile_URL(), std::nullopt}, std::move(callback), owner);
}

}  // namespace NFT::API
