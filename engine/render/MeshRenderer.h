// Draws one named mesh with a named material and a tint at its object's world placement,
// while the component is enabled and its object active.
#pragma once

#include <cstddef>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/scene/Component.h"

namespace vg {

class RenderRegistry;
class Transform;

class MeshRenderer : public Behaviour {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::string mesh, std::string material = "", Color color = Color::White())
        : _mesh(std::move(mesh)), _material(std::move(material)), _color(color) {}
    ~MeshRenderer() override;

    // A mesh of the engine's library: "cube" (unit, centred), "quad", or one the game registered.
    // Unknown names draw as a cube.
    const std::string& Mesh() const { return _mesh; }
    void SetMesh(std::string name) { _mesh = std::move(name); }
    // "block/<id>" uses the block texture made from its registered recipe; any other name is plain white.
    const std::string& Material() const { return _material; }
    void SetMaterial(std::string name) { _material = std::move(name); }
    // Multiplies the material; alpha below 1 draws see-through.
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    // The object's local-to-world matrix, worked out again only after its transform or an ancestor
    // changed: most drawn things stand still, and a deep limb would otherwise multiply its whole
    // chain of parents every frame.
    const Matrix4x4& WorldMatrix() const;
    // Whether the object is `root` or lies under it (false for no root), kept on the same terms.
    bool IsUnder(const Transform* root) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderRegistry;
    std::string _mesh = "cube";
    std::string _material;
    Color _color = Color::White();
    RenderRegistry* _registry = nullptr;
    size_t _registryIndex = 0;
    mutable Matrix4x4 _world;
    mutable unsigned _worldVersion = 0;
    mutable bool _worldKnown = false;
    mutable const Transform* _underRoot = nullptr;
    mutable unsigned _underVersion = 0;
    mutable bool _underKnown = false;
    mutable bool _under = false;
};

}  // namespace vg
