#pragma once
#include <filesystem>

// The game's content with the runner's minimal test screens (MainUI, GamingUI, LoseUI, WinUI) standing
// in for each screen it has none of yet, and the test content's bare start scene "RunnerTest": a
// folder of links made anew at `where` (nothing is copied). Empty, with a log line, when it cannot be
// made.
std::filesystem::path ContentWithTestScreens(const std::filesystem::path& content,
                                             const std::filesystem::path& testContent,
                                             const std::filesystem::path& where);
