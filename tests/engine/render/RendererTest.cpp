/*
 * Builds small scenes, draws them and compares the pixels, and often the number of draw calls,
 * with values worked out by hand. Most checks read the bottom row of the 60 point wide screen as
 * six letters, one for each cell of ten points. The Drawing tests cover order, blending, culling,
 * batching, shaders and the loss of the GL context; the Clipping tests cover rectangles and
 * stencils, alone, nested and inside a render target.
 */
#include "engine/actions/Actions.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/CustomEvents.h"
#include "tests/engine/render/Canvas.h"

using namespace engine;
using namespace test;

namespace {

using Drawing = Canvas;
using Clipping = Canvas;

// Clips its subtree to a rectangle in world points. The push and the pop enclose Node::drawTree,
// so they stay paired, and a Scissors further down narrows the rectangle of the one above.
class Scissors : public Node {
public:
    explicit Scissors(Rect world) : world_(world) {}

private:
    void drawTree(Renderer& renderer, const DrawState& state) override {
        renderer.pushClipRect(world_);
        Node::drawTree(renderer, state);
        renderer.popClipRect();
    }

    Rect world_;
};

// addSprite needs a parent, so the sprite is made under a throwaway node and then detached, which
// leaves it free to serve as the stencil of one or more clipping nodes.
Sprite* stencilOf(std::string_view row) {
    Sprite& stencil = addSprite(*create<Node>(), pictureOf({row}));
    stencil.detach();
    return &stencil;
}

}  // namespace

TEST_F(Drawing, KeepsTheOrderAcrossTextures) {
    const Picture red = pictureOf({"rrr"});
    Sprite& parent = addSprite(*scene, pictureOf({".gg"}));
    // At z -1 this child is drawn before its parent's own picture, so it shows only in cell 0,
    // where the parent is transparent. The next child, at the default z, covers the parent from
    // cell 2 on.
    addSprite(parent, red).setZOrder(-1);
    addSprite(parent, red, {20, 0});
    addTo<ColorLayer>(*scene, kBlue, 255, Size{10, 10}).setPositionX(40);
    EXPECT_EQ(bottomRow(), "rgrrb.");
}

TEST_F(Drawing, BlendsTintsAndAddsInOneBatch) {
    const Picture picture = pictureOf({"rh"});
    for (const int x : {0, 20, 40}) addSprite(*scene, picture, {x, 0});
    addSprite(*scene, picture, {-10, 0});
    // Adds red to the half white in cell 1, and half white to the red in cell 2. The draw count
    // below demands that adding shares a batch with normal blending.
    addSprite(*scene, picture, {10, 0}).setBlend(Blend::Additive);
    Sprite& tinted = addSprite(*scene, picture, {30, 0});
    tinted.setColor(kGreen);
    tinted.setOpacity(128);

    const Shot shot = shoot();
    EXPECT_TRUE(shot.shows({5, 5}, {255, 128, 128}));
    EXPECT_TRUE(shot.shows({15, 5}, {255, 128, 128}));
    // Red tinted green is black at alpha 128, which halves the 128 beneath it to 64.
    EXPECT_TRUE(shot.shows({35, 5}, {64, 64, 64}));
    // Half white, tinted green and faded by half, is (0, 64, 0) at alpha 64. It lets 191 of the
    // red beneath through.
    EXPECT_TRUE(shot.shows({45, 5}, {191, 64, 0}));
    EXPECT_EQ(shot.drawCalls, 1);
}

TEST_F(Drawing, EachBlendFunctionDrawsAsItSaysAndBreaksTheBatchOnlyWhereItChanges) {
    addTo<ColorLayer>(*scene, Color{100, 100, 100}, 255, Size{60, 100});
    const Picture halfWhite = pictureOf({"h"});
    using F = BlendFunc;
    // Over grey 100, of a picture whose premultiplied colour is 128 at alpha 128.
    const struct {
        BlendFunc blend;
        // The standard pair gives 128 + 100 * 127/255 = 178 and adding gives 228. The straight
        // pair multiplies the source by its alpha once more, 64 + 50 = 114, and multiplying gives
        // 128 * 100/255 = 50.
        uint8_t grey;
    } cases[] = {
        {kBlendPremultiplied, 178},
        {kBlendAdditive, 228},
        {{F::kSourceAlpha, F::kOneMinusSourceAlpha}, 114},
        {{F::kDestinationColor, F::kZero}, 50},
        {{F::kDestinationColor, F::kZero}, 50},
        {kBlendPremultiplied, 178},
    };
    float x = 0;
    for (const auto& [blend, grey] : cases) {
        addSprite(*scene, halfWhite, {x, 0}).setBlendFunc(blend);
        x += 10;
    }

    const Shot shot = shoot();
    x = 5;
    for (const auto& [blend, grey] : cases) {
        EXPECT_TRUE(shot.shows({x, 5}, {grey, grey, grey})) << blend.source << " " << blend.destination;
        x += 10;
    }
    // The backdrop; the standard pair with adding; the straight pair; the two that multiply; the standard pair.
    EXPECT_EQ(shot.drawCalls, 5);
}

TEST_F(Drawing, ANewGLContextBringsBackAllThatWasDrawn) {
    savePng(paint({"g"}), writeResource("lush.png", ""));
    // This texture was painted in memory and has no file to be read from again, unlike lush.png,
    // so both ways of restoring pixels are covered.
    addSprite(*scene, pictureOf({"r"}));
    addSprite(*scene, Picture::find("lush.png"), {10, 0});
    addSprite(*scene, pictureOf({"r"}), {20, 0})
        .setShader(create<Shader>("void main() { gl_FragColor = vec4(0, 0, texture2D(u_texture, v_uv).r, 1); }"));
    // A green picture drawn into a target, which shows at x 30.
    RenderTarget target({10, 10}, 2);
    Sprite& drawnIntoTarget = addSprite(*create<Node>(), pictureOf({"g"}));
    drawnIntoTarget.detach();
    addSprite(*scene, target.getPicture(), {30, 0});
    // Fills the target again on each call before bottomRow() shoots the screen that shows it, so
    // the second call does not depend on target pixels from the old context.
    const auto frame = [&] {
        renderer().beginFrame({{}, {120, 200}}, {60, 100});
        renderer().pushTarget(target);
        drawnIntoTarget.visit(renderer(), {});
        renderer().popTarget();
        renderer().endFrame();
        return bottomRow();
    };
    int heard = 0;
    CustomEvents::get().addListener(kEventRendererRecreated, *scene, [&] { ++heard; });

    ASSERT_EQ(frame(), "rgbg..");
    const size_t uploadedBytes = Texture::uploadedBytes();
    ASSERT_TRUE(surface().recreateContext());
    // Follows the surface's own recreation, because the renderer's GL objects have to be made in
    // the new context.
    renderer().recreate();
    EXPECT_EQ(heard, 1);
    // Nothing is uploaded at once; the textures go back to GL when the next frame draws them, and
    // the total must then match the old one exactly.
    EXPECT_EQ(Texture::uploadedBytes(), 0u);
    EXPECT_EQ(frame(), "rgbg..");
    EXPECT_EQ(Texture::uploadedBytes(), uploadedBytes);
}

TEST_F(Drawing, ANodeMayKeepItsColourOrOpacityFromItsChildren) {
    const struct {
        // Whether the parent passes on its colour and its opacity. With colour off, the
        // grandparent's green is stopped as well, so the child stays white.
        bool color, opacity;
        // At 0 with the opacity kept back, the child must still show in full, so a parent that is
        // itself invisible is no reason to skip its subtree.
        uint8_t parentOpacity;
        Color child;
    } cases[] = {
        {true, true, 128, {0, 128, 0}},       {false, true, 128, {128, 128, 128}}, {true, false, 128, {0, 255, 0}},
        {false, false, 128, {255, 255, 255}}, {true, false, 0, {0, 255, 0}},       {true, true, 0, {0, 0, 0}},
    };
    for (const auto& [color, opacity, parentOpacity, child] : cases) {
        scene->removeAllChildren();
        Node& grandparent = addTo(*scene);
        grandparent.setColor(kGreen);
        Node& parent = addTo(grandparent);
        parent.setOpacity(parentOpacity);
        parent.setCascadeColorEnabled(color);
        parent.setCascadeOpacityEnabled(opacity);
        addTo<ColorLayer>(parent, kWhite, 255, Size{10, 10});
        EXPECT_TRUE(shoot().shows({5, 5}, child)) << color << opacity << " " << int{parentOpacity};
    }
}

TEST_F(Drawing, LargePicturesStillLetThroughWhatTheyShould) {
    addTo<ColorLayer>(*scene, kBlue);
    // Covers the whole screen once stretched, but its right half is transparent, so the blue
    // beneath may not be skipped on account of size alone.
    Sprite& cover = addSprite(*scene, pictureOf({"rrr..."}));
    cover.setContentSize({60, 100});
    EXPECT_EQ(bottomRow(), "rrrbbb");

    cover.setPicture(pictureOf({"r"}));
    cover.setContentSize({60, 100});
    EXPECT_EQ(bottomRow(), "rrrrrr");
    // The picture's own pixels are opaque, but fading lets 127 of the blue through.
    cover.setOpacity(128);
    EXPECT_TRUE(shoot().shows({5, 5}, {128, 0, 127}));
}

// A red picture, then a white layer that holds an opaque one of green.
TEST_F(Drawing, AnOpaqueLayerLeavesWhatItHidesUndrawn) {
    struct Case {
        std::string_view what;
        std::function<void(Layer& cover)> change;
        // Left empty where the blended colour has no letter in bottomRow(); only the draw calls
        // are checked then.
        std::string_view row;
        // Red, white and green cost one call each when nothing is skipped, so 3 means all were
        // drawn and 1 means green alone. Behind its parent's picture the cover still hides the
        // red, but white is drawn over it, which makes 2.
        int drawCalls;
    };
    const Case cases[] = {
        {"covering the screen", [](Layer&) {}, "gggggg", 1},
        {"behind its parent's own picture", [](Layer& cover) { cover.setZOrder(-1); }, "wwwwww", 2},
        {"not opaque", [](Layer& cover) { cover.setOpaque(false); }, "gggggg", 3},
        {"moved aside", [](Layer& cover) { cover.setPositionX(20); }, "wwgggg", 3},
        {"hidden", [](Layer& cover) { cover.setVisible(false); }, "wwwwww", 2},
        {"fading in", [](Layer& cover) { cover.setOpacity(128); }, "", 3},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        scene->removeAllChildren();
        addSprite(*scene, pictureOf({"r"})).setContentSize({60, 100});
        auto& cover = addTo<Layer>(addTo<ColorLayer>(*scene, kWhite));
        // Set before the case's change runs, since one of the cases turns it off again.
        cover.setOpaque(true);
        addSprite(cover, pictureOf({"g"})).setContentSize({60, 100});
        test.change(cover);

        const Shot shot = shoot();
        if (!test.row.empty()) {
            EXPECT_EQ(bottomRow(shot), test.row);
        }
        EXPECT_EQ(shot.drawCalls, test.drawCalls);
    }
}

TEST_F(Drawing, CullsOnlyWhatIsOffTheScreen) {
    // Each place leaves the ten point picture wholly outside, in the nearest cases by a single
    // point: at x -11 it ends at -1.
    for (const Vec2 place : {Vec2(-11, 0), Vec2(61, 0), Vec2(0, -11), Vec2(0, 9000)}) {
        addSprite(*scene, pictureOf({"r"}), place);
    }
    EXPECT_EQ(shoot().drawCalls, 0);

    // Its position lies beyond the right edge, but mirroring runs its 30 points leftwards from 80
    // to 50, which fills cell 5. Culling has to go by the transformed corners.
    addSprite(*scene, pictureOf({"ggg"}), {80, 0}).setScale({-1, 1});
    // Turned clockwise about its lower left corner, it hangs from y 30 down to 0 and fills cell 0.
    addSprite(*scene, pictureOf({"bbb"}), {0, 30}).setRotation(90);
    EXPECT_EQ(bottomRow(), "b....g");
}

TEST_F(Drawing, OverflowsIntoAFurtherBatch) {
    const Picture picture = pictureOf({"r"});
    // With four corners each, these make 80,000 vertices, more than a 16-bit index can tell apart.
    // They sit at y 50, clear of the row that is read, so the row shows only the sprite added
    // after the overflow.
    for (int i = 0; i < 20'000; ++i) addSprite(*scene, picture, {0, 50}).setScale(0.1f);
    addSprite(*scene, picture);
    EXPECT_EQ(bottomRow(), "r.....");
}

TEST_F(Drawing, NineSliceKeepsItsBordersAndFlips) {
    Picture picture = pictureOf({"hhhh", "hhhh", "rgbb"});
    // Of the 60 points across, the left border keeps 10 and the right one 20, so the green middle
    // stretches from 10 to 30 points. The bottom border keeps its 10 points of height, which is
    // why y 15 already shows the half white above.
    picture.slices = {.left = 10, .top = 0, .right = 20, .bottom = 10};
    Sprite& sprite = addSprite(*scene, picture);
    sprite.setContentSize({60, 100});
    EXPECT_EQ(bottomRow(), "rgggbb");
    EXPECT_TRUE(shoot().shows({5, 15}, {128, 128, 128}));

    sprite.setFlipped(true, false);
    EXPECT_EQ(bottomRow(), "bbgggr");
    sprite.setFlipped(false, true);
    EXPECT_EQ(bottomRow(), "hhhhhh");

    sprite.setFlipped(false, false);
    // The borders alone need 30 points. Shrunk in proportion to fit 20, they take about 6.7 and
    // 13.3, which puts red at x 5 and blue at x 15.
    sprite.setContentSize({20, 100});
    EXPECT_EQ(bottomRow(), "rb....");
}

TEST_F(Drawing, AShaderAffectsItsOwnSpriteOrFallsBack) {
    const Picture red = pictureOf({"r"});
    Shader* shader = create<Shader>(R"(uniform float a; uniform vec2 b; uniform vec4 c;
                                       void main() { gl_FragColor = c * a * b.y * texture2D(u_texture, v_uv).r; })");
    shader->setUniform("a", 0.5f);
    // Only b.y is used: 0.5 * 2 is 1, so the sprite shows the colour c unchanged.
    shader->setUniform("b", Vec2(0, 2));
    shader->setUniform("c", ColorF::from(kGreen));
    shader->setUniform("unused", 1.0f);
    addSprite(*scene, red);
    addSprite(*scene, red, {10, 0}).setShader(shader);
    addSprite(*scene, red, {20, 0});
    addSprite(*scene, red, {30, 0}).setShader(create<Shader>("nonsense"));
    EXPECT_EQ(bottomRow(), "rgrr..");

    shader->setUniform("c", ColorF::from(kBlue));
    EXPECT_EQ(bottomRow(), "rbrr..");
    // The one entry is for the shader that does not compile, though it was drawn in two frames.
    // Setting a uniform that the source does not declare logs nothing.
    EXPECT_EQ(takeLog().size(), 1u);
}

TEST_F(Clipping, RectanglesNestAndFollowTheLetterbox) {
    // Spans x 10 to 50. The inner rectangle from 30 is cut to 30 to 50, and the one from 55 shares
    // nothing with it, so its white never shows.
    Node& outer = addTo<Scissors>(*scene, Rect{{10, 0}, {40, 10}});
    addTo<ColorLayer>(addTo<Scissors>(outer, Rect{{30, 0}, {90, 90}}), kRed);
    addTo<ColorLayer>(addTo<Scissors>(outer, Rect{{55, 0}, {90, 90}}), kWhite);
    // Drawn after both inner rectangles are popped, so the outer one must be back in force: it
    // cuts off cell 0 and leaves cell 1.
    addSprite(outer, pictureOf({"gg"}));
    addSprite(*scene, pictureOf({"b"}), {50, 0});
    EXPECT_EQ(bottomRow(), ".g.rrb");

    // The height limits the scale to 300/200 = 1.5, so the picture is 180 wide, with (500 - 180) /
    // 2 = 160 on either side.
    EXPECT_EQ(letterbox({120, 200}, {500, 300}), (Rect{{160, 0}, {180, 300}}));
    for (const Size window : {Size{500, 300}, Size{60, 400}}) {
        renderer().drawScreen(window);
        EXPECT_EQ(bottomRow({renderer().readPixels(), {60, 100}}), ".g.rrb");
    }
}

TEST_F(Clipping, StencilThresholdAndInversion) {
    auto& clip = addTo<ClippingNode>(*scene, stencilOf("r.hr"));
    addTo<ColorLayer>(clip, kGreen);
    // Drawn after the clipping node and outside its stencil, so it appears only if stencilling has
    // ended by then.
    addSprite(*scene, pictureOf({"b"}), {50, 0});

    // The half-transparent cell 2 counts as stencil at threshold 0 but not at 0.6. Inverting also
    // shows cell 4, which lies beyond the stencil's picture.
    const std::tuple<bool, float, std::string_view> cases[] = {
        {false, 0, "g.gg.b"}, {false, 0.6f, "g..g.b"}, {true, 0, ".g..gb"}, {true, 0.6f, ".gg.gb"}};
    for (const auto& [inverted, threshold, row] : cases) {
        clip.setInverted(inverted);
        clip.setAlphaThreshold(threshold);
        EXPECT_EQ(bottomRow(), row);
    }

    clip.setStencil(create<ColorLayer>(kRed, 255, Size{20, 10}));
    EXPECT_EQ(bottomRow(), "..gggb");
    // Without a stencil everything is shown, even though the node is still inverted.
    clip.setStencil(nullptr);
    EXPECT_EQ(bottomRow(), "gggggb");
}

TEST_F(Clipping, StencilsNest) {
    auto& outer = addTo<ClippingNode>(*scene, stencilOf(".rrrr."));
    addTo<ColorLayer>(addTo<ClippingNode>(outer, stencilOf("rr")), kRed);
    // Inverted, this leaves cells 4 and 5, of which the outer stencil allows only 4.
    auto& inverted = addTo<ClippingNode>(outer, stencilOf("rrrr"));
    inverted.setInverted(true);
    addTo<ColorLayer>(inverted, kGreen);
    // Comes after both inner stencils, so only the outer one may apply: of cells 0, 2 and 5 it
    // keeps 2.
    addSprite(outer, pictureOf({"b.b..b"}));
    EXPECT_EQ(bottomRow(), ".rb.g.");
}

TEST_F(Clipping, ASharedStencilMovesAndDecidesHits) {
    Sprite* stencil = stencilOf("rr");
    auto& outside = addTo<ClippingNode>(*scene, stencil);
    auto& inside = addTo<ClippingNode>(*scene, stencil);
    outside.setInverted(true);
    const Node& shade = addTo<ColorLayer>(outside, kBlue);
    const Node& light = addTo<ColorLayer>(inside, kGreen);
    EXPECT_EQ(bottomRow(), "ggbbbb");

    stencil->runAction(act::moveBy(0.1f, {20, 0}));
    runFrames(10);
    // The stencil is placed in each clipping node's own space, so it now covers x 20 to 40 for the
    // outside and 30 to 50 for the inside. Cell 2 belongs to neither and stays black; cell 4
    // belongs to both, and green is drawn last.
    inside.setPositionX(10);
    EXPECT_EQ(bottomRow(), "bb.ggb");
    EXPECT_TRUE(light.hitTest({45, 5}));
    EXPECT_FALSE(light.hitTest({25, 5}));
    EXPECT_TRUE(shade.hitTest({45, 5}));
    EXPECT_FALSE(shade.hitTest({25, 5}));
}

TEST_F(Clipping, WorksInsideARenderTarget) {
    addTo<ColorLayer>(addTo<Scissors>(addTo<ClippingNode>(*scene, stencilOf("r.rr")), Rect{{}, {30, 10}}), kGreen);
    RenderTarget target({60, 100}, 1);
    renderer().beginFrame({{}, {120, 200}}, {60, 100});
    // Must not reach into the target: green in the target's cell 0 lies left of this rectangle and
    // still has to be drawn.
    renderer().pushClipRect({{10, 0}, {50, 100}});
    renderer().pushTarget(target);
    scene->visit(renderer(), {});
    renderer().popTarget();
    // Back on the screen the rectangle applies again, so blue starts at cell 1.
    renderer().drawColor({{}, {60, 100}}, {{}, ColorF::from(kBlue)});
    // The target holds green in cells 0 and 2, which land in cells 2 and 4.
    renderer().drawPicture(target.getPicture(), {{20, 0}, {60, 100}}, {});
    renderer().popClipRect();
    renderer().endFrame();
    EXPECT_EQ(bottomRow({renderer().readPixels(), {60, 100}}), ".bgbgb");
}
