/*
 * Draws 31 rows once from the rankings held in uiData and keeps a separate row for the player on
 * top of them. init fills the player's row, adds the others and then places the player's, after
 * which a task scheduled on that row repeats the placing as the list scrolls. update refreshes the
 * time left and watches the static flag through which an accepted new name reaches the board. The
 * rankings are read only while the rows are built, so a later change to them does not show on an
 * open board, apart from the player's name.
 */
#include "online/LayerTop.h"

#include <fmt/format.h>

#include "engine/render/Sprite.h"
#include "engine/timeline/NodeFiles.h"
#include "engine/ui/AtlasLabel.h"
#include "engine/ui/TextLabel.h"
#include "online/Boards.h"
#include "online/LayerTopInfo.h"
#include "online/LayerUpdateName.h"
#include "shell/Numbers.h"
#include "shell/player/uiData.h"
#include "shell/save/uiRms.h"
#include "shell/sound/MusicHelper.h"
#include "shell/time/DataWContest.h"
#include "shell/time/Dates.h"
#include "shell/ui/uiTools.h"

using namespace engine;

namespace {

constexpr int kRowCount = 31;
constexpr int kRowsInView = 8;
constexpr int kRowSpacing = 92;
constexpr Vec2 kFirstRow{265, 2817};
constexpr float kOwnRowRestHeight = 45;  // above the bottom of the view
constexpr int kMedalCount = 3;

constexpr std::string_view kRenamedNotice = "res/Node_Add_GetSuccess.csb";
constexpr Vec2 kNoticePosition{360, 1150};
constexpr float kNoticeSeconds = 2;

Vec2 rowPosition(int rank) {
    // Rank 1 stands at y 2817 and each further rank 92 lower, so rank 31 is at 2817 - 92 * 30 =
    // 57. These are positions in the scrolled content, not in the window.
    return kFirstRow - Vec2(0, kRowSpacing * (rank - 1));
}

void showName(Node& row, std::string_view name) {
    row.require<TextLabel>("Text_Name").setString(name);
}

// The best ranks are medals, and the others numbers. A "." is drawn as a dash.
void fillRow(Node& row, int rank, std::string_view name, std::string_view score) {
    showName(row, name);
    row.require<AtlasLabel>("AtlasLabel_score").setString(score);

    auto& number = row.require<AtlasLabel>("AtlasLabel_top");
    // Set for medal ranks too; the call to ReloadTopShow then hides it.
    number.setString(rank > kLastShownRank ? ".." : std::to_string(rank));
    LayerTop::ReloadTopShow(rank, row.require<Sprite>("Sprite_top_pic"), number);
}

}  // namespace

bool LayerTop::init() {
    if (!LayerBase::init()) return false;
    LoadRootFile("Scene_ui_weeklycontest.csb");
    rootNode->shift(spare::height());
    bindButtons(midGroup().require("Node_buttons"), {[this] { close(); }, [this] { ShowLayerWeeklyInfo(); }});

    list_ = &rootNode->require<ScrollView>("ScrollView_top");
    list_->setTouchCallback([this](Widget&, TouchEvent event) { scrollTopCallback(event); });
    fillOwnRow();
    addRows();
    // Has to follow fillOwnRow, which finds ownRow_.
    placeOwnRow();
    updateShowData();

    // On the row itself, so that it runs after the list has moved.
    ownRow_->schedule("follow", 0, [this] { placeOwnRow(); });
    scheduleUpdate();
    LayerTopInfo::introduce(*this);
    return true;
}

void LayerTop::fillOwnRow() {
    ownRow_ = &list_->require("ProjectNode_Me");
    // The fetched rows are added at 0, so this one covers the row of the same rank when both share
    // a position.
    ownRow_->setZOrder(1);
    // Padded to six digits: 4200 shows as 004200, while the fetched rows show plain numbers.
    fillRow(*ownRow_, uiData::theRst, uiData::PlayerName, fmt::format("{:06}", uiData::dayHighScore));
    ownRow_->require<Button>("Button_0").setTouchCallback([this](Widget&, TouchEvent event) {
        menuUpdatenameCallback(event);
    });
}

void LayerTop::ReloadTopShow(int rank, Sprite& medal, AtlasLabel& number) {
    // Rank 2 shows 2st.png and hides the number. Rank 4 does the reverse, and so does a rank below
    // 1, for which there is no picture.
    const bool hasMedal = rank >= 1 && rank <= kMedalCount;
    number.setVisible(!hasMedal);
    medal.setVisible(hasMedal);
    if (hasMedal) medal.setPicture(fmt::format("res/weeklycontest/{}st.png", rank));
}

void LayerTop::scrollTopCallback(TouchEvent event) {
    if (event == TouchEvent::Began) MusicHelper::shared().playClick();
}

void LayerTop::menuUpdatenameCallback(TouchEvent event) {
    if (event == TouchEvent::Began) MusicHelper::shared().playClick();
    // Opens on release, so a touch that ends in any other way has only played the click.
    if (event == TouchEvent::Ended) ShowUpdateNameLayer();
}

void LayerTop::ShowLayerWeeklyInfo() {
    openDialog<LayerTopInfo>(*this);
}

void LayerTop::ShowUpdateNameLayer() {
    openDialog<LayerUpdateName>(*this);
}

void LayerTop::commitScore(int score) {
    Boards::commitWeeklyScore(score);
}

void LayerTop::addRows() {
    const auto& players = uiData::Ins().rankPlayersWeekly;
    for (int rank = 1; rank <= kRowCount; ++rank) {
        // Fewer than 31 players may have been fetched. A rank past the end of the list gets a
        // blank name, so the board keeps its full length.
        const RankPlayer player = cc::hasIndex(players, rank - 1) ? players[rank - 1] : RankPlayer{.nick = " "};
        Node* row = loadNode("res/weeklycontest/Node_Top_Item.csb");
        row->setPosition(rowPosition(rank));
        row->setTag(rank);
        fillRow(*row, rank, player.nick, player.score > 0 ? std::to_string(player.score) : ".");
        list_->addChild(row, 0);
    }
}

void LayerTop::update(float) {
    // The flag is cleared as it is read, so one accepted name brings up one notice.
    if (std::exchange(isUpdateNameSuccesed, false)) showNewName();
    updateShowData();
}

// On the row of the player's rank while that is in view, and otherwise at the bottom of the view.
void LayerTop::placeOwnRow() {
    const float scrolled = -list_->getInnerContainer().getPosition().y;
    // The content moves down as the list shows higher rows, and each 92 units take one rank off
    // the bottom. At 0 the view holds ranks 24 to 31; at 920 the last is 31 - 10 = 21, and ranks
    // 14 to 21 count as in view.
    const int lastInView = kRowCount - std::abs(static_cast<int>(scrolled) / kRowSpacing);
    const int rank = uiData::theRst;
    const bool inView = rank >= 1 && rank <= lastInView && rank > lastInView - kRowsInView;
    // The resting place moves with the scrolling to stay still on screen: at 920 it is 920 + 45 =
    // 965 in the content.
    ownRow_->setPosition(inView ? rowPosition(rank) : Vec2(kFirstRow.x, scrolled + kOwnRowRestHeight));
}

void LayerTop::addShowGetSuccess(Vec2 position, std::string_view file) {
    Node* notice = loadNode(file);
    uiTools::playTimeLineAni(*notice, file, false);
    notice->setPosition(position);
    notice->runAfter(kNoticeSeconds, [notice] { notice->removeFromParent(); });
    addChild(notice, kDialogZ);
}

void LayerTop::showNewName() {
    addShowGetSuccess(kNoticePosition, kRenamedNotice);

    // The rank serves as the tag, and there may be no such row when the player is not among the
    // first 31.
    if (Node* row = list_->getInnerContainer().getChildByTag(uiData::theRst)) showName(*row, uiData::PlayerName);
    showName(*ownRow_, uiData::PlayerName);
    uiRms::writeRMS();
}

void LayerTop::updateShowData() {
    // A contest that is over shows zeros instead of negative numbers. With 200000 seconds left the
    // labels read 2 and 07; minutes are dropped.
    const int seconds = std::max(DataWContest::weeklyTimes, 0);
    showNumber(*rootNode, "AtlasLabel_day", seconds / kSecondsPerDay);
    rootNode->require<AtlasLabel>("AtlasLabel_hour")
        .setString(fmt::format("{:02}", seconds % kSecondsPerDay / kSecondsPerHour));
}

engine::Scene* LayerTop::createScene() {
    return engine::sceneWith(engine::create<LayerTop>());
}
