#pragma once
#include <cstdint>

// Vibration lengths in milliseconds.
enum class Vibration : int64_t { SHORT = 100, MEDIUM = 250, LONG = 500, VERY_LONG = 1000 };
