/*
 * Runs a table of paths through the validity check, which accepts names joined by single forward
 * slashes and refuses whatever could step out of the root or be read in two ways.
 */
#include <gtest/gtest.h>

#include "engine/content/ResourcePath.h"

namespace {

TEST(ResourcePathTest, OnlyRelativePathsInsideTheRoot) {
    struct Case {
        std::string_view path;
        bool valid;
    };
    // The last path carries its length, as a plain literal would stop at the zero byte and read as
    // the valid "a".
    const Case cases[] = {
        {"Prefab/Coin", true},
        {"UI/Loading/0", true},
        {"a", true},
        {"names with space/x", true},
        {"", false},
        {"/etc/passwd", false},
        {"../x", false},
        {"a/../b", false},
        {"a/..", false},
        {"./a", false},
        {"a//b", false},
        {"a/", false},
        {"a\\b", false},
        {"C:/x", false},
        {std::string_view("a\0b", 3), false},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::ResourcePath::IsValid(c.path), c.valid) << c.path;
}

}  // namespace
