/*
 * Looks tips up by linear search in the cached record; with duplicate ids the first entry wins.
 */
#include "server/NFTTips.h"

#include "server/ConfigResource.h"

const NFTTips* NFTTips::Instance() { return CachedConfigResource<NFTTips>(kResource); }

const Tips* NFTTips::Find(int32_t id) const {
    for (const Tips& tip : TipsList) {
        if (tip.id == id) return &tip;
    }
    return nullptr;
}
