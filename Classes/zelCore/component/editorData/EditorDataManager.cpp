/*
 * Keeps loaded skeleton data and frame animations by key, and a table of numbered variables whose
 * changes can be watched. Skeleton look-ups by class id turn the id into a name and end in the
 * look-up by name, so both share one cache. The variables' mutex is taken for one short step at a
 * time, which leaves setSystemVariateValue() free to call watchers unlocked.
 */
#include "zelCore/component/editorData/EditorDataManager.h"

#include "engine/base/Post.h"
#include "zelCore/component/editorData/SceneCommonDataManager.h"

namespace cc {

std::shared_ptr<SpineAnimationData> EditorDataManager::getSpineAnimationDataBy(std::string_view name) {
    if (auto known = valueOr(skeletons_, name)) return known;
    auto data = SpineAnimationData::createWithFileName(name);
    if (data) skeletons_.emplace(name, data);
    return data;
}

std::shared_ptr<SpineAnimationData> EditorDataManager::getSpineAnimationDataBy(int classId) {
    return getSpineAnimationDataBy(SceneCommonDataManager::getInstance().getAniFileNameByClassID(classId));
}

float EditorDataManager::getSpineAnimationDurationBy(int classId, int actionIndex) {
    const auto data = getSpineAnimationDataBy(classId);
    if (!data) return -1;
    const auto* animation = data->getSkeletonData()->findAnimation(data->getActionNameByIndex(actionIndex));
    return animation ? animation->duration : -1;
}

void EditorDataManager::addAnimationData(int animationId, AnimationData data) {
    animations_.emplace(animationId, std::make_shared<const AnimationData>(std::move(data)));
}

std::shared_ptr<const AnimationData> EditorDataManager::getAnimationDataBy(int animationId) const {
    return valueOr(animations_, animationId);
}

int EditorDataManager::getSystemVariateValue(int id) const {
    return copyOfVariable(id).value;
}

void EditorDataManager::setSystemVariateValue(int id, int value) {
    if (id < 0) return;
    // Works on a copy, so a watcher can read or set variables, or replace itself, without a
    // deadlock. Going from 3 to 5, a BeforeStoring watcher gets (3, 5) and still reads 3, while an
    // AfterStoring one reads 5.
    const Variable before = copyOfVariable(id);
    const bool reports = before.watcher && before.value != value;
    if (reports && before.report == Report::BeforeStoring) before.watcher(before.value, value);
    // Another thread, or the watcher above, may have stored something since the copy, so the old
    // value comes from the exchange.
    const int old = exchangeValue(id, value);
    if (reports && before.report == Report::AfterStoring) before.watcher(old, value);
    if (reports && before.report == Report::Posted) engine::post(std::bind_front(before.watcher, old, value));
}

void EditorDataManager::watchSystemVariate(int id, Report report, Watcher watcher) {
    const std::lock_guard lock(variablesMutex_);
    variables_[id].report = report;
    variables_[id].watcher = std::move(watcher);
}

EditorDataManager::Variable EditorDataManager::copyOfVariable(int id) const {
    const std::lock_guard lock(variablesMutex_);
    return valueOr(variables_, id, Variable());
}

int EditorDataManager::exchangeValue(int id, int value) {
    const std::lock_guard lock(variablesMutex_);
    // Keeps the low 16 bits: 40000 is stored as -25536.
    return std::exchange(variables_[id].value, static_cast<int16_t>(value));
}

}  // namespace cc
