#include "engine/events.h"

#include <utility>

namespace engine {

void EventDispatcher::addListener(std::string_view name, Listener listener) {
    m_listeners[std::string(name)].push_back(std::move(listener));
}

void EventDispatcher::dispatch(std::string_view name, const Dictionary& values) const {
    const auto found = m_listeners.find(name);
    if (found == m_listeners.end()) return;
    // A copy, since a listener may add another.
    for (const Listener& listener : std::vector(found->second)) listener(values);
}

}  // namespace engine
