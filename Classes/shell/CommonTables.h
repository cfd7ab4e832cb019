// Constant tables that screens all over the game share.
#pragma once

#include <array>
#include <string_view>

#include "engine/base/Color.h"

namespace CommonTables {

inline constexpr std::array<std::string_view, 7> HelpPictures = {"help/help1.png", "help/help2.png", "help/help3.png",
                                                                 "help/help4.png", "help/help5.png", "help/help6.png",
                                                                 "help/help7.png"};

inline constexpr std::array<std::string_view, 7> HelpPicturesZh = {
    "help/help1zh.png", "help/help2zh.png", "help/help3zh.png", "help/help4zh.png",
    "help/help5zh.png", "help/help6zh.png", "help/help7zh.png"};

// By star-box type.
inline constexpr std::array<std::string_view, 5> BoxTypeButtonPictures = {
    "res/map/pic_box/btBoxType_0.png", "res/map/pic_box/btBoxType_1.png", "res/map/pic_box/btBoxType_2.png",
    "res/map/pic_box/btBoxType_3.png", "res/map/pic_box/btBoxType_4.png"};

// The star-box button's, which are the same.
inline constexpr const auto& Pic_StarBox_Name = BoxTypeButtonPictures;

// A world level's button, by its band on the page, and then open, with three stars, or locked.
enum LevelPicture { LevelOpen, LevelFullStars, LevelLocked };
inline constexpr std::array<std::array<std::string_view, 3>, 2> Pic_Lv_Name = {{
    {"res/map/lv_item_b.png", "res/map/lv_item_b_fullstar.png", "res/map/lv_item_b_lock.png"},
    {"res/map/lv_item_a.png", "res/map/lv_item_a_fullstar.png", "res/map/lv_item_a_lock.png"},
}};

inline constexpr std::array<std::string_view, 26> CropNames = {
    "Chrysanthemum", "Peony",           "Mushroom",      "Blue Crane",    "Lotus",       "Crystal",
    "Pearl oyster",  "Doughnut tree",   "Morning glory", "Yellow flower", "Hermit crab", "Snow lotus",
    "Iced mushroom", "Frozen chestnut", "Snail",         "Devil nut",     "Fire dragon", "White flower",
    "Castus",        "Purple fruit",    "Cane vine",     "Skeleton",      "Yak",         "Eik",
    "Giant octopus", "Marmot"};

// By bubble colour; 0 is "no colour".
inline constexpr std::array<engine::Color, 7> TintColors = {
    {{255, 255, 255}, {255, 0, 0}, {0, 255, 0}, {255, 255, 0}, {9, 159, 255}, {156, 56, 245}, {32, 231, 255}}};

// Build settings: a web address, or the name of a page among the resources.
extern const std::string_view PrivacyPolicyLink;
extern const std::string_view TermsOfUseLink;
extern const std::string_view SocialPageLink;

}  // namespace CommonTables
