/*
 * Stores the UI data in growing lists and turns it into forms in the running scene. An element's
 * source holds indices into the stored values, which its control reads back by index.
 * createFormByName builds a form from its elements, show puts it into the scene and records it
 * under its name, and close takes both main forms and pop-ups out again. Pop-ups stay in the order
 * of their opening, and the lookups pass over those that no longer run. The refresh functions form
 * a separate list, keyed by element and optional name.
 */
#include "zelCore/ui/UIManager.h"

#include "engine/scene/Director.h"
#include "zelCore/GlobleConfig.h"

namespace cc {

using namespace engine;

namespace {

constexpr int kMainFormZ = 0;
constexpr int kPopUpZ = 1000;

// The first match counts, so a later item of the same name is never found. A missing name gives
// -1.
int indexOfName(const auto& items, std::string_view name) {
    const auto found = std::find_if(items.begin(), items.end(), [name](const auto& item) { return item.name == name; });
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

template <class T>
T valueAs(const std::vector<UIManager::Value>& values, int index, T fallback = {}) {
    // get_if gives null when the value holds another type, so a wrong type and a bad index both
    // end in the fallback.
    const T* value = hasIndex(values, index) ? std::get_if<T>(&values[index]) : nullptr;
    return value ? *value : fallback;
}

}  // namespace

// --- The data

void UIManager::addForm(std::string_view name, std::vector<Element> elements) {
    if (indexOfName(elements, name) < 0) {
        const Size screen = GlobleConfig::getInstance().designSize;
        elements.push_back({std::string(name), {{UIBlock::Width, screen.width}, {UIBlock::Height, screen.height}}});
    }
    // The root must come first, because createFormByName adds every later control to the first one
    // it makes. The partition is stable, so the others keep the order in which they are added to
    // the root.
    std::stable_partition(elements.begin(), elements.end(), [name](const Element& each) { return each.name == name; });
    // A root that came as data only still needs a maker. Without one, createFormByName would skip
    // it and take the next control for the root.
    if (!elements.front().maker) elements.front().maker = make<UIBase>;
    forms_.push_back({std::string(name), std::move(elements)});
}

UISourceControlData UIManager::addControlData(const std::vector<Value>& values) {
    UISourceControlData source;
    for (const Value& value : values) {
        // The index is taken before the value goes in: with 10 values stored, three more get 10,
        // 11 and 12. Values are only appended, so indices that were handed out stay right.
        source.indices.push_back(static_cast<int>(values_.size()));
        values_.push_back(value);
    }
    return source;
}

std::pair<int, int> UIManager::getUIDataIndexByName(std::string_view form, std::string_view element) const {
    const int formIndex = indexOfName(forms_, form);
    const int index = formIndex < 0 ? -1 : indexOfName(forms_[formIndex].elements, element);
    // A missing element turns the form's index into -1 as well, so the two are either both valid
    // or both -1.
    return {index < 0 ? -1 : formIndex, index};
}

const UIManager::Element* UIManager::findElement(std::string_view form, std::string_view element) const {
    const auto [formIndex, index] = getUIDataIndexByName(form, element);
    return index < 0 ? nullptr : &forms_[formIndex].elements[index];
}

int16_t UIManager::getBlockDataByType(std::string_view form, std::string_view element, UIBlock type) const {
    static const std::map<UIBlock, int16_t> kDefaults = {
        {UIBlock::AlignFlags, -1}, {UIBlock::ScaleX, 100}, {UIBlock::ScaleY, 100}};
    const Element* found = findElement(form, element);
    // An unknown element reads like one without blocks: ScaleX gives 100, and Width gives 0.
    return valueOr(found ? found->blocks : kDefaults, type, valueOr(kDefaults, type));
}

Rect UIManager::getBlockRect(std::string_view form, std::string_view element) const {
    const auto block = [&](UIBlock type) -> float { return getBlockDataByType(form, element, type); };
    return {{block(UIBlock::X), block(UIBlock::Y)}, {block(UIBlock::Width), block(UIBlock::Height)}};
}

UISourceControlData UIManager::getUISourceControlData(std::string_view form, std::string_view element) const {
    const Element* found = findElement(form, element);
    return found ? found->source : UISourceControlData();
}

int UIManager::getControlIntDataByFindIndex(int index) const {
    return valueAs<int>(values_, index);
}

float UIManager::getControlFloatDataByFindIndex(int index) const {
    // A stored integer 3 is not a float, so it comes back through the fallback as 3.0. A text
    // gives 0, since the integer lookup fails as well.
    return valueAs(values_, index, static_cast<float>(getControlIntDataByFindIndex(index)));
}

std::string UIManager::getControlStringDataByFindIndex(int index) const {
    return valueAs<std::string>(values_, index);
}

// --- Forms

UIBase* UIManager::createFormByName(std::string_view name) const {
    UIBase* root = nullptr;
    for (const Element& element : itemOr(forms_, indexOfName(forms_, name)).elements) {
        if (!element.maker) continue;
        UIBase* control = element.maker(name, element.name, element.source);
        if (root) {
            root->addElement(control);
        } else {
            root = control;
        }
    }
    if (!root) return nullptr;
    root->onFormReady();
    // The callbacks start once all elements are in place: first the root's onFormReady, then each
    // element's onChildCreateComplete, and last the root's own.
    for (const auto& element : root->getElements()) element->onChildCreateComplete();
    root->onChildCreateComplete();
    return root;
}

// Gives null, with nothing changed, when no scene runs or the name is unknown. The callers then
// leave their own records as they are.
UIBase* UIManager::show(std::string_view name, int zOrder) {
    Scene* scene = Director::get().getRunningScene();
    UIBase* form = scene ? createFormByName(name) : nullptr;
    if (!form) return nullptr;
    existingForms_[std::string(name)] = form;
    scene->addChild(form, zOrder);
    form->beforeRunEnterAction();
    form->runEnterAction();
    return form;
}

void UIManager::close(UIBase* form) {
    if (!form) return;
    // The steps below drop the references of the manager and the parent while the form is still in
    // use, so it is held until the frame ends.
    keepUntilFrameEnd(form);
    std::erase(popUps_, form);
    // A newer form may have taken over the name, and its entry must stay.
    if (getFormByName(form->getFormName()) == form) removeExistFormFromMapByName(form->getFormName());
    form->removeFromParent();
}

void UIManager::runWithFormByName(std::string_view name) {
    // The new form is shown before the old one closes, so a failed show leaves the old main form
    // in place. The first time, close gets null and does nothing.
    if (UIBase* form = show(name, kMainFormZ)) close(std::exchange(mainForm_, form));
}

void UIManager::popUpFormByName(std::string_view name) {
    if (findPopUpForm(name)) return;
    // Pop-ups that left the scene without close are still held here, so they are let go before
    // another is added.
    std::erase_if(popUps_, [](const auto& form) { return !form->isRunning(); });
    if (UIBase* form = show(name, kPopUpZ)) popUps_.emplace_back(form);
}

std::vector<UIBase*> UIManager::getPopUpForms() const {
    std::vector<UIBase*> open(popUps_.begin(), popUps_.end());
    // A pop-up also goes with its scene, or by an action of its own.
    std::erase_if(open, [](const UIBase* form) { return !form->isRunning(); });
    return open;
}

UIBase* UIManager::getTopPopUpForm() const {
    const std::vector<UIBase*> open = getPopUpForms();
    return open.empty() ? nullptr : open.back();
}

UIBase* UIManager::findPopUpForm(std::string_view name) const {
    const std::vector<UIBase*> open = getPopUpForms();
    // Searches from the top down, so the frontmost pop-up of that name is found.
    const auto found =
        std::find_if(open.rbegin(), open.rend(), [name](UIBase* form) { return form->getFormName() == name; });
    return found == open.rend() ? nullptr : *found;
}

// --- Refreshing

void UIManager::addUIRefreshFunction(const UIBase* element, std::function<void()> function, std::string_view name) {
    refreshes_.push_back(std::make_shared<Refresh>(Refresh{element, std::string(name), std::move(function)}));
}

// Goes through a copy of the list, so a function may add or remove entries while it runs. One that
// is added meanwhile waits for the next refresh.
void UIManager::refreshUI(std::string_view name) {
    // Weak, so that a function which an earlier one removes does not run.
    for (const auto& entry : std::vector<std::weak_ptr<Refresh>>(refreshes_.begin(), refreshes_.end())) {
        // The lock also keeps an entry alive while its function runs, even if that function
        // removes it.
        const auto refresh = entry.lock();
        // refreshUI("shop") runs the unnamed functions and those named shop; without a name, only
        // the unnamed ones run.
        if (refresh && (refresh->name.empty() || refresh->name == name)) refresh->function();
    }
}

void UIManager::removeUIRefreshFunction(const UIBase* element) {
    std::erase_if(refreshes_, [=](const auto& each) { return each->element == element && each->name.empty(); });
}

void UIManager::removeUIRefreshByNameFunction(const UIBase* element) {
    std::erase_if(refreshes_, [=](const auto& each) { return each->element == element && !each->name.empty(); });
}

}  // namespace cc
