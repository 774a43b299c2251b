#pragma once
// A byte array whose room grows without being initialised, for a decoder that writes every
// byte it keeps before anything reads it. Zero-filling new room, as std::vector's resize
// must, costs a pass over memory and makes every page of the room resident, used or not.
// Growth goes through realloc, which for large blocks moves the pages rather than copying
// them on most systems, so growing does not hold the old and the new room at once either.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

namespace bytes {

class ByteBuffer {
public:
    using value_type = uint8_t;
    using iterator = const uint8_t*;
    using const_iterator = const uint8_t*;

    ByteBuffer() = default;
    ByteBuffer(const ByteBuffer&) = delete;
    ByteBuffer& operator=(const ByteBuffer&) = delete;
    ByteBuffer(ByteBuffer&& other) noexcept { swap(other); }
    ByteBuffer& operator=(ByteBuffer&& other) noexcept {
        ByteBuffer gone(std::move(*this));
        swap(other);
        return *this;
    }
    ~ByteBuffer() { std::free(data_); }

    uint8_t* data() { return data_; }
    const uint8_t* data() const { return data_; }
    size_t size() const { return size_; }
    size_t capacity() const { return capacity_; }
    bool empty() const { return size_ == 0; }
    const uint8_t* begin() const { return data_; }
    const uint8_t* end() const { return data_ + size_; }
    uint8_t operator[](size_t i) const { return data_[i]; }

    // Room for at least `capacity` bytes, the first size() kept; the new room holds
    // whatever the system gave. Throws std::bad_alloc when the system cannot give it, and
    // the buffer is then as it was.
    void reserve(size_t capacity) {
        if (capacity <= capacity_) return;
        void* grown = std::realloc(data_, capacity);
        if (!grown) throw std::bad_alloc();
        data_ = static_cast<uint8_t*>(grown);
        capacity_ = capacity;
    }

    // The first n bytes (n at most capacity()) are the contents; those past the old size
    // must have been written through data() first.
    void setSize(size_t n) { size_ = n <= capacity_ ? n : capacity_; }

    // Gives back the room past the contents. Keeps the buffer as it is if that fails.
    void shrinkToFit() {
        if (size_ == capacity_ || size_ == 0) return;
        if (void* smaller = std::realloc(data_, size_)) {
            data_ = static_cast<uint8_t*>(smaller);
            capacity_ = size_;
        }
    }

    friend bool operator==(const ByteBuffer& a, const std::vector<uint8_t>& b) { return same(a, b.data(), b.size()); }
    friend bool operator==(const ByteBuffer& a, const ByteBuffer& b) { return same(a, b.data(), b.size()); }
    friend bool operator==(const std::vector<uint8_t>& a, const ByteBuffer& b) { return b == a; }
    friend bool operator!=(const ByteBuffer& a, const std::vector<uint8_t>& b) { return !(a == b); }

private:
    static bool same(const ByteBuffer& a, const uint8_t* b, size_t size) {
        return a.size() == size && (size == 0 || std::memcmp(a.data(), b, size) == 0);
    }
    void swap(ByteBuffer& other) noexcept {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
        std::swap(capacity_, other.capacity_);
    }

    uint8_t* data_ = nullptr;
    size_t size_ = 0;
    size_t capacity_ = 0;
};

}  // namespace bytes
