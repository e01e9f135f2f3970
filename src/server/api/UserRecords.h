/*
 * Describes the account replies as structs whose Fields() tables tie members to JSON names.
 * Replies made of a struct, a list or text are optional inside ApiResult, so callers must check
 * for data before reading it; the name and bind calls return a bare number instead. EmailLoginData
 * serves twice, as the e-mail login's reply and as the base of the wallet log-in's, so a change to
 * it alters both.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Field.h"
#include "server/ApiResult.h"

// The login data of a run (NFTServer::LoginData): its `token` authorises requests.
struct EmailLoginData {
    int64_t loginTime = 0;
    int64_t refreshTime = 0;
    int64_t expiresIn = 0;
    std::optional<std::string> walletAddress;
    std::optional<std::string> token;
    int64_t userId = 0;
    // userName and email start as empty text, while walletAddress and token start with no value,
    // so testing these two for a value does not tell whether a name or address was given.
    std::optional<std::string> userName = std::string();
    std::optional<std::string> email = std::string();

    static constexpr auto Fields() {
        namespace json = engine::json;
        using D = EmailLoginData;
        return json::Fields(json::Field("loginTime", &D::loginTime), json::Field("refreshTime", &D::refreshTime),
                            json::Field("expiresIn", &D::expiresIn), json::Field("walletAddress", &D::walletAddress),
                            json::Field("token", &D::token), json::Field("userId", &D::userId),
                            json::Field("userName", &D::userName), json::Field("email", &D::email));
    }
};

using EmailLoginResult = ApiResult<std::optional<EmailLoginData>>;
using ModifyNameResult = ApiResult<int32_t>;
using BindEmailResult = ApiResult<int32_t>;

struct SendVerifyCodeData {
    int64_t cooldown = 0;
    std::optional<std::string> status;

    static constexpr auto Fields() {
        namespace json = engine::json;
        return json::Fields(json::Field("cooldown", &SendVerifyCodeData::cooldown),
                            json::Field("status", &SendVerifyCodeData::status));
    }
};

using SendVerifyCodeResult = ApiResult<std::optional<SendVerifyCodeData>>;
using UserSetAvatarResult = ApiResult<std::optional<std::string>>;

// The two texts are easy to mix up: choosing an avatar sends `avatar`, not `id`.
struct UserAvatarData {
    std::optional<std::string> id;
    // File name under the hippo picture base; also the value sent to user:setAvatar.
    std::optional<std::string> avatar;

    static constexpr auto Fields() {
        namespace json = engine::json;
        return json::Fields(json::Field("id", &UserAvatarData::id), json::Field("avatar", &UserAvatarData::avatar));
    }
};

using UserAvatarListResult = ApiResult<std::optional<std::vector<UserAvatarData>>>;

// Carries the avatar only; the user name and e-mail are part of the login data.
struct UserProfileData {
    std::optional<std::string> avatar;

    static constexpr auto Fields() {
        return engine::json::Fields(engine::json::Field("avatar", &UserProfileData::avatar));
    }
};

using UserProfileResult = ApiResult<std::optional<UserProfileData>>;
