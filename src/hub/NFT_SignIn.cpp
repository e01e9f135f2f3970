/*
 * Decides from the server's task list and claim records which sign-in day may be claimed, draws
 * the day buttons and sends the claim. Two request chains do this: the static check that opens the
 * panel, and the refresh of an open panel, which stores the task first and reads it again when the
 * records arrive. A refresh leaves at most one day with an action, and a press runs that action. A
 * granted claim refreshes without redrawing, so the mark just set on its button stays.
 */
#include "hub/NFT_SignIn.h"

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/json/NumberFormat.h"
#include "engine/ui/Text.h"
#include "frame/Sound.h"
#include "frame/UIRoot.h"
#include "hub/CheckInTask.h"
#include "hub/NFT_BuyTips.h"
#include "server/api/Tasks.h"

namespace {

using NFT::API::Tasks;

constexpr const char* kClaimSound = "UI/Sounds/Reward";

void LogHours(double hours) { engine::Log::Info("time : " + engine::FormatGeneral(hours)); }

// The records of a present, successful reply; none otherwise.
const std::vector<TasksRecord>* RecordsOf(const std::optional<TasksRecordsResult>& reply) {
    // Static, because a pointer to it is returned. A successful reply without a list thus reads as
    // "no claims yet", while null means the request failed.
    static const std::vector<TasksRecord> kNone;
    if (!reply || !reply->success || !reply->data) return nullptr;
    return reply->data->list ? &*reply->data->list : &kNone;
}

// The sign-in task of a present, successful reply; none otherwise.
const TasksListData* TaskOf(const std::optional<TasksListResult>& reply) {
    // The result points into the reply, so a caller that needs the task later has to copy it.
    if (!reply || !reply->success || !reply->data) return nullptr;
    return CheckInTask::Find(*reply->data);
}

size_t DayCount(const TasksListData& task) { return task.subTasks ? task.subTasks->size() : 0; }

}  // namespace

void NFT_SignIn::TryShow(std::function<void(bool)> callback) {
    // The callback is shared, so the copies of the lambdas below all reach the same one; an empty
    // callback is allowed.
    auto answer = std::make_shared<std::function<void(bool)>>(std::move(callback));
    auto done = [answer](bool opened) {
        if (*answer) (*answer)(opened);
    };
    auto onRecords = [done](size_t days, std::optional<TasksRecordsResult> reply) {
        const std::vector<TasksRecord>* records = RecordsOf(reply);
        if (!records) {
            done(false);
            return;
        }
        const double hours = CheckInTask::HoursSince(CheckInTask::LatestClaim(*records, days));
        LogHours(hours);
        // A wait of exactly the window is already due, the same bound OnRecords uses to make a day
        // claimable.
        if (hours < CheckInTask::kWindowHours) {
            done(false);
            return;
        }
        UIRoot* root = UIRoot::Instance();
        done(root != nullptr && root->OpenUI<NFT_SignIn>() != nullptr);
    };
    Tasks::Instance().Tasks_List([done, onRecords](std::optional<TasksListResult> reply) {
        const TasksListData* task = TaskOf(reply);
        if (!task) {
            done(false);
            return;
        }
        // Taken out by value: the task points into this reply, which no longer exists when the
        // records arrive.
        const size_t days = DayCount(*task);
        Tasks::Instance().Tasks_Records(
            std::to_string(task->id), CheckInTask::kPageStart, CheckInTask::kPageSize,
            [onRecords, days](std::optional<TasksRecordsResult> records) { onRecords(days, std::move(records)); });
    });
}

void NFT_SignIn::Awake() {
    if (CloseBtn) CloseBtn->onClick.AddListener(this, &NFT_SignIn::OnCloseBtn);
    // One slot for each button, missing ones included, so a day's index fits both lists.
    _dayActions.resize(SignInBtns.size());
    // One listener per day for the panel's life; what it does is set by each refresh, so the
    // buttons keep their own handlers (the click sound).
    for (size_t day = 0; day < SignInBtns.size(); ++day) {
        engine::Button* btn = SignInBtns[day].get();
        if (!btn) continue;
        btn->onClick.AddListener([self = handleAs<NFT_SignIn>(), day] {
            // The listener can outlive the panel or fire while it is inactive; both cases are
            // dropped here.
            if (NFT_SignIn* panel = self.get(); panel && panel->isActiveAndEnabled()) panel->OnDayBtn(day);
        });
    }
}

void NFT_SignIn::Show() {
    gameObject().SetActive(true);
    // Only OnRecords shows the buttons again, so they stay hidden if either request fails.
    for (const engine::Handle<engine::Button>& btn : SignInBtns) {
        if (btn) btn->gameObject().SetActive(false);
    }
    Refresh(true);
}

void NFT_SignIn::Refresh(bool redraw) {
    Tasks::Instance().Tasks_List(
        [self = handleAs<NFT_SignIn>(), redraw](std::optional<TasksListResult> reply) {
            if (NFT_SignIn* panel = self.get()) panel->OnTaskList(std::move(reply), redraw);
        },
        this);
}

void NFT_SignIn::OnTaskList(std::optional<TasksListResult> reply, bool redraw) {
    const TasksListData* task = TaskOf(reply);
    if (!task) return;
    // Copied, since OnRecords needs the days and the id after this reply is gone.
    _task = *task;
    Tasks::Instance().Tasks_Records(
        std::to_string(task->id), CheckInTask::kPageStart, CheckInTask::kPageSize,
        [self = handleAs<NFT_SignIn>(), redraw](std::optional<TasksRecordsResult> records) {
            if (NFT_SignIn* panel = self.get()) panel->OnRecords(std::move(records), redraw);
        },
        this);
}

void NFT_SignIn::OnRecords(std::optional<TasksRecordsResult> reply, bool redraw) {
    const std::vector<TasksRecord>* records = RecordsOf(reply);
    // A failed refresh returns before anything is touched: the earlier drawing and actions stay in
    // force.
    if (!records || !_task) return;
    const std::vector<TasksListData> noDays;
    const std::vector<TasksListData>& days = _task->subTasks ? *_task->subTasks : noDays;
    size_t count = SignInBtns.size();
    if (count > days.size()) {
        engine::Log::Error("NFT_SignIn: " + std::to_string(count) + " day buttons but the task has " +
                           std::to_string(days.size()) + " days; the buttons after them stay hidden");
        count = days.size();
    }

    // Cleared before the new decision, so a day that was claimable at the last refresh does not
    // keep its claim action.
    for (std::function<void()>& action : _dayActions) action = nullptr;
    int64_t last = 0;
    // Starting at -1 makes the first day current when there are no records. If the highest subId
    // among the records is 2, the current index is 3, the fourth button.
    int64_t top = -1;
    for (size_t i = 0; i < count; ++i) {
        engine::Button* btn = SignInBtns[i].get();
        if (!btn) continue;
        btn->gameObject().SetActive(true);
        const TasksRecord* record = CheckInTask::RecordOf(*records, static_cast<int64_t>(i));
        if (record) {
            last = std::max(last, record->updateTime);
            top = std::max(top, record->subId);
        }
        // Without redraw the claimed marks stay as they are, and only the current day's claimable
        // mark is updated below.
        if (redraw) refreshBtn(*btn, record ? kClaimed : kOpen, days[i]);
    }

    const size_t current = static_cast<size_t>(top + 1);
    if (current >= count) return;  // all days claimed
    const double hours = CheckInTask::HoursSince(last);
    LogHours(hours);
    const bool claimable = hours >= CheckInTask::kWindowHours;
    engine::Button* btn = SignInBtns[current].get();
    if (!btn) return;
    // The claimable mark goes to this one day; with redraw, the loop above has just hidden it on
    // the days it drew.
    SetState(*btn, kOpen, claimable);
    // Decided now and kept: a panel left open across the 24-hour mark waits for the next refresh.
    if (claimable) _dayActions[current] = [this, current, taskId = _task->id] { Claim(current, taskId); };
}

void NFT_SignIn::refreshBtn(engine::Button& btn, int status, const TasksListData& data) {
    SetState(btn, kJustClaimed, status == kJustClaimed);
    SetState(btn, kClaimed, status == kClaimed);
    // Hidden even for kOpen: whether an open day can be claimed now depends on the hours since the
    // latest claim, which OnRecords checks after drawing the days.
    SetState(btn, kOpen, false);
    engine::Object* reward = btn.gameObject().Find("RewardText");
    engine::Text* text = reward ? reward->GetComponent<engine::Text>() : nullptr;
    if (!text) {
        engine::Log::Error("NFT_SignIn: " + btn.gameObject().path() + " has no RewardText label");
        return;
    }
    text->text = CheckInTask::RewardAmount(data);
}

void NFT_SignIn::OnDayBtn(size_t day) {
    // Calling an empty std::function throws, so days without an action are stopped here.
    if (day >= _dayActions.size() || !_dayActions[day]) return;
    // A copy runs: the action may be replaced while it runs.
    const std::function<void()> action = _dayActions[day];
    action();
}

// The request carries only the task id, not the day; the day is passed along to find the button to
// mark once the reply comes.
void NFT_SignIn::Claim(size_t day, int64_t taskId) {
    Tasks::Instance().Tasks_Do(
        std::to_string(taskId),
        [self = handleAs<NFT_SignIn>(), day](std::optional<TasksDoResult> reply) {
            if (NFT_SignIn* panel = self.get()) panel->OnClaimed(std::move(reply), day);
        },
        this);
}

void NFT_SignIn::OnClaimed(std::optional<TasksDoResult> reply, size_t day) {
    // A refusal (already claimed within 24 hours by the server's clock) changes nothing.
    if (!reply || !reply->success) return;
    // False matters here: a redraw would find the new record and turn this day's kJustClaimed mark
    // into kClaimed. The refresh still works out the next day and replaces the actions.
    Refresh(false);
    engine::Button* btn = day < SignInBtns.size() ? SignInBtns[day].get() : nullptr;
    if (!btn) return;
    SetState(*btn, kJustClaimed, true);
    SetState(*btn, kClaimed, false);
    SetState(*btn, kOpen, false);
    if (Sound* sound = Sound::Instance()) sound->PlaySound(kClaimSound, 1.0f);
}

void NFT_SignIn::OnCloseBtn() {
    // The panel closes first, so the requests below name no owner and capture nothing of it. The
    // notice opens without waiting for their replies.
    Close();
    Tasks::Instance().Tasks_List([](std::optional<TasksListResult> reply) {
        const TasksListData* task = TaskOf(reply);
        if (!task) return;
        // The server grants or refuses it; either way nothing here changes.
        Tasks::Instance().Tasks_Do(std::to_string(task->id), [](std::optional<TasksDoResult>) {});
    });
    if (UIRoot* root = UIRoot::Instance()) root->OpenUI<NFT_BuyTips>();
}

bool NFT_SignIn::HandleBack() {
    // Returning false reports the key as not handled and leaves the panel open.
    if (!closeOnBack) return false;
    OnCloseBtn();
    return true;
}

void NFT_SignIn::SetState(engine::Button& btn, int state, bool shown) {
    // The numbers of the state constants are part of the child names: kOpen gives "State/2".
    // Changing a constant means renaming the children too.
    const std::string path = "State/" + std::to_string(state);
    engine::Object* group = btn.gameObject().Find(path);
    if (!group) {
        engine::Log::Error("NFT_SignIn: " + btn.gameObject().path() + " has no " + path);
        return;
    }
    group->SetActive(shown);
}
