// One linked GL shader program and its uniforms by name. The sources get the GLSL version, the
// given defines and the shared shading and fog in front.
#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector.h"

namespace vg {

class GlProgram {
public:
    // Throws std::runtime_error with the driver's log when a shader does not compile or link.
    GlProgram(const std::string& vertex, const std::string& fragment, const std::string& defines = "");
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    int U(const char* name) const;
    void Use() const;
    void Set(const char* name, const Matrix4x4& m) const;
    void Set(const char* name, Vector3 v) const;
    void Set(const char* name, Color c) const;
    void Set(const char* name, float v) const;
    void Set(const char* name, int v) const;

private:
    unsigned _id = 0;
};

}  // namespace vg
