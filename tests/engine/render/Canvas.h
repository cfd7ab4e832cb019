// A small running scene, and pictures of known colours to put in it.
#pragma once

#include "engine/render/Sprite.h"
#include "tests/support/Screen.h"
#include "tests/support/Stage.h"
#include "tests/support/Support.h"

namespace test {

inline constexpr engine::Color kRed{255, 0, 0};
inline constexpr engine::Color kGreen{0, 255, 0};
inline constexpr engine::Color kBlue{0, 0, 255};

// Rows of letters, top first, `zoom` pixels to a letter: r, g and b, h for half-transparent white, and . for nothing.
inline engine::Image paint(const std::vector<std::string_view>& rows, int zoom = 10) {
    static const std::map<char, std::array<uint8_t, 4>> kInks = {{'r', {255, 0, 0, 255}},
                                                                 {'g', {0, 255, 0, 255}},
                                                                 {'b', {0, 0, 255, 255}},
                                                                 {'h', {128, 128, 128, 128}},
                                                                 {'.', {}}};
    engine::Image image{static_cast<int>(rows[0].size()) * zoom, static_cast<int>(rows.size()) * zoom};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            for (const uint8_t channel : kInks.at(rows[y / zoom][x / zoom])) image.pixels.push_back(channel);
        }
    }
    return image;
}

inline engine::Picture pictureOf(const std::vector<std::string_view>& rows) {
    return engine::Picture::whole(engine::create<engine::Texture>(paint(rows)));
}

inline engine::Sprite& addSprite(engine::Node& parent, const engine::Picture& picture, engine::Vec2 origin = {}) {
    auto& sprite = addTo<engine::Sprite>(parent);
    sprite.setPicture(picture);
    sprite.setAnchorPoint({});
    sprite.setPosition(origin);
    return sprite;
}

// The colours in the middle of each ten points along the bottom of the screen, in paint()'s letters; w is white.
inline std::string bottomRow(const Shot& shot = shoot()) {
    static constexpr std::pair<char, engine::Color> kLetters[] = {
        {'r', kRed}, {'g', kGreen}, {'b', kBlue}, {'h', {128, 128, 128}}, {'.', engine::kBlack}, {'w', engine::kWhite}};
    std::string row;
    for (int x = 5; x < shot.visible.width; x += 10) {
        row += '?';
        for (const auto& [letter, color] : kLetters) {
            if (shot.shows({x, 5}, color)) row.back() = letter;
        }
    }
    return row;
}

// 60 by 100 points, at two pixels to the point.
class Canvas : public testing::Test {
protected:
    Canvas() {
        engine::Director::get().setScreenSize({120, 200});
        engine::Director::get().setDesignResolution({60, 100}, engine::Fit::FixedWidth);
        scene = &startScene();
    }

    ~Canvas() override {
        engine::Director::get().shutDown();
        engine::Director::get().setScreenSize({720, 1280});
    }

    engine::Scene* scene;
};

}  // namespace test
