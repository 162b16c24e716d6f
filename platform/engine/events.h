#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Values of any type, by name.
class Dictionary {
public:
    Dictionary() = default;
    Dictionary(std::initializer_list<std::pair<const std::string, std::any>> values)
        : m_values(values) {}

    /// A value that is absent, or of another type, reads as `T{}`.
    template <class T>
    T get(std::string_view key) const {
        const auto found = m_values.find(key);
        const T* value = found == m_values.end() ? nullptr : std::any_cast<T>(&found->second);
        return value ? *value : T{};
    }

private:
    std::map<std::string, std::any, std::less<>> m_values;
};

/// Custom events by name. A listener stays for as long as the engine does.
class EventDispatcher {
public:
    using Listener = std::function<void(const Dictionary&)>;

    void addListener(std::string_view name, Listener listener);
    /// Calls the listeners at once, in the order they were added.
    void dispatch(std::string_view name, const Dictionary& values = {}) const;

private:
    std::map<std::string, std::vector<Listener>, std::less<>> m_listeners;
};

}  // namespace engine
