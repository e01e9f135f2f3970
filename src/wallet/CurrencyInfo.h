#pragma once
#include <string>

#include "engine/text/Decimal.h"

// An amount of one asset on its way to a withdrawal.
struct CurrencyInfo {
    std::string name;
    engine::Decimal amount;
};
