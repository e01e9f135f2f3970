#pragma once

namespace engine {

// Something that finishes on its own while frames go by (an HTTP request, a picture download).
// Routines await it by polling IsDone() once per frame; Cancel() is called when the awaiting
// routine is stopped before the operation finished, so the operation can release what it holds.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    [[nodiscard]] virtual bool IsDone() const = 0;
    virtual void Cancel() = 0;
};

}  // namespace engine
