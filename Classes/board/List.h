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

    // The index of the first match, or -1. `found`, when given, gets the match; it is left alone when there is none.
    template <class Predicate>
    int find(Predicate matches, T* found = nullptr) const {
        const auto at = std::ranges::find_if(*this, matches);
        if (at == this->end()) return -1;
        if (found) *found = *at;
        return static_cast<int>(at - this->begin());
    }

    // Adds every match to `found`, after what it holds already. Gives how many it added.
    template <class Predicate>
    int findAll(Predicate matches, List& found) const {
        const int before = found.count();
        std::ranges::copy_if(*this, std::back_inserter(found), matches);
        return found.count() - before;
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
