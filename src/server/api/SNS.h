#pragma once
#include "frame/Singleton.h"

namespace NFT::API {

// The social group, declared beside the others; it offers no operation.
class SNS : public Singleton<SNS> {};

}  // namespace NFT::API
