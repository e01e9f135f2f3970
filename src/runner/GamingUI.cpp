/*
 * Finds the touch surface, shows the level number and forwards the start of a touch. Awake has to
 * store the surface before Init is called, because Init does nothing while the handle is empty.
 */
#include "runner/GamingUI.h"

#include <string>

#include "frame/User.h"

void GamingUI::Awake() {
    engine::Object* surface = gameObject().Find("GamingInput");
    GamingInput* input = surface ? surface->GetComponent<GamingInput>() : nullptr;
    if (!input) engine::Log::Error("GamingUI on " + gameObject().path() + ": no child GamingInput with a GamingInput");
    _gamingInput = input ? input->handleAs<GamingInput>() : engine::Handle<GamingInput>();
}

void GamingUI::Start() {
    if (engine::Text* text = textLevel.get()) text->text = std::to_string(User::Instance()->Data().level);
}

void GamingUI::Init(float x) {
    if (GamingInput* input = _gamingInput.get()) input->SetFingerPos(x);
}
