/*
 * Covers loading pictures and sounds through resources(), the life of decoded pixels, and the WAV
 * decoder on its own. A loaded picture knows its size at once but decodes its pixels at the first
 * pixels() call; they can be released and are then decoded again from the file. The decoder tests
 * pass byte strings built by MakeWav straight to WavDecoder::Decode, so they need no files.
 */
#include <gtest/gtest.h>

#include "ContentFixture.h"
#include "engine/content/FileText.h"
#include "engine/content/WavDecoder.h"

namespace content_test {
namespace {

using PictureAndSoundTest = ContentTest;

TEST_F(PictureAndSoundTest, PngDecodesHeadlessWithSizeAndPixels) {
    engine::PictureRef dot = resources().LoadPicture("Pictures/dot");
    ASSERT_TRUE(dot);
    EXPECT_EQ(dot->path, "Pictures/dot");
    EXPECT_EQ(dot->width, 3);
    EXPECT_EQ(dot->height, 2);
    EXPECT_TRUE(dot->pixelsReleased()) << "decoded when first read";
    // 3 by 2 pixels with 4 bytes each make 24.
    ASSERT_EQ(dot->pixels().size(), 24u);
    const uint8_t blue[4] = {0, 0, 255, 255};
    // Byte 8 starts the third pixel, the last one of the top row, so a flipped or column-wise
    // order would fail here.
    EXPECT_TRUE(std::equal(blue, blue + 4, dot->pixels().begin() + 8)) << "rows top to bottom, left to right";
    // Byte 23 is the alpha of the last pixel.
    EXPECT_EQ(dot->pixels()[23], 128) << "alpha kept";
    EXPECT_EQ(resources().LoadPicture("Pictures/dot"), dot) << "cached";
}

TEST_F(PictureAndSoundTest, JpegIsTheFallbackExtension) {
    engine::PictureRef photo = resources().LoadPicture("Pictures/photo");
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->width, 8);
    EXPECT_EQ(photo->height, 4);
    // Byte 3 is the alpha of the first pixel. JPEG stores none, so it has to be filled in.
    EXPECT_EQ(photo->pixels()[3], 255) << "opaque once expanded to RGBA";
}

TEST_F(PictureAndSoundTest, UndecodablePictureIsNoneWithItsFile) {
    WriteFile(root_ / "Pictures/broken.png", "not a png at all");
    EXPECT_EQ(resources().LoadPicture("Pictures/broken"), nullptr);
    EXPECT_TRUE(engine::Log::Contains(File("Pictures/broken.png") + ": "));

    // Cut after its header: the size reads, the pixels do not, once, and the picture shows as missing.
    const std::optional<std::string> whole = engine::ReadFileText(File("Pictures/dot.png"));
    ASSERT_TRUE(whole);
    // A PNG has an 8-byte signature and a 25-byte header chunk, 33 bytes in all. Forty bytes keep
    // the size readable and stop inside the head of the next chunk.
    WriteFile(root_ / "Pictures/cut.png", whole->substr(0, 40));
    engine::PictureRef cut = resources().LoadPicture("Pictures/cut");
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->width, 3);
    engine::Log::ClearMemory();
    EXPECT_TRUE(cut->pixels().empty());
    // The second read must stay empty too, without adding another error line.
    EXPECT_TRUE(cut->pixels().empty());
    EXPECT_EQ(ErrorLines(), (std::vector<std::string>{"Picture: the pixels of Pictures/cut cannot be decoded"}));
}

TEST_F(PictureAndSoundTest, ReleasedPixelsOfALoadedPictureDecodeAgainFromItsFile) {
    engine::PictureRef dot = resources().LoadPicture("Pictures/dot");
    ASSERT_TRUE(dot);
    // Kept as a copy, because the picture's own buffer is emptied by the release that follows.
    const engine::Picture::Pixels decoded = dot->pixels();
    ASSERT_TRUE(dot->ReleasePixels());
    EXPECT_TRUE(dot->rgba.empty()) << "the memory went";
    EXPECT_EQ(dot->width, 3) << "the size stays for layout";
    EXPECT_EQ(dot->pixels(), decoded);
    EXPECT_FALSE(dot->pixelsReleased());
    EXPECT_EQ(resources().LoadPicture("Pictures/dot"), dot) << "still the cached picture";

    // A file that changed its size meanwhile gives no pixels rather than the wrong ones.
    ASSERT_TRUE(dot->ReleasePixels());
    const uint8_t wide[4 * 1 * 4] = {};
    // The new file is a valid PNG of 4 by 1 pixels, 16 bytes, while the picture still states 3 by
    // 2 and so needs 24. The last argument is the row length in bytes, and a result of 0 means
    // that writing failed.
    ASSERT_NE(stbi_write_png(File("Pictures/dot.png").c_str(), 4, 1, 4, wide, 4 * 4), 0);
    EXPECT_TRUE(dot->pixels().empty());
    EXPECT_TRUE(dot->pixels().empty());
    EXPECT_EQ(ErrorLines(), (std::vector<std::string>{"Picture: the pixels of Pictures/dot cannot be decoded"}));
}

TEST_F(PictureAndSoundTest, PicturesMadeInCodeKeepTheirPixels) {
    engine::Picture made;
    made.width = made.height = 1;
    made.rgba = {1, 2, 3, 4};
    EXPECT_FALSE(made.ReleasePixels()) << "nothing could give them back";
    EXPECT_EQ(made.pixels(), (engine::Picture::Pixels{1, 2, 3, 4}));
}

TEST_F(PictureAndSoundTest, AnUnloadedPictureLivesOnWhileHeldAndLoadsAnewAfterwards) {
    engine::PictureRef held = resources().LoadPicture("Pictures/dot");
    ASSERT_TRUE(held);
    // A weak pointer watches the picture without keeping it alive. Once held is reset it can only
    // expire if the cache has given up its share as well.
    std::weak_ptr<const engine::Picture> watch = held;
    resources().UnloadPicture("Pictures/dot");
    resources().UnloadPicture("Pictures/none");  // not loaded: nothing happens
    EXPECT_EQ(held->pixels().size(), 24u);
    engine::PictureRef again = resources().LoadPicture("Pictures/dot");
    ASSERT_TRUE(again);
    EXPECT_NE(again, held);
    EXPECT_EQ(again->pixels(), held->pixels());
    held.reset();
    EXPECT_TRUE(watch.expired()) << "the cache no longer holds it";
}

TEST_F(PictureAndSoundTest, WavLoadsThroughResources) {
    engine::SoundRef beep = resources().LoadSound("Sounds/beep");
    ASSERT_TRUE(beep);
    EXPECT_EQ(beep->path, "Sounds/beep");
    EXPECT_EQ(beep->sampleRate, 8000);
    EXPECT_EQ(beep->channels, 1);
    // Both ends of the 16-bit range are included, so any scaling or clipping would show.
    EXPECT_EQ(beep->samples, (std::vector<int16_t>{0, 1000, -1000, 32767, -32768}));
    EXPECT_EQ(resources().LoadSound("Sounds/beep"), beep);
}

// The span points into the string and owns nothing, so the string has to outlive its use.
std::span<const uint8_t> Bytes(const std::string& s) { return {reinterpret_cast<const uint8_t*>(s.data()), s.size()}; }

TEST(WavDecoderTest, ParsesPcm16AndSkipsOtherChunks) {
    // An odd-sized chunk is padded to an even length before the next one.
    const std::string list = std::string("LIST") + std::string("\x03\0\0\0", 4) + "abc" + std::string(1, '\0');
    // The extra chunk states a size of 3 but takes up 4 bytes with its padding. A decoder that
    // stepped on by 3 would read the next chunk's name one byte too early.
    const std::string wav = MakeWav(2, 44100, {1, -1, 256, -256, 7, 8}, 16, list);
    std::optional<engine::SoundClip> clip = engine::WavDecoder::Decode(Bytes(wav), "x");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->channels, 2);
    EXPECT_EQ(clip->sampleRate, 44100);
    EXPECT_EQ(clip->samples, (std::vector<int16_t>{1, -1, 256, -256, 7, 8}));
    // Six samples in two channels are three frames, hence 3/44100 seconds.
    EXPECT_NEAR(clip->seconds(), 3.0 / 44100, 1e-12);
}

TEST(WavDecoderTest, RefusesWhatIsNotPcm16AndKeepsWholeFramesOfTruncatedData) {
    const std::string good = MakeWav(2, 8000, {1, 2, 3, 4});
    struct Case {
        const char* name;
        std::string bytes;
        std::optional<size_t> samples;  // none: refused
    };
    // The first 12 bytes are the RIFF header and the next 24 the format chunk, so joining bytes 0
    // to 11 with those from 36 on removes just the format. In the truncated case 8 bytes of
    // samples lose 2; the 6 left hold one frame of 4 bytes and half of another, so 2 samples
    // remain.
    const Case cases[] = {
        {"eight-bit", MakeWav(1, 8000, {1, 2}, 8), std::nullopt},
        {"not riff", "RIFX" + good.substr(4), std::nullopt},
        {"empty", "", std::nullopt},
        {"header only", good.substr(0, 12), std::nullopt},
        {"no format chunk", good.substr(0, 12) + good.substr(36), std::nullopt},
        {"truncated to one frame and a half", good.substr(0, good.size() - 2), 2},
        {"zero channels", MakeWav(0, 8000, {}), std::nullopt},
    };
    for (const Case& c : cases) {
        std::string why;
        std::optional<engine::SoundClip> clip = engine::WavDecoder::Decode(Bytes(c.bytes), "x", &why);
        // Fatal on purpose: the branch below reads *c.samples, which must not happen when it is
        // empty.
        ASSERT_EQ(clip.has_value(), c.samples.has_value()) << c.name;
        if (clip) {
            EXPECT_EQ(clip->samples.size(), *c.samples) << c.name;
        } else {
            // A refusal has to explain itself through the third argument, which callers may leave
            // out, as the test above does.
            EXPECT_FALSE(why.empty()) << c.name;
        }
    }
}

}  // namespace
}  // namespace content_test
