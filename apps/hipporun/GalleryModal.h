#pragma once
#include <cstddef>

#include "engine/core/Handle.h"
#include "engine/json/Field.h"
#include "engine/core/Picture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/UIInterface.h"

namespace engine {

// The gallery's sample modal (Demo/GalleryModal): a veil and a panel that say which list row's button
// was pressed. Its close and OK buttons close it, and so does the back key.
class GalleryModal : public UIInterface {
public:
    ENGINE_COMPONENT(GalleryModal)

    // Named after the objects they bind to when the prefab leaves them unset.
    Handle<Text> Title;
    Handle<Image> RewardIcon;
    Handle<Text> Message;
    Handle<Button> CloseBtn;
    Handle<Button> OkBtn;

    static constexpr auto Fields() {
        return json::Fields(
            UIInterface::Fields(), json::Field("Title", &GalleryModal::Title),
            json::Field("RewardIcon", &GalleryModal::RewardIcon), json::Field("Message", &GalleryModal::Message),
            json::Field("CloseBtn", &GalleryModal::CloseBtn), json::Field("OkBtn", &GalleryModal::OkBtn));
    }

    // Shows the panel for the row at index (from 0) with the row's picture (none: the prefab's).
    void ShowRow(size_t index, const PictureRef& picture);

protected:
    void Start() override;
};

}  // namespace engine
