/*
 * Checks how a rectangle is cut into the pieces that its covers leave visible. Piece counts and
 * areas are compared with worked values, then each pixel centre is tested, which catches gaps and
 * overlaps that a matching total area could hide.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/CoverCut.h"

using engine::UiRect;
using platform::sdl::CoverCut;

namespace {

// Overlapping pieces are counted twice, so an overlap makes the sum too large.
float Area(const std::vector<UiRect>& pieces) {
    float sum = 0.0f;
    for (const UiRect& p : pieces) sum += p.width * p.height;
    return sum;
}

// Pixel centres of rect that the pieces cover, each counted once per piece covering it.
int Coverage(const std::vector<UiRect>& pieces, float x, float y) {
    int n = 0;
    // Left and top edges are inside, right and bottom ones outside, so pieces that share an edge
    // never both claim a point on it.
    for (const UiRect& p : pieces) n += x >= p.x && x < p.x + p.width && y >= p.y && y < p.y + p.height;
    return n;
}

bool InAny(const std::vector<UiRect>& covers, float x, float y) {
    for (const UiRect& c : covers) {
        if (x >= c.x && x < c.x + c.width && y >= c.y && y < c.y + c.height) return true;
    }
    return false;
}

}  // namespace

TEST(CoverCut, PiecesShowExactlyWhatNoCoverHides) {
    struct Case {
        const char* name;
        std::vector<UiRect> covers;
        size_t expectPieces;
        float expectArea;
    };
    // Spans x 10 to 110 and y 20 to 80, an area of 6000. Only the overlap counts: the corner cover
    // at (90, 60) takes 20 x 20 = 400 of its 2500.
    const UiRect rect{10, 20, 100, 60};
    const Case cases[] = {
        {"no cover", {}, 1, 6000},
        {"a cover elsewhere", {{200, 200, 50, 50}}, 1, 6000},
        {"a panel in the middle leaves a frame", {{30, 40, 40, 20}}, 4, 6000 - 800},
        {"a band across the whole width leaves above and below", {{0, 40, 300, 10}}, 2, 6000 - 1000},
        {"a cover over one corner", {{90, 60, 50, 50}}, 2, 6000 - 400},
        {"two covers side by side", {{10, 20, 50, 60}, {60, 20, 50, 60}}, 0, 0},
        {"a cover larger than the rect", {{0, 0, 500, 500}}, 0, 0},
        {"an empty cover cuts nothing", {{30, 40, 0, 0}}, 1, 6000},
    };
    for (const Case& c : cases) {
        std::vector<UiRect> pieces;
        CoverCut::Uncovered(rect, c.covers, pieces);
        EXPECT_EQ(pieces.size(), c.expectPieces) << c.name;
        EXPECT_FLOAT_EQ(Area(pieces), c.expectArea) << c.name;
        // Every pixel of the rect outside the covers is drawn once, none under them.
        for (float y = rect.y + 0.5f; y < rect.y + rect.height; y += 1.0f) {
            for (float x = rect.x + 0.5f; x < rect.x + rect.width; x += 1.0f) {
                ASSERT_EQ(Coverage(pieces, x, y), InAny(c.covers, x, y) ? 0 : 1) << c.name << " at " << x << "," << y;
            }
        }
    }
}

TEST(CoverCut, ManyHolesStopTheCuttingWithTheRectStillWhole) {
    // A grid of small covers would cut a rect into more pieces than they save.
    std::vector<UiRect> covers;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) covers.push_back({20.0f + 40.0f * column, 20.0f + 40.0f * row, 10, 10});
    }
    std::vector<UiRect> pieces;
    CoverCut::Uncovered({0, 0, 200, 200}, covers, pieces);
    EXPECT_LE(pieces.size(), CoverCut::kMaxPieces);
    // Cutting out all 16 covers of 10 x 10 would leave exactly 40000 - 1600 = 38400; a larger area
    // proves that the cutting stopped early.
    EXPECT_GT(Area(pieces), 200.0f * 200.0f - 16 * 100.0f);
    // Whatever was cut, nothing outside the covers is lost.
    for (float y = 0.5f; y < 200; y += 1.0f) {
        for (float x = 0.5f; x < 200; x += 1.0f) {
            // Pixels under a cover are skipped, because once the cutting stops some of them may
            // still be drawn.
            if (!InAny(covers, x, y)) {
                ASSERT_EQ(Coverage(pieces, x, y), 1) << x << "," << y;
            }
        }
    }
}

TEST(CoverCut, CoversShrinkToTheWholePixelsInside) {
    // Edges round inwards, so a pixel only partly covered is not treated as hidden. Across, 10.4
    // to 40.6 becomes 11 to 40, a width of 29; down, 20 to 30.9 becomes 20 to 30.
    EXPECT_EQ(CoverCut::WholePixels({10.4f, 20.0f, 30.2f, 10.9f}), (UiRect{11, 20, 29, 10}));
    // 10.2 to 10.9 contains no whole pixel, so nothing is left.
    EXPECT_TRUE(CoverCut::WholePixels({10.2f, 0, 0.7f, 5}).empty());
}
