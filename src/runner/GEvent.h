#pragma once

// The runner's event keys. Only the three touch events are raised and listened to; the others are
// reserved names that nothing raises.
enum class GEvent : int {
    None = 0,
    GameReady = 1,
    GameStart = 2,
    GameWin = 3,
    GamingInputDown = 100,  // payload: the finger offset (float, -0.5..0.5)
    GamingInputMove = 101,  // payload: the finger offset
    GamingInputUp = 102,  // no payload
    GameMoneyChange = 103,
    GameGuideBtn = 104,
    GameGuideFinger = 105,
};
