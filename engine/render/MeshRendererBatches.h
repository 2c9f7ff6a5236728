// The scene's mesh renderers that a camera can see, gathered into runs of instances for instanced
// draws: opaque renderers sharing a mesh and a material make one run, see-through ones keep their
// order (only neighbours sharing both merge), and those under the camera's foreground root gather
// apart. A software driver pays about as much for a draw call as for a thousand cubes.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector.h"

namespace vg {

class MeshRenderer;
class RenderRegistry;
class Transform;

class MeshRendererBatches {
public:
    enum class Pass : uint8_t { Opaque, Translucent, ForegroundOpaque, ForegroundTranslucent };
    static constexpr size_t PassCount = 4;
    // A tint below this alpha draws see-through, whatever the material.
    static constexpr float OpaqueAlpha = 0.999f;
    // The see-through passes, drawn blended in their order.
    static bool IsTranslucent(Pass pass) {
        return pass == Pass::Translucent || pass == Pass::ForegroundTranslucent;
    }

    // What the drawing side knows of the names, asked once per name: a mesh's box in its own space,
    // and whether a material is see-through.
    struct Box {
        Vector3 min, max;
    };
    struct Names {
        std::function<Box(const std::string& mesh)> meshBounds;
        std::function<bool(const std::string& material)> translucent;
    };
    // One instance as a renderer streams it: the world matrix (column-major) and the tint.
    struct Instance {
        Matrix4x4 model;
        Color tint;
    };
    // `mesh` and `material` index MeshNames() and MaterialNames(); the run's instances are
    // Instances()[first, first + count).
    struct Run {
        uint32_t mesh = 0, material = 0;
        uint32_t first = 0, count = 0;
    };

    explicit MeshRendererBatches(Names names);

    // Gathers the registry's renderers that are active, not destroyed and inside the view volume of
    // `viewProjection`; `foreground` (may be null) is the subtree drawn over the rest.
    void Build(const RenderRegistry& registry, const Matrix4x4& viewProjection, const Transform* foreground);

    const std::vector<Instance>& Instances() const { return _instances; }
    const std::vector<Run>& Runs(Pass pass) const { return _runs[static_cast<size_t>(pass)]; }
    const std::vector<std::string>& MeshNames() const { return _meshes.names; }
    const std::vector<std::string>& MaterialNames() const { return _materials.names; }
    // Renderers left out because their box is outside the view, in the last Build.
    size_t Culled() const { return _culled; }

private:
    struct Item {
        uint32_t run;  // index into _open
        const Matrix4x4* model;
        Color tint;
    };
    struct OpenRun {
        Pass pass;
        Run run;
    };
    // Names met so far, each with an id (its place) and what the drawing side said of it.
    template <typename Fact>
    struct Table {
        std::vector<std::string> names;
        std::vector<Fact> facts;
        std::unordered_map<std::string, uint32_t> ids;
        // The last name looked up: neighbours in the registry mostly share it.
        uint32_t last = UINT32_MAX;

        template <typename Ask>
        uint32_t Id(const std::string& name, const Ask& ask);
    };
    uint32_t RunFor(Pass pass, uint32_t mesh, uint32_t material);

    Names _names;
    Table<Box> _meshes;
    Table<bool> _materials;

    std::vector<Item> _items;
    std::vector<OpenRun> _open;
    std::unordered_map<uint64_t, uint32_t> _opaqueRuns;  // (pass, mesh, material) -> index into _open
    std::array<uint32_t, PassCount> _lastRun{};          // the newest run of each see-through pass + 1
    std::vector<uint32_t> _fill;                         // the next free instance of each open run
    std::vector<Instance> _instances;
    std::array<std::vector<Run>, PassCount> _runs;
    size_t _culled = 0;
};

}  // namespace vg
