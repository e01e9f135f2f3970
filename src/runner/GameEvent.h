#pragma once
#include <any>
#include <exception>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "runner/EventAction.h"

// A process-wide event bus keyed by an enumeration: one set of handler lists per key type T. Handlers
// of a key run in the order they were added; ids count up from 1 over all keys of one T.
template <class T>
class GameEvent {
    static_assert(std::is_enum_v<T>, "不能使用枚举以外的类型初始化GameEvent");

public:
    struct Event {
        int id = 0;
        EventAction action;
    };

    static int Add(T key, EventAction callback) {
        _counter += 1;
        _dic[key].push_back(Event{_counter, std::move(callback)});
        return _counter;
    }

    // The first entry with this id, looking through the keys in their order; an unknown id changes nothing.
    static void Remove(int id) {
        for (auto& [key, list] : _dic) {
            for (auto it = list.begin(); it != list.end(); ++it) {
                if (it->id == id) {
                    list.erase(it);
                    return;
                }
            }
        }
    }

    // The first entry of the key whose callback equals this one; later equal entries stay.
    static void Remove(T key, const EventAction& callback) {
        auto found = _dic.find(key);
        if (found == _dic.end()) return;
        std::vector<Event>& list = found->second;
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (it->action == callback) {
                list.erase(it);
                return;
            }
        }
    }

    static void Dispatch(T key) { Run(key, std::any()); }
    template <class P>
    static void Dispatch(T key, P payload) {
        Run(key, std::any(std::move(payload)));
    }

    // Handlers currently listed under key.
    static size_t Count(T key) {
        auto found = _dic.find(key);
        return found == _dic.end() ? 0 : found->second.size();
    }

private:
    static void Run(T key, const std::any& payload) {
        auto found = _dic.find(key);
        if (found == _dic.end()) return;
        std::vector<Event>& list = found->second;
        // By position, with the length read before every call: a handler may add to or remove from
        // this list while it runs, so the entry is copied out before it is called.
        for (size_t position = 0; position < list.size(); ++position) {
            const EventAction action = list[position].action;
            try {
                action(payload);
            } catch (const std::exception& e) {
                engine::Log::Error(std::string("GameEvent: a handler failed: ") + e.what());
            } catch (...) {
                engine::Log::Error("GameEvent: a handler failed");
            }
        }
    }

    static inline int _counter = 0;
    static inline std::map<T, std::vector<Event>> _dic;
};
