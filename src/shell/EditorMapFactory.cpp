#include "shell/EditorMapFactory.h"

#include "shell/EditorMap.h"

namespace {

// The renderer is not part of the program yet: the map area stays dark and
// no province can be picked on it (the province page's own list still
// selects provinces).
class CUndrawnMap : public IEditorMap {
public:
    void Draw(int /*layer*/) override {}
    void ScrollView(int /*dx*/, int /*dy*/) override {}
    void ZoomIn() override {}
    void ZoomOut() override {}
    void PickProvince(int /*x*/, int /*y*/) override {}
    int ProvinceAtScreen(int /*x*/, int /*y*/) override { return kNoProvince; }
    void CentreView(int /*worldX*/, int /*worldY*/) override {}
    void SetMapMode(int /*countryId*/, int /*mode*/) override {}
    void MarkMapDirty() override {}
};

} // namespace

std::unique_ptr<IEditorMap> CreateEditorMap()
{
    return std::make_unique<CUndrawnMap>();
}
