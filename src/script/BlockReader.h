#pragma once

#include "script/TokenStream.h"

// The reading pattern every object reader follows, after "= {": statement
// heads until the closing brace. readField(stream) handles the head just read
// (key in stream.Key(), first token of the value in stream.Value()) and
// answers 0 to go on or the reader's answer to stop with (-2 after an error,
// -1 at the end of the file). A head without "=" is passed over. Answers 0 once
// the closing brace is consumed and -1 at the end of the file.
template <class ReadField>
int ReadBlock(CTokenStream& stream, ReadField&& readField)
{
    for (;;) {
        const int head = stream.ReadStatement();
        if (head == 1) {
            const int result = readField(stream);
            if (result != 0)
                return result;
            continue;
        }
        if (head == -1)
            return -1;
        if (stream.Peek().type == TOKEN_RBRACE) {
            stream.Next();
            return 0;
        }
    }
}

// Skips the rest of a block whose opening brace was just read, nested blocks
// included: 0 once its closing brace is consumed, -1 at the end of the file.
int SkipBlock(CTokenStream& stream);
