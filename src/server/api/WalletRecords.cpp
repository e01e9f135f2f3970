/*
 * Builds a wallet record from a log-in reply; the recovery phrase comes from the caller because
 * the reply has no field for it.
 */
#include "server/api/WalletRecords.h"

WalletRegisterResultData WalletLoginData::toWalletRegisterResultData(const std::string& phrase) const {
    WalletRegisterResultData data;
    data.loginTime = loginTime;
    data.refreshTime = refreshTime;
    data.expiresIn = expiresIn;
    data.walletAddress = walletAddress;
    data.token = token;
    data.userId = userId;
    data.userName = userName;
    data.words = phrase;
    return data;
}
