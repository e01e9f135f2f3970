/*
 * Declares the account calls, each made of a static URL helper and a method that sends the request
 * and reports through its callback. The class holds no data of its own; the result of a login goes
 * to NFTServer. Several methods take adjacent strings, so swapped arguments still compile.
 */
#pragma once
#include <string>

#include "frame/Singleton.h"
#include "server/ApiOperation.h"
#include "server/api/UserRecords.h"

namespace NFT::API {

// The player's account: e-mail login and binding, name, avatar and profile.
class User : public Singleton<User> {
public:
    static std::string User_EmailLogin_URL();
    static std::string User_ModifyName_URL();
    static std::string User_BindEmail_URL();
    static std::string User_SendVerifyCode_URL();
    static std::string User_SetAvatar_URL();
    static std::string User_AvatarList_URL();
    static std::string User_Profile_URL();

    // On success the login data becomes the reply's, with `email` as typed; sends "NFT:Login".
    void User_EmailLogin(const std::string& email, const std::string& code, Callback<EmailLoginResult> callback,
                         engine::Component* owner = nullptr);
    void User_ModifyName(const std::string& userName, Callback<ModifyNameResult> callback,
                         engine::Component* owner = nullptr);
    // Takes the same address and code as the login, but does not itself update the login data.
    void User_BindEmail(const std::string& email, const std::string& code, Callback<BindEmailResult> callback,
                        engine::Component* owner = nullptr);
    // The reply carries a cooldown and a status; see SendVerifyCodeData.
    void User_SendVerifyCode(const std::string& email, const std::string& type, Callback<SendVerifyCodeResult> callback,
                             engine::Component* owner = nullptr);
    // Despite its name, avatarId expects the file name in UserAvatarData::avatar.
    void User_SetAvatar(const std::string& avatarId, Callback<UserSetAvatarResult> callback,
                        engine::Component* owner = nullptr);
    void User_AvatarList(Callback<UserAvatarListResult> callback, engine::Component* owner = nullptr);
    void User_Profile(Callback<UserProfileResult> callback, engine::Component* owner = nullptr);
};

}  // namespace NFT::API
