/*
 * Reads a TrueType font once into tables of glyph metrics and kerning, scaled to kBakeSize, so
 * that later lookups need no font data. The raw bytes are kept only for rasterising: ReleaseBytes
 * can drop them and bytes() fetches them again through reload_. Both are const yet change bytes_
 * and released_. Fixed builds a font with no file behind it, where each code point has the same
 * metrics.
 */
#include "engine/text/Font.h"

#include <stb_truetype.h>

#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Each entry is a first code point and a count: {0x20, 95} runs from 0x20 to 0x7E. Code points
// outside these ranges get the missing_ metrics.
constexpr CodeRange kRanges[] = {
    {0x20, 95},  {0xA0, 96},  {0x100, 128}, {0x2010, 24}, {0x2030, 16},
    {0x20AC, 1}, {0x2190, 4}, {0x2248, 1},  {0x2713, 2},
};

// The left code point fills the upper 32 bits, so a pair and its reverse have different keys.
uint64_t PairKey(char32_t left, char32_t right) { return (static_cast<uint64_t>(left) << 32) | right; }

}  // namespace

std::span<const CodeRange> Font::CodeRanges() { return kRanges; }

// Returns null on failure, with the reason in *why when why is given.
std::shared_ptr<const Font> Font::FromBytes(std::string ttf, std::string name, std::string* why, Reload reload) {
    auto fail = [why](const char* reason) {
        if (why) *why = reason;
        return nullptr;
    };
    // stb_truetype receives only a pointer and no length, so very short input has to be stopped
    // here.
    if (ttf.size() < 12) return fail("not a TrueType font");
    const auto* data = reinterpret_cast<const unsigned char*>(ttf.data());
    stbtt_fontinfo info;
    const int offset = stbtt_GetFontOffsetForIndex(data, 0);
    if (offset < 0 || stbtt_InitFont(&info, data, offset) == 0) return fail("not a TrueType font");

    std::shared_ptr<Font> font(new Font());
    const float scale = stbtt_ScaleForMappingEmToPixels(&info, kBakeSize);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    font->ascent_ = static_cast<float>(ascent) * scale;
    // The font gives descent as a negative number below the baseline; it is stored positive. Line
    // height uses the raw sign: 800, -200 and a gap of 0 make 1000 units before scaling.
    font->descent_ = static_cast<float>(-descent) * scale;
    font->lineHeight_ = static_cast<float>(ascent - descent + gap) * scale;

    std::vector<std::pair<char32_t, int>> indices;
    for (const CodeRange& range : kRanges) {
        for (int i = 0; i < range.count; ++i) {
            const char32_t cp = range.first + static_cast<char32_t>(i);
            const int index = stbtt_FindGlyphIndex(&info, static_cast<int>(cp));
            // Index 0 is the font's own missing-glyph shape, so such code points are left out and
            // glyph() falls back to missing_. The space is kept regardless.
            if (index == 0 && cp != U' ') continue;
            int advance = 0, bearing = 0;
            stbtt_GetGlyphHMetrics(&info, index, &advance, &bearing);
            int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            // The box is in whole pixels with y pointing down, so parts above the baseline have
            // negative y.
            stbtt_GetGlyphBitmapBox(&info, index, scale, scale, &x0, &y0, &x1, &y1);
            GlyphMetrics g;
            g.advance = static_cast<float>(advance) * scale;
            g.boxMin = {static_cast<float>(x0), static_cast<float>(y0)};
            g.boxMax = {static_cast<float>(x1), static_cast<float>(y1)};
            font->glyphs_[cp] = g;
            indices.emplace_back(cp, index);
        }
    }
    auto question = font->glyphs_.find(U'?');
    if (question == font->glyphs_.end()) return fail("the font has no '?' glyph");
    font->missing_ = question->second;

    // Every pair of the glyphs above, read out now so that layout never goes back to the file.
    for (const auto& [left, leftIndex] : indices) {
        for (const auto& [right, rightIndex] : indices) {
            const int kern = stbtt_GetGlyphKernAdvance(&info, leftIndex, rightIndex);
            // Only pairs that kern are stored; Kerning reads an absent pair as 0.
            if (kern != 0) font->kerning_[PairKey(left, right)] = static_cast<float>(kern) * scale;
        }
    }
    font->name_ = std::move(name);
    // The size is taken before the move empties ttf. The move itself waits until here because info
    // points into that buffer.
    font->size_ = ttf.size();
    font->bytes_ = std::move(ttf);
    font->reload_ = std::move(reload);
    return font;
}

std::span<const uint8_t> Font::bytes() const {
    if (released_) {
        // Cleared before the attempt, so a failed reload is not tried again: later calls return an
        // empty span.
        released_ = false;
        std::optional<std::string> again = reload_();
        // Bytes of another length cannot be the file that the metrics were read from.
        if (again && again->size() == size_) {
            bytes_ = std::move(*again);
        } else {
            Log::Error("font: " + name_ + " cannot be read again for rasterising");
        }
    }
    // The span points into bytes_, so it must not be used after ReleaseBytes.
    return {reinterpret_cast<const uint8_t*>(bytes_.data()), bytes_.size()};
}

bool Font::ReleaseBytes() const {
    // Without a reload function the bytes could not be recovered, so they stay.
    if (!reload_ || released_ || bytes_.empty()) return false;
    // Swapping with an empty string gives the memory back; clear() would usually keep the
    // capacity.
    std::string().swap(bytes_);
    released_ = true;
    return true;
}

std::shared_ptr<const Font> Font::Fixed() {
    std::shared_ptr<Font> font(new Font());
    font->name_ = "fixed metrics";
    // Roughly an average Latin glyph of a sans-serif face.
    font->ascent_ = 0.9f * kBakeSize;
    font->descent_ = 0.25f * kBakeSize;
    font->lineHeight_ = 1.15f * kBakeSize;
    // With no glyphs and no kerning stored, text width is simply 0.55 * kBakeSize per character.
    font->missing_.advance = 0.55f * kBakeSize;
    font->missing_.boxMin = {0.05f * kBakeSize, -0.72f * kBakeSize};
    font->missing_.boxMax = {0.5f * kBakeSize, 0.0f};
    return font;
}

const GlyphMetrics& Font::glyph(char32_t codepoint) const {
    auto it = glyphs_.find(codepoint);
    return it == glyphs_.end() ? missing_ : it->second;
}

float Font::Kerning(char32_t left, char32_t right) const {
    if (kerning_.empty()) return 0.0f;
    auto it = kerning_.find(PairKey(Shown(left), Shown(right)));
    return it == kerning_.end() ? 0.0f : it->second;
}

}  // namespace engine
