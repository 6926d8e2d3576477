#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <vector>

namespace quarnel {

// A list that only ever grows at its end (or is emptied), kept in chunks of
// ChunkSize items that its copies share. Copying it copies a short list of
// chunk pointers, however long the list is, so the game can be handed to
// the autosave's writer thread in an instant while the days go on.
//
// Copies may be read on other threads while the list grows, because nothing
// a copy can see is ever written again: a full chunk never changes, and only
// the list that made the last chunk writes into it, past every item a copy
// holds. A copy that grows first takes its part of the last chunk into a
// chunk of its own.
template <class T, std::size_t ChunkSize>
class GrowingList {
public:
    GrowingList() = default;
    GrowingList(std::initializer_list<T> items) { append(items.begin(), items.size()); }
    GrowingList(const GrowingList& other) : chunks_(other.chunks_), size_(other.size_), ownsLast_(false) {}
    GrowingList(GrowingList&& other) noexcept
        : chunks_(std::move(other.chunks_)), size_(other.size_), ownsLast_(other.ownsLast_) {
        other.forget();
    }
    GrowingList& operator=(const GrowingList& other) {
        if (this == &other) return *this;
        chunks_ = other.chunks_;
        size_ = other.size_;
        ownsLast_ = false;
        return *this;
    }
    GrowingList& operator=(GrowingList&& other) noexcept {
        if (this == &other) return *this;
        chunks_ = std::move(other.chunks_);
        size_ = other.size_;
        ownsLast_ = other.ownsLast_;
        other.forget();
        return *this;
    }
    ~GrowingList() = default;

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const T& operator[](std::size_t i) const { return chunks_[i / ChunkSize][i % ChunkSize]; }
    const T& front() const { return (*this)[0]; }
    const T& back() const { return (*this)[size_ - 1]; }

    void push_back(const T& item) {
        *room() = item;
        ++size_;
    }
    void append(const T* items, std::size_t count) {
        while (count > 0) {
            T* slot = room();
            const std::size_t n = std::min(count, ChunkSize - size_ % ChunkSize);
            std::copy_n(items, n, slot);
            size_ += n;
            items += n;
            count -= n;
        }
    }

    // Empties the list. Its first chunk is kept for the next items when no
    // copy holds it any longer, so a list that is emptied now and then does
    // not ask for new memory each time.
    void clear() {
        if (!chunks_.empty() && chunks_.front().use_count() == 1) {
            // The last copy to hold the chunk may have let it go on another
            // thread: its reading is over before the chunk is written again.
            std::atomic_thread_fence(std::memory_order_acquire);
            chunks_.resize(1);
            size_ = 0;
            ownsLast_ = true;
            return;
        }
        chunks_.clear();
        forget();
    }

    // Calls visit(items, count) for each chunk's items in order.
    template <class Visit>
    void forEachRun(Visit&& visit) const {
        for (std::size_t first = 0; first < size_; first += ChunkSize)
            visit(chunks_[first / ChunkSize].get(), std::min(ChunkSize, size_ - first));
    }

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        const_iterator() = default;
        const_iterator(const GrowingList* list, std::size_t at) : list_(list), at_(at) {}
        const T& operator*() const { return (*list_)[at_]; }
        const T* operator->() const { return &(*list_)[at_]; }
        const_iterator& operator++() {
            ++at_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator was = *this;
            ++at_;
            return was;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.at_ == b.at_; }

    private:
        const GrowingList* list_ = nullptr;
        std::size_t at_ = 0;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size_}; }

    friend bool operator==(const GrowingList& a, const GrowingList& b) {
        return a.size_ == b.size_ && std::equal(a.begin(), a.end(), b.begin());
    }

private:
    using Chunk = std::shared_ptr<T[]>;

    // Where the next item goes: a new chunk when the last is full, and the
    // last chunk made this list's own when a copy shares it.
    T* room() {
        const std::size_t used = size_ % ChunkSize;
        if (chunks_.size() * ChunkSize == size_) {  // no chunk, or every one full
            chunks_.push_back(Chunk(new T[ChunkSize]));
            ownsLast_ = true;
        } else if (!ownsLast_) {
            Chunk own(new T[ChunkSize]);
            std::copy_n(chunks_.back().get(), used, own.get());
            chunks_.back() = std::move(own);
            ownsLast_ = true;
        }
        return chunks_.back().get() + used;
    }
    void forget() {
        chunks_.clear();
        size_ = 0;
        ownsLast_ = true;
    }

    std::vector<Chunk> chunks_;  // every one full but the last (which may be empty)
    std::size_t size_ = 0;
    bool ownsLast_ = true;  // false for a copy: the list it came from may still write there
};

}  // namespace quarnel
