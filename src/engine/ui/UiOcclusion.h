#pragma once
#include "engine/ui/OpaqueRegions.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

// Drops the quads of the list that a later opaque quad hides entirely, and lists the opaque quads'
// areas in list.opaqueAreas (the renderer can skip what is drawn beneath them). A quad is opaque when
// its tint is, it is not a partial radial fill and the part of its picture it shows has no
// transparent texel. Text is never dropped: its glyphs may run outside its rect.
void CullHiddenItems(UiDrawList& list, OpaqueRegions& regions);

}  // namespace engine
