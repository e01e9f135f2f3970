#pragma once

// Plays runner level LEVEL ("Level_1", "Level_3", or "Level_R" for random level 5) and draws 30 of its
// frames, one second of play apart (for raster_work.sh); 0 when it ran.
int LevelChild(const char* level);
