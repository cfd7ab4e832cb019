/*
 * Shows the contest's explanation and walks a new player through two one-time steps, recorded in
 * DataWContest::isShowWeeklyInfo. introduce moves it from NotShown to Explained and opens the
 * dialog; closing the dialog moves it to NameOffered and opens the naming dialog.
 */
#include "online/LayerTopInfo.h"

#include "online/LayerUpdateName.h"
#include "shell/player/uiData.h"
#include "shell/time/DataWContest.h"
#include "shell/ui/uiTools.h"

namespace {

// The values of DataWContest::isShowWeeklyInfo.
enum Introduction { NotShown, Explained, NameOffered };

}  // namespace

void LayerTopInfo::introduce(engine::Node& board) {
    if (DataWContest::isShowWeeklyInfo != NotShown) return;
    // Set before the dialog opens, because checkShowRename offers the name only in this state.
    DataWContest::isShowWeeklyInfo = Explained;
    openDialog<LayerTopInfo>(board);
}

bool LayerTopInfo::init() {
    if (!LayerBase::init()) return false;
    LoadRootFile("Scene_ui_weeklycontest_info.csb");
    rootNode->shift(spare::halfHeight() + engine::Vec2(uiData::mobileOffX, 0));
    bindButtons(*rootNode, {[this] { BtLogicClose(); }, [this] { BtlogicGo(); }});
    uiTools::uiOpenEffect(*rootNode);
    return true;
}

void LayerTopInfo::BtLogicClose() {
    close([this] { checkShowRename(); });
}

void LayerTopInfo::checkShowRename() {
    // When the explanation is opened again after the name was offered, closing it leads nowhere
    // further.
    if (DataWContest::isShowWeeklyInfo != Explained) return;
    DataWContest::isShowWeeklyInfo = NameOffered;
    // The new dialog goes on the parent, since this one is closing. It must therefore still be
    // attached when this runs.
    openDialog<LayerUpdateName>(*getParent());
}

engine::Scene* LayerTopInfo::createScene() {
    return engine::sceneWith(engine::create<LayerTopInfo>());
}
