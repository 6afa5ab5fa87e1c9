#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <new>

namespace engine {

namespace detail {
void addRenewal(std::function<void()> end);
} // namespace detail

/// Ends every `Renewable` that has been made, the last made first, so that each is made again at its next use. Nothing
/// may use them meanwhile. The tests call it between two tests, so that each meets the services of a fresh launch.
void renewServices();

/// Holds the one instance of a service, made at its first use on any thread. Like an `Immortal` it is never destroyed
/// at exit, since other threads may still use it while the process ends, but `renewServices` ends it, and the next use
/// makes it anew. A class with a private constructor befriends `Renewable<Itself>`.
template <typename T>
class Renewable {
public:
    /// The value is made by T's default constructor.
    Renewable() {}
    /// The value is made from what `make` returns.
    explicit Renewable(std::function<T()> make) : m_make(std::move(make)) {}
    Renewable(const Renewable&) = delete;
    Renewable& operator=(const Renewable&) = delete;
    ~Renewable() {}

    T& operator*() {
        std::call_once(m_made, [this] { make(); });
        return m_value;
    }
    T* operator->() { return &**this; }

private:
    void make() {
        if (m_make)
            ::new (static_cast<void*>(&m_value)) T(m_make());
        else
            ::new (static_cast<void*>(&m_value)) T();
        detail::addRenewal([this] {
            std::destroy_at(&m_value);
            std::destroy_at(&m_made);
            ::new (static_cast<void*>(&m_made)) std::once_flag();
        });
    }

    std::function<T()> m_make;
    std::once_flag m_made;
    union {
        T m_value;
    };
};

} // namespace engine
