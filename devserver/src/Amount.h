#pragma once
// Asset amounts as whole numbers of 1e-8 units, read from and written as decimal text.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace devserver {

constexpr std::int64_t kUnitsPerWhole = 100000000;

// Accepts "12", "12.5", "0.00000001" and the exponent form "1.5E+07" a general number format writes.
// None for anything else, for more than 8 decimals of precision or for amounts above 10^10.
std::optional<std::int64_t> parseAmount(std::string_view text);
// 1234500000000 -> "12345", 325000000 -> "3.25"; trailing zeros dropped.
std::string formatAmount(std::int64_t units);

}  // namespace devserver
