#pragma once
#include "engine/json/Field.h"

// The runner's saved progress.
struct GameData {
    int startMoney = 1;  // start-money upgrade level: the money a level starts with
    int money = 0;  // earned and not spent
    int level = 1;  // the level to play next

    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::Fields(Field("startMoney", &GameData::startMoney), Field("money", &GameData::money),
                                    Field("level", &GameData::level));
    }
};
