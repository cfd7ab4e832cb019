// The board's growable array: a vector with int indices and the searches that the rules keep needing.
#pragma once

#include <algorithm>
#include <vector>

template <class T>
class List : public std::vector<T> {
public:
    using std::vector<T>::vector;

    int count() const { return static_cast<int>(this->size()); }
    // Makes room; the count stays.
    void setSize(int capacity) { this->reserve(static_cast<size_t>(std::max(capacity, 0))); }

    bool contains(const T& item) const { return std::ranges::find(*this, item) != this->end(); }

    // The index of the first match, or -1.
    template <class Predicate>
    int find(Predicate matches) const {
        const auto found = std::ranges::find_if(*this, matches);
        return found == this->end() ? -1 : static_cast<int>(found - this->begin());
    }

    template <class Predicate>
    List findAll(Predicate matches) const {
        List found;
        std::ranges::copy_if(*this, std::back_inserter(found), matches);
        return found;
    }

    void insertAt(int index, T item) { this->insert(this->begin() + index, std::move(item)); }

    T takeAt(int index) {
        T item = std::move((*this)[index]);
        this->erase(this->begin() + index);
        return item;
    }
    T takeLast() { return takeAt(count() - 1); }

    // Hands each item to `dispose`, which may add more, and then empties the list.
    template <class Function>
    void removeAll(Function dispose) {
        for (int i = 0; i < count(); ++i) dispose((*this)[i]);
        this->clear();
    }
};
