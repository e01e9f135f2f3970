#pragma once
#include <cstdint>
#include <string>

#include "engine/ui/Text.h"
#include "server/api/WithdrawRecords.h"

// One withdrawal in the transfer panel's records: amount and asset, state, time of the application.
class NFT_WithdrawRecordItem : public engine::Component {
public:
    ENGINE_COMPONENT(NFT_WithdrawRecordItem)

    engine::Handle<engine::Text> AmountText;
    engine::Handle<engine::Text> StatusText;
    engine::Handle<engine::Text> TimeText;

    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::Fields(Field("AmountText", &NFT_WithdrawRecordItem::AmountText),
                                    Field("StatusText", &NFT_WithdrawRecordItem::StatusText),
                                    Field("TimeText", &NFT_WithdrawRecordItem::TimeText));
    }

    void SetData(const WithdrawUserRecordsData& data);

    // "Applied", "Done", "Rejected" for the states 0, 1 and 2; "Unknown" otherwise.
    [[nodiscard]] static std::string StatusName(int64_t status);
    // "2024-05-01 08:30" for a time in ms since 1970, shifted by the time zone's offset in minutes.
    [[nodiscard]] static std::string TimeName(int64_t millis, int offsetMinutes);
};
