#pragma once
#include <string>

#include "frame/Singleton.h"

namespace NFT::API {

// The reward records' path; the client sends no request to it.
class Reward : public Singleton<Reward> {
public:
    static std::string Reward_RewardRecords_URL();
};

}  // namespace NFT::API
