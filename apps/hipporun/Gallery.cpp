#include "Gallery.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <fmt/format.h>

#include "GalleryModal.h"
#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

void SetText(Object& row, const char* path, const std::string& text) {
    Object* label = row.Find(path);
    if (Text* t = label ? label->GetComponent<Text>() : nullptr) t->text = text;
}

}  // namespace

void Gallery::Start() {
    rows_ = RowList(row, rows);
    // A list that cannot be built has logged why; the gallery shows the rest.
    (void)rows_.Build(static_cast<size_t>(std::max(rowCount, 0)), [this](Object& r, size_t i) { FillRow(r, i); });
}

void Gallery::FillRow(Object& r, size_t index) {
    static constexpr std::array<std::string_view, 6> kKinds = {"Coins", "Gems", "Stars", "Trophy", "Stamina", "Gift"};
    SetText(r, "Title", fmt::format("Reward {}", index + 1));
    SetText(r, "Subtitle", fmt::format("{} x {}", kKinds[index % kKinds.size()], (index % 5 + 1) * 50));
    Object* icon = r.Find("Icon");
    if (Image* image = icon ? icon->GetComponent<Image>() : nullptr; image && !icons.empty()) {
        image->sprite = icons[index % icons.size()];
    }
    Object* action = r.Find("ActionBtn");
    if (Button* button = action ? action->GetComponent<Button>() : nullptr) {
        // Rows are reused when the list is built again: one handler per row, for its index now. It
        // holds the gallery weakly and, as a guarded listener does, calls it only while it is live.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self = handleAs<Gallery>(), index] {
            if (self && self->isActiveAndEnabled()) self->ShowRow(index);
        });
    }
}

void Gallery::ShowRow(size_t index) {
    if (GalleryModal* panel = FindOrLoadModal()) {
        panel->ShowRow(index, icons.empty() ? PictureRef() : icons[index % icons.size()]);
        Log::Info(fmt::format("Gallery: row {} pressed", index + 1));
    }
}

GalleryModal* Gallery::FindOrLoadModal() {
    for (size_t i = 0; i < gameObject().childCount(); ++i) {
        Object* child = gameObject().child(i);
        if (child->pendingDestroy()) continue;
        if (auto* open = child->GetComponent<GalleryModal>()) return open;
    }
    Resources* resources = Current<Resources>();
    Object* copy = resources ? resources->Instantiate(modal, &gameObject()) : nullptr;
    auto* loaded = copy ? copy->GetComponent<GalleryModal>() : nullptr;
    if (copy && !loaded) {
        Log::Error("Gallery: " + modal + " has no GalleryModal");
        scene().DestroyImmediate(copy);
    }
    return loaded;
}

}  // namespace engine
