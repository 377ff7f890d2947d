// A sequence of values that lives inside its owner while it holds at most N of them, and
// on the heap beyond: the small matrices and index lists of the solvers are built many
// thousand times per verification and should cost no allocation.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

template <typename T, std::size_t N>
class InlineBuffer {
public:
    InlineBuffer() = default;
    InlineBuffer(std::size_t count, const T& value) { assign(count, value); }
    InlineBuffer(const InlineBuffer&) = default;
    InlineBuffer& operator=(const InlineBuffer&) = default;
    // A moved-from buffer is left empty, never pointing at a heap it no longer owns.
    InlineBuffer(InlineBuffer&& other) noexcept : InlineBuffer() { *this = std::move(other); }
    InlineBuffer& operator=(InlineBuffer&& other) noexcept
    {
        m_inline = other.m_inline;
        m_heap = std::move(other.m_heap);
        m_size = other.m_size;
        other.m_heap.clear();
        other.m_size = 0;
        return *this;
    }

    // May throw std::bad_alloc beyond N values, as a vector would.
    void assign(std::size_t count, const T& value)
    {
        if (count <= N) {
            m_heap.clear();
            std::fill(m_inline.begin(), m_inline.begin() + static_cast<std::ptrdiff_t>(count), value);
        } else {
            m_heap.assign(count, value);
        }
        m_size = count;
    }

    std::size_t size() const { return m_size; }
    std::size_t max_size() const { return m_heap.max_size(); }
    T* data() { return m_size <= N ? m_inline.data() : m_heap.data(); }
    const T* data() const { return m_size <= N ? m_inline.data() : m_heap.data(); }
    T& operator[](std::size_t i) { return data()[i]; }
    const T& operator[](std::size_t i) const { return data()[i]; }
    T* begin() { return data(); }
    T* end() { return data() + m_size; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + m_size; }

private:
    std::array<T, N> m_inline{};
    std::vector<T> m_heap;
    std::size_t m_size = 0;
};
