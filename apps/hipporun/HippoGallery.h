#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/json/Field.h"
#include "engine/ui/Button.h"
#include "engine/ui/RowList.h"

// The hippo picture showcase (scene HippoGallery): cells made from a template, each a layered
// avatar of a random code drawn by NFT_HipposImage, with its code below; the shuffle button draws
// new codes. Codes use the layer values the pictures exist for (1 to 6 on every layer).
class HippoGallery : public engine::Component {
public:
    ENGINE_COMPONENT(HippoGallery)

    engine::Handle<engine::Object> cell;
    engine::Handle<engine::Object> cells;
    engine::Handle<engine::Button> shuffleBtn;
    int count = 12;

    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::Fields(Field("cell", &HippoGallery::cell), Field("cells", &HippoGallery::cells),
                                    Field("shuffleBtn", &HippoGallery::shuffleBtn),
                                    Field("count", &HippoGallery::count));
    }

    // A code of 13 two-digit hexadecimal layer values, each from 1 to 6.
    static std::string RandomCode();

protected:
    void Start() override;

private:
    void Shuffle();
    void FillCell(engine::Object& cell);

    engine::RowList cells_;
};
