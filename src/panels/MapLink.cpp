#include "panels/MapLink.h"

namespace {

CCountingMapLink countingLink;
IMapLink* installed = nullptr;

} // namespace

IMapLink& MapLink()
{
    return installed != nullptr ? *installed : countingLink;
}

void SetMapLink(IMapLink* link)
{
    installed = link;
}
