#pragma once
#include <string>

#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine::test {

// A scroll view in the middle of the screen (1080 x 1920, one pixel per canvas unit):
//   UI/List (ScrollRect, 600 x 500, screen x 240..840, y 710..1210)
//      /viewport (stretched, RectMask, a clear Image that takes presses between rows)
//         /content (top, full width, VerticalLayoutGroup, fitted to its rows' height)
//            /Row0 .. RowN-1 (600 x 100 buttons clicking their name into `log`)
class ListFixture : public UiFixture {
protected:
    static constexpr float kTop = 710.0f;  // screen y of the viewport's top edge
    static constexpr float kBottom = 1210.0f;
    static constexpr float kRowHeight = 100.0f;

    void MakeList(int rows) {
        list = Element(canvas, "List", {0, 0}, {600, 500});
        scroll = list->AddComponent<ScrollRect>();
        viewport = Element(list, "viewport", {0, 0}, {0, 0});
        viewport->GetComponent<RectTransform>()->SetStretch();
        viewport->AddComponent<RectMask>();
        viewport->AddComponent<Image>()->color = Color::Clear();
        content = Element(viewport, "content", {0, 0}, {0, 0});
        auto* rect = content->GetComponent<RectTransform>();
        rect->anchorMin = {0, 1};
        rect->anchorMax = {1, 1};
        rect->pivot = {0.5f, 1};
        content->AddComponent<VerticalLayoutGroup>();
        content->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
        scroll->content = rect->handleAs<RectTransform>();
        scroll->viewport = viewport->GetComponent<RectTransform>()->handleAs<RectTransform>();
        for (int i = 0; i < rows; ++i) ButtonElement(content, "Row" + std::to_string(i), {0, 0}, {600, kRowHeight});
    }

    Object* Row(int i) { return content->Find("Row" + std::to_string(i)); }
    // How far the content is scrolled down from its top, in canvas units.
    float Scrolled() { return content->GetComponent<RectTransform>()->anchoredPosition.y; }
    void ScrollTo(float y) { content->GetComponent<RectTransform>()->anchoredPosition.y = y; }

    void Drag(glm::vec2 from, glm::vec2 by, int steps) {
        Push(PointerEvent::Type::Press, from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            Push(PointerEvent::Type::Move, from + by * (static_cast<float>(i) / static_cast<float>(steps)));
            Frame();
        }
    }
    void Release(glm::vec2 at) {
        Push(PointerEvent::Type::Release, at);
        Frame();
    }

    Object* list = nullptr;
    Object* viewport = nullptr;
    Object* content = nullptr;
    ScrollRect* scroll = nullptr;
};

}  // namespace engine::test
