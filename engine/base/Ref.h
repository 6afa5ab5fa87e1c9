#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace engine {

/// The base of the engine's objects: counts the RefPtrs that own it. For the main thread only.
class Ref {
public:
    Ref() = default;
    /// A copy is a new object, which nobody owns yet.
    Ref(const Ref&) {}
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    [[nodiscard]] int referenceCount() const { return m_references; }

private:
    template <typename>
    friend class RefPtr;

    void retain() const { ++m_references; }
    void release() const;

    mutable int m_references = 0;
};

/// Shares the ownership of an engine object. It converts from and to a plain pointer, which only observes.
template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : m_object(object) {
        if (m_object)
            static_cast<const Ref*>(m_object)->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.m_object) {}
    RefPtr(RefPtr&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    template <typename Derived>
    requires std::convertible_to<Derived*, T*> RefPtr(const RefPtr<Derived>& other) : RefPtr(other.get()) {}
    ~RefPtr() {
        if (m_object)
            static_cast<const Ref*>(m_object)->release();
    }

    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }

    [[nodiscard]] T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    operator T*() const { return m_object; }

private:
    T* m_object = nullptr;
};

/// Makes an engine object. Its constructor must not hand `this` to a RefPtr that it drops again.
template <typename T, typename... Args>
[[nodiscard]] RefPtr<T> makeRef(Args&&... args) {
    return new T(std::forward<Args>(args)...);
}

} // namespace engine
