#include "server/NFTTips.h"

#include "server/ConfigResource.h"

const NFTTips* NFTTips::Instance() {
    static std::optional<NFTTips> held;
    if (!held) held = LoadConfigResource<NFTTips>(kResource);
    return held ? &*held : nullptr;
}

const Tips* NFTTips::Find(int32_t id) const {
    for (const Tips& tip : TipsList) {
        if (tip.id == id) return &tip;
    }
    return nullptr;
}
