#pragma once
#include <vector>

#include "Autopilot.h"

// Lanes that win the game content's levels, found by playing them (tests/e2e/runner_content_*.txt
// steer the same way on levels 1 and 5): which half of each gate to pass and which rows of pickups to take. The random
// level is the one seed 7 assembles at level 5; its pickups come from the seed too.
inline std::vector<Autopilot::Leg> GameContentPlan(int level) {
    switch (level) {
        case 1: return {{3, -3.5f}, {35, 0.8f}, {63, 3.5f}, {85, -0.8f}};
        case 2: return {{-5, -2.5f}};  // the left lane all the way
        case 3:
            return {{-5, 2.5f},    {10.5f, -0.8f}, {39, -2.5f},     {63, -0.8f},
                    {80.5f, 0.8f}, {89, 2.5f},     {104.5f, -0.8f}, {132.5f, 0.8f}};
        case 5: return {{41, -2.5f}, {91, 2.5f}, {113, -2.5f}, {141, 2.5f}};
        default: return {};
    }
}
