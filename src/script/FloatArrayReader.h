#pragma once

class CTokenStream;

// Reads the numbers of a brace list whose "{" was just read into the first
// entries of values (at most count; entries not given keep their values;
// commas may stand between them). 0 once the closing brace is consumed, and
// 0 after a value beyond count, reported with tooManyMessage (the rest is
// left unread); -2 at anything that is neither a number nor a comma,
// reported with unexpectedMessage and left unread.
int ReadFloatArray(CTokenStream& stream, float* values, int count, const char* tooManyMessage,
                   const char* unexpectedMessage);
