/*
 * Keeps one GameData record in memory and moves it to and from the local key-value store as JSON
 * text under a single key. The record is loaded when the singleton is created and written only on
 * request; save() and Clear() differ just in which record they pass to Store.
 */
#include "frame/User.h"

#include "engine/core/Engine.h"
#include "engine/json/Record.h"
#include "engine/services/Storage.h"
#include "frame/Project.h"

namespace {
engine::KeyValueStore* LocalStore() {
    engine::Storage* storage = engine::Current<engine::Storage>();
    if (!storage) engine::Log::Error("User: no local storage in this run");
    return storage ? &storage->store() : nullptr;
}
}  // namespace

std::string User::SaveKey() { return Project::Instance().Setting.GameName + "_SAVE_DATA"; }

void User::load() {
    // The defaults are turned into text too, so that a missing store, a missing entry and an empty
    // one take the same parsing path as a real save.
    const std::string fallback = engine::json::WriteLenient(GameData{});
    engine::KeyValueStore* store = LocalStore();
    std::string text = fallback;
    if (store) text = store->Get(SaveKey()).value_or(fallback);
    if (text.empty()) text = fallback;
    GameData data;
    engine::json::Error error;
    if (!engine::json::ReadLenient(text, data, &error)) {
        // A damaged save is kept in storage untouched until the next save() replaces it.
        engine::Log::Error("User: the saved progress is unreadable (" + error.Text() + "); starting from defaults");
        // Whatever the failed read left in data is thrown away, so a half-filled record never
        // reaches _data.
        data = GameData{};
    }
    _data = data;
}

void User::Store(const GameData& record) {
    engine::KeyValueStore* store = LocalStore();
    if (!store) return;
    store->Set(SaveKey(), engine::json::WriteLenient(record));
    if (!store->Flush()) engine::Log::Error("User: the progress could not be written to disk");
}

void User::save() { Store(_data); }

// A save() after this writes the progress still in memory back; load() first brings the defaults
// into memory.
void User::Clear() { Store(GameData{}); }
