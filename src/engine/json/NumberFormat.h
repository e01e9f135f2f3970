#pragma once
#include <string>

// The game's number texts, as its original runtime writes them: the value is first rounded to 7
// (float) or 15 (double) significant digits, then to the format, halves away from zero both times.
// NaN and infinities read "NaN", "Infinity", "-Infinity"; a value that rounds to zero has no minus.
namespace engine {

// Like the custom pattern "0.000" with `decimals` zeros after the point ("0" for 0 decimals).
std::string FormatFixed(float value, int decimals);
std::string FormatFixed(double value, int decimals);

// The general format (ToString() without a pattern): up to 7 (float) or 15 (double) significant
// digits, trailing zeros dropped, scientific "1.5E-05" / "1.234568E+08" when the decimal exponent is
// -5 or below, or at least the digit count.
std::string FormatGeneral(float value);
std::string FormatGeneral(double value);

}  // namespace engine
