/*
 * Gives content tests a disposable content root and an engine that reads from it. SetUp copies the
 * checked-in fixtures to a temporary folder, adds generated pictures and a sound, installs the
 * resources and clears the log, so a test body starts with known files and no earlier errors.
 * Tests add files with WriteFile, load through resources() and compare ErrorLines(), whose paths
 * are relative to the root. TearDown deletes the folder.
 */
#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <stb_image_write.h>
#include <unistd.h>

#include "TestComponents.h"
#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace content_test {

// 16-bit PCM WAV bytes; `extra` chunks go between the format and the data chunk.
inline std::string MakeWav(int channels, int sampleRate, const std::vector<int16_t>& samples, int bits = 16,
                           const std::string& extra = {}) {
    // WAV numbers are little-endian, so the low byte goes first: 8000 is 0x1F40 and is stored as
    // 40 1F.
    auto u16 = [](std::string& s, uint16_t v) { s += char(v & 0xFF), s += char(v >> 8); };
    auto u32 = [&](std::string& s, uint32_t v) { u16(s, uint16_t(v & 0xFFFF)), u16(s, uint16_t(v >> 16)); };
    std::string body = "WAVEfmt ";
    u32(body, 16);
    u16(body, 1);
    u16(body, uint16_t(channels));
    u32(body, uint32_t(sampleRate));
    // Bytes per second, then bytes per sample frame: mono 16-bit at 8000 Hz gives 16000 and 2.
    u32(body, uint32_t(sampleRate * channels * bits / 8));
    u16(body, uint16_t(channels * bits / 8));
    u16(body, uint16_t(bits));
    // Must consist of whole chunks with their own headers, since a reader steps from chunk to
    // chunk to reach the data.
    body += extra;
    body += "data";
    // Samples are written as two bytes whatever `bits` says; that argument changes the header
    // alone.
    u32(body, uint32_t(samples.size() * 2));
    for (int16_t s : samples) u16(body, uint16_t(s));
    std::string file = "RIFF";
    // The size excludes these first eight bytes: five samples without extra give 4 + 24 + 8 + 10 =
    // 46, in a file of 54 bytes.
    u32(file, uint32_t(body.size()));
    return file + body;
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the bytes can be read back at
    // once. Binary mode keeps WAV data and line ends unchanged.
    std::ofstream(path, std::ios::binary) << bytes;
}

// A private copy of the fixture content root with generated pictures and sounds, and an engine whose
// resources read it.
class ContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestComponents();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and test name keep tests running in parallel apart. Names of
        // parameterised tests contain slashes, so this can be several folders deep, which
        // create_directories handles.
        root_ = std::filesystem::temp_directory_path() /
                ("hr_content_" + std::to_string(getpid()) + "_" + info->test_suite_name() + "_" + info->name());
        // A run that was killed may have left a folder of the same name, and its files must not
        // mix with this test's.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        std::filesystem::copy(HR_CONTENT_FIXTURES, root_, std::filesystem::copy_options::recursive);
        WritePictures();
        WriteFile(root_ / "Sounds/beep.wav", MakeWav(1, 8000, {0, 1000, -1000, 32767, -32768}));
        // resources() dereferences this pointer, so it must not be called earlier. The fixture
        // never deletes through it.
        resources_ = &engine::Resources::Install(engine_, root_);
        // Comes last, so that messages from the setup steps do not appear in ErrorLines().
        engine::Log::ClearMemory();
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    // dot.png: 3 x 2, red / green / blue on the first row, white / black / half-transparent grey below.
    void WritePictures() {
        const uint8_t dot[3 * 2 * 4] = {255, 0,   0,   255, 0, 255, 0, 255, 0,   0,   255, 255,
                                        255, 255, 255, 255, 0, 0,   0, 255, 128, 128, 128, 128};
        std::filesystem::create_directories(root_ / "Pictures");
        // The last argument is the row stride, 3 pixels of 4 bytes. The writer returns 0 on
        // failure.
        ASSERT_NE(stbi_write_png((root_ / "Pictures/dot.png").c_str(), 3, 2, 4, dot, 3 * 4), 0);
        std::vector<uint8_t> photo(8 * 4 * 3, 200);
        ASSERT_NE(stbi_write_jpg((root_ / "Pictures/photo.jpg").c_str(), 8, 4, 3, photo.data(), 90), 0);
    }

    engine::Scene& scene() { return engine_.scene(); }
    // The error lines logged so far, with the content root cut from the front of each.
    std::vector<std::string> ErrorLines() const {
        const std::string prefix = root_.generic_string() + "/";
        std::vector<std::string> out;
        for (const engine::Log::Line& line : engine::Log::Lines()) {
            if (line.level != engine::LogLevel::Error) continue;
            // "<root>/UI/Wired.prefab: ..." becomes "UI/Wired.prefab: ..."; an error that does not
            // begin with the root is kept whole, so it still counts.
            const bool rooted = line.text.compare(0, prefix.size(), prefix) == 0;
            out.push_back(rooted ? line.text.substr(prefix.size()) : line.text);
        }
        return out;
    }
    engine::Resources& resources() { return *resources_; }
    std::string File(const std::string& relative) const { return (root_ / relative).generic_string(); }

    engine::Engine engine_;
    std::filesystem::path root_;
    engine::Resources* resources_ = nullptr;
};

}  // namespace content_test
