#pragma once

// Frames the roster benchmark's child draws: a steady drag through the list, then a fling.
inline constexpr int kRosterFrames = 300;

// The roster of 50 hippos (layered avatars of random codes and server pictures mixed) over the start
// screen, in the window, as the game opens it (a fresh data folder in DATA_DIR, a local stand-in
// server on loopback for the replies and the server pictures), scrolled for FRAMES frames from the
// frame its rows were built. Prints "MEDIAN_MS P99_MS DECODE_MEDIAN_MS DECODE_P99_MS DECODE_FRAMES
// SCROLLED MISSING": all frames, then only those that began with pictures waiting to decode, how far
// down the list it got (0 top, 1 bottom) and how many rows still showed no picture at the end. Writes the last frame to SCREENSHOT when given; 0 when it ran.
int RosterChild(const char* dataDir, int frames, const char* screenshot = nullptr);
