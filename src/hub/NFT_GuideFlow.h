#pragma once
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "frame/UIInterface.h"

// The guide links ("UI/NFT_GuideFlow"): one picture button per entry of the guide configuration
// "GUIDEFLOWConfig/GuideFlowConfig", each opening its page in the system browser.
class NFT_GuideFlow : public UIInterface {
public:
    ENGINE_COMPONENT(NFT_GuideFlow)

    engine::Handle<engine::Button> CloseBtn;
    // Where the entries' buttons go.
    engine::Handle<engine::Object> ButtonsRoot;
    // The pattern of one entry: a button whose picture is the entry's; kept inactive outside the root.
    engine::Handle<engine::Button> ButtonTemplate;

    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::Fields(UIInterface::Fields(), Field("CloseBtn", &NFT_GuideFlow::CloseBtn),
                                    Field("ButtonsRoot", &NFT_GuideFlow::ButtonsRoot),
                                    Field("ButtonTemplate", &NFT_GuideFlow::ButtonTemplate));
    }

    static constexpr const char* kPictureFolder = "GUIDEFLOWConfig/";

    // Shows the panel and adds one button per entry, after those of earlier showings.
    void Show() override;

protected:
    void Awake() override;
};
