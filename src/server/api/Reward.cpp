/*
 * Builds the reward records' address from the current root URL.
 */
#include "server/api/Reward.h"

#include "server/NFTConfig.h"

namespace NFT::API {

std::string Reward::Reward_RewardRecords_URL() { return NFTConfig::RootUrl() + "game:rewardRecords"; }

}  // namespace NFT::API
