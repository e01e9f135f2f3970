/*
 * Declares the deposit panel: the handles of its buttons, address label and picture, and the field
 * list that pairs each with its name.
 */
#pragma once
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/UIInterface.h"

// The wallet address for deposits ("UI/NFT_Receive"), whole, with a copy button.
class NFT_Receive : public UIInterface {
public:
    ENGINE_COMPONENT(NFT_Receive)

    engine::Handle<engine::Button> CloseBtn;
    engine::Handle<engine::Button> CopyAddressBtn;
    engine::Handle<engine::Text> AddressText;
    // The one field of this panel marked Optional() in the list below.
    engine::Handle<engine::Image> ReceivePic;

    // Starts from the base panel's fields and adds the four declared here.
    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::Fields(UIInterface::Fields(), Field("CloseBtn", &NFT_Receive::CloseBtn),
                                    Field("CopyAddressBtn", &NFT_Receive::CopyAddressBtn),
                                    Field("AddressText", &NFT_Receive::AddressText),
                                    Field("ReceivePic", &NFT_Receive::ReceivePic).Optional());
    }

    // Reads the address again on each showing, so a wallet record that has changed since the last
    // one is picked up.
    void Show() override;
    void OnCloseBtn() { Close(); }
    // The whole address goes to the clipboard.
    void OnCopyAddressBtn();

protected:
    void Awake() override;
};
