/*
 * Lets only a value that opens with a brace reach the date's own reader.
 */
#include "script/DateField.h"

#include "script/Date.h"
#include "script/TokenStream.h"

int ReadDateField(CTokenStream& stream, CDate& date, const char* noBraceMessage)
{
    if (stream.Value().type != TOKEN_LBRACE) {
        stream.ReportError(noBraceMessage);
        return -2;
    }
    return date.Read(stream);
}
