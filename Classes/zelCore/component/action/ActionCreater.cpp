#include "zelCore/component/action/ActionCreater.h"

#include "engine/base/Post.h"
#include "zelCore/SoundManager.h"
#include "zelCore/Tools.h"
#include "zelCore/component/action/NodeActions.h"
#include "zelCore/component/animation/AniPlayer.h"
#include "zelCore/component/editorData/ExtendParticleDataManager.h"
#include "zelCore/particles/ParticleGroup.h"
#include "zelCore/ui/UIManager.h"

namespace cc {

using namespace engine;

namespace {

ActionDataManager& actions() {
    return ActionDataManager::getInstance();
}

UIManager& ui() {
    return UIManager::getInstance();
}

// One record: its parameters by position, and the actions of its children.
struct Record {
    int integer(int at) const { return actions().getIntDataByFindIndex(data.params[at]); }
    uint8_t byte(int at) const { return static_cast<uint8_t>(std::clamp(integer(at), 0, 255)); }
    float real(int at) const { return actions().getFloatDataByFindIndex(data.params[at]); }
    float seconds() const { return real(0); }
    Vec2 point(int at) const { return actions().getVec2DataByFindIndex(data.params[at]); }
    Vec2 pair(int at) const { return {real(at), real(at + 1)}; }
    Vec3 angles(int at) const { return itemOr(actions().getTables().vec3Pool, data.params[at]); }
    std::string text(int at) const { return actions().getStringDataByFindIndex(data.params[at]); }

    // A spline always has its ten places; -1 marks those that are not used.
    std::vector<Vec2> splinePoints(int first) const {
        constexpr int kPlaces = 10;
        std::vector<Vec2> points;
        for (int at = first; at < first + kPlaces; ++at) points.push_back(point(at));
        std::erase_if(points, [](Vec2 each) { return each.x == -1 || each.y == -1; });
        return points;
    }

    ColorF fourReals(int at) const {
        const std::vector<std::string> parts = splitList(text(at));
        if (parts.size() != 4) return {0, 0, 0, 0};
        return {Tools::toFloat(parts[0]), Tools::toFloat(parts[1]), Tools::toFloat(parts[2]), Tools::toFloat(parts[3])};
    }

    // Null when there is none, or when it is endless and so cannot be eased or repeated.
    TimedAction* child() const { return dynamic_cast<TimedAction*>(itemOr(children, 0)); }

    // An endless member is started when it is reached, and runs on by itself.
    std::vector<TimedAction*> members() const {
        std::vector<TimedAction*> timed;
        for (const RefPtr<Action> action : children) {
            auto* member = dynamic_cast<TimedAction*>(action.get());
            timed.push_back(member ? member : act::callWithNode([=](Node& node) { node.runAction(action->clone()); }));
        }
        return timed;
    }

    const ActionData& data;
    const std::vector<Action*>& children;
};

// --- What the instant actions do. Each gets the action's node, and then its parameters.

void callHandler(Node&, int number) {
    if (const auto handler = ActionCreater::getInstance().callFuncHandler) handler(number);
}

void runControlAction(Node& node, int controlIndex) {
    actions().runActionByNode(&node, controlIndex);
}

void runControlActionInForm(Node&, int mode, const std::string& name, const std::string& child, int controlIndex) {
    enum Mode { Existing, PopUp };
    UIBase* form = mode == PopUp ? ui().findPopUpForm(name) : mode == Existing ? ui().getFormByName(name) : nullptr;
    if (form) actions().runActionByNode(form->findChildByName(name, child), controlIndex);
}

void closeForm(Node&, const std::string& name) {
    const RefPtr<UIBase> form = ui().getFormByName(name);
    ui().removeExistFormFromMapByName(name);
    if (form) form->removeFromParent();
}

void showMainForm(Node&, const std::string& name) {
    ui().runWithFormByName(name);
}

void openPopUp(Node&, const std::string& name) {
    ui().popUpFormByName(name);
}

void removePopUp(Node&, const std::string& name) {
    ui().removePopUpFormByName(name);
}

void playPopUpOut(Node&, const std::string& name) {
    if (UIBase* form = ui().findPopUpForm(name)) form->runOutAction();
}

// An element means the pop-up that it is part of, and any other node the top one.
std::string popUpNameFor(Node& node) {
    const auto* element = dynamic_cast<UIBase*>(&node);
    if (!element) element = ui().getTopPopUpForm();
    return element ? element->getFormName() : "";
}

void removeOwnPopUp(Node& node) {
    removePopUp(node, popUpNameFor(node));
}

void playOwnPopUpOut(Node& node) {
    playPopUpOut(node, popUpNameFor(node));
}

void playSound(Node& node, const std::string& file) {
    if (node.isVisible()) SoundManager::getInstance().playSound(file);
}

void playMusic(Node& node, const std::string& file) {
    if (!node.isVisible()) return;
    file.empty() ? SoundManager::getInstance().setMusicStop() : SoundManager::getInstance().playMusic(file, true);
}

void switchUserTouch(Node& node, int on) {
    auto* element = dynamic_cast<UIBase*>(&node);
    if (element && (on == 0 || on == 1)) element->setEnableUserTouch(on == 1);
}

void addAnimation(Node& node, const std::string& name, int actionId) {
    AniPlayer* player = AniPlayer::create(name, actionId, 0, true, AniPlayState::Play, AniPlayType::Once);
    if (!player) return;
    player->setPlayOverFunction([player] { post([held = RefPtr(player)] { held->removeFromParent(); }); });
    node.addChild(player);
}

// The whole group, which knows its layers by name, placed on the node's origin.
void addParticles(Node& node, const std::string& name) {
    ParticleGroup* group = ExtendParticleDataManager::getInstance().createParticleGroupByName(name);
    if (!group) return;
    group->placeAt({0, 0});
    node.addChild(group);
}

TimedAction* instant(auto work, auto... values) {
    return act::callWithNode([=](Node& node) { std::invoke(work, node, values...); });
}

template <Ease curve>
Action* easeChild(const Record& r) {
    return act::ease(curve, r.child());
}

struct CreatorRow {
    int id;
    size_t paramCount;  // A record with fewer gives no action.
    std::function<Action*(const Record&)> build;
};

using R = const Record&;

const CreatorRow ActionCreaterTable[] = {
    {0, 0, [](R r) { return r.children.empty() ? nullptr : act::sequence(r.members()); }},
    {1, 0, [](R r) { return r.children.empty() ? nullptr : act::together(r.members()); }},
    {2, 0, [](R r) { return act::forever(r.child()); }},
    {3, 1, [](R r) { return r.child() && r.integer(0) > 0 ? act::repeat(r.child(), r.integer(0)) : nullptr; }},
    {4, 2, [](R r) { return act::moveTo(r.seconds(), r.point(1)); }},
    {5, 2, [](R r) { return act::moveBy(r.seconds(), r.point(1)); }},
    {6, 3, [](R r) { return act::scaleTo(r.seconds(), r.pair(1)); }},
    {7, 3, [](R r) { return act::scaleBy(r.seconds(), r.pair(1)); }},
    {8, 2, [](R r) { return act::rotate3DTo(r.seconds(), r.angles(1)); }},
    {9, 2, [](R r) { return act::rotate3DBy(r.seconds(), r.angles(1)); }},
    {10, 3, [](R r) { return act::skewTo(r.seconds(), r.pair(1)); }},
    {11, 3, [](R r) { return act::skewBy(r.seconds(), r.pair(1)); }},
    {12, 4, [](R r) { return act::jumpTo(r.seconds(), r.point(1), r.real(2), r.integer(3)); }},
    {13, 4, [](R r) { return act::jumpBy(r.seconds(), r.point(1), r.real(2), r.integer(3)); }},
    {14, 4, [](R r) { return act::bezierTo(r.seconds(), r.point(1), r.point(2), r.point(3)); }},
    {15, 4, [](R r) { return act::bezierBy(r.seconds(), r.point(1), r.point(2), r.point(3)); }},
    {16, 1, [](R r) { return act::fadeIn(r.seconds()); }},
    {17, 1, [](R r) { return act::fadeOut(r.seconds()); }},
    {18, 2, [](R r) { return act::fadeTo(r.seconds(), r.byte(1)); }},
    {19, 4,
     [](R r) {
         return act::tintTo(r.seconds(), Color{r.byte(1), r.byte(2), r.byte(3)});
     }},
    {20, 4, [](R r) { return tintBy(r.seconds(), r.integer(1), r.integer(2), r.integer(3)); }},
    {21, 2, [](R r) { return act::blink(r.seconds(), r.integer(1)); }},
    {22, 1, [](R r) { return act::delay(r.seconds()); }},
    {23, 7,
     [](R r) { return orbitCamera(r.seconds(), r.real(1), r.real(2), r.real(3), r.real(4), r.real(5), r.real(6)); }},
    {24, 12, [](R r) { return act::splineTo(r.seconds(), r.splinePoints(2), r.real(1)); }},
    {25, 12, [](R r) { return act::splineBy(r.seconds(), r.splinePoints(2), r.real(1)); }},
    {26, 11, [](R r) { return act::catmullRomTo(r.seconds(), r.splinePoints(1)); }},
    {27, 11, [](R r) { return act::catmullRomBy(r.seconds(), r.splinePoints(1)); }},
    {28, 0, easeChild<Ease::BounceIn>},
    {29, 0, easeChild<Ease::BounceOut>},
    {30, 0, easeChild<Ease::BounceInOut>},
    {31, 0, easeChild<Ease::BackIn>},
    {32, 0, easeChild<Ease::BackOut>},
    {33, 0, easeChild<Ease::BackInOut>},
    {34, 0, easeChild<Ease::ElasticIn>},
    {35, 0, easeChild<Ease::ElasticOut>},
    {36, 0, easeChild<Ease::ElasticInOut>},
    {37, 0, easeChild<Ease::ExpoIn>},
    {38, 0, easeChild<Ease::ExpoOut>},
    {39, 0, easeChild<Ease::ExpoInOut>},
    {40, 0, easeChild<Ease::SineIn>},
    {41, 0, easeChild<Ease::SineOut>},
    {42, 0, easeChild<Ease::SineInOut>},
    {43, 1, [](R r) { return instant(callHandler, r.integer(0)); }},
    {44, 1, [](R r) { return instant(runControlAction, r.integer(0)); }},
    {45, 1, [](R r) { return instant(closeForm, r.text(0)); }},
    {46, 1, [](R r) { return instant(showMainForm, r.text(0)); }},
    {47, 0, [](R) { return instant(removeOwnPopUp); }},
    {48, 0, [](R) { return instant(playOwnPopUpOut); }},
    {49, 1, [](R r) { return instant(openPopUp, r.text(0)); }},
    {50, 0, [](R) { return act::hide(); }},
    {51, 0, [](R) { return act::show(); }},
    {52, 1, [](R r) { return instant(playSound, r.text(0)); }},
    {53, 0, [](R) { return act::removeSelf(); }},
    {54, 1, [](R r) { return instant(removePopUp, r.text(0)); }},
    {55, 1, [](R r) { return instant(playPopUpOut, r.text(0)); }},
    {56, 1, [](R r) { return instant(playMusic, r.text(0)); }},
    {57, 1, [](R r) { return instant(switchUserTouch, r.integer(0)); }},
    {58, 4, [](R r) { return instant(runControlActionInForm, r.integer(0), r.text(1), r.text(2), r.integer(3)); }},
    {59, 1, [](R r) { return instant(&Node::setZOrder, r.integer(0)); }},
    {60, 2, [](R r) { return instant(addAnimation, r.text(0), r.integer(1)); }},
    {61, 1, [](R r) { return instant(addParticles, r.text(0)); }},
    {62, 4, [](R r) { return create<ShaderUniformFloatChangeTo>(r.seconds(), r.real(1), r.real(2), r.text(3)); }},
    {63, 2, [](R r) { return create<ShaderUniformVec4Change>(r.text(0), r.fourReals(1)); }},
};

}  // namespace

void ActionCreater::init() {
    for (const CreatorRow& row : ActionCreaterTable) {
        actions().registActionCreaterFunc(row.id, [&row](const ActionData& data, const std::vector<Action*>& children) {
            return data.params.size() < row.paramCount ? nullptr : row.build({data, children});
        });
    }
}

}  // namespace cc
