// A linked GL program: the one vertex shader, and a fragment shader. For the renderer's own use.
#pragma once

#include <string_view>

#include "engine/base/Geometry.h"

namespace engine {

struct Vertex;

class Program {
public:
    // For every program, from now on.
    static void readVerticesFrom(const Vertex* first);

    // See Shader for what the source can use. Logs the compiler's complaint when it does not build.
    explicit Program(std::string_view fragmentSource);
    Program(const Program&) = delete;
    ~Program();

    bool isSound() const { return name_ != 0; }
    // Lets go of a program that a lost GL context held, without asking the new context to delete it.
    void abandon() { name_ = 0; }
    // Makes this the current program, for a view of that many points.
    void use(Size view) const;
    // -1, which GL ignores, when there is no such uniform.
    int locate(const char* uniform) const;

private:
    unsigned name_ = 0;
    int viewScale_ = -1;
};

}  // namespace engine
