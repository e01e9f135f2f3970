/*
 * Sends names unchanged as design events; level 7 gives "NFT:Mission_Complete:7".
 */
#include "analytics/NFTLog.h"

#include "sdk/ProductAnalyticsSdk.h"

void NFTLog::Log(std::string_view str) { ProductAnalyticsSdk::NewDesignEvent(str); }

void NFTLog::LogMissionComplete(int level) { Log(std::string(MissionComplete) + ":" + std::to_string(level)); }
