#include "engine/physics/Simulation.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "engine/physics/ContactHandler.h"
#include "engine/physics/ContactQueue.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr float Gravity = -9.81f;
constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;

b2Vec2 ToBox2D(Vec2 v) {
    return {v.x, v.y};
}

Vec2 FromBox2D(b2Vec2 v) {
    return {v.x, v.y};
}

/// Box2D stops the program at a number that is not finite.
bool IsFinite(Vec2 v) {
    return std::isfinite(v.x + v.y);
}

Collider2D& ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

/// The body that the collider is a part of, if any.
Rigidbody2D* CarrierOf(const Collider2D& collider) {
    if (collider.isTrigger()) return nullptr;
    const auto bodies = Rigidbody2D::all();
    const auto found = std::ranges::find(bodies, &collider.node(), [](Rigidbody2D* body) { return &body->node(); });
    return found == bodies.end() ? nullptr : *found;
}

/// Bodies never turn: a shape carries its own angle. A `Rigidbody2D`'s is marked by its user data.
b2Body* NewBody(b2World& world, b2BodyType type, Vec2 position, const Rigidbody2D* owner = nullptr) {
    b2BodyDef definition;
    definition.type = type;
    definition.position = ToBox2D(position);
    definition.fixedRotation = true;
    definition.allowSleep = false;
    definition.gravityScale = 0;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(owner);
    return world.CreateBody(&definition);
}

/// Whether a component on the collider's node hears of what it touches.
bool IsHeard(const Collider2D& collider) {
    return std::ranges::any_of(collider.node().components(), [](const Component& component) {
        return dynamic_cast<const ContactHandler*>(&component);
    });
}

bool IsCarried(b2Fixture& fixture) {
    return fixture.GetBody()->GetUserData().pointer != 0;
}

void Reshape(b2Shape& target, const Shape2D& shape, b2Vec2 bodyPosition) {
    const b2Vec2 center = ToBox2D(shape.center) - bodyPosition;
    if (shape.form == Shape2D::Form::Box) {
        static_cast<b2PolygonShape&>(target).SetAsBox(shape.halfSize.x, shape.halfSize.y, center,
                                                      glm::radians(shape.angle));
    } else {
        static_cast<b2CircleShape&>(target).m_p = center;
        target.m_radius = shape.halfSize.x;
    }
}

b2Fixture* NewFixture(b2Body& body, Collider2D& collider, const Shape2D& shape) {
    b2PolygonShape box;
    b2CircleShape circle;
    b2Shape& outline = shape.form == Shape2D::Form::Box ? static_cast<b2Shape&>(box) : circle;
    Reshape(outline, shape, body.GetPosition());

    b2FixtureDef definition;
    definition.shape = &outline;
    definition.isSensor = collider.isTrigger();
    definition.friction = 0;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    return body.CreateFixture(&definition);
}

}  // namespace

struct Simulation::State final : b2ContactListener {
    State() { world.SetContactListener(this); }

    void BeginContact(b2Contact* contact) override {
        contacts.Add(ColliderOf(*contact->GetFixtureA()), ColliderOf(*contact->GetFixtureB()));
    }

    b2World world{{0, Gravity}};
    ContactQueue contacts;
    double steppedUntil = Time::time();
};

std::unique_ptr<Simulation::State> Simulation::state_;

void Simulation::Start() {
    state_ = std::make_unique<State>();
}

void Simulation::Stop() {
    state_.reset();
}

void Simulation::Update() {
    while (state_->steppedUntil + Physics::StepSeconds <= Time::time() + Time::Tolerance) {
        state_->steppedUntil += Physics::StepSeconds;
        for (Rigidbody2D* rigidbody : Rigidbody2D::all()) Prepare(*rigidbody);
        for (Collider2D* collider : Collider2D::all()) Prepare(*collider);
        state_->world.Step(static_cast<float>(Physics::StepSeconds), VelocityIterations, PositionIterations);
        for (Rigidbody2D* rigidbody : Rigidbody2D::all()) MoveNode(*rigidbody);
        state_->contacts.Deliver();
    }
}

void Simulation::Remove(Collider2D& collider) {
    b2Fixture* fixture = std::exchange(collider.fixture_, nullptr);
    if (!fixture) return;
    if (IsCarried(*fixture)) {
        fixture->GetBody()->DestroyFixture(fixture);
    } else {
        state_->world.DestroyBody(fixture->GetBody());
    }
}

void Simulation::Remove(Rigidbody2D& rigidbody) {
    b2Body* body = std::exchange(rigidbody.body_, nullptr);
    if (!body) return;
    while (b2Fixture* fixture = body->GetFixtureList()) Remove(ColliderOf(*fixture));
    state_->world.DestroyBody(body);
}

void Simulation::Prepare(Rigidbody2D& rigidbody) {
    const Vec2 position = rigidbody.node().position();
    const Vec2 force = std::exchange(rigidbody.force_, Vec2(0));
    if (!IsFinite(position + force + rigidbody.velocity)) return Remove(rigidbody);
    if (!rigidbody.body_) rigidbody.body_ = NewBody(state_->world, b2_dynamicBody, position, &rigidbody);

    b2Body& body = *rigidbody.body_;
    if (position != FromBox2D(body.GetPosition())) body.SetTransform(ToBox2D(position), 0);
    const b2MassData mass{.mass = rigidbody.mass, .center = {0, 0}, .I = 0};
    body.SetMassData(&mass);
    body.SetGravityScale(rigidbody.gravityScale);
    body.SetLinearDamping(rigidbody.drag);
    body.SetLinearVelocity(ToBox2D(rigidbody.velocity));
    body.ApplyForceToCenter(ToBox2D(force), true);
}

void Simulation::Prepare(Collider2D& collider) {
    const Rigidbody2D* carrier = CarrierOf(collider);
    // Most colliders stay where they are from one step to the next.
    const Collider2D::Source source = collider.CurrentSource();
    if (collider.fixture_ && !carrier && source == collider.simulatedSource_) return;

    const Shape2D shape = collider.WorldShape();
    if (!IsFinite(shape.center + shape.halfSize)) return Remove(collider);

    b2Body* carrierBody = carrier ? carrier->body_ : nullptr;
    if (carrierBody && collider.fixture_ && !IsCarried(*collider.fixture_)) Remove(collider);

    if (!collider.fixture_) {
        // Box2D finds a contact only when one of the two bodies is dynamic, so a trigger that is heard gets such a
        // body. The others, which may be many (a board's cells, the fighters), rest on static bodies: what they touch
        // is still found for those who listen, but no time goes on contacts between them that nobody would hear of.
        const b2BodyType type = collider.isTrigger() && IsHeard(collider) ? b2_dynamicBody : b2_staticBody;
        b2Body* body = carrierBody ? carrierBody : NewBody(state_->world, type, shape.center);
        collider.fixture_ = NewFixture(*body, collider, shape);
    } else if (shape != collider.simulated_ || carrierBody) {
        // Changed in place, because a new fixture would begin its contacts again.
        b2Body& body = *collider.fixture_->GetBody();
        const b2Vec2 position = carrierBody ? body.GetPosition() : ToBox2D(shape.center);
        Reshape(*collider.fixture_->GetShape(), shape, position);
        body.SetTransform(position, 0);  // Also brings the fixture's bounds up to date.
    }
    collider.simulated_ = shape;
    collider.simulatedSource_ = source;
    if (carrier) collider.fixture_->SetRestitution(carrier->bounciness);
}

void Simulation::MoveNode(Rigidbody2D& rigidbody) {
    if (!rigidbody.body_) return;
    rigidbody.velocity = FromBox2D(rigidbody.body_->GetLinearVelocity());
    Node& node = rigidbody.node();
    node.SetPosition({FromBox2D(rigidbody.body_->GetPosition()), node.position().z});
}

}  // namespace engine
