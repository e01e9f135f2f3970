#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "frame/UIInterface.h"

// The copy confirmation ("UI/NFT_CopyTips"): every copy button puts its text on the clipboard and shows
// this at itself. Once shown it fades out over a second and closes; showing it again meanwhile only
// moves it, so it still closes a second after the first copy.
class NFT_CopyTips : public UIInterface {
public:
    ENGINE_COMPONENT(NFT_CopyTips)

    static constexpr double kFadeSeconds = 1.0;

    // The bubble's picture has a shadow margin around its face, so its rectangle may touch the
    // screen's sides; the pointer stays this far from the rectangle's ends, clear of the round corners.
    static constexpr float kPointerInset = 90.0f;

    engine::Handle<engine::Image> Self;  // the bubble
    engine::Handle<engine::Image> Text;  // the picture that carries the message
    engine::Handle<engine::Image> Pointer;  // under the bubble, over the button

    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::Fields(UIInterface::Fields(), Field("Self", &NFT_CopyTips::Self),
                                    Field("Text", &NFT_CopyTips::Text),
                                    Field("Pointer", &NFT_CopyTips::Pointer).Optional());
    }

    void Show() override;
    // Puts this panel's point (its pivot) on the pivot of `target`, an element under the same canvas,
    // then slides the bubble sideways as far as it takes to keep it inside the screen.
    void MoveTo(const engine::Component& target);

    // The system clipboard's text becomes `text` (nothing happens without a platform).
    static void ToClipboard(const std::string& text);
    // Find or open the confirmation, show it and move it to `button`.
    static NFT_CopyTips* ShowAt(const engine::Component& button);

protected:
    void OnDisable() override { _fading = false; }

private:
    engine::Routine Fade();
    // Self and Text become white with that alpha; the tip's other graphics keep their colour.
    void SetAlpha(float alpha);
    void KeepBubbleOnScreen();

    bool _fading = false;
};
