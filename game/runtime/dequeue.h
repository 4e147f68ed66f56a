/*
 * Keeps a doubly linked chain that owns its nodes: the add methods allocate one, and the remove
 * methods unhook it and pass it to Take, which moves the value out and frees the node. first and
 * last are null together, exactly when Count is 0, so an add to an empty queue or the removal of
 * its last node has to set both ends.
 */
#pragma once
// A double-ended queue of linked nodes; the scrolling lists keep their recycled rows in one.
// Removing from an empty queue logs "Dequeue is null!" and returns a default value.
#include <optional>

#include "engine/core/debug.h"
#include "runtime/linked_node.h"

template <class T>
class Dequeue {
public:
    Dequeue() = default;
    Dequeue(const Dequeue&) = delete;
    Dequeue& operator=(const Dequeue&) = delete;
    // The loop tests first itself, so it ends without reaching Empty and logs nothing.
    ~Dequeue() {
        while (first) RemoveFirst();
    }

    LinkedNode<T>* first = nullptr;
    LinkedNode<T>* last = nullptr;
    int Count = 0;

    void AddFirst(T value) {
        auto* node = new LinkedNode<T>(std::move(value));
        node->Next = first;
        if (first) first->Pre = node;
        else last = node;
        first = node;
        ++Count;
    }

    void AddLast(T value) {
        auto* node = new LinkedNode<T>(std::move(value));
        node->Pre = last;
        if (last) last->Next = node;
        else first = node;
        last = node;
        ++Count;
    }

    std::optional<T> RemoveFirst() {
        if (!first) return Empty();
        LinkedNode<T>* node = first;
        first = node->Next;
        if (first) first->Pre = nullptr;
        else last = nullptr;
        return Take(node);
    }

    std::optional<T> RemoveLast() {
        if (!last) return Empty();
        LinkedNode<T>* node = last;
        last = node->Pre;
        if (last) last->Next = nullptr;
        else first = nullptr;
        return Take(node);
    }

private:
    static std::optional<T> Empty() {
        eng::Debug::LogError("dequeue.empty", "Dequeue is null!");
        return std::nullopt;
    }
    // The caller must have unhooked the node already; Take leaves the links alone and deletes it.
    std::optional<T> Take(LinkedNode<T>* node) {
        T value = std::move(node->Value);
        delete node;
        --Count;
        return value;
    }
};
