#pragma once

#include <algorithm>
#include <vector>

namespace qel {

/// A heap whose top is the element that compares greatest. Unlike `std::priority_queue`, it hands that element over.
template <typename T, typename Compare = bool (*)(const T&, const T&)>
class Heap {
public:
    explicit Heap(Compare isLess) : m_isLess(isLess) {}

    [[nodiscard]] bool empty() const { return m_elements.empty(); }
    [[nodiscard]] const T& top() const { return m_elements.front(); }

    void push(T element) {
        m_elements.push_back(std::move(element));
        std::push_heap(m_elements.begin(), m_elements.end(), m_isLess);
    }

    T pop() {
        std::pop_heap(m_elements.begin(), m_elements.end(), m_isLess);
        T element = std::move(m_elements.back());
        m_elements.pop_back();
        return element;
    }

private:
    std::vector<T> m_elements;
    Compare m_isLess;
};

} // namespace qel
