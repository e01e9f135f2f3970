#pragma once
// The shop's two potions: what they cost, what they restore and how long they cool down.
#include <array>
#include <cstdint>
#include <string>

namespace devserver {

enum class PotionEffect { Stamina, Health };

struct Potion {
    const char* id;
    const char* name;
    const char* image;
    const char* sku;
    const char* price;  // ZEP
    std::int64_t propsId;
    PotionEffect effect;
    std::int64_t coolDownMs;  // 0: none
};

constexpr std::int64_t kStaminaCoolDownMs = 3600LL * 1000;

constexpr std::array<Potion, 2> kPotions = {{
    {"1001", "Potion Of Stamina", "potion_stamina.png", "potion.stamina", "100", 1, PotionEffect::Stamina,
     kStaminaCoolDownMs},
    {"1002", "Potion Of Health", "potion_health.png", "potion.health", "300", 2, PotionEffect::Health, 0},
}};

// None (nullptr) for an unknown product id.
inline const Potion* findPotion(const std::string& id) {
    for (const auto& potion : kPotions) {
        if (id == potion.id) {
            return &potion;
        }
    }
    return nullptr;
}

}  // namespace devserver
