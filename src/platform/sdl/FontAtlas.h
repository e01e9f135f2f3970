#pragma once
#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <unordered_map>
#include <vector>

namespace platform::sdl {

// One glyph of the atlas, measured at the atlas's bake size (pixels of one em).
struct Glyph {
    glm::vec2 uvMin{0.0f}, uvMax{0.0f};  // atlas texture coordinates
    glm::vec2 offsetMin{0.0f}, offsetMax{0.0f};  // quad corners from the pen position on the baseline, y down
    float advance = 0.0f;
};

// A TrueType font rasterised once into an 8-bit coverage atlas, with the metrics text layout needs.
// The bake size is near the sizes game text is drawn at in a phone-sized window, so bilinear sampling
// without mipmaps keeps glyphs smooth and the atlas small. The font file is not kept: the kerning of
// every pair of baked glyphs is read out at load.
class FontAtlas {
public:
    // None, with a log line, when the file cannot be read or is no font.
    static std::unique_ptr<FontAtlas> Load(const std::filesystem::path& file);
    static std::unique_ptr<FontAtlas> FromBytes(std::vector<uint8_t> ttf);
    ~FontAtlas();

    static constexpr float kBakeSize = 32.0f;
    static constexpr int kAtlasWidth = 1024;
    static constexpr int kAtlasHeight = 192;  // the baked ranges fill 174 rows
    // A fully covered block in the bottom-left corner, below the packed glyphs: plain colours sample
    // it, so they share the atlas's draws.
    static constexpr int kSolidBlock = 4;

    // The glyph for a code point; the replacement glyph ('?') when the font lacks it.
    const Glyph& glyph(char32_t codepoint) const;
    bool HasGlyph(char32_t codepoint) const { return glyphs_.contains(codepoint); }
    // Extra advance between two glyphs at bake size.
    float Kerning(char32_t left, char32_t right) const;
    float ascent() const { return ascent_; }  // above the baseline, at bake size
    float descent() const { return descent_; }  // below the baseline, positive
    float lineHeight() const { return lineHeight_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    // Where the solid block's texels are, away from its edges so bilinear samples stay inside.
    static glm::vec2 SolidUv() {
        return {kSolidBlock * 0.5f / kAtlasWidth, (kAtlasHeight - kSolidBlock * 0.5f) / kAtlasHeight};
    }
    // Frees the atlas bitmap once it lives in a texture.
    void ReleasePixels() { std::vector<uint8_t>().swap(pixels_); }

private:
    FontAtlas() = default;
    struct FontInfo;
    bool Bake(const std::vector<uint8_t>& ttf, const FontInfo& info);
    void ReadKerning(const FontInfo& info);

    std::vector<uint8_t> pixels_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<uint64_t, float> kerning_;  // non-zero pairs only, left in the high half
    Glyph missing_;
    float scale_ = 1.0f;
    float ascent_ = 0.0f, descent_ = 0.0f, lineHeight_ = 0.0f;
};

}  // namespace platform::sdl
