/*
 * Stores the level's gold and fills the win screen's amounts, skipping a label whose handle is
 * empty.
 */
#include "runner/WinUI.h"

#include <string>

#include "frame/User.h"

void WinUI::Init(int value) {
    gold = value;
    if (engine::Text* text = textAd.get()) text->text = std::to_string(gold * kAdFactor);
    if (engine::Text* text = textGold.get()) text->text = std::to_string(gold);
    if (engine::Text* text = goldText.get()) text->text = std::to_string(User::Instance()->Data().money);
}
