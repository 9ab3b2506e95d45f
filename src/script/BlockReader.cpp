#include "script/BlockReader.h"

int SkipBlock(CTokenStream& stream)
{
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
