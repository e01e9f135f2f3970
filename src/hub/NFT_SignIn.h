#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "frame/UIInterface.h"
#include "server/api/TasksRecords.h"

// The seven-day sign-in ("UI/NFT_SignIn"): one button per day with its reward, the claimed days
// marked, and the next day claimable once 24 hours have passed since the latest claim (server time of
// the claim against the device clock). Nothing is kept on the device: every decision comes from a
// fresh task list and fresh records.
//
// Each day button has the children "State/0" (claimed while the panel is open), "State/1" (claimed),
// "State/2" (claimable now) and "RewardText".
class NFT_SignIn : public UIInterface {
public:
    ENGINE_COMPONENT(NFT_SignIn)

    engine::Handle<engine::Button> CloseBtn;
    // Day 1 first; no more buttons than the task has days.
    std::vector<engine::Handle<engine::Button>> SignInBtns;

    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::Fields(UIInterface::Fields(), Field("CloseBtn", &NFT_SignIn::CloseBtn),
                                    Field("SignInBtns", &NFT_SignIn::SignInBtns));
    }

    static constexpr int kOpen = 2;
    static constexpr int kClaimed = 1;
    static constexpr int kJustClaimed = 0;

    // Opens the panel when a claim is due; calls `callback` with whether it did. Every failure (no
    // reply, a refusal, no sign-in task, no panel) answers false.
    static void TryShow(std::function<void(bool)> callback);

    // Shows the panel with every day hidden until the records arrive.
    void Show() override;
    // Fetches the task and its records and rewires the day buttons; draws them only with `refreshBtn`.
    void Refresh(bool refreshBtn);
    // Draws one day: `status` kJustClaimed, kClaimed or kOpen, the reward of `data`.
    void refreshBtn(engine::Button& btn, int status, const TasksListData& data);
    // Closing is one more claim attempt, and the community notice follows.
    void OnCloseBtn();
    // The back key closes as the close button does.
    [[nodiscard]] bool HandleBack() override;

protected:
    void Awake() override;

private:
    void OnTaskList(std::optional<TasksListResult> reply, bool redraw);
    void OnRecords(std::optional<TasksRecordsResult> reply, bool redraw);
    void OnDayBtn(size_t day);
    void Claim(size_t day, int64_t taskId);
    void OnClaimed(std::optional<TasksDoResult> reply, size_t day);
    void SetState(engine::Button& btn, int state, bool shown);

    std::optional<TasksListData> _task;
    // What a press on each day button does now; empty: nothing.
    std::vector<std::function<void()>> _dayActions;
};
