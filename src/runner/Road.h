#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/content/ObjectTemplate.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/json/Field.h"

// A road piece that scatters money pickups over itself at random when it first becomes active: a
// total split into pickups between a smallest and a largest value, each on its own cell of a grid.
class Road : public engine::Component {
public:
    ENGINE_COMPONENT(Road)

    engine::PrefabRef moneyPrefab;
    int totalMoney = 3000;
    int moneyNumber = 15;
    int maxMoney = 500;
    int minMoney = 10;
    int moneyPosXNum = 10;  // columns of the grid
    int moneyPosZNum = 50;  // rows of the grid

    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::Fields(Field("moneyPrefab", &Road::moneyPrefab), Field("totalMoney", &Road::totalMoney),
                                    Field("moneyNumber", &Road::moneyNumber), Field("maxMoney", &Road::maxMoney),
                                    Field("minMoney", &Road::minMoney), Field("moneyPosXNum", &Road::moneyPosXNum),
                                    Field("moneyPosZNum", &Road::moneyPosZNum));
    }

    struct Placement {
        int value = 0;
        int slot = 0;  // 1 .. moneyPosXNum x moneyPosZNum
    };

    void GenerateRandomMoney(bool fromEditor);
    // False when the settings cannot be scattered.
    bool SettingsValid() const;
    // The pickups' values and grid cells in the order they are placed, drawn from random (a value,
    // when it is not forced, then a cell, pickup after pickup). Empty when the settings are bad.
    std::vector<Placement> Scatter(engine::Random& random) const;
    // Where a cell lies from the road's position.
    glm::vec3 SlotOffset(int slot) const;

protected:
    void Start() override { GenerateRandomMoney(false); }
};
