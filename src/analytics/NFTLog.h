/*
 * Names the custom events and offers short helpers that all end in Log, which hands the text to
 * the analytics SDK. It adds no state of its own, so the order of calls does not matter here.
 */
#pragma once
#include <string>
#include <string_view>

#include "frame/Singleton.h"

// The named custom events of the play-to-earn layer, all beginning with "NFT:".
class NFTLog : public Singleton<NFTLog> {
public:
    static constexpr std::string_view Register = "NFT:Register";
    static constexpr std::string_view Login = "NFT:Login";
    // A prefix when sent through LogMissionComplete, which adds a colon and the level, giving each
    // level its own event name.
    static constexpr std::string_view MissionComplete = "NFT:Mission_Complete";
    static constexpr std::string_view ClickDetails = "NFT:Click_Details";
    static constexpr std::string_view EnterDetails = "NFT:Enter_Details";
    static constexpr std::string_view ClickJoin = "NFT:Click_Join";
    static constexpr std::string_view EnterBindEmail = "NFT:Enter_BindEmail";
    static constexpr std::string_view ClickBindEmail = "NFT:Click_BindEmail";
    static constexpr std::string_view ClickGetReward = "NFT:Click_GetReward";
    static constexpr std::string_view ClickResultGet = "NFT:Click_ResultGet";
    static constexpr std::string_view ClickRecordGetNow = "NFT:Click_RecordGetNow";
    static constexpr std::string_view ClickRecordCopyCode = "NFT:Click_RecordCopyCode";
    static constexpr std::string_view ClickRecordTelgram = "NFT:Click_RecordTelgram";

    // A custom event named exactly `str`.
    void Log(std::string_view str);
    // Sends the fixed name with no further detail, so repeated visits are told apart by count
    // alone.
    void LogEnterBindEmail() { Log(EnterBindEmail); }
    void LogLogin() { Log(Login); }
    // "NFT:Mission_Complete:" followed by the level.
    void LogMissionComplete(int level);
};
