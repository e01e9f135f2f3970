#pragma once
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace engine {

// A 64-bit FNV-1a hash built up value by value: cheap enough to key a frame's state every frame.
class Fnv1a {
public:
    template <class T>
    void Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes) hash_ = (hash_ ^ b) * 1099511628211ull;
    }
    void Add(std::string_view text) {
        Add(text.size());
        for (char c : text) Add(c);
    }
    uint64_t value() const { return hash_; }

private:
    uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace engine
