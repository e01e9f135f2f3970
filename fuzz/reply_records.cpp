// The server client's strict reader on every reply record: whatever the text, it reads or refuses
// without throwing, and a record it reads writes back to a text that reads to the same record.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/json/Record.h"
#include "server/api/ConfigRecords.h"
#include "server/api/GameRecords.h"
#include "server/api/NFTSData.h"
#include "server/api/OtherRecords.h"
#include "server/api/ShopRecords.h"
#include "server/api/TasksRecords.h"
#include "server/api/UserRecords.h"
#include "server/api/WalletRecords.h"
#include "server/api/WithdrawRecords.h"

namespace {

template <class R>
void Check(std::string_view text) {
    engine::json::Error error;
    const std::optional<R> record = engine::json::ReadStrict<R>(text, &error);
    if (!record) return;
    const std::string written = engine::json::WriteLenient(*record);
    const std::optional<R> again = engine::json::ReadStrict<R>(written, &error);
    if (!again) {
        std::fprintf(stderr, "reply_records: written record does not read back (%s): %s\n", error.Text().c_str(),
                     written.c_str());
        std::abort();
    }
    if (engine::json::WriteLenient(*again) != written) {
        std::fprintf(stderr, "reply_records: record changed on the way back: %s\n", written.c_str());
        std::abort();
    }
}

template <class... R>
struct Records {
    static constexpr std::size_t kCount = sizeof...(R);
    static void Read(std::size_t index, std::string_view text) {
        std::size_t i = 0;
        ((i++ == index ? Check<R>(text) : void()), ...);
    }
};

// One of each distinct reply type (several operations share one).
using AllRecords =
    Records<BindEmailResult, ConfigGameVpnConfigResult, ConfigSysResourcesResult, EmailLoginResult, GameStaminaResult,
            NFTSMyHipposResult, SendVerifyCodeResult, ServerStatusResult, ShopProductBuyResult, ShopProductListResult,
            TasksDoResult, TasksListResult, TasksRecordsResult, UserAvatarListResult, UserProfileResult,
            WalletBlanceResult, WalletLoginResult, WalletRegisterResult, WithdrawApplyResult,
            WithdrawAssetsBalanceResult, WithdrawQueryFeeResult, WithdrawUserRecordsResult, WalletRegisterResultData>;

}  // namespace

// Byte 0 picks the record type, the rest is the reply text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    AllRecords::Read(data[0] % AllRecords::kCount, text);
    return 0;
}
