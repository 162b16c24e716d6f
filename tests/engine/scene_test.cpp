/*
 * Tests the order in which a scene hands touches and updates to its nodes, what becomes of nodes
 * added or removed in the middle of such a pass, and how nested transforms combine. Probes write
 * to one journal, and step() and touch() each run one pass and return the journal emptied, so an
 * expected string such as "a~cb" is the order of events.
 */
#include "engine/scene.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using engine::Node;
using engine::TouchPhase;

/// Writes its name to a journal at every call, and "~name" when it is destroyed.
class Probe : public Node {
public:
    Probe(std::string name, std::string& journal) : m_journal(journal) {
        setName(std::move(name));
        scheduleUpdate();
        listenToTouches();
    }
    ~Probe() override { m_journal += '~' + name(); }

    void update(float) override { called(); }
    void onTouchesBegan(engine::TouchEvent& touch) override {
        if (stops) touch.stopPropagation();
        called();
    }

    std::function<void()> action;
    bool stops = false;

private:
    void called() {
        // The action is taken out before it runs, so it runs once even if it leads to another
        // call. The name is written after it, so what the action destroys comes first in the
        // journal.
        if (action) std::exchange(action, nullptr)();
        m_journal += name();
    }

    std::string& m_journal;
};

struct Calls : testing::Test {
    Probe* add(Node& parent, const char* name, int z = 0) {
        auto probe = std::make_unique<Probe>(name, journal);
        probe->setZOrder(z);
        return parent.addChild(std::move(probe));
    }
    std::string step() {
        scene.step(0.01F);
        return std::exchange(journal, "");
    }
    std::string touch() {
        scene.touch(TouchPhase::Began, {});
        return std::exchange(journal, "");
    }

    // Declared before the scene and so destroyed after it: probes still in the scene write here
    // from their destructors.
    std::string journal;
    engine::Scene scene;
};

TEST_F(Calls, TouchesGoFromFrontToBackUntilOneIsStopped) {
    Probe* const a = add(scene, "a", 5);
    add(scene, "b");
    Probe* const c = add(scene, "c");
    add(*c, "d", -1);
    add(*c, "e")->setVisible(false);
    // "a" has the highest z order. "c" was added after "b" and lies in front of it, with its child
    // "e" before it and "d", at -1, behind it. Being invisible does not keep "e" from touches.
    EXPECT_EQ(touch(), "aecdb");

    a->setZOrder(0);
    EXPECT_EQ(touch(), "ecdba") << "equal z orders keep the order of adding";
    c->stops = true;
    EXPECT_EQ(touch(), "ec");
}

TEST_F(Calls, ANodeRemovedByAnotherIsDestroyedAtOnceAndGetsNoMoreCalls) {
    Probe* const a = add(scene, "a");
    Probe* const b = add(scene, "b");
    Probe* const c = add(scene, "c");
    b->action = [&] { scene.removeChild(c); };
    // Updates go in the order of adding, so "c" is removed before its turn. Touches go the other
    // way, so below "b" removes "a" before its turn.
    EXPECT_EQ(step(), "a~cb");
    b->action = [&] { scene.removeChild(a); };
    EXPECT_EQ(touch(), "~ab");
    EXPECT_EQ(step(), "b");
}

TEST_F(Calls, ANodeThatRemovesItsOwnScreenLivesUntilItsCallReturns) {
    Probe* screen = nullptr;
    const auto build = [&] {
        screen = add(scene, "s");
        add(*screen, "b")->action = [&] { scene.removeChild(screen); };
    };
    build();
    // "b" still writes its name after removing its parent, and only then do both go, the parent's
    // destructor first.
    EXPECT_EQ(touch(), "b~s~b");
    build();
    EXPECT_EQ(step(), "sb~s~b");
    EXPECT_EQ(step(), "");
}

TEST_F(Calls, ANodeAddedDuringACallWaitsForTheNext) {
    Probe* const a = add(scene, "a");
    a->action = [&] { add(scene, "b", -1); };
    // "b" lies behind "a" and would have been next, yet this touch passes it by.
    EXPECT_EQ(touch(), "a");
    a->action = [&] { add(scene, "c")->setVisible(false); };
    // "b" is updated after "a" despite its lower z order: updates follow the order of adding.
    EXPECT_EQ(step(), "ab");
    EXPECT_EQ(step(), "abc");
}

struct Sized : Node {
    engine::Size size() const override { return {100, 40}; }
};

TEST(Geometry, ALayerTurnsAboutItsOriginAndASpriteAboutItsCentre) {
    Node layer;
    layer.setPosition({10, 20});
    layer.setRotation(90);
    layer.setScale(2);
    Node* const sprite = layer.addChild(std::make_unique<Sized>());
    sprite->setPosition({100, 0});
    sprite->setRotation(-90);

    const engine::Vec2 corner = sprite->transformToScene().apply({0, 0});
    // The layer's turn and scale take the sprite's centre from (100, 0) to (0, -200), and so to
    // (10, -180) in the scene. The two rotations cancel out, so the corner lies half of the
    // doubled size away, by (-100, -40).
    EXPECT_NEAR(corner.x, 10 - 100, 0.001);
    EXPECT_NEAR(corner.y, 20 - 200 - 40, 0.001);
    // The box is in the layer's space: the sprite's own quarter turn swaps its sides, and the
    // layer's scale is left out.
    EXPECT_EQ(sprite->boundingBox().size(), (engine::Size{40, 100}));
}

}  // namespace
