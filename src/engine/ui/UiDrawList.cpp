#include "engine/ui/UiDrawList.h"

#include "engine/core/Fnv1a.h"

namespace engine {

void UiDrawList::KeyWhatLiesBehind() {
    const std::optional<size_t> backdrop = LastFreezing();
    if (!backdrop) {
        behindFreezeKey = 0;
        return;
    }
    Fnv1a key;
    key.Add(*backdrop);
    for (size_t i = 0; i < *backdrop; ++i) {
        const UiDrawItem& item = items[i];
        key.Add(item.kind);
        // A picture is told by its address: a new one, even in the old place, is a new object.
        key.Add(static_cast<const void*>(item.picture.get()));
        if (item.kind == UiDrawItem::Kind::Text) key.Add(TextOf(item));
    }
    // Never 0, which means no backdrop.
    behindFreezeKey = key.value() | 1u;
}

}  // namespace engine
