#pragma once

#include "base/ObjectList.h"

// A list of heap objects that it owns: destroying the list, DeleteAll and
// RemoveAndDelete destroy the items too (null items are skipped).
template <class T>
class COwningList : public CObjectList<T*> {
public:
    COwningList() = default;
    COwningList(COwningList&&) noexcept = default;
    COwningList& operator=(COwningList&& other) noexcept
    {
        if (this != &other) {
            DeleteAll();
            CObjectList<T*>::operator=(std::move(other));
        }
        return *this;
    }
    ~COwningList() override { DeleteAll(); }

    // Destroys every item, then frees the nodes.
    void DeleteAll()
    {
        for (auto* node = this->Head(); node != nullptr; node = node->next)
            delete node->item;
        this->RemoveAll();
    }

    // Removes the first occurrence of item, then destroys the item.
    void RemoveAndDelete(T* item)
    {
        this->Remove(item);
        delete item;
    }
};
