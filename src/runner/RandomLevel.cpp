/*
 * Builds a level under the component's own object by copying prefabs to places worked out from the
 * level number. Awake reads the saved level, settles the background, then lays the road pieces,
 * the end area and the end line along z; Start passes the end area on to Game. Both helpers place
 * their copies through SpawnAt, and a prefab that is missing is logged and skipped while the rest
 * of the level is still built.
 */
#include "runner/RandomLevel.h"

#include <algorithm>
#include <string>

#include "engine/content/Resources.h"
#include "engine/scene3d/MeshRenderer.h"
#include "frame/User.h"
#include "runner/Game.h"
#include "runner/Spawn.h"

namespace {
const glm::vec3 kLying{-90.0f, 0.0f, 0.0f};  // road pieces and the end line lie along the road
const glm::vec3 kTurnedAround{0.0f, 180.0f, 0.0f};
}  // namespace

// The division drops the fraction, so level 9 gives 5 / 3 = 1 and level 13 gives 9 / 3 = 3, which
// wraps to 0. Levels below 4 come out as 0 or less, and the max lifts them to 0.
int RandomLevel::BackgroundIndex(int level) { return std::max(0, ((level - 4) / 3) % kBackgrounds); }

void RandomLevel::Awake() {
    const int level = User::Instance()->Data().level;
    const int idx = BackgroundIndex(level);
    // The prefab names count from 1, while the same index picks from RoadMaterials counting from
    // 0.
    AddCopy("Prefab/Background" + std::to_string(idx + 1), glm::vec3(0.0f), glm::vec3(0.0f));
    for (int slot = 0; slot < PieceCount(level); ++slot) AddPiece(slot, idx);
    // An odd level has pieces at z 0, 50, 100 and 150 and a base of 150, so its end line lies at
    // 168 and its end area at 177.2.
    const float base = EndBase(level);
    if (engine::Object* end = AddCopy("Prefab/End", {0.0f, 0.0f, base + kEndAreaOffset}, kTurnedAround)) {
        endTransform = end->handle();
    }
    AddCopy("Prefab/Endline", {0.0f, 0.0f, base + kEndLineOffset}, kLying);
}

void RandomLevel::Start() {
    if (Game* game = Game::Instance()) game->EndObject = endTransform;
}

engine::Object* RandomLevel::AddCopy(const std::string& path, const glm::vec3& position, const glm::vec3& euler) {
    engine::Resources* resources = engine::Current<engine::Resources>();
    const engine::PrefabRef prefab = resources ? resources->LoadPrefab(path) : nullptr;
    if (!prefab) {
        engine::Log::Error("RandomLevel on " + gameObject().path() + ": no resource \"" + path + "\"");
        return nullptr;
    }
    return SpawnAt(*prefab, &gameObject(), position, engine::Transform::FromEulerDegrees(euler));
}

void RandomLevel::AddPiece(int slot, int backgroundIndex) {
    const std::string where = "RandomLevel on " + gameObject().path() + ": ";
    const auto index = static_cast<size_t>(slot);
    if (index >= RoadPrefab.size() || RoadPrefab[index].PrefabArray.empty()) {
        engine::Log::Error(where + "RoadPrefab[" + std::to_string(slot) + "] has no road pieces");
        return;
    }
    const std::vector<engine::PrefabRef>& choices = RoadPrefab[index].PrefabArray;
    // The pick is used directly as an index, so the upper bound has to be exclusive. The draw
    // comes before the check for an empty entry, so such an entry still uses up one random number.
    const int pick = engine::Engine::Current()->random().Range(0, static_cast<int>(choices.size()));
    const engine::PrefabRef& prefab = choices[static_cast<size_t>(pick)];
    if (!prefab) {
        engine::Log::Error(where + "RoadPrefab[" + std::to_string(slot) + "].PrefabArray[" + std::to_string(pick) +
                           "] is empty");
        return;
    }
    engine::Object* piece = SpawnAt(*prefab, &gameObject(), {0.0f, 0.0f, kPieceLength * static_cast<float>(slot)},
                                    engine::Transform::FromEulerDegrees(kLying));
    if (!piece) return;
    auto* renderer = piece->GetComponent<engine::MeshRenderer>();
    const auto material = static_cast<size_t>(backgroundIndex);
    if (renderer && material < RoadMaterials.size()) {
        renderer->SetSharedMaterial(RoadMaterials[material]);
    } else if (renderer) {
        engine::Log::Error(where + "RoadMaterials has " + std::to_string(RoadMaterials.size()) +
                           " materials, background " + std::to_string(backgroundIndex + 1) + " needs one more");
    }
}
