#include "platform/sdl/FontAtlas.h"

#include <fmt/format.h>
#include <algorithm>
#include <fstream>
#include <stb_truetype.h>

#include "engine/core/Log.h"

namespace platform::sdl {

struct FontAtlas::FontInfo {
    stbtt_fontinfo font;
};

namespace {

struct CodeRange {
    char32_t first;
    int count;
};

// Latin, Latin-1 and Latin Extended-A, and the punctuation and symbols game texts use.
constexpr CodeRange kRanges[] = {
    {0x20, 95}, {0xA0, 96}, {0x100, 128}, {0x2010, 24}, {0x2030, 16}, {0x20AC, 1}, {0x2190, 4}, {0x2713, 2},
};

}  // namespace

FontAtlas::~FontAtlas() = default;

std::unique_ptr<FontAtlas> FontAtlas::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Log::Error(fmt::format("font: cannot read {}", file.string()));
        return nullptr;
    }
    // Sized up front: reading by iterator grows the buffer to a third more than the file.
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    std::vector<uint8_t> bytes(size > 0 ? static_cast<size_t>(size) : 0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) bytes.clear();
    auto atlas = FromBytes(std::move(bytes));
    if (!atlas) engine::Log::Error(fmt::format("font: {} is not a TrueType font", file.string()));
    return atlas;
}

std::unique_ptr<FontAtlas> FontAtlas::FromBytes(std::vector<uint8_t> ttf) {
    if (ttf.size() < 12) return nullptr;
    FontInfo info;
    const int offset = stbtt_GetFontOffsetForIndex(ttf.data(), 0);
    if (offset < 0 || stbtt_InitFont(&info.font, ttf.data(), offset) == 0) return nullptr;
    std::unique_ptr<FontAtlas> atlas(new FontAtlas());
    if (!atlas->Bake(ttf, info)) return nullptr;
    atlas->ReadKerning(info);
    return atlas;
}

bool FontAtlas::Bake(const std::vector<uint8_t>& ttf, const FontInfo& info) {
    const stbtt_fontinfo& font = info.font;
    scale_ = stbtt_ScaleForMappingEmToPixels(&font, kBakeSize);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&font, &ascent, &descent, &gap);
    ascent_ = ascent * scale_;
    descent_ = -descent * scale_;
    lineHeight_ = (ascent - descent + gap) * scale_;

    pixels_.assign(static_cast<size_t>(kAtlasWidth) * kAtlasHeight, 0);
    stbtt_pack_context pack;
    // One texel of padding keeps bilinear samples from reaching a neighbour, and one empty row keeps
    // them from the solid block below the glyphs.
    const int packedRows = kAtlasHeight - kSolidBlock - 1;
    if (stbtt_PackBegin(&pack, pixels_.data(), kAtlasWidth, packedRows, kAtlasWidth, 1, nullptr) == 0) return false;
    bool packedAll = true;
    for (const CodeRange& range : kRanges) {
        std::vector<stbtt_packedchar> packed(range.count);
        stbtt_pack_range pr{};
        pr.font_size = STBTT_POINT_SIZE(kBakeSize);
        pr.first_unicode_codepoint_in_range = static_cast<int>(range.first);
        pr.num_chars = range.count;
        pr.chardata_for_range = packed.data();
        packedAll = stbtt_PackFontRanges(&pack, ttf.data(), 0, &pr, 1) == 1 && packedAll;
        for (int i = 0; i < range.count; ++i) {
            const char32_t cp = range.first + static_cast<char32_t>(i);
            if (cp != U' ' && stbtt_FindGlyphIndex(&font, static_cast<int>(cp)) == 0) continue;
            const stbtt_packedchar& c = packed[i];
            Glyph g;
            const glm::vec2 atlasSize(kAtlasWidth, kAtlasHeight);
            g.uvMin = glm::vec2(c.x0, c.y0) / atlasSize;
            g.uvMax = glm::vec2(c.x1, c.y1) / atlasSize;
            g.offsetMin = {c.xoff, c.yoff};
            g.offsetMax = {c.xoff2, c.yoff2};
            g.advance = c.xadvance;
            glyphs_[cp] = g;
        }
    }
    stbtt_PackEnd(&pack);
    for (int y = kAtlasHeight - kSolidBlock; y < kAtlasHeight; ++y) {
        std::fill_n(pixels_.begin() + static_cast<ptrdiff_t>(y) * kAtlasWidth, kSolidBlock, uint8_t{255});
    }
    if (!packedAll) engine::Log::Warning("font: the glyph atlas is full, some glyphs are missing");
    auto question = glyphs_.find(U'?');
    if (question == glyphs_.end()) return false;
    missing_ = question->second;
    return true;
}

const Glyph& FontAtlas::glyph(char32_t codepoint) const {
    auto it = glyphs_.find(codepoint);
    return it == glyphs_.end() ? missing_ : it->second;
}

void FontAtlas::ReadKerning(const FontInfo& info) {
    std::vector<std::pair<char32_t, int>> indices;
    for (const auto& [codepoint, glyph] : glyphs_) {
        indices.emplace_back(codepoint, stbtt_FindGlyphIndex(&info.font, static_cast<int>(codepoint)));
    }
    for (const auto& [left, leftIndex] : indices) {
        for (const auto& [right, rightIndex] : indices) {
            const int advance = stbtt_GetGlyphKernAdvance(&info.font, leftIndex, rightIndex);
            if (advance != 0) kerning_[(static_cast<uint64_t>(left) << 32) | right] = advance * scale_;
        }
    }
}

float FontAtlas::Kerning(char32_t left, char32_t right) const {
    auto it = kerning_.find((static_cast<uint64_t>(left) << 32) | right);
    return it == kerning_.end() ? 0.0f : it->second;
}

}  // namespace platform::sdl
