#pragma once

#include "script/TokenStream.h"
#include "support/TestFiles.h"

#include <string>
#include <vector>

class CValue;

// A script text in a temporary file, open for reading.
class CScriptText {
public:
    explicit CScriptText(const std::string& text);
    ~CScriptText();

    // Reads the first statement head, as the reader of the enclosing block
    // does before it hands a "key = {" block on.
    void ReadHead();
    // Nothing but the end of the file is left.
    bool AtEnd();

    CTempDir dir;
    CTokenStream stream;
};

// Reads "key = { ... }" from the text into the record as the reader of the
// enclosing block would hand the block on; answers what the record's Read
// answers. atEnd, when given, tells whether the whole text was taken.
template <class Record>
int ReadScriptBlock(Record& record, const std::string& text, bool* atEnd = nullptr)
{
    CScriptText script(text);
    script.ReadHead();
    const int result = record.Read(script.stream);
    if (atEnd != nullptr)
        *atEnd = script.AtEnd();
    return result;
}

// The "ERROR : (message) 'key = value'" part of each box shown so far (line
// and file left off); other boxes as their whole text.
std::vector<std::string> ReportedErrors(const CRecordingPlatform& platform);

// The saved text of a value with every run of white space (line ends and
// indentation included) made one blank: "{ id = 3 winter = yes }".
std::string CompactPrint(const CValue& value);
