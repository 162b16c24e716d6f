#pragma once

#include <memory>
#include <vector>

#include "engine/node.h"

namespace engine {

/// The root of the node tree. It makes every call into the nodes, and so can let a call remove any
/// node: a removed node's place in a list is blanked, never erased under a running loop.
class Scene final : public Node {
public:
    Scene() { m_scene = this; }

    /// Steps the scheduled nodes in the order they entered the scene. One that enters during the
    /// step waits for the next.
    void step(float dt);
    /// From front to back, until a node stops it. The later phases of a touch go only to the nodes
    /// that its press reached.
    void touch(TouchPhase phase, Vec2 location);
    void accelerate(const Acceleration& reading);
    void render(Canvas& canvas) { drawTree(canvas, {}, 1); }

private:
    friend class Node;

    void attach(Node& node);
    bool detach(Node& node);
    void discard(std::unique_ptr<Node> node);
    void addStepped(Node& node);
    void addTilted(Node& node) { m_tilted.push_back(&node); }
    void closeStepGaps();
    void collectTouchListeners(Node& node);

    template <class Call>
    void callInto(Node* node, Call call);

    std::vector<Node*> m_stepped;
    std::vector<Node*> m_tilted;
    std::vector<Node*> m_touched;
    std::vector<Node*> m_pressed;  // the listeners that the latest press reached
    unsigned m_touch_id = 0;
    bool m_has_step_gaps = false;
    Node* m_callee = nullptr;
    std::vector<std::unique_ptr<Node>> m_removed_with_callee;
};

}  // namespace engine
