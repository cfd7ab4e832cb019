// The strip's pages: side by side in a list view, or one at a time.
#include "zelCore/GlobleConfig.h"
#include "zelCore/ui/UIDynamicCheckBoxGroup.h"
#include "zelCore/ui/UIManager.h"

namespace cc {

using namespace engine;

namespace {

constexpr int kPageTag = 111;
constexpr int kOutgoingZStep = 1000;
constexpr float kScrollSeconds = 0.2f;

void skipEntering(const UIBase& page, bool skip) {
    UIManager& ui = UIManager::getInstance();
    skip ? ui.registerSkipEnterActionElement(page.getFormName(), page.getElementName())
         : ui.unRegisterSkipEnterActionElement(page.getFormName(), page.getElementName());
}

}  // namespace

void UIDynamicCheckBoxGroup::readPages(const UISourceControlData& source) {
    layerNames = source.listAt(LayerForms);
    hasLayers = !layerNames.empty();
    // The first page of a form is kept, as emplace does not overwrite. For the forms A, B, A,
    // entry 2 is led back to page 0.
    for (int index = 0; hasIndex(layerNames, index); ++index) layerIndexByName.emplace(layerNames[index], index);
    layers.resize(layerNames.size());
    layerZOrder = source.intAt(LayerZOrder);
    outgoingLayerBehind = source.intAt(OutgoingLayerBehind) == 1;

    constexpr size_t kLongestIgnored = 7;
    const std::vector<int> actions = source.intsAt(LayerSwitchActions);
    // Anything but four ids is ignored, and so is a text of up to seven characters, such as
    // "1|2|3|4". The actions then stay at -1.
    if (actions.size() != 4 || source.textAt(LayerSwitchActions).size() <= kLongestIgnored) return;
    // The settings list the downward pair first, while SwitchAction has the upward pair first: 10,
    // 11, 20, 21 is stored as 20, 21, 10, 11.
    layerSwitchActions = {actions[2], actions[3], actions[0], actions[1]};
}

void UIDynamicCheckBoxGroup::onChildCreateComplete() {
    // Forced, because a list view has already made the initial page current in jumpToIndex, and
    // the call would otherwise return early.
    if (hasLayers) setCurrentLayerByIndex(initialIndex, true);
}

void UIDynamicCheckBoxGroup::onExit() {
    // The skips are registered with the UIManager by form and element name, not held by the strip,
    // so they have to be withdrawn when it leaves.
    for (const UIBase* page : layers) {
        if (page) skipEntering(*page, false);
    }
    UIBase::onExit();
}

void UIDynamicCheckBoxGroup::setCurrentLayerByIndex(int index, bool force) {
    if (!hasIndex(layers, index) || (index == currentLayer && !force)) return;
    // One at a time, an entry shows the first page of its form.
    if (!listView) return switchPage(layerIndexByName[layerNames[index]], force);
    // An unopened page, or one that could not be created, has no item to scroll to.
    if (itemOf(index) < 0) return;
    setCurrentListViewIndex(itemOf(index));
    currentLayer = index;
}

// --- One at a time

void UIDynamicCheckBoxGroup::switchPage(int index, bool force) {
    // Two entries that share a form come here with the same index, so going from one to the other
    // leaves the page alone, even when forced.
    if (index == currentLayer) return;
    ActionDataManager& actions = ActionDataManager::getInstance();
    // Down means towards a lower index. The first page counts as a move up, since currentLayer
    // starts at -1, and it has no outgoing page.
    const SwitchActions pair = index < currentLayer
                                   ? SwitchActions{layerSwitchActions[EnterDown], layerSwitchActions[OutDown]}
                                   : SwitchActions{layerSwitchActions[EnterUp], layerSwitchActions[OutUp]};
    if (UIBase* outgoing = getLayer(currentLayer)) {
        outgoing->setZOrder(layerZOrder + (outgoingLayerBehind ? -kOutgoingZStep : kOutgoingZStep));
        outgoing->runOutAction();
        actions.runActionByNode(outgoing, pair.out);
    }

    currentLayer = index;
    UIBase* incoming = layers[index] ? layers[index].get() : addPage(index);
    // The strip's own enter action would otherwise bring every page back.
    for (const UIBase* page : layers) {
        if (page) skipEntering(*page, true);
    }
    if (!incoming) return;
    skipEntering(*incoming, false);
    incoming->setZOrder(layerZOrder);
    incoming->runEnterAction();
    // A forced switch, as for the initial page, leaves out the switch action, but the page's own
    // enter action above still runs.
    if (!force) actions.runActionByNode(incoming, pair.enter);
}

UIBase* UIDynamicCheckBoxGroup::addPage(int index) {
    UIBase* page = layers[index] = UIManager::getInstance().createFormByName(layerNames[index]);
    if (!page) return nullptr;
    addElement(page);
    // A strip that is still on its way in carries the page with it, to where it belongs.
    page->shift(getPosition() - homePosition);
    page->homePosition = page->getPosition();
    return page;
}

// --- Side by side

void UIDynamicCheckBoxGroup::initScrollBase() {
    // Without a list view the pointer stays null, which is what sends the other methods to showing
    // one page at a time.
    if (!bTouchScroll || !hasLayers) return;
    listView = create<CustomListView>(GlobleConfig::getInstance().pageSize, static_cast<float>(designItemWidth));
    listView->setPosition(convertToNodeSpace({}));
    listView->setTurnCallback(selfWatcher.guard([this](int item) { setCurLayerIndex(itemOr(itemToLayer, item, -1)); }));
    addChild(listView, layerZOrder);
    for (int index = 0; hasIndex(layers, index); ++index) {
        // Pages of unopened entries are created too and held in layers, ready for
        // removeControlUnOpen to insert them.
        layers[index] = UIManager::getInstance().createFormByName(layerNames[index]);
        if (!unopened.contains(index)) insertPageItem(index);
    }
    refreshFormLvMapInfo();
}

// An item's z-order is the index of its page.
void UIDynamicCheckBoxGroup::insertPageItem(int index) {
    UIBase* page = getLayer(index);
    if (!page) return;
    auto* item = create<Node>();
    item->setContentSize({static_cast<float>(designItemWidth), listView->getContentSize().height});
    item->setZOrder(index);
    page->setContentSize(GlobleConfig::getInstance().pageSize);
    page->homePosition = item->getContentSize().center();
    page->setPosition(page->homePosition);
    item->addChild(page, 0, kPageTag);

    const auto isBefore = [index](const Node* other) { return other->getZOrder() < index; };
    // The number of items with a lower page index is the place that keeps the list in order. With
    // pages 0, 2 and 5 in it, page 3 goes in at 2.
    listView->insertItem(item, static_cast<int>(std::ranges::count_if(listView->getItems(), isBefore)));
}

void UIDynamicCheckBoxGroup::refreshFormLvMapInfo() {
    // Rebuilds both maps after each change to the items. If page 1 of four is left out,
    // layerToItem is 0, -1, 1, 2 and itemToLayer is 0, 2, 3.
    layerToItem.assign(layers.size(), -1);
    itemToLayer.clear();
    for (const Node* item : listView->getItems()) {
        layerToItem[item->getZOrder()] = static_cast<int>(itemToLayer.size());
        itemToLayer.push_back(item->getZOrder());
    }
    // Items after the change have moved by one, so the list has to be set on the current page
    // again.
    jumpToIndex(currentIndex);
}

void UIDynamicCheckBoxGroup::jumpToIndex(int index) {
    if (itemOf(index) < 0) return;
    listView->jumpToItem(itemOf(index));
    currentLayer = index;
}

void UIDynamicCheckBoxGroup::setCurrentListViewIndex(int item) {
    if (listView && listView->getCurrentItem() != item) listView->scrollToItem(item, kScrollSeconds);
}

// --- Unopened entries

void UIDynamicCheckBoxGroup::setControlUnOpen(int index) {
    if (!hasIndex(entries, index) || !unopened.insert(index).second) return;
    dirty = true;
    if (!listView) return;
    // Without a clean-up, so that the page's controls still work when it comes back.
    if (UIBase* page = getLayer(index)) page->detach();
    // Uses the old map, so it must come before the refresh. The page outlives its item, as layers
    // still holds a reference to it.
    listView->removeItem(itemOf(index));
    refreshFormLvMapInfo();
}

void UIDynamicCheckBoxGroup::removeControlUnOpen(int index) {
    if (unopened.erase(index) == 0) return;
    dirty = true;
    if (!listView) return;
    // The earlier item is gone, so the page gets a new one, at the place its index calls for.
    insertPageItem(index);
    refreshFormLvMapInfo();
}

}  // namespace cc
