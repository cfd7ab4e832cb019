// The editor's data that outlives scenes: animations, each loaded once and kept, and the numbered system variables.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "zelCore/SingletonT.h"
#include "zelCore/component/editorData/AnimationData.h"
#include "zelCore/component/editorData/SpineAnimationData.h"

namespace cc {

class EditorDataManager : public SingletonT<EditorDataManager> {
public:
    // --- Animations. Engine thread only.

    // Null when it cannot be loaded; the next call tries again.
    std::shared_ptr<SpineAnimationData> getSpineAnimationDataBy(std::string_view name);
    std::shared_ptr<SpineAnimationData> getSpineAnimationDataBy(int classId);
    // Seconds, or -1 when there is no such skeleton, action or animation.
    float getSpineAnimationDurationBy(int classId, int actionIndex);

    // Frame animations have no file; they are added in code. The first of an id wins.
    void addAnimationData(int animationId, AnimationData data);
    std::shared_ptr<const AnimationData> getAnimationDataBy(int animationId) const;

    // --- System variables, of 16 bits each and 0 at first. Any thread.

    // When a watcher hears of a change. The first two run on the thread that makes it.
    enum class Report { BeforeStoring, AfterStoring, Posted };
    using Watcher = std::function<void(int oldValue, int newValue)>;

    int getSystemVariateValue(int id) const;
    // A negative id is ignored.
    void setSystemVariateValue(int id, int value);
    // A variable has one watcher; an empty one clears it.
    void watchSystemVariate(int id, Report report, Watcher watcher);

private:
    struct Variable {
        int16_t value = 0;
        Report report = Report::AfterStoring;
        Watcher watcher;
    };

    Variable copyOfVariable(int id) const;
    int exchangeValue(int id, int value);

    engine::StringMap<std::shared_ptr<SpineAnimationData>> skeletons_;
    std::map<int, std::shared_ptr<const AnimationData>> animations_;
    std::map<int, Variable> variables_;
    mutable std::mutex variablesMutex_;  // Never held while a watcher runs.
};

}  // namespace cc
