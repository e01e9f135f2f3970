/*
 * Hands the UI component types to the registry it is given, one Register call per type. It keeps
 * no state of its own, so the result lives wholly in that registry.
 */
#include "engine/ui/RegisterUiComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TabPages.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh3D.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

// The registry learns each type from the template argument alone, which is why the header of every
// component listed is included above. A type added to the UI needs both its include and its own
// line here to be registered by this call.
void RegisterUiComponents(ComponentRegistry& registry) {
    registry.Register<RectTransform>();
    registry.Register<Canvas>();
    registry.Register<Image>();
    registry.Register<Text>();
    registry.Register<Selectable>();
    registry.Register<Button>();
    registry.Register<InputField>();
    registry.Register<VerticalLayoutGroup>();
    registry.Register<HorizontalLayoutGroup>();
    registry.Register<GridLayoutGroup>();
    registry.Register<TextMesh3D>();
    registry.Register<RectMask>();
    registry.Register<ScrollRect>();
    registry.Register<LayoutElement>();
    registry.Register<ContentSizeFitter>();
    registry.Register<Toggle>();
    registry.Register<ToggleGroup>();
    registry.Register<TabPages>();
}

}  // namespace engine
