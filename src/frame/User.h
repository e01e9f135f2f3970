#pragma once
#include <string>

#include "frame/GameData.h"
#include "frame/MonoSingleton.h"

// Holds the saved progress in memory and keeps it in local storage under GameName + "_SAVE_DATA".
class User : public MonoSingleton<User> {
public:
    ENGINE_COMPONENT(User)

    GameData& Data() { return _data; }
    // Writes the record and flushes storage at once.
    void save();
    void load();
    // Stores the default record; the record in memory is left as it is.
    void Clear();

    static std::string SaveKey();

protected:
    void OnSingletonCreated() override { load(); }

private:
    void Store(const GameData& record);
    GameData _data;
};
