#pragma once

#include "base/SmallBlockPool.h"

#include <cstddef>
#include <cstdint>
#include <utility>

// The doubly linked list that holds almost every collection of the editor:
// list values, country, unit, leader and monarch lists, registries and the
// lists filled by the brace-list readers. It stores small values (object
// pointers, integers, floats, identifiers) and never frees the items, except
// in its owning form (COwningList). Element equality is the type's ==, so a
// pointer list finds only the very same pointer, a float list compares floats
// and an identifier list compares type and id.
template <class T>
class CObjectList {
public:
    struct Node {
        T item;
        Node* prev;
        Node* next;

        // Opening a scenario frees the nodes of every list of the open one
        // and makes those of the next, by the thousand.
        static_assert(alignof(T) <= alignof(void*), "pooled list nodes are aligned for a pointer only");
        static void* operator new(std::size_t size) { return AllocateSmallBlock(size); }
        static void operator delete(void* block, std::size_t size) { FreeSmallBlock(block, size); }
    };

    CObjectList() = default;
    CObjectList(const CObjectList&) = delete;
    CObjectList& operator=(const CObjectList&) = delete;
    CObjectList(CObjectList&& other) noexcept { Steal(other); }
    CObjectList& operator=(CObjectList&& other) noexcept
    {
        if (this != &other) {
            RemoveAll();
            Steal(other);
        }
        return *this;
    }
    virtual ~CObjectList() { RemoveAll(); }

    int Count() const { return count; }
    bool IsEmpty() const { return count == 0; }
    virtual bool Equals(const T& a, const T& b) const { return a == b; }

    // Frees every node (not the items).
    void RemoveAll()
    {
        Node* node = head;
        while (node != nullptr) {
            Node* next = node->next;
            delete node;
            node = next;
        }
        head = tail = nullptr;
        count = 0;
    }
    void Clear() { RemoveAll(); }

    // Removes the first node holding an item equal to item; false when none.
    bool Remove(const T& item) { return RemoveNode(FindNode(item)); }

    // Unlinks and frees a node of this list; false for null.
    bool RemoveNode(Node* node)
    {
        if (node == nullptr)
            return false;
        (node->prev != nullptr ? node->prev->next : head) = node->next;
        (node->next != nullptr ? node->next->prev : tail) = node->prev;
        delete node;
        --count;
        return true;
    }

    // Calls function(item) from head to tail. The next node is taken before
    // each call, so the function may remove the current item.
    template <class Function>
    void ForEach(Function&& function)
    {
        for (Node* node = head; node != nullptr;) {
            Node* next = node->next;
            function(node->item);
            node = next;
        }
    }

    bool Contains(const T& item) const { return FindNode(item) != nullptr; }
    Node* FindNode(const T& item) const { return FindNodeFrom(head, item); }
    Node* FindNodeFrom(Node* from, const T& item) const
    {
        for (Node* node = from; node != nullptr; node = node->next) {
            if (Equals(node->item, item))
                return node;
        }
        return nullptr;
    }

    void Add(const T& item)
    {
        Node* node = new Node{item, tail, nullptr};
        (tail != nullptr ? tail->next : head) = node;
        tail = node;
        ++count;
    }

    void AddFront(const T& item)
    {
        Node* node = new Node{item, nullptr, head};
        (head != nullptr ? head->prev : tail) = node;
        head = node;
        ++count;
    }

    Node* Head() const { return head; }
    Node* Tail() const { return tail; }

    // Range-for over the items, head to tail (do not remove while iterating;
    // use ForEach for that).
    class Iterator {
    public:
        explicit Iterator(Node* n) : node(n) {}
        T& operator*() const { return node->item; }
        Iterator& operator++()
        {
            node = node->next;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return node != other.node; }

    private:
        Node* node;
    };
    Iterator begin() const { return Iterator(head); }
    Iterator end() const { return Iterator(nullptr); }

private:
    void Steal(CObjectList& other)
    {
        head = std::exchange(other.head, nullptr);
        tail = std::exchange(other.tail, nullptr);
        count = std::exchange(other.count, 0);
    }

    Node* head = nullptr;
    Node* tail = nullptr;
    std::int32_t count = 0;
};
