// The GL renderer's interface pass: the canvases' quads (screen- and world-space), their
// textures, and the F3 statistics overlay.
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdio>

#include "backends/gl/GlProgram.h"
#include "backends/gl/RendererGl.h"
#include "engine/render/DebugText.h"
#include "engine/scene/Scene.h"

namespace vg {

namespace {

// Nine floats without padding, 36 bytes in all. The attribute offsets in CreateUiBuffers (0, 12
// and 20) depend on this order, so the two must change together.
struct UiPoint {
    float x, y, z, u, v, r, g, b, a;
};

// Maps pixels to clip space with the origin at the bottom left and y upwards: for width 800, x = 0
// gives -1, x = 400 gives 0 and x = 800 gives 1.
Matrix4x4 Ortho(float width, float height) {
    Matrix4x4 m;
    m(0, 0) = 2.0f / width;
    m(1, 1) = 2.0f / height;
    m(2, 2) = -1.0f;
    m(0, 3) = -1.0f;
    m(1, 3) = -1.0f;
    return m;
}

}  // namespace

// The buffer must be bound before the attribute pointers are set, because each pointer records the
// buffer bound at that moment. No storage is made here; DrawQuads allocates it on first use.
void RendererGl::CreateUiBuffers() {
    glGenVertexArrays(1, &_uiVao);
    glGenBuffers(1, &_uiVbo);
    glBindVertexArray(_uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, _uiVbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(UiPoint), reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiPoint), reinterpret_cast<void*>(12));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiPoint), reinterpret_cast<void*>(20));
    glBindVertexArray(0);
}

// Finds the GL texture for a canvas texture id, uploading only when the version differs from the
// cached one. If an id occurs twice in the list, the last entry wins. An id that is no longer
// listed keeps its last upload, and one never uploaded shows as white.
unsigned RendererGl::UiTextureFor(int id) {
    if (id == 0)
        return _whiteTexture;
    const UiDrawList* list = _scene.Context().uiDrawList;
    const UiTexture* source = nullptr;
    if (list)
        for (const UiTexture* t : list->textures)
            if (t && t->id == id)
                source = t;
    auto it = _uiTextures.find(id);
    if (!source)
        return it == _uiTextures.end() ? _whiteTexture : it->second.first;
    if (it != _uiTextures.end() && it->second.second == source->version)
        return it->second.first;
    // glTexImage2D would read past the end of a short pixel array, so such a source is never
    // uploaded. A 16x16 picture needs at least 1024 bytes.
    if (source->width <= 0 || source->height <= 0 ||
        source->rgba.size() < static_cast<size_t>(source->width) * static_cast<size_t>(source->height) * 4)
        return _whiteTexture;
    // A new version is loaded into the existing GL name, so changing a picture does not pile up
    // textures.
    GLuint tex = it != _uiTextures.end() ? it->second.first : 0;
    if (!tex)
        glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, source->width, source->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 source->rgba.data());
    // Only level 0 is uploaded, and GL's default minifying filter expects mipmaps; without this
    // setting the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    _uiTextures[id] = {tex, source->version};
    return tex;
}

// Expands the quads into one vertex list, uploads it once and draws from it in runs. Blending,
// depth and culling state are the caller's to set beforehand.
void RendererGl::DrawQuads(const std::vector<UiQuad>& quads, const Matrix4x4& matrix, float z) {
    if (quads.empty())
        return;
    std::vector<UiPoint> vertices;
    vertices.reserve(quads.size() * 6);
    for (const UiQuad& q : quads) {
        const Color& c = q.color;
        UiPoint a{q.min.x, q.min.y, z, q.uvMin.x, q.uvMin.y, c.r, c.g, c.b, c.a};
        UiPoint b{q.max.x, q.min.y, z, q.uvMax.x, q.uvMin.y, c.r, c.g, c.b, c.a};
        UiPoint d{q.max.x, q.max.y, z, q.uvMax.x, q.uvMax.y, c.r, c.g, c.b, c.a};
        UiPoint e{q.min.x, q.max.y, z, q.uvMin.x, q.uvMax.y, c.r, c.g, c.b, c.a};
        // Two triangles share the diagonal from a to d, giving six vertices per quad; the draw
        // offsets below count on that six.
        for (const UiPoint& v : {a, b, d, a, d, e})
            vertices.push_back(v);
    }
    glBindVertexArray(_uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, _uiVbo);
    const size_t bytes = vertices.size() * sizeof(UiPoint);
    // At least doubles the store, so slowly growing lists seldom reallocate. A quad takes 216
    // bytes: with room for 10 quads (2160), an 11th needs 2376 and the store becomes 4320.
    if (bytes > _uiCapacity) {
        _uiCapacity = std::max(bytes, _uiCapacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_uiCapacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());
    _uiProgram->Use();
    _uiProgram->Set("uMatrix", matrix);
    _uiProgram->Set("uTex", 0);
    glActiveTexture(GL_TEXTURE0);
    // One draw per run of quads that share a texture, in list order.
    size_t start = 0;
    // Only neighbours are merged, since reordering would change what blends over what. Textures 5,
    // 5, 0 make two draws: vertices 0 to 11, then 12 to 17.
    while (start < quads.size()) {
        size_t end = start + 1;
        while (end < quads.size() && quads[end].texture == quads[start].texture)
            ++end;
        glBindTexture(GL_TEXTURE_2D, UiTextureFor(quads[start].texture));
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(start * 6), static_cast<GLsizei>((end - start) * 6));
        start = end;
    }
}

// Draws batches in list order with depth writes off, so a later batch blends over an earlier one.
// It returns with blending on and both culling and depth writes off; the depth mask must be turned
// on again before a depth clear can take effect.
void RendererGl::DrawUi(const View& view, int width, int height) {
    const UiDrawList* list = _scene.Context().uiDrawList;
    if (!list)
        return;
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    const Matrix4x4 ortho = Ortho(static_cast<float>(width), static_cast<float>(height));
    for (const UiBatch& batch : list->batches) {
        if (!batch.worldSpace) {
            glDisable(GL_DEPTH_TEST);
            DrawQuads(batch.quads, ortho, 0.0f);
            continue;
        }
        Matrix4x4 world = batch.world;
        if (batch.faceCamera) {
            // Keep where the canvas is and how large; turn its plane to the camera's.
            Vector3 axes[3] = {view.rotation * Vector3::Right(), view.rotation * Vector3::Up(),
                               view.rotation * Vector3::Forward()};
            // Each column's length is the canvas's scale along that axis. A column (0, 0, 2)
            // becomes the matching camera axis times 2, and column 3, the position, is not
            // touched.
            for (int c = 0; c < 3; ++c) {
                Vector3 column{world(0, c), world(1, c), world(2, c)};
                float length = column.Magnitude();
                for (int r = 0; r < 3; ++r)
                    world(r, c) = axes[c][r] * length;
            }
        }
        // Set for each world batch, because a screen batch before it may have switched the test
        // off.
        glEnable(GL_DEPTH_TEST);
        DrawQuads(batch.quads, view.viewProjection * world, 0.0f);
    }
    glDisable(GL_DEPTH_TEST);
}

// The interface on the screen and in the world (depth-tested), with each texture it shows now; part
// of WarmUp.
void RendererGl::WarmUpUi(int width, int height) {
    std::vector<UiQuad> quads(1);
    quads[0].min = {0, 0};
    quads[0].max = {2, 2};
    // One extra quad per listed texture makes DrawQuads call UiTextureFor for it, so its upload
    // happens here too.
    if (const UiDrawList* list = _scene.Context().uiDrawList)
        for (const UiTexture* t : list->textures)
            if (t) {
                quads.push_back(quads[0]);
                quads.back().texture = t->id;
            }
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    const Matrix4x4 ortho = Ortho(static_cast<float>(width), static_cast<float>(height));
    // Matches the two states DrawUi uses: no depth test for screen batches, depth test for world
    // ones.
    for (bool depthTested : {false, true}) {
        if (depthTested)
            glEnable(GL_DEPTH_TEST);
        else
            glDisable(GL_DEPTH_TEST);
        for (const UiQuad& quad : quads)
            DrawQuads({quad}, ortho, 0.0f);
    }
}

// Builds its own batch and sets its own state, so it works even when DrawUi returned early for
// want of a list. A frame time of 16 ms shows as 62.5 FPS, and a time of zero shows 0 instead of
// dividing by it.
void RendererGl::DrawStats(int width, int height) {
    char line1[96], line2[96];
    const float fps = _frameMs > 0.0f ? 1000.0f / _frameMs : 0.0f;
    std::snprintf(line1, sizeof line1, "FPS %.1f  FRAME %.2f MS", static_cast<double>(fps),
                  static_cast<double>(_frameMs));
    // Totals add the chunk meshes' own counters to the renderer's; DrawQuads does not count its
    // draws, so the interface is left out.
    std::snprintf(line2, sizeof line2, "DRAWS %d  FACES %ld  %dx%d", _drawCalls + _chunkMeshes->DrawCalls(),
                  _faces + _chunkMeshes->CellFaces(), width, height);
    const float pixel = 3.0f, margin = 10.0f, lineHeight = (DebugText::GlyphHeight + 3) * pixel;
    UiBatch batch;
    UiQuad background;
    const float textWidth = std::max(DebugText::Width(line1, pixel), DebugText::Width(line2, pixel));
    // y grows upwards, so the panel hangs from the top edge: at height 600 it ends at 596 and the
    // first line is placed at 590. It is pushed before the text so that the glyphs blend over it.
    background.min = {margin - 6, static_cast<float>(height) - margin - 2 * lineHeight - 2};
    background.max = {margin + textWidth + 6, static_cast<float>(height) - margin + 6};
    background.color = {0, 0, 0, 0.55f};
    batch.quads.push_back(background);
    const float top = static_cast<float>(height) - margin;
    DebugText::Append(batch, line1, {margin, top}, pixel, Color::White());
    DebugText::Append(batch, line2, {margin, top - lineHeight}, pixel, Color::FromRgb(255, 236, 140));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    DrawQuads(batch.quads, Ortho(static_cast<float>(width), static_cast<float>(height)), 0.0f);
}

}  // namespace vg
