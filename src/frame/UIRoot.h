#pragma once
#include <string>

#include "engine/content/Resources.h"
#include "engine/ui/Image.h"
#include "frame/MonoSingleton.h"
#include "frame/UIInterface.h"

// The screen root: every panel is loaded as its child. The newest screen root wins: when a second one
// comes into being the old one is destroyed with all its panels.
class UIRoot : public MonoSingleton<UIRoot, SingletonRule::NewestReplaces> {
public:
    ENGINE_COMPONENT(UIRoot)

    engine::Handle<engine::Object> UICamera;
    engine::Handle<engine::Image> Splash;

    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::Fields(Field("UICamera", &UIRoot::UICamera).Optional(),
                                    Field("Splash", &UIRoot::Splash).Optional());
    }

    // A new copy of the panel at path as the last child; none when there is no such resource or the
    // copy has no T.
    template <typename T>
    T* LoadUI(const std::string& path) {
        engine::Object* copy = LoadPanel(path);
        if (!copy) return nullptr;
        if (T* panel = copy->GetComponent<T>()) return panel;
        engine::Log::Error("LoadUI: " + path + " has no " + KindName<T>());
        scene().DestroyImmediate(copy);
        return nullptr;
    }

    // The T of the first child (in load order) that has one; panels being closed are skipped.
    template <typename T>
    T* FindUI() const {
        for (size_t i = 0; i < gameObject().childCount(); ++i) {
            engine::Object* child = gameObject().child(i);
            if (child->pendingDestroy()) continue;
            if (T* panel = child->GetComponent<T>()) return panel;
        }
        return nullptr;
    }

    // The T of the first child whose T is of the panel type `typeName` (a base type such as
    // CompletablePanel, found by the concrete panel's name: how a lower folder finds a higher one's
    // panel without including it).
    template <typename T>
    T* FindUI(std::string_view typeName) const {
        for (size_t i = 0; i < gameObject().childCount(); ++i) {
            engine::Object* child = gameObject().child(i);
            if (child->pendingDestroy()) continue;
            for (T* panel : child->GetComponents<T>()) {
                if (panel->TypeName() == typeName) return panel;
            }
        }
        return nullptr;
    }

    // Find-or-load, then Show: the way panels are opened.
    template <typename T>
    T* OpenUI(const std::string& path) {
        T* panel = FindUI<T>();
        if (!panel) panel = LoadUI<T>(path);
        if (panel) panel->Show();
        return panel;
    }
    // "UI/" followed by the panel's type name.
    template <typename T>
    static std::string PanelPath() {
        return "UI/" + std::string(T::StaticTypeName());
    }
    template <typename T>
    T* OpenUI() {
        return OpenUI<T>(PanelPath<T>());
    }

    // Find-or-load by panel type name ("UI/" + name), then Show: for a panel whose type lives in a
    // folder the caller may not include. None, with a log line, when the resource is missing.
    UIInterface* OpenPanel(std::string_view typeName);

    // Hides the splash for good (a restart loads a new screen root with its own) and lets go of its
    // picture, the largest one on screen, so that its texture is freed too.
    void HideSplash();

    void ShowLoadingUI();
    void HideLoadingUI();

protected:
    void OnSingletonDestroyed() override;

private:
    engine::Object* LoadPanel(const std::string& path);
    template <typename T>
    static std::string KindName() {
        if constexpr (requires { T::StaticTypeName(); }) {
            return std::string(T::StaticTypeName());
        } else {
            return "panel of the expected kind";
        }
    }
};
