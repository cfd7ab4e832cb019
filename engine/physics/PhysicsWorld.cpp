/*
 * Steps a scene's bodies through the solver and asks the contact handler about new touches. A step
 * brings the counterparts into line with bodies_, runs the substeps and then moves the nodes.
 * While a substep runs, the solver calls the hooks, which find the two bodies through the solver's
 * user data and may run the handler.
 */
#include "engine/physics/PhysicsWorld.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <list>

#include "engine/physics/SimulatedBody.h"

namespace engine {
namespace {

// Debug builds of the solver, Debian's among them, greet on standard output when the first space is made. Tools print
// their results there.
void swallowGreeting() {
    // What the program has buffered must reach the real output before the switch. The second flush
    // sends the greeting to /dev/null before the switch back.
    std::fflush(stdout);
    const int output = dup(STDOUT_FILENO);
    if (output < 0) return;
    if (const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC); nowhere >= 0) {
        dup2(nowhere, STDOUT_FILENO);
        close(nowhere);
    }
    cpSpaceFree(cpSpaceNew());
    std::fflush(stdout);
    dup2(output, STDOUT_FILENO);
    close(output);
}

cpSpace* makeSpace() {
    static bool greeted = false;
    if (!std::exchange(greeted, true)) swallowGreeting();
    return cpSpaceNew();
}

// Bodies of categories 1 and 2 pass when the first's mask contains 2 and the second's contains 1.
// As contactTest is 0 by default, both must set it before the handler is asked.
bool passBothWays(const PhysicsContact& contact, uint32_t PhysicsMasks::*mask) {
    const PhysicsMasks& first = contact.first.getMasks();
    const PhysicsMasks& second = contact.second.getMasks();
    return (first.category & second.*mask) != 0 && (second.category & first.*mask) != 0;
}

// Nothing when one of the two has dropped out during this step.
std::optional<PhysicsContact> contactOf(const cpArbiter* arbiter) {
    CP_ARBITER_GET_BODIES(arbiter, a, b);
    const SimulatedBody& first = SimulatedBody::of(a);
    const SimulatedBody& second = SimulatedBody::of(b);
    if (!first.isCurrent() || !second.isCurrent()) return std::nullopt;
    return PhysicsContact{first.body(), second.body()};
}

}  // namespace

// The solver may not be changed while it steps, so bodies join and leave it only at the start of a step. One that
// drops out in between lingers, unable to touch anything.
class PhysicsWorld::Simulation {
public:
    Simulation() {
        cpCollisionHandler* hooks = cpSpaceAddDefaultCollisionHandler(space_.get());
        hooks->userData = this;
        // False here makes the solver ignore the pair until it parts. False from preSolveFunc
        // lasts for one substep, so a changed collision mask takes effect during a touch.
        hooks->beginFunc = [](cpArbiter* arbiter, cpSpace*, void* self) -> cpBool {
            const auto contact = contactOf(arbiter);
            return contact && static_cast<Simulation*>(self)->begin(*contact);
        };
        hooks->preSolveFunc = [](cpArbiter* arbiter, cpSpace*, void*) -> cpBool {
            const auto contact = contactOf(arbiter);
            return contact && passBothWays(*contact, &PhysicsMasks::collision);
        };
    }

    void setHandler(ContactHandler handler) { handler_ = std::move(handler); }

    void catchUpWith(const std::vector<RefPtr<PhysicsBody>>& bodies) {
        // A body disabled and enabled again since the last step loses its old counterpart here and
        // gets a new one below.
        simulated_.remove_if([](const SimulatedBody& body) { return !body.isCurrent(); });
        for (PhysicsBody* body : bodies) {
            if (SimulatedBody::isWanted(*body)) simulated_.emplace_back(*space_, *body);
        }
        for (SimulatedBody& body : simulated_) body.followNode();
    }

    void run(Vec2 gravity, float dt, int substeps) {
        cpSpaceSetGravity(space_.get(), toSolver(gravity));
        for (int i = 0; i < substeps; ++i) {
            for (SimulatedBody& body : simulated_) body.beforeSubstep();
            cpSpaceStep(space_.get(), dt / substeps);
            for (SimulatedBody& body : simulated_) body.afterSubstep();
        }
        // Nodes wait for the last substep, so a handler finds them where they stood before the
        // solver ran, unless a handler has moved them.
        for (SimulatedBody& body : simulated_) body.moveNode();
    }

private:
    bool begin(const PhysicsContact& contact) const {
        if (!handler_ || !passBothWays(contact, &PhysicsMasks::contactTest)) return true;
        // The handler may remove the nodes or replace itself, so both nodes and a copy of the
        // function are held until it returns.
        const RefPtr<Node> nodes[] = {contact.first.getNode(), contact.second.getNode()};
        const ContactHandler handler = handler_;
        return handler(contact);
    }

    // Declared before simulated_ and so destroyed after it, since a SimulatedBody takes its shape
    // and body out of the space as it goes.
    std::unique_ptr<cpSpace, void (*)(cpSpace*)> space_{makeSpace(), cpSpaceFree};
    std::list<SimulatedBody> simulated_;  // The solver holds their addresses.
    ContactHandler handler_;
};

PhysicsWorld* PhysicsWorld::of(Node& node) {
    auto* scene = dynamic_cast<PhysicsScene*>(node.getScene());
    return scene ? &scene->getPhysicsWorld() : nullptr;
}

PhysicsWorld::PhysicsWorld() : simulation_(std::make_unique<Simulation>()) {}

PhysicsWorld::~PhysicsWorld() {
    // A body that outlives the world must not try to leave it later.
    for (PhysicsBody* body : bodies_) body->world_ = nullptr;
}

void PhysicsWorld::setContactHandler(ContactHandler handler) {
    simulation_->setHandler(std::move(handler));
}

void PhysicsWorld::step(float dt) {
    simulation_->catchUpWith(bodies_);
    simulation_->run(gravity_, dt, substeps_);
}

}  // namespace engine
