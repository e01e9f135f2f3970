#pragma once
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Picture.h"

namespace engine {

// One picture's encoded bytes waiting for their turn, then the outcome. Whoever waits for it holds
// it (through a PictureLoad); the queue only looks at it, so a job nobody holds any more is dropped
// without being decoded.
struct PictureDecodeJob {
    std::string name;  // the picture's path or address, for the picture and for log lines
    std::string bytes;
    bool resource = false;  // a content picture, cached under its name once decoded
    bool done = false;
    PictureRef picture;  // none when the bytes were not a picture
    std::string error;
};

// Pictures decode one after another, a few per frame, so a screen that asks for fifty pictures at
// once never stalls a frame. A picture added while the frame's budget has room and nothing waits
// before it decodes at once; the rest wait for the owner's Drain, once a frame.
class PictureDecodeQueue {
public:
    explicit PictureDecodeQueue(size_t perFrame) : perFrame_(perFrame) {}

    // The job, done already when it was decoded at once.
    std::shared_ptr<PictureDecodeJob> Add(std::string name, std::string bytes, bool resource = false);

    // A new frame's budget.
    void NewFrame() { used_ = 0; }
    // Decodes the oldest jobs somebody still holds while the frame's budget lasts; jobs nobody holds
    // are dropped on the way without counting. Returns the jobs it decoded, in order.
    std::vector<std::shared_ptr<PictureDecodeJob>> Drain();

    // Jobs still held and not decoded.
    [[nodiscard]] size_t Pending() const;

    // Decodes a job's bytes now and marks it done (the bytes are released).
    static void Decode(PictureDecodeJob& job);

private:
    // Forgets the jobs at the front that nobody holds or that are done.
    void DropFront();

    size_t perFrame_;
    size_t used_ = 0;
    std::deque<std::weak_ptr<PictureDecodeJob>> jobs_;
};

}  // namespace engine
