/*
 * Runs scripts against a small object tree in a started headless application and compares the
 * answers letter by letter. RunFile checks the whole script before its first command and stops at
 * the first failure, while RunStream answers line by line and goes on. Time moves only through
 * commands that run frames, so the frame counter shows exactly how far a script got. Tree, device
 * state and frames carry over between the runs of one test.
 */
#include "engine/app/ScriptRunner.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/TempFolder.h"
#include "engine/app/Application.h"
#include "engine/app/StandardScriptCommands.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "platform/headless/HeadlessBackend.h"

namespace engine {
namespace {

// Activates its target after a number of updates, the way a screen appears after loading.
class ShowAfter : public Component {
public:
    ENGINE_COMPONENT(ShowAfter)
    ShowAfter(Object* target, int updates) : target_(target->handle()), remaining_(updates) {}

protected:
    // The count passes 0 once, so with 5 the target is activated in the fifth update and left
    // alone afterwards. The handle is tested first because the target may be gone by then.
    void Update() override {
        if (--remaining_ == 0 && target_) target_->SetActive(true);
    }

private:
    Handle<Object> target_;
    int remaining_;
};

// A started headless application on an empty scene, with a small tree built in code:
//   UIRoot/Panel/{Title (text "Hello"), Row, Row, Row (inactive)}, UIRoot/Later (shown after 5 updates)
class ScriptRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_.Write("content/Scenes/Empty.scene", R"({"roots": []})");
        AppOptions options;
        options.headless = true;
        options.contentDir = folder_.path() / "content";
        options.startScene = "Empty";
        options.settings.dataDir = (folder_.path() / "data").string();
        app_ = std::make_unique<Application>(options, backend_);
        // No variable is found, so settings come from the options above and not from the machine.
        ASSERT_TRUE(app_->Start([](const char*) { return std::optional<std::string>(); }));
        AddStandardScriptCommands(commands_);

        Scene& scene = app_->engine().scene();
        Object* root = scene.CreateObject("UIRoot");
        Object* panel = scene.CreateObject("Panel", root);
        scene.CreateObject("Title", panel)->AddComponent<Text>()->text = "Hello";
        // The rows share one name, so paths tell them apart as Row#0 to Row#2.
        for (int i = 0; i < 3; ++i) scene.CreateObject("Row", panel);
        // Title is child 0, so child 3 is the last row, Row#2.
        panel->child(3)->SetActive(false);
        Object* later = scene.CreateObject("Later", root);
        later->SetActive(false);
        // The component sits on the active root and not on Later itself. Later appears in frame 5
        // counted from the start of the application, whichever script runs that frame.
        root->AddComponent<ShowAfter>(later, 5);
    }

    // Each run has a new runner and empty output, but the same application, so frame counts in a
    // test add up over its runs.
    int Run(const std::string& script) {
        out_.str("");
        ScriptRunner runner(*app_, commands_, out_);
        return runner.RunFile(folder_.Write("script.txt", script));
    }
    // The same lines as in Run, but read one after another from a stream, without a file that
    // could be checked ahead.
    int Stream(const std::string& script) {
        out_.str("");
        std::istringstream in(script);
        ScriptRunner runner(*app_, commands_, out_);
        return runner.RunStream(in);
    }
    long long frames() { return app_->engine().time().frameCount; }

    TempFolder folder_;
    HeadlessBackend backend_;
    std::unique_ptr<Application> app_;
    ScriptCommandTable commands_;
    std::ostringstream out_;
};

TEST_F(ScriptRunnerTest, RunsInOrderUpToTheFirstFailure) {
    EXPECT_EQ(Run("# tree checks\n"
                  "expect-text UIRoot/Panel/Title \"Hello\"\n"
                  "expect-children UIRoot/Panel 3\n"
                  "expect-active UIRoot/Panel/Row#1\n"
                  "\n"
                  "expect-inactive UIRoot/Panel/Row#2  # the fourth child\n"),
              ScriptRunner::kPassed);
    // The comment and the empty line give no answer but still count, hence 2, 3, 4 and 6. The echo
    // leaves out the comment at the end of a line. Panel has 3 active children, Title and two
    // rows, as the inactive row is not counted.
    EXPECT_EQ(out_.str(),
              "ok 2: expect-text UIRoot/Panel/Title \"Hello\"\n"
              "ok 3: expect-children UIRoot/Panel 3\n"
              "ok 4: expect-active UIRoot/Panel/Row#1\n"
              "ok 6: expect-inactive UIRoot/Panel/Row#2\n");
    EXPECT_EQ(Run("expect-active UIRoot/Panel/Row#2\nframes 1\n"), ScriptRunner::kExpectationFailed);
    EXPECT_EQ(out_.str(), "FAIL 1: expect-active UIRoot/Panel/Row#2 -- inactive\n");
    // The frame after the failed line was not run, and expectations take no frames themselves.
    EXPECT_EQ(frames(), 0);
}

TEST_F(ScriptRunnerTest, ExpectationOutcomes) {
    struct Case {
        const char* line;
        const char* answer;
    };
    // A missing object is not an inactive one, so expect-inactive fails on Row#3, the row past the
    // last. The ** in a path stands for the levels between, here Panel.
    const Case cases[] = {
        {"expect-text UIRoot/Panel/Title \"Hell\"",
         "FAIL 1: expect-text UIRoot/Panel/Title \"Hell\" -- reads \"Hello\""},
        {"expect-text UIRoot/Panel \"x\"", "FAIL 1: expect-text UIRoot/Panel \"x\" -- no text component"},
        {"expect-inactive UIRoot/Panel/Row#3", "FAIL 1: expect-inactive UIRoot/Panel/Row#3 -- missing"},
        {"expect-inactive UIRoot/Panel/Row#0", "FAIL 1: expect-inactive UIRoot/Panel/Row#0 -- active"},
        {"expect-missing UIRoot/Panel/Row#3", "ok 1: expect-missing UIRoot/Panel/Row#3"},
        {"expect-missing UIRoot/**/Title", "FAIL 1: expect-missing UIRoot/**/Title -- exists"},
        {"expect-children UIRoot/Panel 4", "FAIL 1: expect-children UIRoot/Panel 4 -- 3 active children"},
        {"expect-log \"never logged 7f3a\"", "FAIL 1: expect-log \"never logged 7f3a\" -- no log line contains it"},
        {"expect-no-log \"never logged 7f3a\"", "ok 1: expect-no-log \"never logged 7f3a\""},
        {"screenshot shot.png", "FAIL 1: screenshot shot.png -- no screenshot written"},
    };
    for (const Case& c : cases) {
        Run(c.line);
        EXPECT_EQ(out_.str(), std::string(c.answer) + "\n");
    }
}

TEST_F(ScriptRunnerTest, ScriptErrorsRunNothing) {
    // The first line is valid but must not run, since the others are found bad before anything
    // starts. All three bad lines are reported, not just the first.
    EXPECT_EQ(Run("frames 2\nwait soon\nfly away\nexpect-text A \"open\n"), ScriptRunner::kScriptError);
    EXPECT_EQ(frames(), 0);
    EXPECT_EQ(out_.str(),
              "FAIL 2: wait soon -- S must be a number of seconds from 0 to 1e15\n"
              "FAIL 3: fly away -- unknown command fly\n"
              "FAIL 4: expect-text A \"open -- unterminated quoted string\n");
    // A last line without a line break is run as well.
    EXPECT_EQ(Run("frames 1"), ScriptRunner::kPassed);
    out_.str("");
    ScriptRunner runner(*app_, commands_, out_);
    EXPECT_EQ(runner.RunFile(folder_.path() / "no-such-script.txt"), ScriptRunner::kScriptError);
}

TEST_F(ScriptRunnerTest, TimeAdvancesInWholeFrames) {
    EXPECT_EQ(Run("expect-inactive UIRoot/Later\nwait 0.05\n"), ScriptRunner::kPassed);
    EXPECT_EQ(frames(), 3);  // 0.05 s at 60 fps, not 4 by rounding
    // The 3 frames from before and 2 more make 5, and a wait of 0 adds none.
    EXPECT_EQ(Run("frames 2\nwait 0\n"), ScriptRunner::kPassed);
    EXPECT_EQ(frames(), 5);
}

TEST_F(ScriptRunnerTest, WaitForStopsOnTheFrameItAppearsAndSaysWhich) {
    // One second allows 60 frames, but the wait ends after 5, when Later appears. Of the paths
    // split by |, the answer names the one that was found.
    EXPECT_EQ(Run("wait-for UIRoot/Missing|UIRoot/Later 1\n"), ScriptRunner::kPassed);
    EXPECT_EQ(frames(), 5);
    EXPECT_EQ(out_.str(), "ok 1: wait-for UIRoot/Missing|UIRoot/Later 1 -- UIRoot/Later\n");
    EXPECT_EQ(Run("wait-for UIRoot/Later\n"), ScriptRunner::kPassed);
    EXPECT_EQ(frames(), 5);  // already there: no frame
    // Later stays active, so the wait uses up its whole 0.5 s, 30 frames at 60 fps, before it
    // fails.
    EXPECT_EQ(Run("wait-gone UIRoot/Later 0.5\n"), ScriptRunner::kExpectationFailed);
    EXPECT_EQ(frames(), 5 + 30);
    EXPECT_EQ(out_.str(), "FAIL 1: wait-gone UIRoot/Later 0.5 -- still active after 0.5 s\n");
}

TEST_F(ScriptRunnerTest, StreamAnswersEachLineAndGoesOnAfterFailures) {
    // The first line fails, the second runs the 5 frames that show Later, and the third then
    // passes. The result still reports the failure, although the last line went well.
    EXPECT_EQ(Stream("expect-active UIRoot/Later\nframes 5\nexpect-active UIRoot/Later\n"),
              ScriptRunner::kExpectationFailed);
    EXPECT_EQ(out_.str(),
              "FAIL 1: expect-active UIRoot/Later -- inactive\n"
              "ok 2: frames 5\n"
              "ok 3: expect-active UIRoot/Later\n");
    // An unknown command gives the script error as the result, even with a good line after it.
    EXPECT_EQ(Stream("bogus\nexpect-active UIRoot\n"), ScriptRunner::kScriptError);
}

TEST_F(ScriptRunnerTest, DumpsTheTree) {
    EXPECT_EQ(Run("dump UIRoot/Panel\ndump-json UIRoot/Panel/Title\n"), ScriptRunner::kPassed);
    // Depth is counted from the dumped object, so Panel is 0 although it sits under UIRoot.
    // Inactive objects are listed too, and the dump comes before the ok line of its command.
    EXPECT_EQ(out_.str(),
              "0 Panel active []\n"
              "1 Title active [Text] \"Hello\"\n"
              "1 Row active []\n"
              "1 Row active []\n"
              "1 Row inactive []\n"
              "ok 1: dump UIRoot/Panel\n"
              "{\"name\":\"Title\",\"active\":true,\"components\":[\"Text\"],\"text\":\"Hello\",\"children\":[]}\n"
              "ok 2: dump-json UIRoot/Panel/Title\n");
}

TEST_F(ScriptRunnerTest, DeviceCommandsReachTheHeadlessDevice) {
    HeadlessDevice& device = backend_.platform().device();
    EXPECT_EQ(Run("net off\nclock +2\nclock -0.5\n"), ScriptRunner::kPassed);
    EXPECT_FALSE(device.IsNetworkReachable());
    // Plus 2 and minus 0.5 hours leave 1.5 hours, written as three half hours: 5,400,000 ms.
    EXPECT_EQ(device.clockShiftMillis(), 3 * 1800 * 1000);
    EXPECT_EQ(Run("net on\n"), ScriptRunner::kPassed);
    EXPECT_TRUE(device.IsNetworkReachable());
}

TEST_F(ScriptRunnerTest, ClockShiftsAddUpToAtMostAHundredYears) {
    HeadlessDevice& device = backend_.platform().device();
    // Each shift alone is below the limit of 876600 hours, so the check ahead of the run accepts
    // both lines. Their sum, 1752000, is too much only once the second one runs, so here the first
    // line has taken effect and the script ends before its frame.
    EXPECT_EQ(Run("clock 876000\nclock 876000\nframes 1\n"), ScriptRunner::kScriptError);
    EXPECT_EQ(device.clockShiftMillis(), 876000LL * 3600 * 1000) << "the refused shift changes nothing";
    EXPECT_EQ(frames(), 0);
    EXPECT_NE(out_.str().find("FAIL 2: clock 876000"), std::string::npos) << out_.str();
}

TEST_F(ScriptRunnerTest, SecondsBeyondTheFrameCounterStopTheScriptBeforeItsFirstFrame) {
    // This is refused by the check ahead of the run, so even the valid frames 1 before it is not
    // run, unlike the clock shifts above.
    EXPECT_EQ(Run("frames 1\nwait-for UIRoot/Later 1e300\n"), ScriptRunner::kScriptError);
    EXPECT_EQ(frames(), 0);
    // A stream refuses the value as well, before the wait runs a single frame.
    EXPECT_EQ(Stream("wait 1e300\n"), ScriptRunner::kScriptError);
    EXPECT_EQ(frames(), 0);
}

}  // namespace
}  // namespace engine
