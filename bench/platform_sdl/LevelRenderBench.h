#pragma once

// Draws 30 frames along the road of content "Scenes/LEVEL" with the hippo (for raster_work.sh);
// 0 when it ran.
int LevelChild(const char* level);
