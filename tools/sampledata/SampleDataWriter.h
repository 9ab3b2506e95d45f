#pragma once

#include "base/Result.h"
#include "sampledata/SampleWorld.h"

#include <cstdio>
#include <string>
#include <vector>

// Writes a complete data directory for the editor from a generated world:
// text tables, databases, the map tables, pictures, palettes, the scenario
// template and a full sample scenario. The output is the same byte for byte on every run.
class CSampleDataWriter {
public:
    // progress (may be null) gets one line per stage.
    explicit CSampleDataWriter(std::FILE* progressStream) : progress(progressStream) {}

    // Builds the world and writes every file under directory (created when
    // missing). Fails with the reason of the first failure, and then leaves
    // the directory as it was: missing, or with its own files only (see
    // CStagedFolder).
    CResult Write(const std::string& directory);

    const CSampleWorld& World() const { return world; }

    // Every text key the editor's own table holds, in file order.
    static const std::vector<const char*>& EditorKeys();
    // The text of an editor key: its words, as the program shows them.
    static std::string EditorKeyText(const char* key);

private:
    CResult WriteFiles();
    void Stage(const char* what);
    CResult Save(const std::string& name, const std::string& bytes);
    CResult Save(const std::string& name, const std::vector<std::uint8_t>& bytes);

    std::string TextTable() const;
    std::string EditorTable() const;
    std::string ProvinceTable() const;
    static std::string CountryTable();
    static std::string ReligionTable();
    static std::string TerrainTable();
    static std::string ColourScales();
    CResult WriteMapTables();
    CResult WriteLevel(int zoom);
    CResult WritePictures();
    CResult WriteScenarios();

    std::FILE* progress;
    std::string root;
    CSampleWorld world;
};
