#include <gtest/gtest.h>

#include "ListFixture.h"
#include "engine/ui/ElementVisibility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"

namespace engine::test {
namespace {

class ClipTest : public ListFixture {
protected:
    // Quads of the rows (the viewport's clear image draws nothing), by their top edge on screen.
    std::vector<const UiDrawItem*> RowQuads(const UiDrawList& list) {
        std::vector<const UiDrawItem*> quads;
        for (const UiDrawItem& item : list.items) {
            if (item.kind == UiDrawItem::Kind::Quad) quads.push_back(&item);
        }
        return quads;
    }
    const UiRect kView{240, kTop, 600, 500};
};

TEST_F(ClipTest, RowsOutsideTheMaskAreCulledAndThoseAcrossItsEdgeCarryIt) {
    MakeList(10);
    ScrollTo(50);  // Row0 half above the top, Row5 half below the bottom
    UiDrawList drawn;
    ui.BuildDrawList(engine, drawn);
    const std::vector<const UiDrawItem*> quads = RowQuads(drawn);
    ASSERT_EQ(quads.size(), 6u) << "rows 6 to 9 lie wholly below the viewport";
    for (size_t i = 0; i < quads.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(quads[i]->rect, (UiRect{240, kTop - 50 + 100.0f * i, 600, 100}));
        const bool acrossAnEdge = i == 0 || i == 5;
        ASSERT_EQ(quads[i]->clip.has_value(), acrossAnEdge);
        if (acrossAnEdge) {
            EXPECT_EQ(*quads[i]->clip, kView);
        }
    }
}

TEST_F(ClipTest, TextAcrossTheEdgeCarriesTheClip) {
    MakeList(3);
    ScrollTo(50);
    Object* label = Element(Row(0), "Label", {0, 0}, {600, 100});
    auto* text = label->AddComponent<Text>();
    text->text = "Row zero";
    text->fontSize = 60;
    UiDrawList drawn;
    ui.BuildDrawList(engine, drawn);
    const auto it = std::find_if(drawn.items.begin(), drawn.items.end(),
                                 [](const UiDrawItem& item) { return item.kind == UiDrawItem::Kind::Text; });
    ASSERT_NE(it, drawn.items.end());
    ASSERT_TRUE(it->clip.has_value());
    EXPECT_EQ(*it->clip, kView);
}

TEST_F(ClipTest, NestedMasksClipToTheirCommonPart) {
    MakeList(1);
    // A masked box sticking out of the viewport's top right corner, and a picture larger than both.
    Object* box = Element(Row(0), "Box", {300, 100}, {200, 200});
    box->AddComponent<RectMask>();
    ImageElement(box, "Picture", {0, 0}, {1000, 1000});
    UiDrawList drawn;
    ui.BuildDrawList(engine, drawn);
    ASSERT_EQ(drawn.items.size(), 2u);  // the row and the picture
    ASSERT_TRUE(drawn.items[1].clip.has_value());
    // The box spans screen x 740..940 and y 560..760; the viewport ends at x 840 and begins at y 710.
    EXPECT_EQ(*drawn.items[1].clip, (UiRect{740, kTop, 100, 50}));

    box->GetComponent<RectMask>()->SetEnabled(false);
    ui.BuildDrawList(engine, drawn);
    ASSERT_EQ(drawn.items.size(), 2u);
    EXPECT_EQ(*drawn.items[1].clip, kView);
}

TEST_F(ClipTest, AnElementOutsideTheClipTakesItsSubtreeAlongButAHolderOfNoSizeDoesNot) {
    MakeList(1);
    // Both sit below the viewport; their children reach up into it.
    Object* box = Element(Row(0), "Box", {0, -520}, {100, 100});
    ImageElement(box, "Badge", {0, 400}, {50, 50});
    Object* holder = Element(Row(0), "Holder", {0, -520}, {0, 0});
    ImageElement(holder, "Badge", {0, 400}, {50, 50});
    EXPECT_EQ(VisibilityOf(engine, *box->Find("Badge")), ElementVisibility::Clipped);
    EXPECT_EQ(VisibilityOf(engine, *holder->Find("Badge")), ElementVisibility::Visible);
}

TEST_F(ClipTest, PressesOutsideTheClipFallThroughToWhatLiesBelow) {
    ButtonElement(canvas, "Under", {0, 0}, {1080, 1920})->gameObject().SetAsFirstSibling();
    MakeList(10);
    ScrollTo(50);
    Click({540, 1190});  // Row5, in view
    Click({540, 1230});  // Row5 again, below the viewport's edge
    Click({540, 1500});  // Row7, wholly clipped out
    EXPECT_EQ(log, (std::vector<std::string>{"Row5", "Under", "Under"}));
}

TEST_F(ClipTest, VisibilityTellsWhatTheFrameShows) {
    MakeList(10);
    ScrollTo(50);
    Row(3)->SetActive(false);
    Element(Row(2), "Blank", {0, 0}, {10, 10});
    const std::pair<const char*, ElementVisibility> cases[] = {
        {"Row0", ElementVisibility::Visible},        {"Row5", ElementVisibility::Visible},
        {"Row7", ElementVisibility::Clipped},        {"Row3", ElementVisibility::Inactive},
        {"Row2/Blank", ElementVisibility::NotDrawn}, {"", ElementVisibility::Visible},
    };
    for (const auto& [path, wanted] : cases) {
        SCOPED_TRACE(path);
        const Object* o = *path ? content->Find(path) : content;
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(VisibilityOf(engine, *o), wanted);
    }
}

}  // namespace
}  // namespace engine::test
