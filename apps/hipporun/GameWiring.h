#pragma once

namespace engine {
class Application;
}

// What the game adds to the engine: its component types, and once the engine's systems exist its
// server settings, the analytics journal's folder and the hooks the start scene's Init calls.
// Shared by the executable and the start-up benchmark, so both start the same game.
void RegisterGameComponents();
void SetUpGame(engine::Application& app);
