#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/Decimal.h"

// Amounts as the device shows and reads them: its decimal separator, no grouping. What goes to the
// server is always Decimal's own form ('.'), whatever the device says.
struct NumberText {
    // The device's decimal separator; '.' without a platform.
    [[nodiscard]] static char Separator();
    // The general format ("12.5", "12,5").
    [[nodiscard]] static std::string General(const engine::Decimal& value);
    // The digits as held ("20.50", "20,50").
    [[nodiscard]] static std::string Exact(const engine::Decimal& value);
    // Exactly `decimals` decimals, rounded half away from zero.
    [[nodiscard]] static std::string Fixed(const engine::Decimal& value, int decimals);
    // A typed amount in the device's format; none when it is not one.
    [[nodiscard]] static std::optional<engine::Decimal> ParseTyped(std::string_view text);
    // A server's amount text shown in the device's format: as held when it is a number, else as
    // sent (one log line naming `what`).
    [[nodiscard]] static std::string FromServer(std::string_view text, std::string_view what);
};
