/*
 * Checks how a picture with borders is cut into at most nine parts, and how a partial fill then
 * trims them. A case gives four column edges and four row edges, both on screen and in the
 * picture. Expected turns these into the list of cells, and ExpectParts compares that list with
 * the real parts one by one, so the order counts too. The fill tests use the same kind of table,
 * with edges moved to where the cut falls.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/NineSlice.h"

namespace engine::test {
namespace {

// A 100 x 50 picture with borders left 10, bottom 5, right 20, top 15.
constexpr glm::vec2 kPicture{100, 50};
// The order is left, bottom, right, top, while the row edges run from the top down. The 15
// therefore comes first in the ys and vs below, and the 5 last.
constexpr glm::vec4 kBorder{10, 5, 20, 15};

// Four edges bound three cells in each direction. Two equal neighbours make a cell without area,
// which is how a case says that a column or row has vanished.
struct SliceCase {
    const char* name;
    UiRect rect;
    glm::vec2 pixelsPerTexel;
    bool fillCenter;
    // Column and row edges on screen and in the picture; the parts are the cells between them that
    // have an area, rows top down, left to right.
    float xs[4], ys[4], us[4], vs[4];
};

// Builds the parts from the edges alone and reads neither the case's rect nor its pixelsPerTexel.
// The expectation is thus independent of the arithmetic under test.
std::vector<NineSlice::Part> Expected(const SliceCase& c) {
    std::vector<NineSlice::Part> parts;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Without a filled centre just the middle cell is left out; the eight around it stay.
            if (row == 1 && column == 1 && !c.fillCenter) continue;
            const UiRect rect{c.xs[column], c.ys[row], c.xs[column + 1] - c.xs[column], c.ys[row + 1] - c.ys[row]};
            // Cells without area are not listed, so they must not count here either. In
            // SmallerThanItsBorders the middle column and row are empty and just the four corners
            // remain.
            if (rect.width <= 0 || rect.height <= 0) continue;
            parts.push_back(
                {rect, {c.us[column], c.vs[row], c.us[column + 1] - c.us[column], c.vs[row + 1] - c.vs[row]}});
        }
    }
    return parts;
}

void ExpectParts(const NineSlice& slice, const std::vector<NineSlice::Part>& expected) {
    // ASSERT leaves this function at once, so a wrong count is reported without indexing past the
    // parts there are.
    ASSERT_EQ(slice.count, expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const NineSlice::Part& p = slice.parts[i];
        const NineSlice::Part& e = expected[i];
        // Compared with a tolerance, since the edges come from float divisions. Picture
        // coordinates run from 0 to 1 and get the tighter one.
        EXPECT_NEAR(p.rect.x, e.rect.x, 1e-4f) << i;
        EXPECT_NEAR(p.rect.y, e.rect.y, 1e-4f) << i;
        EXPECT_NEAR(p.rect.width, e.rect.width, 1e-4f) << i;
        EXPECT_NEAR(p.rect.height, e.rect.height, 1e-4f) << i;
        EXPECT_NEAR(p.uv.x, e.uv.x, 1e-5f) << i;
        EXPECT_NEAR(p.uv.y, e.uv.y, 1e-5f) << i;
        EXPECT_NEAR(p.uv.width, e.uv.width, 1e-5f) << i;
        EXPECT_NEAR(p.uv.height, e.uv.height, 1e-5f) << i;
    }
}

class Slices : public ::testing::TestWithParam<SliceCase> {};

// Picture edges depend on the borders and the picture's size, not on the rectangle, so they are
// the same in each case below: 10 / 100 = 0.1, 1 - 20 / 100 = 0.8, 15 / 50 = 0.3 and 1 - 5 / 50 =
// 0.9.
TEST_P(Slices, CornersKeepTheirSizeAndTheRestStretches) {
    const SliceCase& c = GetParam();
    ExpectParts(NineSlice::Of(c.rect, kPicture, kBorder, c.pixelsPerTexel, c.fillCenter), Expected(c));
}

// For Wide the right column starts at 200 - 20 = 180 and the bottom row at 100 - 5 = 95; Placed is
// the same moved by (50, 20). Two pixels per texel double the borders: 20, 200 - 40 = 160, 30 and
// 100 - 10 = 90. For a 15 x 10 rectangle the columns become 5 and 10 and the rows 7.5 and 2.5. At
// a width of 6 the factor is 6 / 30 = 0.2, so the columns are 2 and 4. Each direction shrinks by
// its own factor.
INSTANTIATE_TEST_SUITE_P(
    Sizes, Slices,
    ::testing::Values(SliceCase{"Wide",
                                {0, 0, 200, 100},
                                {1, 1},
                                true,
                                {0, 10, 180, 200},
                                {0, 15, 95, 100},
                                {0, 0.1f, 0.8f, 1},
                                {0, 0.3f, 0.9f, 1}},
                      SliceCase{"Placed",
                                {50, 20, 200, 100},
                                {1, 1},
                                true,
                                {50, 60, 230, 250},
                                {20, 35, 115, 120},
                                {0, 0.1f, 0.8f, 1},
                                {0, 0.3f, 0.9f, 1}},
                      SliceCase{"BordersTwiceAsLarge",
                                {0, 0, 200, 100},
                                {2, 2},
                                true,
                                {0, 20, 160, 200},
                                {0, 30, 90, 100},
                                {0, 0.1f, 0.8f, 1},
                                {0, 0.3f, 0.9f, 1}},
                      SliceCase{"Frame",
                                {0, 0, 200, 100},
                                {1, 1},
                                false,
                                {0, 10, 180, 200},
                                {0, 15, 95, 100},
                                {0, 0.1f, 0.8f, 1},
                                {0, 0.3f, 0.9f, 1}},
                      // 15 x 10 is less than the borders (30 x 20): they shrink to half and meet; no edges, no centre.
                      SliceCase{"SmallerThanItsBorders",
                                {0, 0, 15, 10},
                                {1, 1},
                                true,
                                {0, 5, 5, 15},
                                {0, 7.5f, 7.5f, 10},
                                {0, 0.1f, 0.8f, 1},
                                {0, 0.3f, 0.9f, 1}},
                      // Narrower only: the columns shrink, the rows keep their borders.
                      SliceCase{"NarrowerThanItsBorders",
                                {0, 0, 6, 100},
                                {1, 1},
                                true,
                                {0, 2, 2, 6},
                                {0, 15, 95, 100},
                                {0, 0.1f, 0.8f, 1},
                                {0, 0.3f, 0.9f, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NineSlice, WithoutBordersItIsOneStretchedPicture) {
    // With zero borders the corners and edges have no area and the centre takes the whole
    // rectangle, so the fill flag has to be on for anything to remain.
    const NineSlice slice = NineSlice::Of({5, 5, 40, 30}, kPicture, glm::vec4(0), {1, 1}, true);
    ASSERT_EQ(slice.count, 1u);
    EXPECT_EQ(slice.parts[0].rect, (UiRect{5, 5, 40, 30}));
    EXPECT_EQ(slice.parts[0].uv, (UiRect{0, 0, 1, 1}));
}

struct FillCase {
    const char* name;
    FillMethod method;
    // As the cases show, 0 is the left side and 1 the right for a horizontal fill, and 0 is the
    // bottom for a vertical one.
    int origin;
    float amount;
    // Just the edges and fillCenter are read from it, so its name, rect and scale are left empty
    // in the table.
    SliceCase kept;  // the parts left, cut
};

class SlicedFills : public ::testing::TestWithParam<FillCase> {};

TEST_P(SlicedFills, CutThePartsToTheFilledSide) {
    const FillCase& c = GetParam();
    const UiRect rect{0, 0, 200, 100};
    NineSlice slice = NineSlice::Of(rect, kPicture, kBorder, {1, 1}, true);
    // Trims the slice in place. The amount is a share of the whole rectangle, not of each part, so
    // the same rect is passed again.
    slice.CutToFill(rect, c.method, c.origin, c.amount);
    ExpectParts(slice, Expected(c.kept));
}

// The centre column spans x 10..180 and u 0.1..0.8, so u moves 0.7 / 170 per pixel; the centre row
// spans y 15..95 and v 0.3..0.9.
constexpr float kU = 0.7f / 170.0f;
constexpr float kV = 0.6f / 80.0f;

// Half from the left keeps x 0..100. The cut lies 100 - 10 = 90 pixels into the centre column, at
// u = 0.1 + 90 * 0.7 / 170, about 0.471, and the right column is gone. A quarter from the right
// keeps 150..200, cut 140 pixels into the centre. A tenth from the bottom keeps y 90..100, cut 75
// pixels into the centre row, at v = 0.3 + 75 * 0.0075 = 0.8625. An amount of 0 leaves no parts at
// all.
INSTANTIATE_TEST_SUITE_P(
    Amounts, SlicedFills,
    ::testing::Values(FillCase{"HalfFromTheLeft",
                               FillMethod::Horizontal,
                               0,
                               0.5f,
                               {"",
                                {},
                                {},
                                true,
                                {0, 10, 100, 100},
                                {0, 15, 95, 100},
                                {0, 0.1f, 0.1f + 90 * kU, 0.1f + 90 * kU},
                                {0, 0.3f, 0.9f, 1}}},
                      FillCase{"QuarterFromTheRight",
                               FillMethod::Horizontal,
                               1,
                               0.25f,
                               {"",
                                {},
                                {},
                                true,
                                {150, 150, 180, 200},
                                {0, 15, 95, 100},
                                {0.1f + 140 * kU, 0.1f + 140 * kU, 0.8f, 1},
                                {0, 0.3f, 0.9f, 1}}},
                      FillCase{"ATenthFromTheBottom",
                               FillMethod::Vertical,
                               0,
                               0.1f,
                               {"",
                                {},
                                {},
                                true,
                                {0, 10, 180, 200},
                                {90, 90, 95, 100},
                                {0, 0.1f, 0.8f, 1},
                                {0.3f + 75 * kV, 0.3f + 75 * kV, 0.9f, 1}}},
                      FillCase{"NothingIsEmpty",
                               FillMethod::Vertical,
                               1,
                               0.0f,
                               {"", {}, {}, true, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::test
