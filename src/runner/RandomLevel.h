#pragma once
#include <vector>

#include "engine/content/ObjectTemplate.h"
#include "engine/core/Engine.h"
#include "engine/json/Field.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Scene3dCodecs.h"

// Assembles the random level ("Scenes/Level_R") when it comes into being: a background by the level
// number, a road piece drawn from each of three slots (a fourth on odd levels), the end line and the
// end area. It draws only from the engine's shared random source, slot by slot, so a seeded run
// assembles the same level every time.
class RandomLevel : public engine::Component {
public:
    ENGINE_COMPONENT(RandomLevel)

    static constexpr float kPieceLength = 50.0f;
    static constexpr float kEndLineOffset = 18.0f;
    static constexpr float kEndAreaOffset = 27.2f;
    static constexpr int kBackgrounds = 3;

    struct RoadArray {
        std::vector<engine::PrefabRef> PrefabArray;
        static constexpr auto Fields() {
            return engine::json::Fields(engine::json::Field("PrefabArray", &RoadArray::PrefabArray));
        }
    };

    std::vector<RoadArray> RoadPrefab;  // one per slot
    std::vector<engine::MaterialRef> RoadMaterials;  // one per background
    engine::Handle<engine::Object> endTransform;  // the end area it made

    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::Fields(Field("RoadPrefab", &RandomLevel::RoadPrefab),
                                    Field("RoadMaterials", &RandomLevel::RoadMaterials));
    }

    // 0..2: levels 4 to 6 give 0, 7 to 9 give 1, 10 to 12 give 2, 13 to 15 give 0 again.
    static int BackgroundIndex(int level);
    static int PieceCount(int level) { return level % 2 != 0 ? 4 : 3; }
    // Where the end line and the end area are measured from: the end of the last piece's slot.
    static float EndBase(int level) { return level % 2 != 0 ? 150.0f : 100.0f; }

protected:
    void Awake() override;
    void Start() override;

private:
    void AddPiece(int slot, int backgroundIndex);
    engine::Object* AddCopy(const std::string& path, const glm::vec3& position, const glm::vec3& euler);
};
