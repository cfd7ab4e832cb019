/*
 * Walks the particle tree by path, one level per call. Each method hands its own child map to
 * findEmitterIn or deleteByPathIn, which use up the first piece and call the same method on the
 * child that they find.
 */
#include "zelCore/component/editorData/ParticleEditorData.h"

#include "zelCore/Tools.h"

namespace cc {

std::string joinPath(std::string_view parent, std::string_view name) {
    return fmt::format("{}\\{}", parent, name);
}

PathPieces splitPath(std::string_view path) {
    return Tools::split(path, "\\");
}

ParticleEmitterEditorData* ParticleEmitterEditorData::getParticleEmitterEditorData(PathPieces& pieces) {
    return pieces.empty() ? this : findEmitterIn(children, pieces);
}

ParticleEmitterEditorData* ParticleLayerEditorData::getParticleEmitterEditorData(PathPieces& pieces) {
    // A path that ends at this layer gives null, since findEmitterIn needs a further piece.
    return findEmitterIn(emitters, pieces);
}

ParticleEmitterEditorData* ParticleGroupEditorData::getParticleEmitterEditorData(PathPieces& pieces) {
    return findEmitterIn(layers, pieces);
}

void ParticleEmitterEditorData::DeleteParticleEditorDataByPath(PathPieces& pieces) {
    deleteByPathIn(children, pieces);
}

void ParticleLayerEditorData::DeleteParticleEditorDataByPath(PathPieces& pieces) {
    deleteByPathIn(emitters, pieces);
}

void ParticleGroupEditorData::DeleteParticleEditorDataByPath(PathPieces& pieces) {
    deleteByPathIn(layers, pieces);
}

}  // namespace cc
