#include "engine/node.h"

#include <algorithm>
#include <tuple>

#include "engine/scene.h"

namespace engine {

Node::~Node() = default;

void Node::adopt(std::unique_ptr<Node> child) {
    child->m_parent = this;
    child->m_arrival = m_children_added++;
    m_children_sorted = false;
    Node& added = *m_children.emplace_back(std::move(child));
    if (m_scene) m_scene->attach(added);
}

void Node::removeChild(Node* child) {
    const auto found = std::ranges::find(m_children, child, &std::unique_ptr<Node>::get);
    if (found == m_children.end()) return;
    std::unique_ptr<Node> removed = std::move(*found);
    m_children.erase(found);
    removed->m_parent = nullptr;
    if (Scene* const scene = removed->m_scene) scene->discard(std::move(removed));
}

const std::vector<std::unique_ptr<Node>>& Node::children() {
    if (!m_children_sorted) {
        std::ranges::sort(m_children, {}, [](const std::unique_ptr<Node>& child) {
            return std::tuple(child->m_z_order, child->m_arrival);
        });
        m_children_sorted = true;
    }
    return m_children;
}

void Node::setZOrder(int z_order) {
    if (z_order == m_z_order) return;
    m_z_order = z_order;
    if (m_parent) m_parent->m_children_sorted = false;
}

bool Node::isVisibleInTree() const {
    return m_visible && (!m_parent || m_parent->isVisibleInTree());
}

Affine Node::transformToParent() const {
    Affine transform = Affine::place(m_position, m_rotation, m_scale);
    transform.origin = transform.apply(size().half() * -1);
    return transform;
}

Affine Node::transformToScene() const {
    return m_parent ? m_parent->transformToScene() * transformToParent() : transformToParent();
}

void Node::scheduleUpdate() {
    if (!std::exchange(m_scheduled, true) && m_scene) m_scene->addStepped(*this);
}

void Node::listenToAccelerometer() {
    if (!std::exchange(m_takes_acceleration, true) && m_scene) m_scene->addTilted(*this);
}

void Node::drawTree(Canvas& canvas, const Affine& parent_to_scene, float parent_opacity) {
    if (!m_visible || m_opacity == 0) return;
    const Affine to_scene = parent_to_scene * transformToParent();
    const float opacity = parent_opacity * m_opacity / 255;
    auto child = children().begin();
    for (; child != m_children.end() && (*child)->m_z_order < 0; ++child) {
        (*child)->drawTree(canvas, to_scene, opacity);
    }
    draw(canvas, to_scene, opacity);
    for (; child != m_children.end(); ++child) (*child)->drawTree(canvas, to_scene, opacity);
}

}  // namespace engine
