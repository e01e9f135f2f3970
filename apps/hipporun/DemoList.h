#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Picture.h"
#include "engine/json/Field.h"
#include "engine/ui/RowList.h"
#include "engine/ui/Text.h"

namespace engine {

// The list demo (scene ListDemo): fills a roster and a list of records from their row templates, so
// scrolling, clipping, tabs and row buttons can be tried before the game's own panels exist. A
// roster row's button claims its hippo and says so in the status label.
class DemoList : public Component {
public:
    ENGINE_COMPONENT(DemoList)

    Handle<Object> rosterRow;
    Handle<Object> rosterContent;
    Handle<Object> recordRow;
    Handle<Object> recordContent;
    Handle<Text> status;
    std::vector<PictureRef> icons;
    int rosterCount = 60;
    int recordCount = 25;

    static constexpr auto Fields() {
        return json::Fields(
            json::Field("rosterRow", &DemoList::rosterRow), json::Field("rosterContent", &DemoList::rosterContent),
            json::Field("recordRow", &DemoList::recordRow), json::Field("recordContent", &DemoList::recordContent),
            json::Field("status", &DemoList::status), json::Field("icons", &DemoList::icons),
            json::Field("rosterCount", &DemoList::rosterCount), json::Field("recordCount", &DemoList::recordCount));
    }

protected:
    void Start() override;

private:
    void FillRoster(Object& row, size_t index);
    void FillRecord(Object& row, size_t index);
    void Claim(size_t index);

    RowList roster_;
    RowList records_;
};

}  // namespace engine
