/*
 * Loads panels as children of the root's object and finds them again by searching those children,
 * so the child list is the only record of which panels exist. Opening a panel reuses one still
 * attached and loads a new copy only when the search finds none.
 */
#include "frame/UIRoot.h"

#include "engine/core/Engine.h"
#include "frame/LoadingUI.h"

void UIRoot::OnSingletonDestroyed() {
    // The root goes with its object, so its panels go too.
    if (!gameObject().destroyed()) scene().Destroy(&gameObject());
}

engine::Object* UIRoot::LoadPanel(const std::string& path) {
    engine::Resources* resources = engine::Current<engine::Resources>();
    if (!resources) return nullptr;
    return resources->Instantiate(path, &gameObject());
}

void UIRoot::HideSplash() {
    engine::Image* splash = Splash.get();
    if (splash == nullptr) return;
    splash->gameObject().SetActive(false);
    // Once the sprite has been let go, a repeated call ends here and the picture is not unloaded
    // twice.
    if (!splash->sprite) return;
    // The path is read from the sprite, so the unload has to come before the reset.
    if (engine::Resources* resources = engine::Current<engine::Resources>())
        resources->UnloadPicture(splash->sprite->path);
    splash->sprite.reset();
}

void UIRoot::ShowLoadingUI() { OpenUI<LoadingUI>("UtilityUI/LoadingUI"); }

void UIRoot::HideLoadingUI() {
    if (LoadingUI* panel = FindUI<LoadingUI>()) panel->Close();
}

UIInterface* UIRoot::OpenPanel(std::string_view typeName) {
    UIInterface* panel = FindUI<UIInterface>(typeName);
    // The search skips a panel that is being closed, so reopening it at that moment loads a fresh
    // copy.
    if (!panel) panel = LoadUI<UIInterface>("UI/" + std::string(typeName));
    if (panel) panel->Show();
    return panel;
}
