/*
 * Formats and reads amounts by handing the device's decimal separator to Decimal. The separator is
 * asked for again on each call and not kept here.
 */
#include "frame/NumberText.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"

char NumberText::Separator() {
    engine::Platform* platform = engine::Current<engine::Platform>();
    return platform ? platform->device().DecimalSeparator() : '.';
}

std::string NumberText::General(const engine::Decimal& value) { return value.ToGeneral(Separator()); }

std::string NumberText::Exact(const engine::Decimal& value) { return value.ToString(Separator()); }

std::string NumberText::Fixed(const engine::Decimal& value, int decimals) {
    return value.ToFixed(decimals, Separator());
}

std::optional<engine::Decimal> NumberText::ParseTyped(std::string_view text) {
    return engine::Decimal::ParseTyped(text, Separator());
}

std::string NumberText::FromServer(std::string_view text, std::string_view what) {
    // Parsed without the device's separator, since the server writes '.' on every device: "20.50"
    // becomes "20,50" where the device uses a comma. Only the output follows the device.
    if (const std::optional<engine::Decimal> value = engine::Decimal::Parse(text)) return Exact(*value);
    engine::Log::Error(std::string(what) + ": \"" + std::string(text) + "\" is not an amount");
    return std::string(text);
}
