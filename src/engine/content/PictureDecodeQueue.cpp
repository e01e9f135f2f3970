/*
 * Spreads picture decoding over frames through a first-in, first-out queue of weak pointers. Add
 * and Drain both spend the budget counted in used_, which NewFrame resets; callers keep the
 * returned job alive and read its outcome once done is set.
 */
#include "engine/content/PictureDecodeQueue.h"

#include <span>

#include "engine/content/PictureDecoder.h"

namespace engine {

std::shared_ptr<PictureDecodeJob> PictureDecodeQueue::Add(std::string name, std::string bytes, bool resource) {
    auto job = std::make_shared<PictureDecodeJob>();
    job->name = std::move(name);
    job->bytes = std::move(bytes);
    job->resource = resource;
    // Expired or finished entries at the front would otherwise make the queue look busy and deny
    // the new job an immediate decode.
    DropFront();
    if (used_ < perFrame_ && jobs_.empty()) {
        Decode(*job);
        ++used_;
    } else {
        jobs_.push_back(job);
    }
    return job;
}

std::vector<std::shared_ptr<PictureDecodeJob>> PictureDecodeQueue::Drain() {
    std::vector<std::shared_ptr<PictureDecodeJob>> decoded;
    while (used_ < perFrame_ && !jobs_.empty()) {
        std::shared_ptr<PictureDecodeJob> job = jobs_.front().lock();
        jobs_.pop_front();
        if (!job || job->done) continue;
        Decode(*job);
        // A failed decode spends budget too, and its job is returned as well.
        ++used_;
        decoded.push_back(std::move(job));
    }
    return decoded;
}

void PictureDecodeQueue::DropFront() {
    while (!jobs_.empty()) {
        const std::shared_ptr<PictureDecodeJob> job = jobs_.front().lock();
        if (job && !job->done) return;
        jobs_.pop_front();
    }
}

size_t PictureDecodeQueue::Pending() const {
    size_t pending = 0;
    for (const std::weak_ptr<PictureDecodeJob>& entry : jobs_) {
        const std::shared_ptr<PictureDecodeJob> job = entry.lock();
        pending += job && !job->done;
    }
    return pending;
}

void PictureDecodeQueue::Decode(PictureDecodeJob& job) {
    const std::span bytes(reinterpret_cast<const uint8_t*>(job.bytes.data()), job.bytes.size());
    std::optional<Picture> picture = PictureDecoder::Decode(bytes, job.name, &job.error);
    if (picture) job.picture = std::make_shared<const Picture>(std::move(*picture));
    job.bytes.clear();
    job.bytes.shrink_to_fit();
    // Set on failure too, so the queue doesn't retry a broken picture.
    job.done = true;
}

}  // namespace engine
