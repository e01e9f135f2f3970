/*
 * Builds two scrolling lists of made-up data when the component starts. Each list pairs a row
 * template with a content object and calls back into a fill method with the row and its index,
 * from which the texts, picture and claim handler are derived. Rows are looked into by child name,
 * and a missing child or component leaves that part of the row as it was.
 */
#include "DemoList.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {

void SetText(Object& row, const char* path, const std::string& text) {
    Object* label = row.Find(path);
    if (Text* t = label ? label->GetComponent<Text>() : nullptr) t->text = text;
}

}  // namespace

void DemoList::Start() {
    roster_ = RowList(rosterRow, rosterContent);
    // Both counts are clamped at 0 before the cast below, since a negative int would turn into an
    // enormous size_t.
    records_ = RowList(recordRow, recordContent);
    // A list that cannot be built says so in the log and stays empty.
    (void)roster_.Build(static_cast<size_t>(std::max(rosterCount, 0)),
                        [this](Object& row, size_t i) { FillRoster(row, i); });
    (void)records_.Build(static_cast<size_t>(std::max(recordCount, 0)),
                         [this](Object& row, size_t i) { FillRecord(row, i); });
}

void DemoList::FillRoster(Object& row, size_t index) {
    SetText(row, "Title", fmt::format("Hippo #{}", index + 1));
    // Levels run from 1 to 30 and speeds from 10 to 49: index 6 gives level 7 and speed 10 + 42 %
    // 40 = 12.
    SetText(row, "Subtitle", fmt::format("Level {} - speed {}", index % 30 + 1, 10 + index * 7 % 40));
    Object* icon = row.Find("Icon");
    if (Image* image = icon ? icon->GetComponent<Image>() : nullptr; image && !icons.empty()) {
        image->sprite = icons[index % icons.size()];
    }
    Object* claim = row.Find("ActionBtn");
    if (Button* button = claim ? claim->GetComponent<Button>() : nullptr) {
        // Rows are reused when the list is built again: one handler per row, for its index now.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self = handleAs<DemoList>(), index] {
            if (self) self->Claim(index);
        });
    }
}

void DemoList::FillRecord(Object& row, size_t index) {
    SetText(row, "Title", fmt::format("Withdrawal {}", 1001 + index));
    // Index 3 reads "4.11 BNB - day 4": 3 % 9 + 1 is 4, and 111 % 100 is 11.
    SetText(row, "Subtitle", fmt::format("{}.{:02} BNB - day {}", index % 9 + 1, index * 37 % 100, index + 1));
}

void DemoList::Claim(size_t index) {
    if (status) status->text = fmt::format("Claimed Hippo #{}", index + 1);
    Log::Info(fmt::format("Demo: claimed row {}", index));
}

}  // namespace engine
