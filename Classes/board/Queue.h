// A ring of pointers, first in, first out. It owns nothing, grows when full and never shrinks.
#pragma once

#include <algorithm>
#include <vector>

template <class T>
class Queue {
public:
    int count() const { return count_; }
    int capacity() const { return static_cast<int>(slots_.size()); }

    void push(T* item) {
        if (count_ == capacity()) setSize(count_ + kGrowth);
        slots_[writeIndex_] = item;
        writeIndex_ = (writeIndex_ + 1) % capacity();
        ++count_;
    }

    // Null when empty.
    T* pop() {
        if (count_ == 0) return nullptr;
        T* item = slots_[readIndex_];
        readIndex_ = (readIndex_ + 1) % capacity();
        --count_;
        return item;
    }

    void setSize(int slots) {
        if (slots <= capacity()) return;
        std::ranges::rotate(slots_, slots_.begin() + readIndex_);
        readIndex_ = 0;
        writeIndex_ = count_;
        slots_.resize(slots);
    }

private:
    static constexpr int kGrowth = 16;

    std::vector<T*> slots_ = std::vector<T*>(64);
    int count_ = 0;
    int writeIndex_ = 0;  // Where the next item goes.
    int readIndex_ = 0;   // Where the next item comes from.
};
