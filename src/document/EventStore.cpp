/*
 * Keeps heap copies of event names, which the destructor deletes.
 */
#include "document/EventStore.h"

CEventStore::~CEventStore()
{
    for (std::string* name : events)
        delete name;
}

void CEventStore::AddEvent(const char* name)
{
    events.Add(new std::string(name));
}
