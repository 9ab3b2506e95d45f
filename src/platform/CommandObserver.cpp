/*
 * Counts nested input brackets in one shared depth; only when the outermost ends is the installed
 * observer told, with the ids and notification that outermost bracket was given.
 */
#include "platform/CommandObserver.h"

namespace {

ICommandObserver* installed = nullptr;
int handling = 0; // inputs being handled, the outer ones included

} // namespace

void SetCommandObserver(ICommandObserver* observer)
{
    installed = observer;
}

CCommandHandling::CCommandHandling(int resource, int control, ControlNotification told)
    : resourceId(resource), controlId(control), notification(told)
{
    ++handling;
}

CCommandHandling::~CCommandHandling()
{
    if (--handling == 0 && installed != nullptr)
        installed->CommandHandled(resourceId, controlId, notification);
}
