// The layers of the program, checked over the source tree: a file may include
// headers of its own folder and of the layers below it, never of a layer above
// it, and only the Qt views (and the editor's main) may include Qt.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct CLayer {
    const char* folder; // relative to the project's root
    int rank;           // a folder may include folders of a lower rank
    bool knowsQt;
};

// Bottom to top; the README's picture of the layers shows the same table.
const CLayer kLayers[] = {
    {"src/base", 0, false},          {"src/script", 1, false},        {"src/data", 2, false},
    {"src/graphics", 3, false},      {"src/world", 4, false},         {"src/map", 5, false},
    {"src/document", 6, false},      {"src/platform", 7, false},      {"src/qt", 8, true},
    {"src/panels", 9, false},        {"src/shell", 10, false},        {"tools/mapencoder", 11, false},
    {"tools/sampledata", 12, false}, {"tools/scenario-tool", 13, false}, {"src/editor", 13, true},
};

struct CInclude {
    std::string file;   // the including file, relative to the root
    int line;
    std::string header; // as written between the quotes or brackets
    bool quoted;
};

std::vector<CInclude> IncludesUnder(const fs::path& root, const std::string& folder)
{
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<CInclude> found;
    if (!fs::exists(root / folder))
        return found;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp"))
            continue;
        std::ifstream in(entry.path());
        std::string text;
        for (int line = 1; std::getline(in, text); ++line) {
            std::smatch match;
            if (std::regex_search(text, match, include))
                found.push_back({fs::relative(entry.path(), root).string(), line, match[2], match[1] == "\""});
        }
    }
    return found;
}

// The layer that holds a quoted header ("map/MapView.h" is src/map; a bare
// name is the including file's own folder), or null for a header of no layer.
const CLayer* LayerOfHeader(const fs::path& root, const CInclude& include, const CLayer& own)
{
    if (include.header.find('/') == std::string::npos)
        return &own;
    const std::string folder = include.header.substr(0, include.header.find('/'));
    for (const CLayer& layer : kLayers) {
        const fs::path path(layer.folder);
        if (path.filename() == folder && fs::exists(root / path.parent_path() / include.header))
            return &layer;
    }
    return nullptr;
}

bool IsQtHeader(const CInclude& include)
{
    return !include.quoted && include.header.size() > 1 && include.header[0] == 'Q' &&
           std::isupper(static_cast<unsigned char>(include.header[1]));
}

// Every include that breaks the rules, one line each, sorted. Two folders of
// one rank may not include each other, so the folders can form no circle.
std::vector<std::string> LayerViolations(const fs::path& root)
{
    std::vector<std::string> violations;
    for (const CLayer& layer : kLayers) {
        for (const CInclude& include : IncludesUnder(root, layer.folder)) {
            const std::string where = include.file + ":" + std::to_string(include.line) + ": ";
            if (IsQtHeader(include) && !layer.knowsQt)
                violations.push_back(where + "Qt header <" + include.header + "> below the Qt views");
            if (!include.quoted)
                continue;
            const CLayer* target = LayerOfHeader(root, include, layer);
            if (target == nullptr) {
                violations.push_back(where + "\"" + include.header + "\" is in no layer");
                continue;
            }
            if (target->rank > layer.rank || (target->rank == layer.rank && target != &layer))
                violations.push_back(where + layer.folder + " includes \"" + include.header + "\" of " +
                                     target->folder + ", which is not below it");
        }
    }
    std::sort(violations.begin(), violations.end());
    return violations;
}

// The project's root, where CMakeLists.txt stands.
fs::path ProjectRoot()
{
    return fs::path(TARNOWYN_SOURCE_DIR);
}

TEST(LayerTest, NoFileIncludesALayerAboveItsOwn)
{
    const std::vector<std::string> violations = LayerViolations(ProjectRoot());
    std::string report;
    for (const std::string& violation : violations)
        report += violation + "\n";
    EXPECT_TRUE(violations.empty()) << report;
}

TEST(LayerTest, EveryFolderWithSourcesIsALayer)
{
    std::vector<std::string> missing;
    for (const char* top : {"src", "tools"}) {
        for (const auto& entry : fs::recursive_directory_iterator(ProjectRoot() / top)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp"))
                continue;
            const std::string folder = fs::relative(entry.path().parent_path(), ProjectRoot()).string();
            const bool known = std::any_of(std::begin(kLayers), std::end(kLayers),
                                           [&](const CLayer& layer) { return folder == layer.folder; });
            if (!known && std::find(missing.begin(), missing.end(), folder) == missing.end())
                missing.push_back(folder);
        }
    }
    EXPECT_TRUE(missing.empty()) << "folders in no layer: " << ::testing::PrintToString(missing);
}

// The checker itself: a tree with an upward include, a sideways include
// between two folders of one rank, and Qt below the views must give exactly
// those three complaints.
TEST(LayerTest, TheCheckerSeesUpwardSidewaysAndQtIncludes)
{
    const fs::path root = fs::temp_directory_path() / ("layer-test-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const auto write = [&](const std::string& name, const std::string& text) {
        fs::create_directories((root / name).parent_path());
        std::ofstream(root / name) << text;
    };
    write("src/base/Low.h", "#include \"map/High.h\"\n#include <vector>\n");
    write("src/map/High.h", "#include \"base/Low.h\"\n#include \"High2.h\"\n");
    write("src/map/High2.h", "");
    write("src/data/Table.h", "#include <QString>\n");
    write("tools/sampledata/A.h", "#include \"mapencoder/B.h\"\n");
    write("tools/mapencoder/B.h", "#include \"sampledata/A.h\"\n");

    const std::vector<std::string> violations = LayerViolations(root);
    fs::remove_all(root);
    ASSERT_EQ(violations.size(), 3u) << ::testing::PrintToString(violations);
    EXPECT_NE(violations[0].find("src/base/Low.h:1: src/base includes \"map/High.h\""), std::string::npos);
    EXPECT_NE(violations[1].find("src/data/Table.h:1: Qt header <QString>"), std::string::npos);
    EXPECT_NE(violations[2].find("tools/mapencoder/B.h:1: tools/mapencoder includes \"sampledata/A.h\""),
              std::string::npos);
}

} // namespace
