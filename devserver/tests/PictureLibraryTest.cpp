/*
 * Checks the pictures held by PictureLibrary by reading their PNG headers directly, without an
 * image decoder. Files are looked up by folder and name, and a name from the other folder must
 * give null.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "PictureLibrary.h"

namespace devserver::test {
namespace {

// Shifts four bytes in, highest first: 00 00 01 00 gives 256. The unsigned cast stops bytes above
// 0x7F from sign-extending over the higher bits.
uint32_t BigEndian(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

TEST(PictureLibraryTest, EveryPictureTheServerNamesIsA256PixelPng) {
    const PictureLibrary library;
    std::vector<const std::string*> files;
    for (int i = 1; i <= PictureLibrary::kHippoCount; ++i)
        files.push_back(library.hippoFolderFile(PictureLibrary::hippoImage(i)));
    for (int i = 1; i <= PictureLibrary::kAvatarCount; ++i)
        files.push_back(library.hippoFolderFile(PictureLibrary::avatarImage(i)));
    files.push_back(library.propsFolderFile("potion_stamina.png"));
    files.push_back(library.propsFolderFile("potion_health.png"));
    for (size_t i = 0; i < files.size(); ++i) {
        ASSERT_NE(files[i], nullptr) << i;
        const std::string& png = *files[i];
        // The signature takes 8 bytes and the IHDR chunk 25, so more than 33 keeps the reads at
        // 12, 16 and 20 in range.
        ASSERT_GT(png.size(), 33u) << i;
        EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8)) << i;
        EXPECT_EQ(png.substr(12, 4), "IHDR") << i;
        EXPECT_EQ(BigEndian(png, 16), 256u) << i;
        EXPECT_EQ(BigEndian(png, 20), 256u) << i;
    }
    EXPECT_EQ(library.hippoFolderFile("potion_health.png"), nullptr) << "each folder serves its own files";
    EXPECT_EQ(library.propsFolderFile("hippo_1.png"), nullptr);
}

}  // namespace
}  // namespace devserver::test
