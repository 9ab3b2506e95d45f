/*
 * Puts the script in a temporary file, since the token stream opens a path, and flattens its
 * tokens into one string for a single comparison.
 */
#include "support/TokenDump.h"

#include "script/TokenStream.h"
#include "support/TestFiles.h"

std::string DumpTokens(const std::string& scriptText)
{
    CTempDir dir;
    const std::string path = dir.Write("input.txt", scriptText);
    CTokenStream stream;
    stream.Open(path.c_str(), "r");
    std::string dump;
    while (stream.Next()) {
        std::string text;
        // A line feed becomes a backslash and an n; other characters are copied unchanged.
        for (const char* p = stream.Current().text; *p != '\0'; ++p)
            text += *p == '\n' ? std::string("\\n") : std::string(1, *p);
        if (stream.Current().quoted)
            text = "\"" + text + "\"";
        dump += std::to_string(stream.Line() + 1) + " " + std::to_string(stream.Current().type) + " " +
                text + " | ";
    }
    dump += std::to_string(stream.Line() + 1) + " 564";
    stream.Close();
    return dump;
}
