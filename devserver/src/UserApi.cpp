// user:emailLogin, user:modifyName, user:bindEmail, user:sendVerifyCode, user:setAvatar, user:avatarList,
// user:profile
#include "Api.h"
#include "Codes.h"
#include "Digest.h"
#include "EmailAddress.h"
#include "Log.h"

#include <fmt/format.h>

#include <algorithm>

namespace devserver {

namespace {

// Shared by a wrong code, an address without an account in emailLogin and malformed input in
// bindEmail, so these refusals read the same.
constexpr const char* kWrongCodeText = "Email or verification code does not exist";

// The refusal for a code attempt that did not pass; none when it was accepted.
std::optional<Reply> codeRefusal(Context& ctx, CodeCheck check, const std::string& email) {
    switch (check) {
        case CodeCheck::Accepted: return std::nullopt;
        case CodeCheck::Wrong: return Reply::refuse(codes::kWrongCode, kWrongCodeText);
        case CodeCheck::Spent:
            return Reply::refuse(codes::kCodeSpent, "Too many wrong codes: ask for a new verification code");
        case CodeCheck::TooManyAttempts:
            // secondsUntilNextAttempt can return 0, so the lower bound of 1 keeps the text from
            // asking for a wait of 0 seconds.
            return Reply::refuse(
                codes::kTooManyAttempts,
                fmt::format("Too many attempts for this e-mail address: try again in {} seconds",
                            std::max<std::int64_t>(1, ctx.s.codes.secondsUntilNextAttempt(email, ctx.now))));
    }
    // Reached only by a value outside the listed enumerators; it gives the function a result on
    // that path and treats the code as not accepted.
    return Reply::refuse(codes::kWrongCode, kWrongCodeText);
}

Reply emailLogin(Context& ctx) {
    const auto email = ctx.param("email", 254);
    const auto code = ctx.param("code", 16);
    if (!email || !isEmailAddress(*email)) {
        return Reply::refuse(codes::kBadEmail, "Enter a valid e-mail address");
    }
    if (!code) {
        return Reply::missing("code");
    }
    const auto user = ctx.s.users.byEmail(*email);
    if (!user) {
        return Reply::refuse(codes::kWrongCode, kWrongCodeText);
    }
    // The empty type lets consume take a code sent for either purpose. An accepted code is used up
    // here, so checks that can still refuse the login belong above this line.
    if (auto refusal = codeRefusal(ctx, ctx.s.codes.consume(*email, "", *code, ctx.now), *email)) {
        return std::move(*refusal);
    }
    // Token expiry runs on the machine clock, hence realNow, while the times in the reply come
    // from the server clock in ctx.now.
    const auto token = ctx.s.users.issueToken(user->id, ctx.realNow);
    Json data;
    data["loginTime"] = ctx.now;
    data["refreshTime"] = ctx.now;
    data["expiresIn"] = token.expiresInSeconds;
    data["walletAddress"] = user->address;
    data["token"] = token.token;
    data["userId"] = user->id;
    data["userName"] = user->name;
    data["email"] = user->email;
    return Reply::ok(std::move(data));
}

// 1 to 24 characters (UTF-8 code points), no control characters.
bool isDisplayName(const std::string& name) {
    std::size_t points = 0;
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7f) {
            return false;
        }
        // Counts code points by skipping continuation bytes, which have the form 10xxxxxx: "é" is
        // 0xC3 0xA9 and counts once.
        if ((c & 0xC0) != 0x80) {
            ++points;
        }
    }
    // The test for at least one point must come first, because front and back are undefined on an
    // empty string.
    return points >= 1 && points <= 24 && name.front() != ' ' && name.back() != ' ';
}

Reply modifyName(Context& ctx) {
    // 96 bytes are enough for 24 code points of four bytes each, the longest UTF-8 form, so the
    // byte limit cuts off no name that isDisplayName would accept.
    const auto name = ctx.param("name", 96);
    if (!name || !isDisplayName(*name)) {
        return Reply::refuse(codes::kBadName, "A name has 1 to 24 characters and no spaces at its ends");
    }
    ctx.s.users.setName(ctx.me().id, *name);
    return Reply::ok(1);
}

Reply bindEmail(Context& ctx) {
    const auto email = ctx.param("email", 254);
    const auto code = ctx.param("code", 16);
    if (!email || !isEmailAddress(*email) || !code) {
        return Reply::refuse(codes::kWrongCode, kWrongCodeText);
    }
    const auto owner = ctx.s.users.byEmail(*email);
    // A player may confirm the address already bound to the same account. The test stands before
    // consume so that a taken address does not use up the code.
    if (owner && owner->id != ctx.me().id) {
        return Reply::refuse(codes::kEmailTaken, "This e-mail address is bound to another account");
    }
    // Only a code sent for "BindEmail" passes here; a "Login" code is recorded as a wrong attempt.
    if (auto refusal = codeRefusal(ctx, ctx.s.codes.consume(*email, "BindEmail", *code, ctx.now), *email)) {
        return std::move(*refusal);
    }
    ctx.s.users.setEmail(ctx.me().id, *email);
    return Reply::ok(1);
}

Reply sendVerifyCode(Context& ctx) {
    const auto email = ctx.param("email", 254);
    const auto type = ctx.param("type", 32);
    if (!email || !isEmailAddress(*email)) {
        return Reply::refuse(codes::kBadEmail, "Enter a valid e-mail address");
    }
    if (!type || (*type != "BindEmail" && *type != "Login")) {
        return Reply::refuse(codes::kBadCodeType, "Unknown verification type");
    }
    // lastSent looks at the address alone, so a code of one type also delays a request for the
    // other.
    const auto last = ctx.s.codes.lastSent(*email);
    const std::int64_t cooldownMs = VerifyCodeStore::kCooldownSeconds * 1000;
    if (last && ctx.now - *last < cooldownMs) {
        // Rounds up to whole seconds: 1500 ms left gives (1500 + 999) / 1000 = 2. The remaining
        // time travels in data as well as in the text, and status is a string, not a boolean.
        const std::int64_t left = (cooldownMs - (ctx.now - *last) + 999) / 1000;
        Json data;
        data["cooldown"] = left;
        data["status"] = "false";
        return Reply::refuse(codes::kCodeCooldown, fmt::format("Please wait {} seconds before asking again", left),
                             std::move(data));
    }
    // Only binding needs a free address; for "Login" an existing owner is the normal case.
    if (*type == "BindEmail") {
        const auto owner = ctx.s.users.byEmail(*email);
        if (owner && owner->id != ctx.me().id) {
            return Reply::refuse(codes::kEmailTaken, "This e-mail address is bound to another account");
        }
    }
    // Padded to six digits, so 42 becomes "000042". The code is hashed and compared as text, which
    // makes the leading zeros part of it.
    const std::string code = fmt::format("{:06d}", randomBetween(0, 999999));
    // The store keeps only a keyed hash, so the readable code has to go into the mail entry from
    // this local string.
    ctx.s.codes.add(*email, *type, code, ctx.now);
    Json mail;
    mail["time"] = ctx.now;
    mail["to"] = *email;
    mail["type"] = *type;
    mail["code"] = code;
    mail["subject"] = "Your hipporun verification code";
    mail["text"] = "Your verification code is " + code + ". It is valid for 15 minutes.";
    ctx.s.dataDir.appendOutbox(mail.dump());
    Json data;
    data["cooldown"] = VerifyCodeStore::kCooldownSeconds;
    data["status"] = "true";
    return Reply::ok(std::move(data));
}

bool isAvatar(const std::string& name) {
    // Walks the same 1-based, inclusive range as avatarList, so the names offered there are the
    // names accepted here.
    for (int i = 1; i <= PictureLibrary::kAvatarCount; ++i) {
        if (name == PictureLibrary::avatarImage(i)) {
            return true;
        }
    }
    return false;
}

Reply setAvatar(Context& ctx) {
    // Despite the parameter's name, this is the image name that avatarList returns as "avatar",
    // not its numeric "id".
    const auto avatar = ctx.param("avatarId", 64);
    if (!avatar || !isAvatar(*avatar)) {
        return Reply::refuse(codes::kUnknownAvatar, "Unknown avatar");
    }
    ctx.s.users.setAvatar(ctx.me().id, *avatar);
    return Reply::ok(*avatar);
}

Reply avatarList(Context&) {
    Json list = Json::array();
    for (int i = 1; i <= PictureLibrary::kAvatarCount; ++i) {
        Json entry;
        entry["id"] = std::to_string(i);
        entry["avatar"] = PictureLibrary::avatarImage(i);
        list.push_back(std::move(entry));
    }
    return Reply::ok(std::move(list));
}

Reply profile(Context& ctx) {
    Json data;
    data["avatar"] = ctx.me().avatar;
    return Reply::ok(std::move(data));
}

}  // namespace

std::vector<Route> userRoutes() {
    return {
        {"user:emailLogin", Method::Post, false, emailLogin},
        {"user:modifyName", Method::Post, true, modifyName, true},
        {"user:bindEmail", Method::Post, true, bindEmail, true},
        {"user:sendVerifyCode", Method::Get, true, sendVerifyCode},
        {"user:setAvatar", Method::Post, true, setAvatar},
        {"user:avatarList", Method::Get, true, avatarList},
        {"user:profile", Method::Get, true, profile},
    };
}

}  // namespace devserver
