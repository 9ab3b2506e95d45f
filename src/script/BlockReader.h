#pragma once

#include "script/TokenStream.h"

// Reading never costs the rest of the file: a statement that a reader refuses
// (an unexpected key, an id out of range, an unknown tag, a value of the
// wrong kind) is reported by that reader, then whatever is left of its value
// is passed over, brace-balanced, and reading goes on with the next statement
// of the same block. The stream's brace depth tells how much is left: the
// block a statement stands in is `depth` deep, and anything deeper after the
// statement is the rest of its value.

// Takes tokens until the stream is back at `depth` open blocks: 0 then (at
// once when it already is), -1 at the end of the file.
int SkipToDepth(CTokenStream& stream, int depth);

// Skips the rest of a block whose opening brace was just read, nested blocks
// included: 0 once its closing brace is consumed, -1 at the end of the file.
int SkipBlock(CTokenStream& stream);

// The next statement head of the block that is `depth` deep (the depth the
// stream had when the block's opening brace had been read): 1 when a head
// "key = value" was read, 0 once the block's closing brace is consumed, -1 at
// the end of the file. A key without "=" is passed over, together with the
// token read after it: a block that token opens is passed over whole, and a
// closing brace there ends the block.
inline int ReadBlockHead(CTokenStream& stream, int depth);

// Passes over what the statement just read left unread of its value (a
// refused block, the rest of a list that stopped early): 1 to read on, 0 when
// the statement's reader already took the block's closing brace, -1 at the
// end of the file.
inline int FinishStatement(CTokenStream& stream, int depth);

// ReadBlockHead after a ReadStatement that read no head (answered 0, -1 or
// -2), and FinishStatement once the stream is not at `depth`: the rare paths,
// kept out of line so that each statement of a block costs no call.
int ContinueBlockHead(CTokenStream& stream, int statement, int depth);
int FinishStatementAway(CTokenStream& stream, int depth);

inline int ReadBlockHead(CTokenStream& stream, int depth)
{
    const int statement = stream.ReadStatement();
    return statement == 1 ? 1 : ContinueBlockHead(stream, statement, depth);
}

inline int FinishStatement(CTokenStream& stream, int depth)
{
    return stream.Depth() == depth ? 1 : FinishStatementAway(stream, depth);
}

// The reading pattern every object reader follows, after "= {": statement
// heads until the closing brace. readField(stream) handles the head just read
// (key in stream.Key(), first token of the value in stream.Value()) and
// answers 0 when it took the statement, -2 when it refused it (after
// reporting it), or -1 at the end of the file. After either of the first two
// the rest of the statement's value, if any is left, is passed over and
// reading goes on with the next statement. Answers 0 once the closing brace
// is consumed and -1 at the end of the file; never -2.
template <class ReadField>
int ReadBlock(CTokenStream& stream, ReadField&& readField)
{
    const int depth = stream.Depth();
    for (;;) {
        const int head = ReadBlockHead(stream, depth);
        if (head != 1)
            return head;
        if (readField(stream) == -1)
            return -1;
        const int next = FinishStatement(stream, depth);
        if (next != 1)
            return next;
    }
}
