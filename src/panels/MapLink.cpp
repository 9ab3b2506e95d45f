/*
 * Keeps one link for the whole program. The pointer is not owned, so whoever installs a link must
 * clear it before destroying it.
 */
#include "panels/MapLink.h"

namespace {

struct CNoMapLink final : IMapLink {
    void CentreView(int, int) override {}
    void SetMapMode(int, int) override {}
    void MarkMapDirty() override {}
    void SelectProvince(int) override {}
    void ProvinceChanged(int) override {}
};

CNoMapLink noLink;
IMapLink* installed = nullptr;

} // namespace

IMapLink& MapLink()
{
    return installed != nullptr ? *installed : noLink;
}

void SetMapLink(IMapLink* link)
{
    installed = link;
}
