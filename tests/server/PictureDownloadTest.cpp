/*
 * Runs NFT::Utility::loadImage end to end: a client engine fetches pictures from a local HTTPS
 * server and decodes them. Each load runs as a routine on its own Picture component and writes its
 * outcome to an optional slot. An empty slot means no callback yet, a slot holding null means the
 * load failed, and a slot holding a picture means success. The second test steps frames by hand to
 * pin the pace of decoding.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "server/ClientEngine.h"
#include "server/RecordingServer.h"
#include "server/Utility.h"

namespace {

// A screen that runs picture loads.
struct Picture : engine::Component {
    ENGINE_COMPONENT(Picture)
};

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Counts only Error lines, so messages of other levels that mention the same URL do not disturb
// the result.
size_t ErrorLinesWith(std::string_view fragment) {
    size_t count = 0;
    for (const engine::Log::Line& line : engine::Log::Lines()) {
        if (line.level == engine::LogLevel::Error && line.text.find(fragment) != std::string::npos) ++count;
    }
    return count;
}

class PictureDownloadTest : public ::testing::Test {
protected:
    // Settings() reads server_ while client_ is being built, which works because server_ is
    // declared, and so constructed, before client_. Keep that member order.
    PictureDownloadTest() : client_(Settings(), data_.path()) { engine::Log::ClearMemory(); }

    engine::Settings Settings() {
        engine::Settings settings;
        settings.test = true;
        settings.testBaseUrl = server_.base();
        // The server's certificate is self-signed, so the client is given that certificate as its
        // CA file.
        settings.caFile = server_.certificate().string();
        return settings;
    }

    static const std::string& Png() {
        static const std::string png = ReadFile(SourceDir() / "content/HIPPO/3/1.png");
        return png;
    }
    std::string Url(const std::string& path) const { return server_.base() + path; }
    Picture* NewPicture() { return client_.engine().scene().CreateObject("Picture")->AddComponent<Picture>(); }

    // Starts loadImage on its own picture widget; the outcome lands in `slot`.
    Picture* Load(const std::string& path, std::optional<engine::PictureRef>& slot) {
        // The routine belongs to this component, so destroying its object also ends the load. The
        // slot is captured by reference and must outlive the routine.
        Picture* owner = NewPicture();
        owner->StartRoutine(NFT::Utility::loadImage(Url(path), [&slot](engine::PictureRef p) { slot = std::move(p); }));
        return owner;
    }
    size_t Pending() { return client_.engine().GetSystem<engine::Resources>()->pictureDecodes().Pending(); }

    RecordingServer server_;
    TempFolder data_;
    ClientEngine client_;
};

TEST_F(PictureDownloadTest, BrokenRepliesGiveNoneWithOneLogLineAndAGoodPictureDecodes) {
    ASSERT_GT(Png().size(), 1000u);
    struct Case {
        const char* path;
        CannedReply reply;
        bool picture;
    };
    const Case cases[] = {
        {"pictures/missing.png", {404, "not found"}, false},
        {"pictures/garbage.png", {200, "<html>this is no picture</html>"}, false},
        {"pictures/truncated.png", {200, Png().substr(0, Png().size() / 2)}, false},
        {"pictures/empty.png", {200, ""}, false},
        {"pictures/good.png", {200, Png()}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        server_.SetReply(c.path, c.reply);
        std::optional<engine::PictureRef> slot;
        Load(c.path, slot);
        // This waits for the callback itself, not for a picture, so the failing cases finish too.
        ASSERT_TRUE(client_.RunUntil([&] { return slot.has_value(); }));
        EXPECT_EQ(*slot != nullptr, c.picture);
        if (c.picture) {
            EXPECT_EQ((*slot)->width, 256);
        }
        // Each case has its own URL, so the log need not be cleared between rounds.
        EXPECT_EQ(ErrorLinesWith(Url(c.path)), c.picture ? 0u : 1u);
    }
}

TEST_F(PictureDownloadTest, PicturesArrivingTogetherDecodeOnePerFrameAndADestroyedWidgetsTurnIsSkipped) {
    constexpr size_t kCount = 5;
    std::vector<std::string> paths;
    for (size_t i = 0; i < kCount; ++i) {
        paths.push_back(fmt::format("pictures/hippo_{}.png", i));
        server_.SetReply(paths.back(), {200, Png()});
        // The hold is set before the load starts, otherwise a reply could arrive early and be
        // decoded in an earlier frame.
        server_.Hold(paths.back());
    }
    std::vector<std::optional<engine::PictureRef>> slots(kCount);
    std::vector<Picture*> owners;
    for (size_t i = 0; i < kCount; ++i) owners.push_back(Load(paths[i], slots[i]));
    // The server records a request before holding it, so five recorded requests mean that all five
    // are under way.
    ASSERT_TRUE(client_.RunUntil([&] { return server_.Requests().size() == kCount; }));
    // Every reply is in before the next frame, so all of them reach the queue in one frame.
    server_.Release();
    ASSERT_TRUE(client_.http().WaitAll(std::chrono::seconds(10)));
    client_.Frame();
    EXPECT_TRUE(slots[0] && *slots[0]) << "the first decoded at once, in the frame the pictures came in";
    EXPECT_EQ(Pending(), kCount - 1) << "the others wait for frames of their own";

    // Picture 2 has arrived but is still waiting for its decode, so this tests dropping an entry
    // that is already queued.
    client_.engine().scene().DestroyImmediate(&owners[2]->gameObject());
    std::vector<size_t> arrivedPerFrame;
    // Slot 0 was filled by the frame above, so counting starts from 1.
    size_t arrived = 1;
    for (int frame = 0; frame < 6; ++frame) {
        client_.Frame();
        size_t now = 0;
        for (const auto& slot : slots) now += slot.has_value();
        // Stores only the slots filled in this frame. With 0, 1, 1, 1, 0, 0 the total grows from 1
        // to 4, which is kCount - 1; the last two frames show that nothing arrives late.
        arrivedPerFrame.push_back(now - arrived);
        arrived = now;
    }
    EXPECT_EQ(arrived, kCount - 1) << "all but the destroyed widget's picture";
    EXPECT_FALSE(slots[2].has_value()) << "a destroyed widget hears nothing";
    // Each decodes late in a frame and reaches its widget early in the next; the skipped picture
    // takes no frame of its own.
    EXPECT_EQ(arrivedPerFrame, (std::vector<size_t>{0, 1, 1, 1, 0, 0}));
    for (size_t i : {0u, 1u, 3u, 4u}) EXPECT_TRUE(slots[i] && *slots[i]) << i;
}

}  // namespace
