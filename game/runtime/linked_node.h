#pragma once
// One node of the double-ended queue.
#include <memory>

template <class T>
class LinkedNode {
public:
    explicit LinkedNode(T value) : Value(std::move(value)) {}
    T Value;
    LinkedNode* Pre = nullptr;
    LinkedNode* Next = nullptr;
};
