#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Picture.h"
#include "engine/json/Field.h"
#include "engine/ui/RowList.h"

namespace engine {

class GalleryModal;

// The widget gallery (scene Gallery): fills the Lists page's scroll list with rows made from its
// ListRow template, and opens the sample modal (modal, a prefab path) for the row whose button was
// pressed.
class Gallery : public Component {
public:
    ENGINE_COMPONENT(Gallery)

    Handle<Object> row;
    Handle<Object> rows;
    std::vector<PictureRef> icons;
    int rowCount = 40;
    std::string modal = "Demo/GalleryModal";

    static constexpr auto Fields() {
        return json::Fields(json::Field("row", &Gallery::row), json::Field("rows", &Gallery::rows),
                            json::Field("icons", &Gallery::icons), json::Field("rowCount", &Gallery::rowCount),
                            json::Field("modal", &Gallery::modal));
    }

protected:
    void Start() override;

private:
    void FillRow(Object& row, size_t index);
    void ShowRow(size_t index);
    // The open modal, or a new one; none when it cannot be loaded.
    GalleryModal* FindOrLoadModal();

    RowList rows_;
};

}  // namespace engine
