/*
 * Keeps one string tree for the editor's texts. LoadEditorTexts fills it from the first two fields
 * of the file's lines, and EditorText looks keys up in it. A reload destroys the old tree, so
 * pointers from EditorTextTable do not survive it.
 */
#include "data/EditorText.h"

#include "data/CsvFile.h"
#include "base/AsciiCase.h"
#include "base/DataPath.h"
#include "base/StringTree.h"

#include <memory>
#include <vector>

namespace {

constexpr std::size_t kFieldSize = 8192;

std::unique_ptr<CStringTree>& Table()
{
    static std::unique_ptr<CStringTree> table;
    return table;
}

} // namespace

void LoadEditorTexts()
{
    CCsvFile csv(ResolveDataPath(kEditorTextFileName).c_str());
    Table() = std::make_unique<CStringTree>();

    std::vector<char> key(kFieldSize);
    std::vector<char> text(kFieldSize);
    for (;;) {
        // A key cut off by the end of the file has no text to go with it.
        if (!csv.ReadField(key.data(), key.size()))
            break;
        csv.ReadField(text.data(), text.size());
        if (key[0] != '#')
            Table()->Insert(key.data(), text.data(), 0);
        // The rest of the line is skipped before the end test; "#EOF" itself is not stored, as it
        // starts with '#'.
        const bool more = csv.SkipLines(1);
        if (AsciiEqualNoCase(key.data(), "#EOF") || !more)
            break;
    }
}

const char* EditorText(const char* key)
{
    const CStringTree* table = Table().get();
    return table != nullptr && key != nullptr ? table->FindText(key) : CStringTree::kUnknownString;
}

const CStringTree* EditorTextTable()
{
    return Table().get();
}
