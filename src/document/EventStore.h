#pragma once

#include "script/Identifier.h"
#include "base/ObjectList.h"

#include <string>

// What the top level of a scenario holds besides objects: the names of its
// events and its history entries, in reading order. One per open scenario.
class CEventStore {
public:
    CObjectList<std::string*> events; // owned copies
    CObjectList<CIdentifier> history; // all of type 7

    CEventStore() = default;
    ~CEventStore();
    CEventStore(const CEventStore&) = delete;
    CEventStore& operator=(const CEventStore&) = delete;

    void AddEvent(const char* name);
};
