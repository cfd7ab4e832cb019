/*
 * Builds GL programs from one shared vertex shader and a given fragment source, and makes them
 * current. The three vertex attributes have the same numbers in every program, so one call that
 * points them at the vertices serves whichever program draws next. A program that does not link is
 * logged and left with the name 0, which isSound() reports.
 */
#include "engine/render/Program.h"

#include <GLES2/gl2.h>

#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

enum Attribute : GLuint { kPosition, kUv, kColor };

// Points become clip space: in a view 800 wide the scale is 2 / 800, so x = 0 gives -1, 400 gives
// 0 and 800 gives 1.
constexpr std::string_view kVertexSource = R"(
uniform vec2 u_viewScale;
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = vec4(a_position * u_viewScale - 1.0, 0.0, 1.0);
}
)";

// Medium precision cannot tell the texels of a large sheet apart, and is slower in software.
constexpr std::string_view kFragmentPrelude = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec2 v_uv;
varying vec4 v_color;
#line 1
)";

// Gives what the compiler had to say.
std::string attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    char remarks[512] = "";
    glGetShaderInfoLog(shader, sizeof remarks, nullptr, remarks);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on with the program.
    return remarks;
}

}  // namespace

// GL keeps these addresses and reads through them at each draw, so the array must stay where it is
// for as long as it is drawn from.
void Program::readVerticesFrom(const Vertex* first) {
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first->position);
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first->uv);
    // Normalised, so a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first->color);
    for (const Attribute attribute : {kPosition, kUv, kColor}) glEnableVertexAttribArray(attribute);
}

Program::Program(std::string_view fragmentSource) : name_(glCreateProgram()) {
    attach(name_, GL_VERTEX_SHADER, std::string(kVertexSource));
    const std::string remarks = attach(name_, GL_FRAGMENT_SHADER, std::string(kFragmentPrelude).append(fragmentSource));
    // A binding takes effect at the next link, so these come before it.
    glBindAttribLocation(name_, kPosition, "a_position");
    glBindAttribLocation(name_, kUv, "a_uv");
    glBindAttribLocation(name_, kColor, "a_color");
    glLinkProgram(name_);

    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (linked) {
        viewScale_ = locate("u_viewScale");
    } else {
        log::error("a shader does not build: {}", remarks);
        // With the name 0, the destructor's delete does nothing.
        glDeleteProgram(std::exchange(name_, 0));
    }
}

Program::~Program() {
    glDeleteProgram(name_);
}

void Program::use(Size view) const {
    glUseProgram(name_);
    glUniform2f(viewScale_, 2 / view.width, 2 / view.height);
}

int Program::locate(const char* uniform) const {
    return glGetUniformLocation(name_, uniform);
}

}  // namespace engine
