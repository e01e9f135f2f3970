/*
 * Splits a sum of money into pickups and places them on a grid over the road. GenerateRandomMoney
 * checks the settings and the prefab, lets Scatter draw values and cell numbers, and turns each
 * cell into a position with SlotOffset. Scatter touches no objects, so the same random sequence
 * and settings give the same placements.
 */
#include "runner/Road.h"

#include <algorithm>
#include <cstdint>

#include "runner/IMoney.h"
#include "runner/Spawn.h"

namespace {
constexpr float kWidth = 10.0f;
constexpr float kLength = 42.0f;
constexpr float kLeftEdge = 4.5f;
constexpr float kNearEdge = 21.0f;
// Far more cells than a road needs (500 by default), few enough to list.
constexpr int64_t kMaxSlots = 100000;
}  // namespace

bool Road::SettingsValid() const {
    // Widened to 64 bits before multiplying, so large settings cannot overflow and slip past the
    // limit.
    const int64_t slots = int64_t{moneyPosXNum} * moneyPosZNum;
    // The last four keep the grid from dividing by zero or running out of cells.
    return minMoney > 0 && moneyNumber != 0 && int64_t{totalMoney} >= int64_t{minMoney} * moneyNumber &&
           maxMoney >= minMoney && moneyPosXNum > 0 && moneyPosZNum > 0 && slots <= kMaxSlots && moneyNumber <= slots;
}

std::vector<Road::Placement> Road::Scatter(engine::Random& random) const {
    std::vector<Placement> placed;
    if (!SettingsValid()) return placed;
    std::vector<int> slots;
    slots.reserve(static_cast<size_t>(moneyPosXNum) * static_cast<size_t>(moneyPosZNum));
    for (int k = 1; k <= moneyPosXNum * moneyPosZNum; ++k) slots.push_back(k);
    // Tracks the money and the pickups still to hand out. With the defaults the first pickup sees
    // 3000 for 15, which lies between 15 x 10 and 15 x 500, so its value is drawn from 10 to 500.
    int64_t remaining = totalMoney;
    int64_t left = moneyNumber;
    for (int i = 0; i < moneyNumber; ++i) {
        int value = 0;
        if (i == moneyNumber - 1) {
            // The last pickup takes what remains, with minMoney as the floor.
            value = static_cast<int>(std::max<int64_t>(minMoney, remaining));
        } else if (remaining <= int64_t{minMoney} * left) {
            value = minMoney;
        } else if (remaining >= int64_t{maxMoney} * left) {
            value = maxMoney;
        } else {
            // Here remaining is above minMoney x left with at least two pickups to go, so high
            // cannot fall below minMoney and the range is not empty.
            const int high = static_cast<int>(std::min<int64_t>(maxMoney, remaining - 1));
            value = random.Range(minMoney, high + 1);
        }
        const int pick = random.Range(0, static_cast<int>(slots.size()));
        placed.push_back({value, slots[static_cast<size_t>(pick)]});
        // Removing the cell keeps two pickups from sharing one; SettingsValid has made sure there
        // are enough cells for all of them.
        slots.erase(slots.begin() + pick);
        remaining -= value;
        left -= 1;
    }
    return placed;
}

glm::vec3 Road::SlotOffset(int slot) const {
    // Cells are numbered row by row. In the default 10 by 50 grid cell 1 gives x -3.5, z -21 and
    // cell 500 gives x -4.5, z 21.
    const float x = kWidth / static_cast<float>(moneyPosXNum) * static_cast<float>(slot % moneyPosXNum) - kLeftEdge;
    const float z = kLength / static_cast<float>(moneyPosZNum) * static_cast<float>(slot / moneyPosXNum) - kNearEdge;
    return {x, 0.0f, z};
}

void Road::GenerateRandomMoney(bool fromEditor) {
    if (!SettingsValid()) {
        engine::Log::Error(gameObject().name() + " 的组件 Road 参数填写不正确！");
        return;
    }
    if (!moneyPrefab) {
        engine::Log::Error("Road on " + gameObject().path() + ": no moneyPrefab; no pickups placed");
        return;
    }
    const glm::vec3 origin = transform().position();
    for (const Placement& p : Scatter(engine::Engine::Current()->random())) {
        // The offset is added along the world axes, so the road's own rotation does not turn the
        // grid.
        engine::Object* copy = SpawnAt(*moneyPrefab, &gameObject(), origin + SlotOffset(p.slot), glm::quat(1, 0, 0, 0));
        if (IMoney* money = copy ? copy->GetComponent<IMoney>() : nullptr) money->SetPrice(p.value, fromEditor);
    }
}
