// The actions that are made of others. Any member may stop the whole from its callback, so each checks that it still
// has a target before it goes on.
#include <algorithm>

#include "engine/actions/Actions.h"

namespace engine::act {
namespace {

using Members = std::vector<RefPtr<TimedAction>>;

Members withoutNulls(const std::vector<TimedAction*>& actions) {
    Members members(actions.begin(), actions.end());
    std::erase(members, nullptr);
    return members;
}

Members clones(const Members& members) {
    Members copies;
    for (const auto& member : members) copies.emplace_back(member->clone());
    return copies;
}

template <class T>
T* withTagOf(const Action& original, T* copy) {
    copy->setTag(original.getTag());
    return copy;
}

// The order matters: finish() needs the target that stop() takes away. The composites read a
// missing target as not running, so Sequence can start a step again in its next round and Together
// skips a member that is done.
void complete(TimedAction& action) {
    action.finish();
    action.stop();
}

// Its members one after another, `rounds` times over.
class Sequence final : public TimedAction {
public:
    Sequence(Members steps, int rounds)
        : TimedAction(lengthOf(steps) * static_cast<float>(rounds)), steps_(std::move(steps)), rounds_(rounds) {}

    TimedAction* clone() const override { return withTagOf(*this, create<Sequence>(clones(steps_), rounds_)); }

    // Turns progress into seconds and completes the steps whose end has passed, so one long frame
    // can run through several. With steps of 1 s and 2 s, a progress of 0.5 is 1.5 s: the first
    // step is completed and the second gets (1.5 - 1) / 2 = 0.25.
    void apply(float progress) override {
        const double time = static_cast<double>(progress) * getDuration();
        while (TimedAction* step = runningStep()) {
            const double end = stepStart_ + step->getDuration();
            // The last step that takes time stays open until finish(), so that easing can carry it past its end.
            const bool isOver = hasReached(time, end) && !hasReached(end, getDuration());
            if (step->getDuration() > 0 && !isOver) {
                const auto local = static_cast<float>((time - stepStart_) / step->getDuration());
                // An easing may go back to a time before this step began. Earlier steps are not
                // reopened, so a later one is held at 0, while the first may go below it.
                return step->apply(stepStart_ > 0 ? std::max(local, 0.0f) : local);
            }
            advance(*step);
        }
    }

    void finish() override {
        while (TimedAction* step = runningStep()) advance(*step);
    }

private:
    static float lengthOf(const Members& steps) {
        double seconds = 0;
        for (const auto& step : steps) seconds += step->getDuration();
        return static_cast<float>(seconds);
    }

    void onStart() override {
        TimedAction::onStart();
        done_ = 0;
        stepStart_ = 0;
    }

    void onStop() override {
        for (const auto& step : steps_) step->stop();
    }

    // Starts the next step if need be. Null at the end, or once stopped.
    TimedAction* runningStep() {
        // done_ counts through all rounds: with 2 steps and 3 rounds the limit is 6, and the
        // remainder by 2 picks the step. An empty list makes the limit 0, which returns before a
        // remainder by zero is taken.
        if (!getTarget() || done_ >= steps_.size() * static_cast<size_t>(rounds_)) return nullptr;
        TimedAction* step = steps_[done_ % steps_.size()];
        if (!step->getTarget()) step->start(target());
        return step;
    }

    // Counts first, because complete() may call back into code that stops the whole and starts it
    // anew. Counting afterwards would then disturb the values that onStart() has just reset.
    void advance(TimedAction& step) {
        ++done_;
        stepStart_ += step.getDuration();
        complete(step);
    }

    Members steps_;
    int rounds_;
    size_t done_ = 0;
    double stepStart_ = 0;
};

class Together final : public TimedAction {
public:
    explicit Together(Members members) : TimedAction(lengthOf(members)), members_(std::move(members)) {}

    TimedAction* clone() const override { return withTagOf(*this, create<Together>(clones(members_))); }

    // Members of 1 s and 2 s at a progress of 0.75 are at 1.5 s: the first is completed, the
    // second gets 0.75. The longest stay open until finish(), so that easing can carry them past
    // their end.
    void apply(float progress) override {
        const float time = progress * getDuration();
        for (const auto& member : members_) {
            // Covers a member that is already completed, and also the case where an earlier
            // member's callback stopped the whole, since onStop() stops them all.
            if (!member->getTarget()) continue;
            const float length = member->getDuration();
            if (length == 0 || (length < getDuration() && hasReached(time, length))) {
                complete(*member);
            } else {
                member->apply(time / length);
            }
        }
    }

    void finish() override {
        for (const auto& member : members_) {
            if (member->getTarget()) complete(*member);
        }
    }

private:
    static float lengthOf(const Members& members) {
        float seconds = 0;
        for (const auto& member : members) seconds = std::max(seconds, member->getDuration());
        return seconds;
    }

    void onStart() override {
        TimedAction::onStart();
        for (const auto& member : members_) member->start(target());
    }

    void onStop() override {
        for (const auto& member : members_) member->stop();
    }

    Members members_;
};

// Bends the progress and leaves the length alone. The inner action can get values outside 0 to 1:
// BackOut at 0.5 gives about 1.09.
class Eased final : public TimedAction {
public:
    Eased(Ease curve, TimedAction* inner, float shape)
        : TimedAction(inner->getDuration()), inner_(inner), curve_(curve), shape_(shape) {}

    TimedAction* clone() const override { return withTagOf(*this, create<Eased>(curve_, inner_->clone(), shape_)); }
    void apply(float progress) override { inner_->apply(eased(curve_, progress, shape_)); }
    void finish() override { inner_->finish(); }

private:
    void onStart() override {
        TimedAction::onStart();
        inner_->start(target());
    }
    void onStop() override { inner_->stop(); }

    RefPtr<TimedAction> inner_;
    Ease curve_;
    float shape_;
};

class Forever final : public Action {
public:
    explicit Forever(TimedAction* inner) : inner_(inner) {}

    Action* clone() const override { return withTagOf(*this, create<Forever>(inner_->clone())); }

    // Time left over from a round counts towards the next. With a length of 0.5 s, a frame of 1.2
    // s completes two rounds and leaves 0.2 s, so the third gets 0.4. True comes back only when a
    // callback took the target away.
    bool step(float dt) override {
        const float length = inner_->getDuration();
        for (elapsed_ += dt; hasReached(elapsed_, length); elapsed_ -= length) {
            complete(*inner_);
            if (!getTarget()) return true;
            inner_->start(target());
            // A round that takes no time to speak of runs once a frame.
            if (hasReached(0, length)) return false;
        }
        if (elapsed_ > 0) inner_->apply(static_cast<float>(elapsed_ / length));
        return false;
    }

private:
    void onStart() override {
        elapsed_ = 0;
        inner_->start(target());
    }
    void onStop() override { inner_->stop(); }

    RefPtr<TimedAction> inner_;
    double elapsed_ = 0;
};

}  // namespace

TimedAction* sequence(const std::vector<TimedAction*>& steps) {
    return create<Sequence>(withoutNulls(steps), 1);
}

TimedAction* together(const std::vector<TimedAction*>& members) {
    return create<Together>(withoutNulls(members));
}

TimedAction* ease(Ease curve, TimedAction* action, float shape) {
    return action ? create<Eased>(curve, action, shape) : nullptr;
}

// A Sequence of one step. A null action gives an empty one, not null as in ease() and forever(). A
// negative count is raised to 0, since the cast to size_t in runningStep() would make it huge.
TimedAction* repeat(TimedAction* action, int times) {
    return create<Sequence>(withoutNulls({action}), std::max(times, 0));
}

Action* forever(TimedAction* action) {
    return action ? create<Forever>(action) : nullptr;
}

}  // namespace engine::act
