/*
 * Prints the tokens of one file, a row each with line, type number and text split by tabs, and
 * ends with a row for the end of the file. Text is escaped first, so a tab or newline inside a
 * token cannot break the rows.
 */
#include "CommandLine.h"

#include "script/KeywordTable.h"
#include "script/TokenStream.h"

#include <cstdio>
#include <string>

namespace {

const CToolCommand& TokensCommand()
{
    // Depends on this command being the first entry of the list.
    return ToolCommands()[0];
}

// The token text with control and non-ASCII bytes made visible.
std::string EscapeTokenText(const char* text)
{
    std::string escaped;
    // Read as unsigned so that the byte E5 is 229 and prints as \xE5; a negative signed char would
    // be widened and print more digits.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p != 0; ++p) {
        switch (*p) {
        case '\\': escaped += "\\\\"; break;
        case '\n': escaped += "\\n"; break;
        case '\r': escaped += "\\r"; break;
        case '\t': escaped += "\\t"; break;
        default:
            if (*p < 0x20 || *p >= 0x7F) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\x%02X", *p);
                escaped += hex;
            } else {
                escaped += static_cast<char>(*p);
            }
        }
    }
    return escaped;
}

} // namespace

int RunTokensCommand(CCommandContext& context)
{
    if (context.args.size() != 1 || context.args[0].rfind("--", 0) == 0)
        return UsageError(context.err, &TokensCommand(), "tokens takes exactly one FILE");

    // The reader's own complaint is a box; the tool names the input in one
    // line, as every other command does.
    if (!IsReadableFile(context.args[0])) {
        ReportCannotOpen(context.err, context.args[0]);
        return kExitFailure;
    }
    RegisterKeywords();
    CTokenStream stream;
    if (!stream.Open(context.args[0].c_str(), "r"))
        return kExitFailure;

    while (stream.Next()) {
        const CToken& token = stream.Current();
        std::fprintf(context.out, "%d\t%d\t%s\n", stream.Line() + 1, token.type,
                     EscapeTokenText(token.text).c_str());
    }
    std::fprintf(context.out, "%d\t%d\t\n", stream.Line() + 1, TOKEN_EOF);
    stream.Close();
    // Write errors are not tested row by row; the stream's error flag keeps them until here.
    return std::ferror(context.out) ? kExitFailure : kExitOk;
}
