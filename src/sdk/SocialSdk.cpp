/*
 * Keeps one process-wide flag and completes initialisation inside the call: the flag is set before
 * the callback runs.
 */
#include "sdk/SocialSdk.h"

namespace {
bool initialized = false;
}

void SocialSdk::Init(std::function<void()> onInitComplete, std::function<void(bool)>, const char*) {
    initialized = true;
    if (onInitComplete) onInitComplete();
}

bool SocialSdk::IsInitialized() { return initialized; }

void SocialSdk::Reset() { initialized = false; }
