/*
 * Prints script values through a real file and returns its bytes, throwing if opening, printing or
 * closing fails.
 */
#include "support/PrintValue.h"

#include "script/PairValue.h"
#include "script/TokenStream.h"
#include "script/Value.h"
#include "support/TestFiles.h"

#include <stdexcept>

std::string PrintValue(const CValue& value, int depth)
{
    CTempDir dir;
    const std::string path = dir.Path() + "/printed.txt";
    CTokenStream stream;
    if (!stream.Open(path.c_str(), "w"))
        throw std::runtime_error("cannot write " + path);
    // Depth 0 takes the stream's own entry point, other depths call Print directly; the result is
    // judged after Close, so the file is closed either way.
    const int result = depth == 0 ? stream.WriteValue(value) : value.Print(stream, depth);
    if (!stream.Close() || result != 0)
        throw std::runtime_error("printing failed");
    return ReadWholeFile(path);
}

std::string PrintField(int keywordId, CValue* tree, int depth)
{
    CValueRef pair(MakePair(keywordId, tree));
    return PrintValue(*pair, depth);
}
