/*
 * Turns an amount of money into a model number, a coin step and a size. The reading methods check
 * nothing and divide by coinNumber and by limit7 - 1, so Problem has to come back empty before
 * they are used.
 */
#include "runner/MoneyScale.h"

#include <algorithm>
#include <cmath>

#include "runner/Blend.h"

std::string MoneyScale::Problem() const {
    if (coinNumber <= 0) return "coinNumber (" + std::to_string(coinNumber) + ") must be above 0";
    if (limit1 <= 0) return "limit1 (" + std::to_string(limit1) + ") must be above 0";
    const int limits[] = {limit1, limit2, limit3, limit4, limit5, limit6, limit7};
    for (int i = 1; i < 7; ++i) {
        if (limits[i] <= limits[i - 1]) {
            return "limit" + std::to_string(i + 1) + " (" + std::to_string(limits[i]) + ") must be above limit" +
                   std::to_string(i) + " (" + std::to_string(limits[i - 1]) + ")";
        }
    }
    return {};
}

// The price picks the bracket and the value picks the step in it. With the defaults, 300 for both
// lies in 99..499: a step is 400 / 14 = 28.57 wide, 201 / 28.57 is 7.03, so the result is {2, 8}.
// A value outside the price's bracket is not limited to 1..coinNumber.
std::pair<int, int> MoneyScale::ModelCoin(int price, int value) const {
    const auto steps = static_cast<float>(coinNumber);
    // Coin step inside a coin bracket from `low` up to below `high`.
    auto coin = [&](int low, int high) {
        const float stepSize = static_cast<float>(high - low) / steps;
        return static_cast<int>(std::floor(static_cast<float>(value - low) / stepSize)) + 1;
    };
    if (price < limit1) return {1, coin(0, limit1)};
    if (price < limit2) return {2, coin(limit1, limit2)};
    if (price < limit3) return {3, coin(limit2, limit3)};
    if (price < limit4) return {4, coin(limit3, limit4)};
    if (price < limit5) return {5, 1};
    if (price < limit6) return {6, 1};
    if (price < limit7) return {7, 1};
    return {8, 1};
}

float MoneyScale::SizeFraction(int price) const {
    // Counting from 1 puts money 1 at exactly 0; with limit7 at 19999, 10000 gives 9999 / 19998 =
    // 0.5.
    return static_cast<float>(std::min(price, limit7) - 1) / static_cast<float>(limit7 - 1);
}

float MoneyScale::Size(float fraction) const { return Blend(modelMinSize, modelMaxSize, fraction); }
