#pragma once
#include <string_view>

// Opening the online layer's screens by type name from the hub's screens, which may not include them.
struct HubPanels {
    // Find-or-load and show the panel; while its screen is not part of the game yet, one line
    // ("<button>: opens <panel>, which comes later") instead. True when it was shown.
    static bool Open(std::string_view button, std::string_view panel);
    // Opens the community's Discord link of the client configuration in the system browser.
    static void OpenDiscord();
};
