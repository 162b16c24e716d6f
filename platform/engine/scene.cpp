#include "engine/scene.h"

#include <algorithm>

namespace engine {

template <class Call>
void Scene::callInto(Node* node, Call call) {
    if (!node) return;
    m_callee = node;
    call(*node);
    m_callee = nullptr;
    m_removed_with_callee.clear();
}

void Scene::step(float dt) {
    closeStepGaps();
    for (std::size_t i = 0, count = m_stepped.size(); i < count; ++i) {
        callInto(m_stepped[i], [dt](Node& node) { node.update(dt); });
    }
}

// What a press did not reach, because a node in front stopped it or because it came later, hears
// nothing of the rest of that touch: a panel that takes a press takes the whole touch.
void Scene::touch(TouchPhase phase, Vec2 location) {
    collectTouchListeners(*this);
    const bool is_press = phase == TouchPhase::Began;
    if (is_press) {
        ++m_touch_id;
        m_pressed.clear();
    }
    TouchEvent event(location, m_touch_id);
    for (std::size_t i = m_touched.size(); i-- > 0 && !event.isStopped();) {
        Node* const listener = m_touched[i];
        if (is_press) {
            m_pressed.push_back(listener);
        } else if (std::ranges::find(m_pressed, listener) == m_pressed.end()) {
            continue;
        }
        callInto(listener, [&](Node& node) {
            switch (phase) {
                case TouchPhase::Began: return node.onTouchesBegan(event);
                case TouchPhase::Moved: return node.onTouchesMoved(event);
                case TouchPhase::Ended: return node.onTouchesEnded(event);
                case TouchPhase::Cancelled: return node.onTouchesCancelled(event);
            }
        });
    }
    m_touched.clear();
}

void Scene::accelerate(const Acceleration& reading) {
    std::erase(m_tilted, nullptr);
    for (std::size_t i = 0, count = m_tilted.size(); i < count; ++i) {
        callInto(m_tilted[i], [&](Node& node) { node.onAcceleration(reading); });
    }
}

// In drawing order.
void Scene::collectTouchListeners(Node& node) {
    const auto& nodes = node.children();
    auto child = nodes.begin();
    for (; child != nodes.end() && (*child)->zOrder() < 0; ++child) collectTouchListeners(**child);
    if (node.m_takes_touches) m_touched.push_back(&node);
    for (; child != nodes.end(); ++child) collectTouchListeners(**child);
}

void Scene::attach(Node& node) {
    node.m_scene = this;
    if (node.m_scheduled) addStepped(node);
    if (node.m_takes_acceleration) addTilted(node);
    for (const auto& child : node.m_children) attach(*child);
}

// Returns whether the node that is being called is among those detached.
bool Scene::detach(Node& node) {
    node.m_scene = nullptr;
    if (node.m_scheduled) {
        m_stepped[node.m_step_slot] = nullptr;
        m_has_step_gaps = true;
    }
    if (node.m_takes_touches) {
        std::ranges::replace(m_touched, &node, nullptr);
        std::ranges::replace(m_pressed, &node, nullptr);
    }
    if (node.m_takes_acceleration) std::ranges::replace(m_tilted, &node, nullptr);
    bool holds_callee = &node == m_callee;
    for (const auto& child : node.m_children) holds_callee |= detach(*child);
    return holds_callee;
}

void Scene::discard(std::unique_ptr<Node> node) {
    if (detach(*node)) m_removed_with_callee.push_back(std::move(node));
}

void Scene::addStepped(Node& node) {
    node.m_step_slot = m_stepped.size();
    m_stepped.push_back(&node);
}

void Scene::closeStepGaps() {
    if (!std::exchange(m_has_step_gaps, false)) return;
    std::erase(m_stepped, nullptr);
    for (std::size_t i = 0; i < m_stepped.size(); ++i) m_stepped[i]->m_step_slot = i;
}

}  // namespace engine
