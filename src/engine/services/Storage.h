#pragma once
#include <memory>

#include "engine/core/FrameSystem.h"
#include "engine/services/KeyValueStore.h"
#include "engine/services/SecureKeyStore.h"

namespace engine {

// The local key-value storage and the secure key store of this run, reachable from game code
// through the engine. The application opens both in the data folder; tests use memory.
class Storage : public FrameSystem {
public:
    Storage(std::unique_ptr<KeyValueStore> store, std::unique_ptr<SecureKeyStore> keys)
        : store_(std::move(store)), keys_(std::move(keys)) {}

    KeyValueStore& store() { return *store_; }
    // None when no key store could be set up (then protected records count as unreadable).
    SecureKeyStore* keys() { return keys_.get(); }

private:
    std::unique_ptr<KeyValueStore> store_;
    std::unique_ptr<SecureKeyStore> keys_;
};

}  // namespace engine
