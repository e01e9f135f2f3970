#pragma once
#include "engine/json/CodecHook.h"

namespace engine {

class Object;
class Resources;

// What the content codecs need while a tree is read or written: the resources that load pictures and
// sounds, and the root of the tree that object references are relative to.
class ContentHook : public json::CodecHook {
public:
    ContentHook(Resources* resources, const Object* root) : resources_(resources), root_(root) {}

    Resources* resources() const { return resources_; }
    const Object* root() const { return root_; }
    // The content's named constants (colours, sizes) from the resources' palette.
    const nlohmann::json* Constant(std::string_view name) const override;

private:
    Resources* resources_;
    const Object* root_;
};

}  // namespace engine
