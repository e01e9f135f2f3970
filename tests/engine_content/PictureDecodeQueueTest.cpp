/*
 * Asks for pictures without stalling and runs frames by hand to see when each request is answered.
 * A request ends at once if its picture is cached, missing or refused; otherwise it takes the
 * frame's one decode or waits in the queue for a later frame. Tests that need a waiting request
 * therefore spend the current decode on another picture first. The last test leaves the queue out
 * and hands bytes straight to the decoder.
 */
#include <gtest/gtest.h>

#include "ContentFixture.h"
#include "engine/content/PictureDecoder.h"
#include "engine/content/PictureLoad.h"

namespace content_test {
namespace {

// Content pictures asked for without stalling: decoded in the resources' queue, one per frame.
class PictureLaterTest : public ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        // Four more pictures, each 2 x 1 of its own grey.
        for (int i = 0; i < 4; ++i) {
            // The greys are 0, 40, 80 and 120, so the first byte of a decoded picture tells which
            // file it came from.
            const uint8_t grey = static_cast<uint8_t>(40 * i);
            const uint8_t pixels[8] = {grey, grey, grey, 255, grey, grey, grey, 255};
            const std::string file = (root_ / ("Layers/" + std::to_string(i) + ".png")).string();
            // The PNG writer does not create folders, so this has to come before it.
            std::filesystem::create_directories(root_ / "Layers");
            // The last 8 is the length of a row in bytes, 2 pixels of 4. If a write fails, the
            // test body does not run.
            ASSERT_NE(stbi_write_png(file.c_str(), 2, 1, 4, pixels, 8), 0);
        }
    }
    void Frame() { engine_.RunFrame(1.0 / 60.0); }
    static size_t Done(const std::vector<std::shared_ptr<engine::PictureLoad>>& loads) {
        size_t done = 0;
        for (const auto& load : loads) done += load->IsDone();
        return done;
    }
};

TEST_F(PictureLaterTest, RequestsOfOneFrameDecodeOnePerFrameAndAreCached) {
    std::vector<std::shared_ptr<engine::PictureLoad>> loads;
    for (int i = 0; i < 4; ++i) loads.push_back(resources().LoadPictureLater("Layers/" + std::to_string(i)));
    EXPECT_EQ(Done(loads), 1u) << "the first decodes at once, the others wait for their frames";
    // One load was done before any frame ran, so the counts are 2, 3 and 4.
    for (size_t frame = 1; frame <= 3; ++frame) {
        Frame();
        EXPECT_EQ(Done(loads), frame + 1) << "after frame " << frame;
    }
    for (int i = 0; i < 4; ++i) {
        const engine::PictureRef picture = loads[static_cast<size_t>(i)]->picture();
        ASSERT_TRUE(picture) << i;
        EXPECT_EQ(picture->path, "Layers/" + std::to_string(i));
        EXPECT_EQ(picture->rgba[0], 40 * i) << "in the order asked";
        EXPECT_EQ(resources().LoadPicture("Layers/" + std::to_string(i)), picture) << "kept in the cache";
    }
    const auto again = resources().LoadPictureLater("Layers/2");
    EXPECT_TRUE(again->IsDone()) << "a cached picture is there at once";
    EXPECT_EQ(again->picture(), loads[2]->picture());
}

TEST_F(PictureLaterTest, LoadsOfOnePathShareOneDecode) {
    const auto busy = resources().LoadPictureLater("Layers/3");  // takes this frame's decode
    const auto first = resources().LoadPictureLater("Layers/0");
    const auto second = resources().LoadPictureLater("Layers/0");
    const auto other = resources().LoadPictureLater("Layers/1");
    // Three loads wait, but for two paths: both loads of Layers/0 count once, and Layers/3 is
    // already decoded.
    EXPECT_EQ(resources().pictureDecodes().Pending(), 2u);
    Frame();
    EXPECT_TRUE(first->IsDone() && second->IsDone());
    EXPECT_EQ(first->picture(), second->picture());
    EXPECT_FALSE(other->IsDone()) << "the second path waits for the next frame";
}

TEST_F(PictureLaterTest, APictureNobodyWaitsForAnyMoreIsSkippedWithoutTakingATurn) {
    auto first = resources().LoadPictureLater("Layers/0");
    auto dropped = resources().LoadPictureLater("Layers/1");
    auto cancelled = resources().LoadPictureLater("Layers/2");
    auto last = resources().LoadPictureLater("Layers/3");
    // Letting go of the pointer and cancelling are two ways to give up a request; both happen here
    // while the request still waits.
    dropped.reset();
    cancelled->Cancel();
    EXPECT_TRUE(cancelled->IsDone() && !cancelled->picture()) << "a cancelled load is over, with no picture";
    Frame();
    EXPECT_TRUE(first->picture() && last->picture()) << "one frame for the one still waiting";
    EXPECT_EQ(resources().pictureDecodes().Pending(), 0u);
    // This frame's decode went to Layers/3, so a picture that is not cached has to wait, while a
    // cached one would be done at once.
    EXPECT_FALSE(resources().LoadPictureLater("Layers/1")->IsDone()) << "never decoded, so not cached";
}

TEST_F(PictureLaterTest, MissingAndBrokenPicturesEndWithNoneAndBrokenOnesLogOnce) {
    // The eight signature bytes are right and the rest is no picture, so the file is found but its
    // decode fails.
    WriteFile(root_ / "Layers/broken.png", "\x89PNG\r\n\x1a\n not really");
    const auto missing = resources().LoadPictureLater("Layers/none");
    EXPECT_TRUE(missing->IsDone()) << "a missing file needs no turn";
    EXPECT_EQ(missing->picture(), nullptr);
    const auto broken = resources().LoadPictureLater("Layers/broken");
    const auto refused = resources().LoadPictureLater("../outside");
    EXPECT_TRUE(refused->IsDone() && !refused->picture());
    Frame();
    ASSERT_TRUE(broken->IsDone());
    EXPECT_EQ(broken->picture(), nullptr);
    EXPECT_FALSE(broken->error().empty());
    size_t lines = 0;
    for (const std::string& line : ErrorLines()) lines += line.find("Layers/broken") != std::string::npos;
    EXPECT_EQ(lines, 1u);
}

TEST_F(PictureLaterTest, ClearingTheCacheWhileDecodingStillAnswersTheWaiter) {
    // Uses up this frame's decode, so that the next load is still waiting when the cache is
    // cleared.
    const auto busy = resources().LoadPictureLater("Layers/3");
    const auto load = resources().LoadPictureLater("Layers/0");
    ASSERT_FALSE(load->IsDone());
    resources().ClearCache();
    Frame();
    ASSERT_TRUE(load->picture());
    EXPECT_NE(resources().LoadPicture("Layers/0"), load->picture()) << "the old decode is not cached again";
}

TEST(PictureDecoderTest, APictureDeclaringAHugeSizeIsRefusedBeforeDecoding) {
    const uint8_t pixel[4] = {1, 2, 3, 255};
    std::string bytes;
    // The writer delivers the file in pieces through a plain function pointer, so the lambda
    // captures nothing and gets the string as its first argument.
    auto append = [](void* out, void* data, int size) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(data), static_cast<size_t>(size));
    };
    ASSERT_NE(stbi_write_png_to_func(append, &bytes, 1, 1, 4, pixel, 4), 0);
    // The header's width and height (big-endian, after the signature and the chunk's length and name).
    // 10000 x 10000: small enough for stb to try (400 MB of pixels), too large for a hippo picture.
    const std::string huge = std::string("\x00\x00\x27\x10", 4) + std::string("\x00\x00\x27\x10", 4);
    // Offset 16 is 8 bytes of signature, 4 of length and 4 of name.
    bytes.replace(16, 8, huge);
    std::string why;
    const std::span view(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    EXPECT_FALSE(engine::PictureDecoder::Decode(view, "huge", &why));
    EXPECT_EQ(why, "picture too large (10000 x 10000)");
}

}  // namespace
}  // namespace content_test
