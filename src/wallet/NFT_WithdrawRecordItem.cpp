/*
 * Turns one withdrawal record into the three texts of a list row. SetData does the filling, while
 * the two static helpers depend only on their arguments and can be used without a row.
 */
#include "wallet/NFT_WithdrawRecordItem.h"

#include <chrono>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Platform.h"
#include "frame/NumberText.h"

// Numbers outside the list, negative ones included, still give the row a text.
std::string NFT_WithdrawRecordItem::StatusName(int64_t status) {
    switch (status) {
        case 0: return "Applied";
        case 1: return "Done";
        case 2: return "Rejected";
        default: return "Unknown";
    }
}

std::string NFT_WithdrawRecordItem::TimeName(int64_t millis, int offsetMinutes) {
    using namespace std::chrono;
    // The offset is added before the split into day and time, so it can move the date: 0 ms with
    // an offset of -60 gives "1969-12-31 23:00".
    const sys_time<milliseconds> at{milliseconds(millis) + minutes(offsetMinutes)};
    // floor rounds towards the past, unlike a plain duration cast, so the time of day stays
    // non-negative before 1970 too.
    const sys_days day = floor<days>(at);
    const year_month_day date{day};
    const hh_mm_ss<minutes> time{floor<minutes>(at - day)};
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
                       time.minutes().count());
}

void NFT_WithdrawRecordItem::SetData(const WithdrawUserRecordsData& data) {
    const std::string asset = data.assetsType.value_or("");
    if (engine::Text* text = AmountText.get()) {
        text->text = NumberText::FromServer(data.amount.value_or(""), "withdrawal amount") + " " + asset;
    }
    if (engine::Text* text = StatusText.get()) text->text = StatusName(data.status);
    engine::Platform* platform = engine::Current<engine::Platform>();
    // Without a platform the time is shown in UTC.
    const int offset = platform ? platform->device().StandardOffsetMinutes() : 0;
    if (engine::Text* text = TimeText.get()) text->text = TimeName(data.withdrawTime, offset);
}
