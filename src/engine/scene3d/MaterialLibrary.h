#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/core/FrameSystem.h"
#include "engine/scene3d/Material.h"

namespace engine {

class Resources;

// Material resources: PATH.material files below the content root, JSON objects with the fields of
// Material ("color", "mainTexture", "mainTextureOffset", "mainTextureScale", "transparent", "sortOrder").
// Each path is read once and shared by every user, so content naming "Materials/ScoreReach" in
// several places means one material.
class MaterialLibrary : public FrameSystem {
public:
    // The shared material at path; none with a log line when the path is refused, the file is
    // missing or it does not read. Pictures load through `resources`.
    MaterialRef Load(Resources& resources, std::string_view path);
    // The same through the current engine's resources.
    MaterialRef Load(std::string_view path);
    void Clear() { cache_.clear(); }

private:
    std::map<std::string, MaterialRef, std::less<>> cache_;
};

}  // namespace engine
