// The extended particle system that can be seen: one textured quad for each particle, animated frame by frame.
#pragma once

#include "engine/render/Renderer.h"
#include "zelCore/particles/ParticleSystemExtend.h"

class ParticleSystemQuadExtend : public ParticleSystemExtend {
public:
    static ParticleSystemQuadExtend* create() { return engine::create<ParticleSystemQuadExtend>(); }
    static ParticleSystemQuadExtend* create(std::string_view file);
    static ParticleSystemQuadExtend* create(const engine::Value& description);
    static ParticleSystemQuadExtend* createWithTotalParticles(int total);

    std::string getDescription() const;

    // The live particles as of the last update, in the system's own space and in the colours that the blend function
    // expects.
    std::span<const engine::Quad> getQuads() const {
        return std::span(quads_).first(std::min<size_t>(quads_.size(), particleCount));
    }

    // Into a batch's atlas: `out` holds the atlas slots from `first` on.
    size_t writeQuads(size_t first, std::span<engine::Quad> out, const engine::DrawState& state,
                      engine::Blend blend) const override;

protected:
    // Each call is one tick of the frame animation.
    void updateParticleQuads() override;
    void draw(engine::Renderer& renderer, const engine::DrawState& state) override;

private:
    // A quad as the renderer takes it, in the world and in the colours of the blend.
    engine::Quad drawnQuad(const engine::Quad& quad, const engine::DrawState& state, engine::Blend blend) const;
    void shapeQuads();
    void colorQuads();
    void textureQuads();
    // The part of the picture that a cell shows, in shares of its size from the top left.
    engine::Rect areaOfCell(const cc::ParticleClipTextureData& clip, int cell) const;

    std::vector<engine::Quad> quads_;
};
