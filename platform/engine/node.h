#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/geometry.h"
#include "engine/touch.h"

namespace engine {

class Canvas;
class Scene;
struct Acceleration;

/// A member of the node tree, which owns its children. A plain node is a layer: it has no size and
/// turns and scales about its origin. A node with a size is anchored at its centre, and its
/// children are placed from its bottom-left corner.
class Node {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    /// The child keeps its z order. The pointer is good until the child is removed.
    template <class T>
    T* addChild(std::unique_ptr<T> child) {
        T* const added = child.get();
        adopt(std::move(child));
        return added;
    }
    /// Allowed at any time. The child gets no more calls and is destroyed at once, or, when the
    /// engine is calling into it, as soon as that call returns.
    void removeChild(Node* child);
    Node* parent() const { return m_parent; }
    /// From back to front: by z order, then in the order of adding.
    const std::vector<std::unique_ptr<Node>>& children();

    Vec2 position() const { return m_position; }
    void setPosition(Vec2 position) { m_position = position; }
    /// In degrees, clockwise.
    float rotation() const { return m_rotation; }
    void setRotation(float degrees) { m_rotation = degrees; }
    Vec2 scale() const { return m_scale; }
    void setScale(Vec2 scale) { m_scale = scale; }
    void setScale(float scale) { m_scale = {scale, scale}; }
    /// Children of negative z are drawn behind their parent.
    int zOrder() const { return m_z_order; }
    void setZOrder(int z_order);
    /// Fades the children too.
    std::uint8_t opacity() const { return m_opacity; }
    void setOpacity(std::uint8_t opacity) { m_opacity = opacity; }
    bool isVisible() const { return m_visible; }
    virtual void setVisible(bool visible) { m_visible = visible; }
    /// Whether the node and all its ancestors are visible.
    bool isVisibleInTree() const;

    virtual Size size() const { return {}; }
    Affine transformToParent() const;
    Affine transformToScene() const;
    /// In the parent's space.
    Rect boundingBox() const { return transformToParent().bounds(size()); }

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    /// `T` must be the very type that was stored.
    template <class T>
    T* userData() const {
        return static_cast<T*>(m_user_data);
    }
    void setUserData(void* data) { m_user_data = data; }

    /// From now on `update` is called every frame while the node is in the scene, visible or not.
    void scheduleUpdate();
    /// From now on the node gets every touch that no node in front of it has stopped.
    void listenToTouches() { m_takes_touches = true; }
    bool takesTouches() const { return m_takes_touches; }
    /// From now on the node gets the accelerometer's readings.
    void listenToAccelerometer();

    virtual void update(float /*dt*/) {}
    virtual void onTouchesBegan(TouchEvent&) {}
    virtual void onTouchesMoved(TouchEvent&) {}
    virtual void onTouchesEnded(TouchEvent&) {}
    virtual void onTouchesCancelled(TouchEvent&) {}
    virtual void onAcceleration(const Acceleration&) {}

protected:
    /// Draws the node itself, without its children.
    virtual void draw(Canvas&, const Affine& /*to_scene*/, float /*opacity*/) {}

private:
    friend class Scene;

    void adopt(std::unique_ptr<Node> child);
    void drawTree(Canvas& canvas, const Affine& parent_to_scene, float parent_opacity);

    Node* m_parent = nullptr;
    Scene* m_scene = nullptr;
    std::vector<std::unique_ptr<Node>> m_children;
    std::string m_name;
    void* m_user_data = nullptr;
    std::size_t m_step_slot = 0;
    std::size_t m_arrival = 0;
    std::size_t m_children_added = 0;
    Vec2 m_position;
    Vec2 m_scale{1, 1};
    float m_rotation = 0;
    int m_z_order = 0;
    int m_tag = 0;
    std::uint8_t m_opacity = 255;
    bool m_visible = true;
    bool m_children_sorted = true;
    bool m_scheduled = false;
    bool m_takes_touches = false;
    bool m_takes_acceleration = false;
};

using Layer = Node;

}  // namespace engine
