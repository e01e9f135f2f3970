#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>

#include <glm/vec2.hpp>

namespace engine {

// How one glyph sits at the bake size: the pen's advance and the box its bitmap covers, measured from
// the pen on the baseline with y down.
struct GlyphMetrics {
    float advance = 0.0f;
    glm::vec2 boxMin{0.0f};
    glm::vec2 boxMax{0.0f};
};

// A run of code points: first, and how many follow it.
struct CodeRange {
    char32_t first;
    int count;
};

// A TrueType face with the metrics text layout needs, read once at load. Renderers rasterise the
// same bytes at the same size, so what is measured headless is what a window draws.
class Font {
public:
    // Pixels of one em at which metrics are taken and glyphs are rasterised.
    static constexpr float kBakeSize = 32.0f;
    // Latin, Latin-1 and Latin Extended-A, and the punctuation and symbols game texts use; a code
    // point outside them, or one the file lacks, is drawn as '?'.
    static std::span<const CodeRange> CodeRanges();

    // Reads the same file again, for a font whose bytes were released.
    using Reload = std::function<std::optional<std::string>()>;

    // None, with the reason in why, when the bytes are no TrueType font or it has no '?'.
    // The bytes are kept (a whole-file read moves in without a copy); with a reload they may be
    // released once a renderer has rasterised them (layout reads only the metrics taken here).
    static std::shared_ptr<const Font> FromBytes(std::string ttf, std::string name, std::string* why = nullptr,
                                                 Reload reload = {});
    // Fixed metrics for when no font could be read: text still lays out, a renderer has nothing to draw.
    static std::shared_ptr<const Font> Fixed();

    const std::string& name() const { return name_; }
    // The TrueType file, read again when it was released; empty for fixed metrics, or when the file
    // is gone or changed since (logged).
    std::span<const uint8_t> bytes() const;
    [[nodiscard]] bool fixed() const { return size_ == 0; }
    // Frees the file's bytes when they can be read again; true when they went.
    bool ReleaseBytes() const;
    [[nodiscard]] bool bytesReleased() const { return released_; }

    [[nodiscard]] bool HasGlyph(char32_t codepoint) const { return fixed() || glyphs_.contains(codepoint); }
    // The code point that stands for codepoint on screen: itself when the font has it, else '?'.
    char32_t Shown(char32_t codepoint) const { return HasGlyph(codepoint) ? codepoint : U'?'; }
    // The metrics of Shown(codepoint).
    const GlyphMetrics& glyph(char32_t codepoint) const;
    // Extra advance between two glyphs at bake size (negative pulls them together).
    float Kerning(char32_t left, char32_t right) const;

    float ascent() const { return ascent_; }  // above the baseline, at bake size
    float descent() const { return descent_; }  // below the baseline, positive
    float lineHeight() const { return lineHeight_; }  // baseline to baseline

private:
    Font() = default;

    std::string name_;
    mutable std::string bytes_;
    size_t size_ = 0;  // of the file, which a reload must give again
    Reload reload_;
    mutable bool released_ = false;
    std::unordered_map<char32_t, GlyphMetrics> glyphs_;
    std::unordered_map<uint64_t, float> kerning_;  // non-zero pairs only, left in the high half
    GlyphMetrics missing_;
    float ascent_ = 0.0f;
    float descent_ = 0.0f;
    float lineHeight_ = 0.0f;
};

using FontRef = std::shared_ptr<const Font>;

}  // namespace engine
