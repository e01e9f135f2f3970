#pragma once
#include <string>

// Runs this benchmark binary again with MODE (and EXTRA when given) as its arguments: its standard
// output, empty when it did not exit with 0; the wall time until it exited in ELAPSED_MS when given.
std::string RunChild(const char* mode, double* elapsedMs, const char* extra = nullptr);
