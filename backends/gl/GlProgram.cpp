/*
 * Turns two GLSL strings into a program object and passes values to its uniforms. Construction
 * compiles both stages, links them and puts the driver's log into an exception when a step fails.
 * The setters write to whichever program is current, so Use() has to come before Set(), with the
 * GL context current throughout.
 */
#include "backends/gl/GlProgram.h"

#include <epoxy/gl.h>

#include <stdexcept>

#include "backends/gl/GlShaders.h"

namespace vg {

namespace {

GLuint Compile(GLenum type, const std::string& source) {
    GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(std::string("shader does not compile: ") + log);
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(const std::string& vertex, const std::string& fragment, const std::string& defines) {
    // GLSL wants #version ahead of all other code, so the defines follow it and can still switch
    // #ifdef blocks such as CUTOUT.
    const std::string head = "#version 330 core\n" + defines;
    GLuint vs = Compile(GL_VERTEX_SHADER, head + glsl::ShadeAndFog + vertex);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, head + glsl::ShadeAndFog + fragment);
    _id = glCreateProgram();
    glAttachShader(_id, vs);
    glAttachShader(_id, fs);
    glLinkProgram(_id);
    // A shader still attached is only marked here; GL frees it when the program is deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(_id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetProgramInfoLog(_id, sizeof log, nullptr, log);
        glDeleteProgram(_id);
        throw std::runtime_error(std::string("shaders do not link: ") + log);
    }
}

GlProgram::~GlProgram() {
    glDeleteProgram(_id);
}

int GlProgram::U(const char* name) const {
    // An unknown or unused name gives -1, which the glUniform calls ignore without an error.
    return glGetUniformLocation(_id, name);
}

void GlProgram::Use() const {
    glUseProgram(_id);
}

void GlProgram::Set(const char* name, const Matrix4x4& m) const {
    glUniformMatrix4fv(U(name), 1, GL_FALSE, m.m.data());
}

void GlProgram::Set(const char* name, Vector3 v) const {
    glUniform3f(U(name), v.x, v.y, v.z);
}

void GlProgram::Set(const char* name, Color c) const {
    glUniform4f(U(name), c.r, c.g, c.b, c.a);
}

void GlProgram::Set(const char* name, float v) const {
    glUniform1f(U(name), v);
}

void GlProgram::Set(const char* name, int v) const {
    glUniform1i(U(name), v);
}

}  // namespace vg
