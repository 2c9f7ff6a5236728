// The OpenGL 3.3 renderer: block chunk meshes with generated pixel-art textures, scene meshes, the
// sky, the interface draw list and the F3 statistics, into the window (or an offscreen target for
// screenshots).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "backends/gl/ChunkMeshesGl.h"
#include "backends/gl/ParticleCubesGl.h"
#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/render/IRenderer.h"
#include "engine/render/MeshRendererBatches.h"
#include "engine/render/ParticleCubeMesh.h"
#include "engine/ui/UiDrawList.h"

namespace vg {

class Scene;
class GlProgram;
class Transform;
class WindowSdl;

class RendererGl final : public IRenderer {
public:
    // The window's GL context must be current. Throws std::runtime_error if the shaders fail.
    RendererGl(WindowSdl& window, Scene& scene);
    ~RendererGl() override;
    RendererGl(const RendererGl&) = delete;
    RendererGl& operator=(const RendererGl&) = delete;

    void DrawMeshInstanced(const InstanceBatch& batch) override;
    MeshHandle UploadChunkMesh(MeshHandle handle, const ChunkMesh& mesh) override;
    void ReleaseChunkMesh(MeshHandle handle) override;
    bool DrawChunkMesh(MeshHandle handle) override;
    int DrawCallsLastFrame() const override { return _drawCallsLastFrame; }
    void PrepareMaterial(const std::string& material) override;
    // Cell faces of chunk meshes drawn last frame, and the merged quads that drew them.
    long FacesLastFrame() const { return _facesLastFrame; }
    long QuadsLastFrame() const { return _quadsLastFrame; }

    // Keeps every frame in an offscreen picture (then shown in the window) so the last one can be
    // read back at any time. Hidden windows always draw this way.
    void SetCapture(bool capture) { _capture = capture; }
    // Skipping frames leaves the queued batches unused: headless screenshots draw only the last frame.
    void SetDrawing(bool drawing) { _drawing = drawing; }
    // Top row first, RGBA; false when nothing was captured yet.
    bool ReadLastFrame(std::vector<uint8_t>& rgba, int& width, int& height);
    bool WriteScreenshot(const std::string& path);

    void BeginFrame(float unscaledDelta) override;
    void Draw() override;

private:
    struct Material {
        unsigned texture = 0;
        bool translucent = false;
    };
    struct Mesh {
        unsigned vao = 0, vbo = 0, ibo = 0;
        // The mesh with the frame's stream of mesh renderer instances (matrix and tint) beside it.
        unsigned streamVao = 0;
        int indexCount = 0;
        bool doubleSided = false;
        MeshRendererBatches::Box bounds;
    };
    struct Uploaded {
        unsigned vao = 0, vbo = 0;
        size_t capacityBytes = 0;
        uint64_t version = 0;
        size_t matrices = 0;
        std::string mesh, material;
        Matrix4x4 first, last;
        int instances = 0;
        bool used = false;
    };
    struct View {
        Matrix4x4 view, projection, viewProjection;
        Vector3 position;
        Quaternion rotation;
        Color sky;
        float farPlane = 500;
        // What the camera draws over the rest (Camera::ForegroundRoot); none without one.
        const Transform* foreground = nullptr;
    };

    View CurrentView(int width, int height) const;
    Material& MaterialFor(const std::string& name);
    Mesh& MeshFor(const std::string& name);
    Uploaded& Upload(const InstanceBatch& batch);
    void EnsureTarget(int width, int height);
    void DrawSky(const View& view);
    ChunkMeshesGl::FrameView ChunkView(const View& view) const;
    void DrawBatches(const View& view, bool translucent);
    // Gathers the frame's visible mesh renderers and streams their instances into one buffer.
    void StreamMeshRenderers(const View& view);
    void StreamInstances(const void* data, size_t bytes);
    // Draws `count` instances of the stream from instance `first` on.
    void DrawStream(Mesh& mesh, uint32_t first, uint32_t count);
    void DrawMeshRenderers(const View& view, MeshRendererBatches::Pass pass);
    // Every particle effect's cubes in one draw a pass, after the scene's meshes of that pass.
    void DrawParticles(const View& view, bool translucent);
    void DrawUi(const View& view, int width, int height);
    void WarmUp(const View& view, const ChunkMeshesGl::FrameView& chunkView, int width, int height);
    void WarmUpUi(int width, int height);
    void DrawStats(int width, int height);
    void DrawQuads(const std::vector<UiQuad>& quads, const Matrix4x4& matrix, float z);
    void SetFrameUniforms(const GlProgram& p, const View& view);
    void CreateUiBuffers();
    unsigned UiTextureFor(int id);
    void DropUnused();

    WindowSdl& _window;
    Scene& _scene;
    std::unique_ptr<ChunkMeshesGl> _chunkMeshes;
    std::unique_ptr<GlProgram> _meshProgram, _particleProgram, _skyProgram, _uiProgram;
    unsigned _emptyVao = 0;
    unsigned _uiVao = 0, _uiVbo = 0;
    size_t _uiCapacity = 0;
    unsigned _whiteTexture = 0;
    std::map<std::string, Material> _materials;
    std::map<std::string, Mesh> _meshes;
    std::unordered_map<const InstanceBatch*, Uploaded> _uploaded;
    std::vector<const InstanceBatch*> _pending;
    MeshRendererBatches _meshRendererBatches;
    // By the batches' mesh and material ids; entries of the maps above, which never move.
    std::vector<Mesh*> _batchMeshes;
    std::vector<Material*> _batchMaterials;
    ParticleCubeMesh _particleMesh;
    std::unique_ptr<ParticleCubesGl> _particleCubes;
    float _particlePixelsPerUnit = 1;
    unsigned _streamVbo = 0;
    size_t _streamCapacity = 0;
    bool _baseInstance = false;
    std::map<int, std::pair<unsigned, uint64_t>> _uiTextures;

    unsigned _fbo = 0, _colorRbo = 0, _depthRbo = 0;
    int _targetWidth = 0, _targetHeight = 0;
    bool _capture = false;
    bool _captured = false;
    bool _drawing = true;
    bool _warmUp = true;  // a scene was loaded: compile the driver's shader states in its first frame

    int _drawCallsLastFrame = 0;
    long _facesLastFrame = 0;
    long _quadsLastFrame = 0;
    int _drawCalls = 0;
    long _faces = 0;
    float _frameMs = 0.0f;
    uint64_t _lastDrawTicks = 0;
};

}  // namespace vg
