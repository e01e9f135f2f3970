/*
 * Checks how UI items are grouped into draw runs. A table feeds textures and rectangles to a fresh
 * batcher in order, and compares the run index returned by Add for every item, then the final
 * count of runs. A second test covers how far back Add searches for a run to join, and that Clear
 * empties the batcher.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/UiBatcher.h"

using platform::sdl::UiBatcher;

namespace {

struct Add {
    GLuint texture;
    UiBatcher::Rect bounds;
    size_t expectBatch;
};

// The last two arguments are sizes, not the far corner: Box(20, 12) spans 20 to 30 across and 12
// to 22 down.
UiBatcher::Rect Box(float x, float y, float w = 10, float h = 10) { return {{x, y}, {x + w, y + h}}; }

}  // namespace

TEST(UiBatcher, ItemsJoinAnEarlierRunOfTheirPictureOnlyWhenNothingBetweenOverlapsThem) {
    struct Case {
        const char* name;
        std::vector<Add> adds;
        size_t expectBatches;
    };
    const Case cases[] = {
        {"pictures and labels side by side take two draws",
         {{1, Box(0, 0), 0}, {2, Box(0, 12), 1}, {1, Box(20, 0), 0}, {2, Box(20, 12), 1}, {1, Box(40, 0), 0}},
         2},
        {"a label over its picture stays after it",
         {{1, Box(0, 0), 0}, {2, Box(2, 2), 1}, {1, Box(20, 0), 0}, {2, Box(22, 2), 1}},
         2},
        {"a picture over an earlier other picture starts a new run",
         {{1, Box(0, 0), 0}, {2, Box(5, 0), 1}, {1, Box(8, 0), 2}},
         3},
        {"the overlap may be with any item of a run, not only its last",
         {{1, Box(0, 0), 0}, {2, Box(100, 0), 1}, {2, Box(0, 5), 1}, {1, Box(3, 3), 2}},
         3},
        {"rectangles that only touch do not overlap", {{1, Box(0, 0), 0}, {2, Box(10, 0), 1}, {1, Box(20, 0), 0}}, 2},
        {"the same picture in a row always shares the run",
         {{1, Box(0, 0), 0}, {1, Box(0, 0), 0}, {1, Box(5, 5), 0}},
         1},
    };
    for (const Case& c : cases) {
        UiBatcher batcher;
        for (size_t i = 0; i < c.adds.size(); ++i) {
            EXPECT_EQ(batcher.Add(c.adds[i].texture, c.adds[i].bounds), c.adds[i].expectBatch)
                << c.name << ", item " << i;
        }
        EXPECT_EQ(batcher.batchCount(), c.expectBatches) << c.name;
    }
}

TEST(UiBatcher, LooksBackOnlyAFewRuns) {
    UiBatcher batcher;
    // Overlapping items of ever new pictures, then the first picture again far from them all.
    for (GLuint t = 1; t <= UiBatcher::kLookBack + 1; ++t) batcher.Add(t, Box(0, 0));
    // The loop leaves runs 0 to kLookBack, with texture 1 in run 0, one run beyond reach, so the
    // item opens run kLookBack + 1 although nothing overlaps it.
    EXPECT_EQ(batcher.Add(1, Box(500, 500)), UiBatcher::kLookBack + 1);
    // Texture 3 sits in run 2. With kLookBack + 2 runs present, that is the furthest run still
    // searched.
    EXPECT_EQ(batcher.Add(3, Box(600, 600)), 2u);  // within reach, and nothing it passes overlaps it
    EXPECT_EQ(batcher.textureOf(UiBatcher::kLookBack + 1), 1u);
    batcher.Clear();
    EXPECT_EQ(batcher.batchCount(), 0u);
}
