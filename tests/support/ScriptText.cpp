/*
 * Helpers for script tests: a text opened as a token stream, and two functions that reduce boxes
 * and printed values to short strings that are easy to compare.
 */
#include "support/ScriptText.h"

#include "support/PrintValue.h"

#include <cctype>

CScriptText::CScriptText(const std::string& text)
{
    const std::string path = dir.Write("script.txt", text);
    stream.Open(path.c_str(), "r");
}

CScriptText::~CScriptText()
{
    stream.Close();
}

void CScriptText::ReadHead()
{
    stream.ReadStatement();
}

bool CScriptText::AtEnd()
{
    return stream.Peek().type == TOKEN_EOF;
}

std::vector<std::string> ReportedErrors(const CRecordingPlatform& platform)
{
    std::vector<std::string> errors;
    for (const std::string& text : platform.Texts()) {
        // For "ERROR : (bad) 'a = 1' Line = 4" this keeps "ERROR : (bad) 'a = 1'"; the + 1 retains
        // the closing quote.
        const std::size_t start = text.find("ERROR : ");
        const std::size_t end = text.find("' Line = ", start);
        if (start == std::string::npos || end == std::string::npos)
            errors.push_back(text);
        else
            errors.push_back(text.substr(start, end + 1 - start));
    }
    return errors;
}

std::string CompactPrint(const CValue& value)
{
    std::string compact;
    bool blank = false;
    for (const char c : PrintValue(value)) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            blank = true;
            continue;
        }
        // A blank is written only once another character follows, so leading and trailing white
        // space vanish.
        if (blank && !compact.empty())
            compact += ' ';
        blank = false;
        compact += c;
    }
    return compact;
}
