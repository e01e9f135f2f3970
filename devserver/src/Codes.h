/*
 * Names the strings that tell a client how its request ended. Reply::ok sends kSuccess, while
 * handlers hand one of the others to Reply::refuse together with a readable message. The values go
 * out unchanged, so editing one alters what clients receive, while renaming a constant does not.
 */
#pragma once
// Outcome codes of the envelope's `code` member.
namespace devserver::codes {

inline constexpr const char* kSuccess = "200";
// Besides bad input, this is the fallback when an exchange or a withdrawal could not be booked.
inline constexpr const char* kBadParameter = "SD001";
inline constexpr const char* kServiceStopped = "SD002";
inline constexpr const char* kNotLoggedIn = "SD401";
inline constexpr const char* kBadGameId = "SD010";
inline constexpr const char* kUndecryptable = "SD011";
inline constexpr const char* kBadPayload = "SD012";
inline constexpr const char* kWalletNotFound = "SD020";
inline constexpr const char* kBadEmail = "SD030";
inline constexpr const char* kCodeCooldown = "SD031";
inline constexpr const char* kEmailTaken = "SD032";
inline constexpr const char* kWrongCode = "SD033";
inline constexpr const char* kCodeSpent = "SD034";
inline constexpr const char* kBadName = "SD035";
inline constexpr const char* kUnknownAvatar = "SD036";
inline constexpr const char* kBadCodeType = "SD037";
inline constexpr const char* kTooManyAttempts = "SD038";
inline constexpr const char* kNoHippoInUse = "SD070";
inline constexpr const char* kHealthRunOut = "SD071";
inline constexpr const char* kStaminaRunOut = "SD072";
inline constexpr const char* kNotYourHippo = "SD074";
inline constexpr const char* kUnknownProduct = "SD080";
inline constexpr const char* kShopBalanceTooLow = "SD081";
inline constexpr const char* kCoolingDown = "SD082";
inline constexpr const char* kUnknownTask = "SD090";
inline constexpr const char* kSignedInRecently = "SD091";
inline constexpr const char* kUnsupportedPair = "SD100";
inline constexpr const char* kBadAmount = "SD101";
inline constexpr const char* kBalanceTooLow = "SD102";
// An exchange of fewer than 10000 ZEP units, which would yield 0 USDC units.
inline constexpr const char* kAmountTooSmall = "SD103";
inline constexpr const char* kNotWithdrawable = "SD110";
// Also sent when the amount equals the fee.
inline constexpr const char* kNotAboveFee = "SD111";

}  // namespace devserver::codes
