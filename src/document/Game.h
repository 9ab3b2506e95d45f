#pragma once

#include "base/Result.h"
#include "script/Date.h"

#include <memory>
#include <string>

class CEventStore;
class CTokenStream;

// The scenario document: the name of the scenario being edited and the three
// operations that load, empty and save the scenario-wide state. The state
// itself lives in the objects it creates and destroys here: the identifier
// registries, the flags record, the event store, the scenario header and the
// global data's contents.
class CGame {
public:
    // The template that File > New opens, a data name.
    static constexpr const char* kTemplateName = "Scenarios\\Scenario Template";

    CGame();
    ~CGame(); // clears the scenario

    CGame(const CGame&) = delete;
    CGame& operator=(const CGame&) = delete;

    // The scenario file: a native path, or a name under the data directory
    // (like the template's).
    void SetFileName(const std::string& name);
    const std::string& FileName() const { return fileName; }

    CDate GetStartDate() const;

    // File > Open, for the editor and every tool command alike: opens the
    // file name (a path the user gave, or a data name), and only then reads
    // the country database again and replaces the open scenario with the
    // file's (Clear, SetFileName, Open). A name that does not exist, cannot
    // be opened or is not a regular file answers the failure "Couldn't open
    // file:<name>\n" (name as given), shows no box and leaves the open
    // scenario as it was.
    CResult OpenScenario(const std::string& name);
    // The same for a state of this editor's own making written to a file (an
    // undo step, a recovery file), without what opening settles after the
    // reading: the selectable nations made majors, the checks, and wars left
    // without a member on a side removed. Such states arise while the user
    // works (a new war before its sides are filled) and come back as they
    // were, so that saving them gives the same bytes again.
    CResult RestoreScenario(const std::string& name);

    // Loads the scenario named by FileName into the cleared state. A file
    // that cannot be opened (as above) reads as an empty scenario and answers
    // its failure without a box.
    CResult Open();
    // The reading part of Open: the statements of the file name, read into
    // the current state. Answers the failure above and reads nothing when
    // the file cannot be opened.
    CResult ReadFile(const std::string& name);
    // Destroys the scenario-wide state, so that nothing of the scenario is
    // left for the next one: the event store, the header with its selectable
    // nations, the centres of trade, the flags record, the global data's
    // single fields, the countries with their settlements, every province's
    // scenario state (flags, dates, revolt risk, owner, controller and centre
    // of trade) and the identifier registries.
    void Clear();
    // Writes the scenario to name (which becomes FileName) through a
    // temporary file that replaces the old one only when everything was
    // written. False, with a box shown and any old file intact, on failure.
    bool Save(const std::string& name);
    bool SaveCurrent() { return Save(fileName); }

    // The real path of a scenario file name: a path the user gave (absolute,
    // or existing from the current directory) stays as it is; data names
    // like the template's resolve under the data directory.
    static std::string ResolveScenarioPath(const std::string& name);

private:
    static CResult OpenScenarioFile(const std::string& name, const std::string& path, CTokenStream& stream);
    CResult Replace(const std::string& name, bool settle);
    // The scenario-wide state made afresh, then the stream read into it,
    // settled as a file is when opened unless settle is false.
    void Load(CTokenStream& stream, const std::string& path, bool settle = true);
    static void Parse(CTokenStream& stream, const std::string& path);
    // Steps of Open, named after what they do.
    void ResetTradeAndCountries();
    void LoadProvinceDatabase();

    std::string fileName;
    std::unique_ptr<CEventStore> eventStore;
};
