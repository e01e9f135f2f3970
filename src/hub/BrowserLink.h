#pragma once
#include <string>

// Opens a community or guide link in the system browser. The text goes out as it is, an empty one
// too: the configuration decides what the links are.
struct BrowserLink {
    static void Open(const std::string& url);
};
