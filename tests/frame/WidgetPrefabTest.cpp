/*
 * Loads each shared widget prefab from "UI/Widgets/" and checks what panels rely on: a load
 * without warnings, children at fixed paths, the parts of a button, and labels that stay readable
 * on whatever takes taps. Both tests walk the same Widgets() table, create one instance per row
 * and destroy it before the next. A widget added to the table is therefore covered by both tests
 * at once.
 */
#include <string>
#include <vector>

#include "FrameFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "frame/UiClickSound.h"

namespace {

// Panels override widget children by path and bind their fields to them by name, so these names and
// what the children carry are the widgets' contract.
struct WidgetPrefabTest : FrameFixture {
    struct Widget {
        std::string name;
        std::vector<std::string> children;  // paths below the widget root
        bool button;  // the root is a button with a click sound and a label of at least 40 units
    };

    // Nested children are listed by their path from the widget root, such as "CloseBtn/Icon", next
    // to their parent, so a failure tells whether the parent or only the inner child is gone.
    static std::vector<Widget> Widgets() {
        return {
            {"PrimaryButton", {"Label"}, true},
            {"SecondaryButton", {"Label"}, true},
            {"DangerButton", {"Label"}, true},
            {"GhostButton", {"Label"}, true},
            {"CloseButton", {"Icon"}, true},
            {"IconButton", {"Icon"}, true},
            {"TitleLabel", {}, false},
            {"BodyLabel", {}, false},
            {"CaptionLabel", {}, false},
            {"NumberLabel", {}, false},
            {"PanelFrame", {"Header", "Title", "CloseBtn", "CloseBtn/Icon"}, false},
            {"ModalBackdrop", {}, false},
            {"TipRow", {"Label", "HelpBtn"}, false},
            {"ListRow", {"Icon", "Title", "Subtitle", "ActionBtn", "ActionBtn/Label"}, false},
            {"ProgressBar", {"Fill", "Label"}, false},
            {"ScrollList", {"viewport", "viewport/content"}, false},
            {"HScrollList", {"viewport", "viewport/content"}, false},
            {"IconCard", {"Icon", "Label"}, false},
            {"TabBar", {"Rail"}, false},
            {"Tab", {"On", "Label"}, false},
            {"Switch", {"Knob", "On", "On/Knob"}, false},
            {"CheckBox", {"Box", "Box/Check", "Label"}, false},
            {"InputBox", {"Text", "Placeholder"}, false},
            {"TipBubble", {"Pointer", "Label"}, false},
        };
    }
};

TEST_F(WidgetPrefabTest, EveryWidgetLoadsCleanWithItsNamedChildren) {
    for (const Widget& w : Widgets()) {
        SCOPED_TRACE(w.name);
        // The log is emptied per widget so that a warning found below belongs to this load and not
        // to an earlier row.
        engine::Log::ClearMemory();
        engine::Object* root = resources->Instantiate("UI/Widgets/" + w.name);
        // A fatal check, since the lines below use the root; it ends the test and the remaining
        // rows are not looked at. A missing child is only recorded, so one run reports all that
        // are missing in a widget.
        ASSERT_NE(root, nullptr);
        for (const auto& line : engine::Log::Lines()) {
            EXPECT_LT(line.level, engine::LogLevel::Warning) << line.text;
        }
        for (const std::string& path : w.children) EXPECT_NE(root->Find(path), nullptr) << path;
        if (w.button) {
            EXPECT_NE(root->GetComponent<engine::Button>(), nullptr);
            EXPECT_NE(root->GetComponent<UiClickSound>(), nullptr);
            EXPECT_NE(root->GetComponent<engine::Image>(), nullptr) << "the face the press tint goes to";
        }
        engine.scene().DestroyImmediate(root);
    }
}

// Buttons, tabs, toggles and input boxes alike: whatever takes a tap reads at 40 units or more.
TEST_F(WidgetPrefabTest, LabelsOfWhatTakesTapsNeverShrinkBelowFortyUnits) {
    for (const Widget& w : Widgets()) {
        engine::Object* root = resources->Instantiate("UI/Widgets/" + w.name);
        ASSERT_NE(root, nullptr) << w.name;
        std::vector<engine::Selectable*> tappable;
        root->GetComponentsInChildren(tappable, true);
        // A widget without any Selectable passes with nothing compared, which is why plain labels
        // can stay in the table.
        for (engine::Selectable* selectable : tappable) {
            std::vector<engine::Text*> labels;
            selectable->gameObject().GetComponentsInChildren(labels, true);
            for (const engine::Text* label : labels) {
                // With bestFit the text may shrink down to minFontSize, so that is the size that
                // counts. A label of size 56 that may shrink to 36 counts as 36 and fails,
                // although its fontSize is large enough.
                const int smallest = label->bestFit ? label->minFontSize : label->fontSize;
                EXPECT_GE(smallest, 40) << w.name << ": " << label->gameObject().path();
            }
        }
        engine.scene().DestroyImmediate(root);
    }
}

}  // namespace
