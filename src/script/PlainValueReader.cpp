#include "script/PlainValueReader.h"

#include "script/BlockReader.h"
#include "script/ListValue.h"
#include "script/PairValue.h"
#include "script/TokenStream.h"
#include "script/TokenValue.h"

namespace {

enum class Level { Block, File };

// The items of a block whose opening brace was just taken, up to and
// including its closing brace: 0 there, -1 at the end of the file. At the
// file's level the end of the file ends the items (0) and a closing brace is
// passed over.
int ReadItems(CTokenStream& stream, CListValue& list, int nesting, Level level)
{
    for (;;) {
        if (!stream.Next())
            return level == Level::File ? 0 : -1;
        const CToken token = stream.Current(); // the look-ahead below reads on
        if (token.type == TOKEN_RBRACE) {
            if (level == Level::File)
                continue;
            return 0;
        }
        int result = 0;
        CValue* item = ReadPlainValue(stream, token, result, nesting);
        if (item == nullptr)
            continue; // a comma or a stray "="
        if (result == 0 && token.type != TOKEN_LBRACE && stream.Peek().type == TOKEN_EQUALS) {
            stream.Next();
            if (!stream.Next()) {
                list.Add(item);
                return level == Level::File ? 0 : -1;
            }
            const CToken valueToken = stream.Current();
            if (valueToken.type == TOKEN_RBRACE) {
                list.Add(item);
                if (level == Level::File)
                    continue;
                return 0;
            }
            // A comma or a stray "=" as the value leaves the key alone.
            if (CValue* value = ReadPlainValue(stream, valueToken, result, nesting); value != nullptr)
                item = new CPairValue(static_cast<CTokenValue*>(item), value);
        }
        list.Add(item);
        if (result != 0)
            return level == Level::File ? 0 : result;
    }
}

} // namespace

CValue* ReadPlainValue(CTokenStream& stream, const CToken& token, int& result, int nesting)
{
    result = 0;
    if (token.type == TOKEN_LBRACE) {
        auto* block = new CListValue;
        result = nesting < kMostPlainNesting ? ReadItems(stream, *block, nesting + 1, Level::Block) : SkipBlock(stream);
        return block;
    }
    return CTokenValue::Holds(token.type) ? new CTokenValue(token) : nullptr;
}

CListValue* ReadPlainStatements(CTokenStream& stream)
{
    auto* statements = new CListValue;
    ReadItems(stream, *statements, 0, Level::File);
    return statements;
}
