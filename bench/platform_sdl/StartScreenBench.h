#pragma once

namespace engine {
class Application;
}

// The game's start screen as a logged-in player sees it: the game started as hipporun starts it (the
// start scene's services, a fresh data folder, no server), level 1 created behind the start screen
// and the hub shown on it. Draws FRAMES frames in the window, then prints "MEDIAN_MS P99_MS PEAK_KB
// RESIDENT_KB ENGINE_MEDIAN_MS" (frame times of all frames but the first, which compiles the driver's
// shader variants; the last, of the engine's part of the frame without drawing) and writes the last frame
// to SCREENSHOT when given; 0 when it ran.
int StartScreenChild(const char* dataDir, int frames, const char* screenshot = nullptr);

// After app.Start: the splash frame starts the services, then what the server check ends in for a
// player whose stored wallet logged in: level 1 created behind its start screen with the hub. Init
// itself goes, so that its check opens nothing over the start screen. False when a step failed.
bool ShowLoggedInStartScreen(engine::Application& app);
