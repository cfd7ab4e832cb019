/*
 * Holds fragment source and uniform values on the CPU side and builds the GL program from them on
 * the first draw. The program is dropped when the renderer is recreated, while source and values
 * stay, so the next use() rebuilds it in the new context.
 */
#include "engine/render/Shader.h"

#include <GLES2/gl2.h>

#include "engine/render/Program.h"
#include "engine/scene/CustomEvents.h"

namespace engine {
namespace {

struct Upload {
    void operator()(float value) const { glUniform1f(location, value); }
    void operator()(Vec2 value) const { glUniform2f(location, value.x, value.y); }
    void operator()(ColorF value) const { glUniform4f(location, value.r, value.g, value.b, value.a); }

    GLint location;
};

}  // namespace

Shader::Shader(std::string fragmentSource) : source_(std::move(fragmentSource)) {
    // Built again when next drawn.
    recreatedListener_ = CustomEvents::get().addListener(
        kEventRendererRecreated,
        [this] {
            if (program_) program_->abandon();
            program_.reset();
        },
        CustomEvents::kEngineFirst);
}

Shader::~Shader() {
    // The listener captures this, so it must not outlive the shader.
    CustomEvents::get().removeListener(recreatedListener_);
}

void Shader::setUniform(std::string_view name, Uniform value) {
    if (const auto found = uniforms_.find(name); found != uniforms_.end()) {
        found->second = value;
    } else {
        uniforms_.emplace(name, value);
    }
}

const Shader::Uniform* Shader::getUniform(std::string_view name) const {
    const auto found = uniforms_.find(name);
    return found != uniforms_.end() ? &found->second : nullptr;
}

bool Shader::use(Size view) {
    if (!program_) program_ = std::make_unique<Program>(source_);
    // A program that failed to compile is kept, so the source is not compiled again on each draw.
    if (!program_->isSound()) return false;
    program_->use(view);
    // All values are sent on each use, so one set between draws needs no tracking, and a rebuilt
    // program gets them too.
    for (const auto& [name, value] : uniforms_) std::visit(Upload{program_->locate(name.c_str())}, value);
    return true;
}

}  // namespace engine
