/*
 * Moves a token stream past script text by brace depth; both skips return -1 when the tokens run
 * out too early.
 */
#include "script/BlockReader.h"

int SkipToDepth(CTokenStream& stream, int depth)
{
    while (stream.Depth() > depth) {
        if (!stream.Next())
            return -1;
    }
    return 0;
}

int SkipBlock(CTokenStream& stream)
{
    // The opening brace is already read: for "a { b } }" the count goes 1, 2, 1, 0, and the last
    // brace is consumed.
    int depth = 1;
    while (stream.Next()) {
        const int type = stream.Current().type;
        if (type == TOKEN_LBRACE)
            ++depth;
        else if (type == TOKEN_RBRACE && --depth == 0)
            return 0;
    }
    return -1;
}

int ContinueBlockHead(CTokenStream& stream, int statement, int depth)
{
    for (int head = statement;; head = stream.ReadStatement()) {
        if (head == 1 || head == -1)
            return head;
        if (head == 0) {
            stream.Next();
            return 0;
        }
        // A key without "=": the token after it is taken as well.
        const int next = FinishStatement(stream, depth);
        if (next != 1)
            return next;
    }
}

int FinishStatementAway(CTokenStream& stream, int depth)
{
    // A depth below the wanted one means the enclosing block has already closed, so nothing is
    // skipped.
    if (stream.Depth() < depth)
        return 0;
    return SkipToDepth(stream, depth) == 0 ? 1 : -1;
}
