#pragma once

#include <functional>

class CScriptWriter;
class CTokenStream;
class CValue;

// The top level of a scenario file: statements dispatched by key to the
// reader of each kind of object (following "include" into further files),
// and the writer that saves every section in a fixed order.

// Reads the whole file, always to its end: a refused statement costs only
// itself. Answers 0.
int ParseFile(CTokenStream& stream);

// Reads one top-level statement: 0 to go on, -1 at the end of the file. A
// statement that is refused ("Illegal top level object", also for a closing
// brace with no block open, or an error its object's reader reported) is
// passed over with the rest of its value, brace-balanced, and answers 0, so
// reading goes on with the next statement.
int ReadTopLevelObject(CTokenStream& stream);

// Each top-level statement that saving writes, in its order: the keyword, a
// new tree of its value (count 0: the visitor owns it) and the line breaks
// saving puts before it.
using ScenarioStatementVisitor = std::function<void(int keyword, CValue* value, int lineBreaksBefore)>;
void VisitScenarioStatements(const ScenarioStatementVisitor& visit);

// Writes header, global data, provinces, centres of trade, countries, the
// history list and the events (the writer tells whether it all went out).
void WriteScenario(CScriptWriter& out);

// Includes nest at most this deep below the file being opened.
inline constexpr int kMaxIncludeDepth = 16;

// The files being read, so that an include of a file that is already open
// (a cycle) or one nested too deep is refused. CGame enters the scenario
// file; includes enter theirs. Enter answers false when the file may not be
// read now.
class CIncludeScope {
public:
    explicit CIncludeScope(const char* resolvedPath);
    ~CIncludeScope();
    CIncludeScope(const CIncludeScope&) = delete;
    CIncludeScope& operator=(const CIncludeScope&) = delete;

    bool Entered() const { return entered; }

private:
    bool entered;
};
