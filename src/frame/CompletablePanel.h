#pragma once
#include <functional>

#include "frame/UIInterface.h"

// A panel that runs a completion action once it has closed (the opening screen, the level result).
// Folders below the panel's own reach it through this type, found by the panel's type name
// (UIRoot::FindUI<CompletablePanel>("NFT_Result")), so their includes still point down.
class CompletablePanel : public UIInterface {
public:
    // Run once, right after the panel is destroyed by Close; read when it runs, so a value set after
    // Close was called is the one that runs.
    std::function<void()> OnComplete;
};
