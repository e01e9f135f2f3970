#pragma once
#include <string>
#include <utility>

// The money brackets and model sizes a level uses (the level controller's tuning values), and the
// rules that read them: which model and coin step shows an amount, and how large it is.
struct MoneyScale {
    int coinNumber = 14;  // coin steps inside one coin bracket
    int limit1 = 99;
    int limit2 = 499;
    int limit3 = 999;
    int limit4 = 1999;  // also divides small from large money in effects and the score run
    int limit5 = 4999;
    int limit6 = 9999;
    int limit7 = 19999;  // at or above: the largest model at full size
    float modelMaxSize = 5.0f;
    float modelMinSize = 1.0f;

    // Empty when the values can be used, else what is wrong, naming the field.
    std::string Problem() const;

    // The model (1..4 coin piles, 5..8 paper stacks) for `price` and the coin step for `value`.
    std::pair<int, int> ModelCoin(int price, int value) const;
    // 0 at money 1, 1 at limit7 and above; below 0 for money under 1.
    float SizeFraction(int price) const;
    // From modelMinSize to modelMaxSize; the fraction is limited to 0..1.
    float Size(float fraction) const;
};
