/*
 * Fills in the title, icon and message for a chosen row before showing the panel, and lets either
 * button close it. Rows count from 0 in code and from 1 on screen.
 */
#include "GalleryModal.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine {

void GalleryModal::Start() {
    if (!Title || !RewardIcon || !Message || !CloseBtn || !OkBtn) {
        Log::Error("Gallery: GalleryModal needs its title, icon, message and two buttons");
        return;
    }
    CloseBtn->onClick.AddListener(this, &GalleryModal::Close);
    OkBtn->onClick.AddListener(this, &GalleryModal::Close);
}

void GalleryModal::ShowRow(size_t index, const PictureRef& picture) {
    if (Title) Title->text = fmt::format("Reward {}", index + 1);
    // An empty picture leaves the icon's present sprite alone.
    if (RewardIcon && picture) RewardIcon->sprite = picture;
    if (Message) Message->text = fmt::format("You pressed the button of row {}.", index + 1);
    Show();
}

}  // namespace engine
