/*
 * Builds loads whose outcome is known from the start and words the reason when there is no
 * picture, reading both from the decode job that a load shares.
 */
#include "engine/content/PictureLoad.h"

namespace engine {

std::shared_ptr<PictureLoad> PictureLoad::Finished(PictureRef picture, std::string error) {
    auto job = std::make_shared<PictureDecodeJob>();
    job->done = true;
    job->picture = std::move(picture);
    job->error = std::move(error);
    return std::make_shared<PictureLoad>(std::move(job));
}

std::string PictureLoad::error() const {
    // A cancelled load has dropped its job, so this comes first: IsDone() is true for it too.
    if (!job_) return "cancelled";
    if (!job_->done) return "not decoded yet";
    return job_->picture ? std::string() : job_->error;
}

}  // namespace engine
