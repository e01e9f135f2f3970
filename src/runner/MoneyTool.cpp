/*
 * Works in two passes: the first notes the position and price of the child pickups and removes
 * them, the second spawns a new pickup for each note.
 */
#include "runner/MoneyTool.h"

#include <vector>

#include "engine/content/Resources.h"
#include "runner/Money.h"
#include "runner/Spawn.h"

void MoneyTool::Start() {
    struct Placed {
        glm::vec3 position;
        int value;
    };
    std::vector<Placed> placed;
    engine::Object& self = gameObject();
    // Runs from the last child to the first, because destroying a child at once would shift the
    // indexes of those behind it. The notes, and so the copies, end up in reverse order.
    for (size_t i = self.childCount(); i-- > 0;) {
        engine::Object* child = self.child(i);
        const IMoney* pickup = child->GetComponent<IMoney>();
        if (!pickup) {
            engine::Log::Error("MoneyTool on " + self.path() + ": " + child->name() +
                               " is not a pickup; left as it is");
            continue;
        }
        placed.push_back({child->transform().position(), pickup->Price()});
        scene().DestroyImmediate(child);
    }
    engine::Resources* resources = engine::Current<engine::Resources>();
    const engine::PrefabRef prefab = resources ? resources->LoadPrefab("Prefab/Money") : nullptr;
    if (!prefab) {
        engine::Log::Error("MoneyTool on " + self.path() + ": no pickup resource \"Prefab/Money\"");
        return;
    }
    // The copies become children of this same object, so they are made after the loop over its
    // children has ended.
    for (const Placed& p : placed) {
        // Upright in the world, whatever the tool's own turn.
        engine::Object* copy = SpawnAt(*prefab, &self, p.position, glm::quat(1, 0, 0, 0));
        if (IMoney* money = copy ? copy->GetComponent<IMoney>() : nullptr) money->SetPrice(p.value, false);
    }
}
