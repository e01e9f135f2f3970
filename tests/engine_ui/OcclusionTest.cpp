/*
 * Tests how quads wholly covered by a later opaque one are taken out of a draw list, and which
 * opaque areas are noted down for the quads that stay. CullHiddenItems changes the list in place.
 * It also takes an OpaqueRegions, which each test keeps across its calls, as a renderer would from
 * frame to frame. Items are drawn in list order, so what comes later lies on top.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/OpaqueRegions.h"
#include "engine/ui/UiOcclusion.h"

namespace {

using engine::Color;
using engine::UiDrawItem;
using engine::UiRect;

// 4 x 4: opaque but for the top-left texel.
engine::PictureRef CornerHole() {
    auto picture = std::make_shared<engine::Picture>();
    picture->path = "corner-hole";
    picture->width = 4;
    picture->height = 4;
    picture->rgba.assign(4 * 4 * 4, 255);
    // Four bytes per texel, so index 3 is the alpha of the first texel.
    picture->rgba[3] = 0;
    return picture;
}

// The defaults give a plain white quad with no picture, which is opaque. A case changes just what
// it is about.
UiDrawItem Quad(UiRect rect, Color color = Color::White(), engine::PictureRef picture = nullptr,
                UiRect uv = {0, 0, 1, 1}) {
    UiDrawItem item;
    item.rect = rect;
    item.color = color;
    item.picture = std::move(picture);
    item.uv = uv;
    return item;
}

TEST(Occlusion, AQuadWhollyUnderALaterOpaqueOneIsLeftOut) {
    const UiDrawItem under = Quad({100, 100, 50, 50}, Color::Red());
    UiDrawItem text = under;
    // Otherwise the same as the quad in the first case, so its kind alone decides that it stays.
    text.kind = UiDrawItem::Kind::Text;
    UiDrawItem clipped = Quad({0, 0, 400, 400});
    clipped.clip = UiRect{120, 120, 10, 10};
    UiDrawItem radial = Quad({0, 0, 400, 400});
    radial.fillMethod = engine::FillMethod::Radial360;
    radial.fillAmount = 0.5f;
    struct Case {
        const char* name;
        UiDrawItem under;
        UiDrawItem over;
        bool hidden;
    };
    // A cover counts one pixel less on each side. 90..160 becomes 91..159 and still holds
    // 100..150, whereas 100..150 becomes 101..149 and does not. The hole fills uv 0..0.25 in both
    // directions. A part starting at 0.25 touches it, and filtering mixes its alpha in, while one
    // starting at 0.5 keeps a whole texel of distance.
    const Case cases[] = {
        {"a plain opaque quad", under, Quad({90, 90, 70, 70}), true},
        {"edges that meet: the edge pixels blend", under, Quad({100, 100, 50, 50}), false},
        {"partly outside", under, Quad({110, 90, 70, 70}), false},
        {"a translucent tint", under, Quad({0, 0, 400, 400}, Color{1, 1, 1, 0.99f}), false},
        {"text stays", text, Quad({0, 0, 400, 400}), false},
        {"the cover clipped to a smaller area", under, clipped, false},
        {"a partial radial fill", under, radial, false},
        {"a picture with a transparent texel", under, Quad({0, 0, 400, 400}, Color::White(), CornerHole()), false},
        {"the opaque part of that picture", under,
         Quad({0, 0, 400, 400}, Color::White(), CornerHole(), {0.5f, 0.5f, 0.5f, 0.5f}), true},
        {"a part next to the hole, reached by filtering", under,
         Quad({0, 0, 400, 400}, Color::White(), CornerHole(), {0.25f, 0.25f, 0.75f, 0.75f}), false},
    };
    engine::OpaqueRegions regions;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::UiDrawList list;
        list.items = {c.under, c.over};
        engine::CullHiddenItems(list, regions);
        ASSERT_EQ(list.items.size(), c.hidden ? 1u : 2u);
        EXPECT_EQ(list.items.back().rect, c.over.rect) << "the cover itself stays";
    }
}

TEST(Occlusion, OnlyLaterItemsHideAndOpaqueAreasAreListed) {
    engine::UiDrawList list;
    // The small quad spans 50..70 and the red one 40..80, so the red covers it with room to spare.
    // The black one is larger than both but lies beneath them.
    list.items = {Quad({0, 0, 200, 200}, Color::Black()), Quad({50, 50, 20, 20}), Quad({40, 40, 40, 40}, Color::Red())};
    engine::OpaqueRegions regions;
    engine::CullHiddenItems(list, regions);
    ASSERT_EQ(list.items.size(), 2u) << "the small quad under the red one goes";
    EXPECT_EQ(list.items[0].color, Color::Black()) << "a later item never hides one drawn after it";
    EXPECT_EQ(list.items[1].color, Color::Red());
    using Area = engine::UiDrawList::OpaqueArea;
    // Each area is its quad less one pixel per side, so 0..200 becomes 1..199. Red was third, but
    // its place is 1 now that the small quad is out.
    EXPECT_EQ(list.opaqueAreas, (std::vector<Area>{{{1, 1, 198, 198}, 0}, {{41, 41, 38, 38}, 1}}))
        << "in item order, with the items' places in the list left";
}

TEST(Occlusion, APictureHidesOnceItsPixelsWereInMemoryAndAfterTheyWent) {
    // Four opaque texels, handed over as a decoding function that runs when the pixels are first
    // needed.
    auto Opaque = [] { return engine::Picture::Pixels(2 * 2 * 4, 255); };
    const auto never = std::make_shared<engine::Picture>(engine::Picture::Undecoded("never", 2, 2, Opaque));
    const auto uploaded = std::make_shared<engine::Picture>(engine::Picture::Undecoded("uploaded", 2, 2, Opaque));
    (void)uploaded->pixels();
    // Reading the pixels just above decoded them. Releasing them now gives a picture with nothing
    // in memory whose opacity has been seen, unlike the other one, which was never decoded.
    ASSERT_TRUE(uploaded->ReleasePixels());
    engine::OpaqueRegions regions;
    for (const auto& [picture, hides] : {std::pair{never, false}, {uploaded, true}}) {
        SCOPED_TRACE(picture->path);
        engine::UiDrawList list;
        list.items = {Quad({10, 10, 10, 10}), Quad({0, 0, 100, 100}, Color::White(), picture)};
        engine::CullHiddenItems(list, regions);
        EXPECT_EQ(list.items.size(), hides ? 1u : 2u);
        // Holds for both pictures, as one that was never decoded counts as released too. Its
        // opacity stays unknown and the quad beneath is kept, which costs some drawing but no
        // decoding.
        EXPECT_TRUE(picture->pixelsReleased()) << "asking never decodes";
    }
}

}  // namespace
