/*
 * Fills a float array from a brace list, first in bulk through TakeFloats, then token by token for
 * what that leaves.
 */
#include "script/FloatArrayReader.h"

#include "base/Numbers.h"
#include "script/TokenStream.h"

int ReadFloatArray(CTokenStream& stream, float* values, int count, const char* tooManyMessage,
                   const char* unexpectedMessage)
{
    int stored = stream.TakeFloats(values, count);
    for (;;) {
        const CToken& token = stream.Peek();
        if (token.type == TOKEN_RBRACE) {
            stream.Next();
            return 0;
        }
        if (token.type == TOKEN_COMMA) {
            stream.Next();
            continue;
        }
        if (token.type != TOKEN_NUMBER) {
            stream.ReportError(unexpectedMessage);
            return -2;
        }
        stream.Next();
        // With count 2 and the list 1 2 3, the 3 is consumed and reported, and the closing brace
        // stays unread.
        if (stored == count) {
            stream.ReportError(tooManyMessage);
            return 0;
        }
        values[stored++] = TextToFloat(stream.Current().text);
    }
}
