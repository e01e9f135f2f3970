#pragma once

namespace engine {

// Game time a tween or timer has run, summed in double so that long runs do not drift. Frame times
// are floats: a duration of a whole number of frames ends a few millionths of a second early or late.
// So a duration counts as reached within a millionth of a second per second of duration (at least
// one), and a whole-frame duration is reached on its last frame however the frame times round; a
// real fraction of a frame is far larger than that.
class TweenClock {
public:
    void Advance(float seconds) { elapsed_ += seconds; }
    void Rewind() { elapsed_ = 0.0; }
    double elapsed() const { return elapsed_; }

    [[nodiscard]] bool Reached(double duration) const { return elapsed_ >= duration - Tolerance(duration); }
    // elapsed / duration, exactly 1 once reached (and for a duration of 0 or less).
    double Fraction(double duration) const;
    // duration - elapsed, exactly 0 once reached.
    double Left(double duration) const;

    static double Tolerance(double duration);

private:
    double elapsed_ = 0.0;
};

}  // namespace engine
