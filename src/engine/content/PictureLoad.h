#pragma once
#include <memory>
#include <string>

#include "engine/content/PictureDecodeQueue.h"
#include "engine/core/AsyncOperation.h"

namespace engine {

// One waiter's view of a picture on its way: a routine awaits it (WaitFor) and then reads the
// picture. Several loads may share one decode; cancelling one lets go of the decode only for it.
class PictureLoad : public AsyncOperation {
public:
    explicit PictureLoad(std::shared_ptr<PictureDecodeJob> job) : job_(std::move(job)) {}
    // A load that has its outcome already (a cached or a missing picture).
    static std::shared_ptr<PictureLoad> Finished(PictureRef picture, std::string error = {});

    [[nodiscard]] bool IsDone() const override { return !job_ || job_->done; }
    void Cancel() override { job_.reset(); }

    // None until done, when cancelled, or when the bytes were not a picture.
    [[nodiscard]] PictureRef picture() const { return IsDone() && job_ ? job_->picture : nullptr; }
    // Why there is no picture; empty while there is one.
    [[nodiscard]] std::string error() const;

private:
    std::shared_ptr<PictureDecodeJob> job_;
};

}  // namespace engine
