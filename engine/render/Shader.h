// A node's own fragment shader, with the values of its uniforms. It is compiled when first drawn; if that fails, the
// node is drawn as if it had none.
#pragma once

#include <memory>
#include <string>
#include <variant>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/StringMap.h"

namespace engine {

class Program;

class Shader : public Ref {
public:
    // A float, a vec2 or a vec4.
    using Uniform = std::variant<float, Vec2, ColorF>;

    // GLSL ES 1.00. The precision, `u_texture`, `v_uv` and `v_color` are declared already. Colours are premultiplied.
    explicit Shader(std::string fragmentSource);
    ~Shader() override;

    // A name that the source does not use is harmless.
    void setUniform(std::string_view name, Uniform value);
    // Null when it has not been set.
    const Uniform* getUniform(std::string_view name) const;

private:
    friend class Renderer;

    // Makes it current, with its uniforms. False when it does not compile.
    bool use(Size view);

    std::string source_;
    std::unique_ptr<Program> program_;
    StringMap<Uniform> uniforms_;
    uint64_t recreatedListener_ = 0;
};

}  // namespace engine
