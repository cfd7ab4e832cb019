#include "engine/scene/Transitions.h"

#include "engine/base/Random.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Places and distances here are in screens: (0, 0) is the bottom left and (1, 1) the top right.
constexpr Vec2 kCenter{0.5f, 0.5f};
constexpr Vec2 kLeft{-1, 0};
constexpr Vec2 kRight{1, 0};
constexpr Vec2 kUp{0, 1};
constexpr Vec2 kDown{0, -1};
constexpr float kPi = std::numbers::pi_v<float>;

// How far `t` has come from `start` to `end`, from 0 to 1.
float phase(float t, float start, float end) {
    return std::clamp((t - start) / (end - start), 0.0f, 1.0f);
}

float smooth(float t) {
    return t * t * (3 - 2 * t);
}

// Turned about the centre, then moved.
struct Pose {
    Vec2 offset;
    float scale = 1;
    float degrees = 0;
    float opacity = 1;
};

// Where a bent scene puts one of its points, and how brightly it is lit there.
struct Bent {
    Vec2 place;
    float light = 1;
};

// One scene as a picture, and the ways to put it on the screen.
class Card {
public:
    Card(Renderer& renderer, const Picture& picture) : renderer_(renderer), picture_(picture) {}

    Vec2 toPoints(Vec2 place) const { return {place.x * picture_.size.width, place.y * picture_.size.height}; }
    Vec2 toScreens(Vec2 points) const { return {points.x / picture_.size.width, points.y / picture_.size.height}; }

    void show(const Pose& pose = {}) const {
        const Vec2 across = Vec2(std::cos(toRadians(pose.degrees)), -std::sin(toRadians(pose.degrees))) * pose.scale;
        const Transform toWorld{across, {-across.y, across.x}, toPoints(kCenter + pose.offset)};
        renderer_.drawPicture(picture_, Rect::around({}, picture_.size), {toWorld, {.a = pose.opacity}});
    }

    void showPart(const Rect& part, Vec2 offset = {}) const {
        const auto corner = [&](float x, float y) { return vertex({x, y}, {Vec2(x, y) + offset}); };
        showQuad({corner(part.left(), part.bottom()), corner(part.right(), part.bottom()),
                  corner(part.right(), part.top()), corner(part.left(), part.top())});
    }

    // From twelve o'clock through that share of a turn; a negative share goes counter-clockwise.
    void showSector(float share) const {
        constexpr int kWedges = 4;
        const auto rim = [&](int wedge) {
            const float angle = 2 * kPi * share * wedge / kWedges;
            const Vec2 place = kCenter + Vec2(std::sin(angle), std::cos(angle));  // Far enough to cover the corners.
            return vertex(place, {place});
        };
        const Vertex hub = vertex(kCenter, {kCenter});
        for (int wedge = 0; wedge < kWedges; ++wedge) showQuad({hub, rim(wedge), rim(wedge + 1), hub});
    }

    // Columns are drawn from left to right, so what is folded over from the right lies on top.
    void showBent(auto bend) const {
        constexpr int kCells = 40;
        const auto corner = [&](int column, int row) {
            const Vec2 place = Vec2(column, row) / kCells;
            return vertex(place, bend(place));
        };
        for (int x = 0; x < kCells; ++x) {
            for (int y = 0; y < kCells; ++y) {
                showQuad({corner(x, y), corner(x + 1, y), corner(x + 1, y + 1), corner(x, y + 1)});
            }
        }
    }

private:
    Vertex vertex(Vec2 source, const Bent& bent) const {
        const Vec2 uv(mix(picture_.uvMin.x, picture_.uvMax.x, source.x),
                      mix(picture_.uvMax.y, picture_.uvMin.y, source.y));
        return {toPoints(bent.place), uv, VertexColor::from({bent.light, bent.light, bent.light})};
    }

    void showQuad(const Quad& quad) const { renderer_.drawQuads(picture_.texture, {&quad, 1}); }

    Renderer& renderer_;
    const Picture& picture_;
};

// One moment of a transition.
struct Stage {
    Stage backwards() const { return {to, from, 1 - t}; }

    // For effects in which the old scene goes away, and the new one then comes back the same way.
    bool isFirstHalf() const { return t < 0.5f; }
    const Card& shown() const { return isFirstHalf() ? from : to; }
    float away() const { return 1 - std::abs(2 * t - 1); }

    const Card& from;
    const Card& to;
    float t;
};

void jumpZoom(const Stage& stage) {
    const float jump = phase(stage.away(), 0.5f, 1);
    const Vec2 offset = (stage.isFirstHalf() ? kLeft : kRight) * jump + kUp * std::abs(std::sin(2 * kPi * jump)) / 8;
    stage.shown().show({offset, mix(1.0f, 0.5f, smooth(phase(stage.away(), 0, 0.5f)))});
}

void rotateZoom(const Stage& stage) {
    stage.shown().show({.scale = 1 - stage.away(), .degrees = 720 * stage.away()});
}

void shrinkGrow(const Stage& stage) {
    const float t = smooth(stage.t);
    stage.from.show({kLeft * t / 6, 1 - t});
    stage.to.show({kRight * (1 - t) / 6, t});
}

void crossFade(const Stage& stage) {
    stage.from.show();
    stage.to.show({.opacity = stage.t});
}

void enter(const Stage& stage, Vec2 side, bool pushing) {
    const float t = smooth(stage.t);
    stage.from.show({pushing ? -side * t : Vec2()});
    stage.to.show({side * (1 - t)});
}

void sweep(const Stage& stage, float turns) {
    stage.from.show();
    stage.to.showSector(turns * stage.t);
}

// The new scene shows in a rectangle that grows from `start` to the whole screen.
void wipe(const Stage& stage, const Rect& start) {
    const Size size{mix(start.size.width, 1.0f, stage.t), mix(start.size.height, 1.0f, stage.t)};
    stage.from.show();
    stage.to.showPart({start.origin * (1 - stage.t), size});
}

void forEachTile(int columns, int rows, auto visit) {
    const Size size{1.0f / columns, 1.0f / rows};
    for (int i = 0; i < columns * rows; ++i) {
        const int row = i / columns;
        visit(Rect{{static_cast<float>(i % columns) * size.width, static_cast<float>(row) * size.height}, size}, i);
    }
}

constexpr int kTileColumns = 9;
constexpr int kTileRows = 16;

// A wave runs along `direction`, and shrinks the old scene's tiles to nothing.
void fadeTiles(const Stage& stage, Vec2 direction) {
    constexpr float kShrinkTime = 0.35f;
    stage.to.show();
    forEachTile(kTileColumns, kTileRows, [&](const Rect& tile, int) {
        const float along = (tile.center() - kCenter).dot(direction) / direction.lengthSquared() + 0.5f;
        const float start = along * (1 - kShrinkTime);
        const float left = 1 - phase(stage.t, start, start + kShrinkTime);
        const Size size{tile.size.width * (direction.x != 0 ? left : 1), tile.size.height * left};
        stage.from.showPart(Rect::around(tile.center(), size));
    });
}

void turnOffTiles(const Stage& stage) {
    stage.to.show();
    Random order;  // The same in every frame.
    forEachTile(kTileColumns, kTileRows, [&](const Rect& tile, int) {
        if (order.unit() >= stage.t) stage.from.showPart(tile);
    });
}

// Strips leave along `direction` and against it by turns.
void split(const Stage& stage, int columns, int rows, Vec2 direction) {
    forEachTile(columns, rows, [&](const Rect& strip, int index) {
        stage.shown().showPart(strip, direction * (index % 2 == 0 ? 1 : -1) * smooth(stage.away()));
    });
}

// The old scene rolls round a slanted cylinder that travels from the bottom right corner to the left.
void turnPage(const Stage& stage) {
    const Card& page = stage.from;
    const Vec2 outwards = Vec2(4, -1).normalized();
    const float radius = page.toPoints(kRight).x / 8;
    const float fold = mix(page.toPoints(kRight).dot(outwards), page.toPoints(kUp).dot(outwards) - radius, stage.t);
    stage.to.show();
    page.showBent([&](Vec2 place) {
        const float lifted = std::max(page.toPoints(place).dot(outwards) - fold, 0.0f);
        const float angle = std::min(lifted / radius, kPi);
        const float reach = radius * std::sin(angle) - (lifted - angle * radius);
        return Bent{place + page.toScreens(outwards * (reach - lifted)), 1 - 0.3f * std::sin(angle) - 0.1f * angle};
    });
}

// The edge at `rising` comes towards the viewer and goes over; the new scene is on the back.
void flip(const Stage& stage, Vec2 rising, bool zooming) {
    const Card& card = stage.shown();
    const Vec2 across = rising.normalized();
    const float angle = stage.away() * kPi / 2 * (stage.isFirstHalf() ? 1 : -1);
    const float scale = zooming ? mix(1.0f, 0.5f, stage.away()) : 1;
    const float eyeDistance = card.toPoints({1, 1}).length() * 1.5f;
    card.showBent([&](Vec2 place) {
        const Vec2 flat = card.toPoints(place - kCenter) * scale;
        const float lever = flat.dot(across);
        const Vec2 turned = flat + across * lever * (std::cos(angle) - 1);
        const float perspective = eyeDistance / (eyeDistance - lever * std::sin(angle));
        return Bent{kCenter + card.toScreens(turned * perspective), 1 - 0.4f * stage.away()};
    });
}

using Effect = void (*)(const Stage&);

// A fade has a colour in place of an effect.
struct Recipe {
    Effect effect = nullptr;
    Color fadeColor;
};

// In the order of TransitionKind.
constexpr Recipe kRecipes[] = {
    {jumpZoom},
    {[](const Stage& s) { sweep(s, -1); }},
    {[](const Stage& s) { sweep(s, 1); }},
    {[](const Stage& s) {
        wipe(s, {{0, 0}, {0, 1}});
    }},
    {[](const Stage& s) {
        wipe(s, {{0, 1}, {1, 0}});
    }},
    {[](const Stage& s) {
        wipe(s, {kCenter, {}});
    }},
    {[](const Stage& s) {
        wipe(s.backwards(), {kCenter, {}});
    }},
    {crossFade},
    {turnPage},
    {[](const Stage& s) { turnPage(s.backwards()); }},
    {[](const Stage& s) { fadeTiles(s, kUp + kRight); }},
    {[](const Stage& s) { fadeTiles(s, kDown + kLeft); }},
    {[](const Stage& s) { fadeTiles(s, kUp); }},
    {[](const Stage& s) { fadeTiles(s, kDown); }},
    {turnOffTiles},
    {[](const Stage& s) { split(s, 1, 3, kLeft); }},
    {[](const Stage& s) { split(s, 3, 1, kDown); }},
    {.fadeColor = kBlack},
    {.fadeColor = kWhite},
    {[](const Stage& s) { flip(s, kLeft, false); }},
    {[](const Stage& s) { flip(s, kRight, false); }},
    {[](const Stage& s) { flip(s, kUp, false); }},
    {[](const Stage& s) { flip(s, kDown, false); }},
    {[](const Stage& s) { flip(s, kLeft + kUp, false); }},
    {[](const Stage& s) { flip(s, kRight + kUp, false); }},
    {[](const Stage& s) { flip(s, kLeft, true); }},
    {[](const Stage& s) { flip(s, kRight, true); }},
    {[](const Stage& s) { flip(s, kUp, true); }},
    {[](const Stage& s) { flip(s, kDown, true); }},
    {[](const Stage& s) { flip(s, kLeft + kUp, true); }},
    {[](const Stage& s) { flip(s, kRight + kUp, true); }},
    {shrinkGrow},
    {rotateZoom},
    {[](const Stage& s) { enter(s, kLeft, false); }},
    {[](const Stage& s) { enter(s, kRight, false); }},
    {[](const Stage& s) { enter(s, kUp, false); }},
    {[](const Stage& s) { enter(s, kDown, false); }},
    {[](const Stage& s) { enter(s, kLeft, true); }},
    {[](const Stage& s) { enter(s, kRight, true); }},
    {[](const Stage& s) { enter(s, kUp, true); }},
    {[](const Stage& s) { enter(s, kDown, true); }},
};
static_assert(std::size(kRecipes) == kTransitionKindCount);

// Draws one scene at a time, straight to the screen, under a veil.
class Fade : public Transition {
public:
    Fade(float seconds, Color color) : Transition(seconds), color_(color) {}

    void draw(Renderer& renderer, Scene& from, Scene& to, float progress) override {
        (progress < 0.5f ? from : to).visit(renderer, {});
        ColorF veil = ColorF::from(color_);
        veil.a = 1 - std::abs(2 * progress - 1);
        renderer.drawColor({{}, renderer.getViewSize()}, {{}, veil});
    }

private:
    Color color_;
};

// Draws both scenes into pictures, and hands those to an effect.
class Staged : public Transition {
public:
    Staged(float seconds, Effect effect) : Transition(seconds), effect_(effect) {}

    void draw(Renderer& renderer, Scene& from, Scene& to, float progress) override {
        effect_({capture(renderer, from, from_), capture(renderer, to, to_), progress});
    }

private:
    static Card capture(Renderer& renderer, Scene& scene, std::optional<RenderTarget>& target) {
        if (!target) target.emplace(renderer.getViewSize(), renderer.getPixelScale());
        renderer.pushTarget(*target);
        renderer.drawColor({{}, renderer.getViewSize()}, {{}, ColorF::from(kBlack)});  // As on the screen.
        scene.visit(renderer, {});
        renderer.popTarget();
        return {renderer, target->getPicture()};
    }

    Effect effect_;
    std::optional<RenderTarget> from_;
    std::optional<RenderTarget> to_;
};

}  // namespace

Transition* createTransition(TransitionKind kind, float seconds) {
    const int index = static_cast<int>(kind);
    if (index < 0 || index >= kTransitionKindCount) return nullptr;
    const Recipe& recipe = kRecipes[index];
    if (recipe.effect) return create<Staged>(seconds, recipe.effect);
    return create<Fade>(seconds, recipe.fadeColor);
}

}  // namespace engine
