/*
 * Adds the frame's content-driven component types to the caller's registry, one line per type.
 */
#include "frame/RegisterFrameComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentCodecs.h"
#include "frame/CurveCodec.h"
#include "frame/LoadingUI.h"
#include "frame/MyTween.h"
#include "frame/NoNetWarningUI.h"
#include "frame/Sound.h"
#include "frame/UIRoot.h"
#include "frame/UiClickSound.h"
#include "frame/User.h"
#include "frame/Vibrator.h"
#include "frame/AnimationUtils.h"

// Each type needs its full definition here, hence the includes above. MonoTimer has no line; its
// factory functions attach it from code.
void RegisterFrameComponents(engine::ComponentRegistry& registry) {
    registry.Register<UIRoot>();
    registry.Register<LoadingUI>();
    registry.Register<NoNetWarningUI>();
    registry.Register<MyTween>();
    registry.Register<AnimationUtils>();
    registry.Register<User>();
    registry.Register<Sound>();
    registry.Register<Vibrator>();
    registry.Register<UiClickSound>();
}
