#pragma once

class CDate;
class CTokenStream;

// A date statement "key = { ... }" whose head was just read, answered like a
// field reader: 0 once the date's block is read, -1 at the end of the file,
// and -2 when the value is no block: the message is reported then, and the
// date is left as it was (its reader would take the enclosing block's own
// fields and closing brace).
int ReadDateField(CTokenStream& stream, CDate& date, const char* noBraceMessage = "No left curly");
