#pragma once
#include <cstddef>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/TextOverlay.h"

namespace engine {

// Where a caret can stand in a laid-out label: before each code point of its text and after the
// last, in pixels from the rectangle's top-left corner (x, and the line whose baseline it sits on).
// A space that wrapping dropped at a line end stands at the end of that line; an empty label has one
// stop where its alignment would start a line.
class CaretStops {
public:
    explicit CaretStops(const LaidOutLabel& label);

    // Code points + 1.
    size_t size() const { return stops_.size(); }
    float x(size_t stop) const { return stops_[stop].x; }
    size_t line(size_t stop) const { return stops_[stop].line; }
    size_t lineCount() const { return lines_.size(); }
    float baseline(size_t line) const { return lines_[line].baseline; }
    // Where the line's last glyph ends.
    float lineEnd(size_t line) const { return lines_[line].end; }
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }

    // The stop nearest to a point: on the line nearest to it, the closest x.
    size_t Nearest(glm::vec2 point) const;

private:
    struct Stop {
        float x = 0.0f;
        size_t line = 0;
    };
    struct Line {
        float baseline = 0.0f;
        float start = 0.0f;
        float end = 0.0f;
    };

    std::vector<Stop> stops_;
    std::vector<Line> lines_;
    float ascent_ = 0.0f;  // pixels above and below a baseline
    float descent_ = 0.0f;
};

}  // namespace engine
