/*
 * Drops, pushes and turns bodies in a real PhysicsWorld and compares where their nodes end up with
 * hand-worked figures. The fixture starts a scene whose world takes ten substeps a frame, and its
 * helpers attach bodies to nodes and count calls of the contact handler. Gravity is absent unless
 * a test sets it, so a velocity alone carries a ball in a straight line. Sixty frames make one
 * second, which turns speeds into distances directly.
 */
#include <gmock/gmock.h>

#include "engine/base/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/support/Stage.h"

using namespace engine;
using namespace test;

namespace {

constexpr float kRadius = 28;
constexpr PhysicsMaterial kBouncy{100, 0.7f, 0.1f};
constexpr PhysicsMasks kReporting{.contactTest = PhysicsMasks::kAll};

MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y;
    return arg.distanceTo(expected) <= tolerance;
}

class Physics : public testing::Test {
protected:
    Physics() { restart(); }

    // Replaces the scene, so bodies and the handler of the last round are left behind and both
    // pointers are renewed. The contact count is not reset; tests that loop do that themselves.
    void restart() {
        scene = &startScene<PhysicsScene>();
        world = &scene->getPhysicsWorld();
        world->setSubsteps(10);
    }

    Node& addBody(PhysicsBody* body, Vec2 position, Node* parent = nullptr) {
        Node& node = addTo(parent ? *parent : *scene);
        node.setPosition(position);
        // Overwrites whatever masks the body came with. A test that needs others has to set them
        // after this helper returns.
        body->setMasks(kReporting);
        node.setPhysicsBody(body);
        return node;
    }

    Node& addBall(Vec2 position, Vec2 velocity = {}, Node* parent = nullptr) {
        PhysicsBody* body = PhysicsBody::circle(kRadius, kBouncy);
        body->setMass(60);
        body->setMoment(2);
        body->setVelocity(velocity);
        return addBody(body, position, parent);
    }

    Node& addWall(Vec2 position, Size size = {720, 10}) {
        PhysicsBody* body = PhysicsBody::box(size);
        body->setDynamic(false);
        return addBody(body, position);
    }

    void countContacts(bool answer) {
        // The answer decides whether the pair collides: false lets the bodies pass through each
        // other.
        world->setContactHandler([this, answer](const PhysicsContact&) {
            ++contacts;
            return answer;
        });
    }

    PhysicsScene* scene = nullptr;
    PhysicsWorld* world = nullptr;
    int contacts = 0;
};

TEST_F(Physics, BothMaskTestsAreTwoWay) {
    struct Case {
        PhysicsMasks ball, wall;
        bool answer;
        int contacts;
        bool bounces;
    };
    // The masks are category, collision and contact test. A pair collides, or is reported, if each
    // side's mask includes the other's category. In the third case the wall's last mask is 0, so
    // nothing is reported but the ball still bounces. In the fifth the wall collides with 4, not
    // with the ball's 1, so the contact is reported and the ball falls through.
    const Case cases[] = {
        {{1, 2, 2}, {2, 1, 1}, true, 1, true},  {{1, 2, 2}, {2, 1, 1}, false, 1, false},
        {{1, 2, 2}, {2, 1, 0}, false, 0, true}, {{1, 2, 0}, {2, 1, 1}, false, 0, true},
        {{1, 2, 2}, {2, 4, 1}, true, 1, false}, {{1, 4, 0}, {2, 1, 0}, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        restart();
        contacts = 0;
        countContacts(c.answer);
        addWall({0, 0}).getPhysicsBody()->setMasks(c.wall);
        Node& ball = addBall({0, 100}, {0, -300});
        ball.getPhysicsBody()->setMasks(c.ball);
        runFrames(60);
        EXPECT_EQ(contacts, c.contacts);
        // The ball needs about 0.22 seconds to cover the 67 pixels to the wall. After a full
        // second it is either back above it or some 200 pixels below.
        EXPECT_EQ(ball.getPosition().y > 0, c.bounces);
    }
}

TEST_F(Physics, ARefusedPairIsAskedAgainOnlyAfterItHasParted) {
    countContacts(false);
    Node& wall = addWall({0, 0});
    Node& ball = addBall({0, 0});
    for (int i = 0; i < 10; ++i) {
        // Rescaling changes the wall's shape while the ball stays inside it. That must not count
        // as a new contact, so ten frames ask once.
        wall.setScale(1 + i / 10.0f);
        runFrames(1);
    }
    EXPECT_EQ(contacts, 1);
    for (const float y : {500, 0}) {
        ball.setPositionY(y);
        runFrames(1);
    }
    EXPECT_EQ(contacts, 2);
}

TEST_F(Physics, AHandlerMayTakeItsBodyOutInAnyWay) {
    const std::function<void(Node&)> ways[] = {
        [](Node& ball) { ball.getPhysicsBody()->setEnabled(false); },
        [](Node& ball) { ball.removeFromParent(); },
        [](Node& ball) { ball.getParent()->removeFromParent(); },
        [](Node& ball) { ball.setPhysicsBody(nullptr); },
    };
    for (const auto& takeOut : ways) {
        restart();
        contacts = 0;
        // The ball meets both in the same substep.
        addWall({-50, 0}, {100, 10});
        addWall({50, 0}, {100, 10});
        // The ball gets a parent of its own so that the third way can remove that parent instead
        // of the whole scene.
        Node& ball = addBall({0, 60}, {0, -600}, &addTo(*scene));
        world->setContactHandler([&](const PhysicsContact&) {
            ++contacts;
            takeOut(ball);
            // Adds a body in the middle of a step, which the world has to allow as well as the
            // removal. The ball is not touched after takeOut, as it may no longer exist.
            addBall({900, 900});
            return false;
        });
        runFrames(30);
        EXPECT_EQ(contacts, 1);
    }
}

TEST_F(Physics, AHandlerMayMoveItsBodyAndClearItself) {
    addWall({0, 0});
    Node& ball = addBall({0, 60}, {0, -600});
    // place belongs to the handler and is read after the handler has been replaced, so the world
    // must keep the running function alive until it returns.
    world->setContactHandler([&, place = std::vector<Vec2>{{0, 400}}](const PhysicsContact&) {
        world->setContactHandler({});
        ball.setPosition(place.front());
        ball.getPhysicsBody()->setVelocity({});
        return false;
    });
    runFrames(30);
    EXPECT_THAT(ball.getPosition(), IsNear(Vec2(0, 400), 0.01f));
}

TEST_F(Physics, TheFastestFruitDoesNotTunnel) {
    addWall({0, 1000}, {20000, 10});
    std::vector<Node*> balls;
    for (int i = 0; i < 56; ++i) {
        // At 3333 a second a ball moves 55.55 pixels a frame and about 5.6 a substep, against a
        // wall 10 thick. Starting heights one pixel apart over 56 balls try each phase of a
        // frame's travel.
        balls.push_back(&addBall({i * 100, 500 + i}, {0, 3333}));
        balls.back()->setScale(0.5f);
    }
    runFrames(30);
    for (const Node* ball : balls) EXPECT_LT(ball->getPosition().y, 1000);
}

TEST_F(Physics, ACrowdFallsAllTheWayAndAlwaysTheSameWay) {
    const auto dropCrowd = [this] {
        restart();
        world->setGravity({0, -2500});
        addWall({-10, 0}, {35, 256000});
        // The inner edges of the walls are at 7.5 and 712.5, while the outer columns of balls
        // reach from 2 to 718.
        addWall({730, 0}, {35, 256000});
        Random random(7);
        std::vector<Node*> balls;
        for (int i = 0; i < 120; ++i) {
            // They start inside one another, and the outer ones inside the walls.
            const Vec2 kick(random.between(-330, 330), random.between(-80, 580));
            balls.push_back(&addBall({30 + i % 12 * 60, 700 + i / 12 * 45}, kick));
        }
        runFrames(150);
        std::vector<Vec2> places;
        for (const Node* ball : balls) places.push_back(ball->getPosition());
        return places;
    };
    const std::vector<Vec2> places = dropCrowd();
    for (const Vec2 place : places)
        EXPECT_TRUE(place.y < 0 && place.x > 0 && place.x < 720) << place.x << ", " << place.y;
    // Compared exactly, not within a tolerance: the same seed and the same order of creation must
    // give identical places.
    EXPECT_EQ(dropCrowd(), places);
}

TEST_F(Physics, ABodyAtRestFallsWhenItsSupportGoes) {
    world->setGravity({0, -2500});
    Node& floor = addWall({0, 0});
    Node& ball = addBall({0, 40});
    // Ten seconds at rest give the world ample time to stop simulating the ball, and removing the
    // floor must still set it falling.
    runFrames(600);
    EXPECT_NEAR(ball.getPosition().y, 5 + kRadius, 0.5f);
    floor.getPhysicsBody()->setEnabled(false);
    runFrames(30);
    EXPECT_LT(ball.getPosition().y, -200);
}

TEST_F(Physics, BodyAndNodeFollowEachOtherUnderAnyParent) {
    Node& parent = addTo(*scene);
    parent.setPosition({100, 50});
    parent.setScale({-2, 2});
    parent.setRotation(30);
    Node& ball = addBall({10, 10}, {60, 0}, &parent);
    ball.setContentSize({40, 40});
    ball.getPhysicsBody()->setAngularVelocity(45);
    const auto center = [&] { return ball.convertToWorldSpace({20, 20}); };
    const Vec2 start = center();

    runFrames(60);
    // Velocity is in world units, so the parent's scale and rotation do not change the 60 pixels
    // covered. The mirrored parent reverses the sense of a turn, and 45 a second reads as -45 on
    // the node.
    EXPECT_THAT(center(), IsNear(start + Vec2(60, 0), 0.05f));
    EXPECT_NEAR(ball.getRotation(), -45, 0.05f);

    parent.shift({0, 500});
    runFrames(60);
    EXPECT_THAT(center(), IsNear(start + Vec2(120, 500), 0.05f));
}

TEST_F(Physics, AShapeLiesAtTheContentsCentreAndFollowsItsNode) {
    world->setGravity({0, -2500});
    // The corners are listed crosswise, not around the outline, and must still make a solid box.
    const Vec2 corners[] = {{-50, 10}, {50, -10}, {50, 10}, {-50, -10}};
    Node& shelf = addBody(PhysicsBody::polygon(corners, {}, {0, 5}), {900, 900});
    shelf.getPhysicsBody()->setDynamic(false);
    runFrames(1);
    shelf.setContentSize({100, 20});
    shelf.setPosition({0, 0});
    shelf.setScale(2);
    Node& ball = addBall({190, 100});
    ball.setScale(0.5f);
    runFrames(120);
    // The shelf's content is 20 high, so its centre is at 10; the offset adds 5 and half the shape
    // 10, all doubled by the scale, which puts the top at 50. The half-size ball rests 14 above
    // that. At x 190 it would miss a shape centred on the node's origin, which would end at 100.
    EXPECT_THAT(ball.getPosition(), IsNear(Vec2(190, 2 * (10 + 5 + 10) + kRadius / 2), 0.5f));
}

TEST_F(Physics, ABodyIsInTheWorldOnlyWhileItsNodeIsInTheScene) {
    countContacts(false);
    addWall({0, 0});
    const RefPtr<Node> ball = create<Node>();
    PhysicsBody* body = PhysicsBody::circle(kRadius);
    body->setMasks(kReporting);
    body->setMass(60);
    // An impulse of 600 on a mass of 60 gives a speed of 10. It has to keep until the node enters
    // a scene, and again when it changes to another world below.
    body->applyImpulse({600, 0});
    ball->setPhysicsBody(body);
    runFrames(10);
    EXPECT_EQ(world->getBodies().size(), 1u);

    scene->addChild(ball);
    runFrames(60);
    EXPECT_THAT(ball->getPosition(), IsNear(Vec2(10, 0), 0.01f));
    EXPECT_EQ(contacts, 1);

    // Through a pool and back within one frame: it touches anew.
    ball->removeFromParent();
    scene->addChild(ball);
    runFrames(1);
    EXPECT_EQ(contacts, 2);
    EXPECT_EQ(world->getBodies().size(), 2u);

    restart();
    EXPECT_EQ(body->getWorld(), nullptr);
    scene->addChild(ball);
    ball->setPosition({});
    runFrames(60);
    EXPECT_THAT(ball->getPosition(), IsNear(Vec2(10, 0), 0.01f));
}

TEST_F(Physics, GravityRotationAndDampingCanBeSwitched) {
    world->setGravity({0, -100});
    PhysicsBody& floating = *addBall({0, 0}).getPhysicsBody();
    floating.setGravityEnabled(false);
    floating.setAngularVelocity(100);
    floating.setAngularDamping(0.35f);
    PhysicsBody& upright = *addBall({500, 0}).getPhysicsBody();
    upright.setRotationEnabled(false);
    upright.setAngularVelocity(100);
    runFrames(60);
    EXPECT_EQ(floating.getVelocity(), Vec2());
    // Damping is exponential: after one second 100 has dropped to about 70.5.
    EXPECT_NEAR(floating.getAngularVelocity(), 100 * std::exp(-0.35f), 0.1f);
    EXPECT_THAT(upright.getVelocity(), IsNear(Vec2(0, -100), 0.01f));
    EXPECT_EQ(upright.getNode()->getRotation(), 0);
}

TEST_F(Physics, BodiesOfNoSizeAreHarmless) {
    world->setGravity({0, -2500});
    // No width, no corners or a scale of 0 leave no area to derive mass or directions from. Where
    // the bodies go is left open; their positions must merely stay finite.
    addWall({0, 0}, {0, 0});
    addBody(PhysicsBody::polygon({}), {0, 5});
    addBody(PhysicsBody::box({0, 10}), {0, 5});
    Node& shrunk = addBall({0, 5});
    shrunk.setScale(0);
    runFrames(60);
    for (PhysicsBody* body : world->getBodies()) EXPECT_TRUE(std::isfinite(body->getNode()->getPosition().y));
}

// Stands outside the fixture, whose constructor would start a world before the capture began.
TEST(PhysicsWorldStart, LeavesStandardOutputAlone) {
    testing::internal::CaptureStdout();
    const PhysicsWorld world;
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

}  // namespace
