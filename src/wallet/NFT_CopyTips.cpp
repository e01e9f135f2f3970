/*
 * Shows a short confirmation beside the button that was pressed. ShowAt opens the panel through
 * UIRoot and then moves it to the button, while Fade lowers the opacity frame by frame and closes
 * the panel at the end. The _fading flag allows one fade at a time; OnDisable clears it, so the
 * next opening can start a new one.
 */
#include "wallet/NFT_CopyTips.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenClock.h"
#include "engine/ui/CanvasViewport.h"
#include "engine/ui/RectTransform.h"
#include "frame/UIRoot.h"

void NFT_CopyTips::Show() {
    gameObject().SetActive(true);
    // A fade already under way goes on with its own clock; a second one would fight it over the
    // alpha and close the panel too.
    if (_fading) return;
    _fading = true;
    StartRoutine(Fade());
}

engine::Routine NFT_CopyTips::Fade() {
    SetAlpha(1.0f);
    double t = engine::Time::deltaTime();
    // Closes on the first frame after the whole second; summed frame times may land a hair either side.
    const double end = kFadeSeconds + engine::TweenClock::Tolerance(kFadeSeconds);
    while (true) {
        co_await engine::NextFrame{};
        // With frames of 0.25 seconds the alpha runs 0.75, 0.5, 0.25, 0; the next frame has t =
        // 1.25, where SetAlpha clamps the negative value to 0 and the panel closes.
        SetAlpha(static_cast<float>(1.0 - t / kFadeSeconds));
        if (t > end) {
            Close();
            co_return;
        }
        t += engine::Time::deltaTime();
    }
}

void NFT_CopyTips::SetAlpha(float alpha) {
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    std::vector<engine::Graphic*> graphics;
    gameObject().GetComponentsInChildren<engine::Graphic>(graphics, true);
    for (engine::Graphic* graphic : graphics) {
        if (graphic == Self.get() || graphic == Text.get()) {
            graphic->color = engine::Color{1.0f, 1.0f, 1.0f, alpha};
        } else {
            graphic->color.a = alpha;
        }
    }
}

void NFT_CopyTips::MoveTo(const engine::Component& target) {
    auto* own = gameObject().GetComponent<engine::RectTransform>();
    auto* aim = target.gameObject().GetComponent<engine::RectTransform>();
    if (!own || !aim) return;
    const std::optional<engine::UiRect> ownRect = own->canvasRect();
    const std::optional<engine::UiRect> aimRect = aim->canvasRect();
    if (!ownRect || !aimRect) return;
    // Both points are in canvas units, so the gap between them is how far to move.
    const glm::vec2 from = ownRect->min() + ownRect->size() * own->pivot;
    const glm::vec2 to = aimRect->min() + aimRect->size() * aim->pivot;
    own->anchoredPosition += to - from;
    KeepBubbleOnScreen();
}

void NFT_CopyTips::KeepBubbleOnScreen() {
    engine::RectTransform* bubble = Self ? Self->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    engine::RectTransform* pointer = Pointer ? Pointer->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (!bubble) return;
    // The shift of an earlier call is undone before measuring; otherwise it would be counted into
    // the new one.
    bubble->anchoredPosition.x = 0.0f;
    if (pointer) pointer->anchoredPosition.x = 0.0f;
    const std::optional<engine::UiRect> rect = bubble->canvasRect();
    if (!rect) return;
    const float width = engine::CanvasViewport::kReferenceResolution.x;
    float shift = 0.0f;
    if (rect->x < 0.0f) shift = -rect->x;
    if (rect->max().x > width) shift = width - rect->max().x;
    // The furthest the pointer may sit from the bubble's middle. A bubble 600 wide allows 300 - 90
    // = 210; one narrower than 180 allows no shift at all.
    const float reach = std::max(0.0f, rect->width * 0.5f - kPointerInset);
    shift = std::clamp(shift, -reach, reach);
    bubble->anchoredPosition.x = shift;
    // The opposite offset keeps the pointer at the button while the bubble slides: a bubble 40
    // units past the left side moves by 40 and its pointer by -40.
    if (pointer) pointer->anchoredPosition.x = -shift;
}

void NFT_CopyTips::ToClipboard(const std::string& text) {
    if (engine::Platform* platform = engine::Current<engine::Platform>()) platform->clipboard().Set(text);
}

NFT_CopyTips* NFT_CopyTips::ShowAt(const engine::Component& button) {
    UIRoot* root = UIRoot::Existing();
    NFT_CopyTips* tips = root ? root->OpenUI<NFT_CopyTips>() : nullptr;
    // Returns null if there is no UIRoot or the panel can't be opened.
    if (tips) tips->MoveTo(button);
    return tips;
}
