#include "script/KeptValue.h"

#include "script/BlockReader.h"
#include "script/ListValue.h"
#include "script/PairValue.h"
#include "script/TokenStream.h"
#include "script/TokenValue.h"

namespace {

// Blocks nested deeper than this are kept empty and passed over: the reader
// recurses once per level, and a file must not be able to exhaust the stack.
constexpr int kMostNesting = 32;

int ReadItems(CTokenStream& stream, CListValue& list, int nesting);

// The value a token begins: a block (read up to its closing brace) or the
// token itself; null for any other token.
CValue* ValueOf(CTokenStream& stream, const CToken& token, int& result, int nesting = 0)
{
    result = 0;
    if (token.type == TOKEN_LBRACE) {
        auto* block = new CListValue;
        result = nesting < kMostNesting ? ReadItems(stream, *block, nesting + 1) : SkipBlock(stream);
        return block;
    }
    return CTokenValue::Holds(token.type) ? new CTokenValue(token) : nullptr;
}

// The items of a block whose opening brace was just taken, up to and
// including its closing brace: 0 there, -1 at the end of the file.
int ReadItems(CTokenStream& stream, CListValue& list, int nesting)
{
    for (;;) {
        if (!stream.Next())
            return -1;
        const CToken token = stream.Current(); // the look-ahead below reads on
        if (token.type == TOKEN_RBRACE)
            return 0;
        int result = 0;
        CValue* item = ValueOf(stream, token, result, nesting);
        if (item == nullptr)
            continue; // a comma or a stray "="
        if (result == 0 && token.type != TOKEN_LBRACE && stream.Peek().type == TOKEN_EQUALS) {
            stream.Next();
            if (!stream.Next()) {
                list.Add(item);
                return -1;
            }
            const CToken valueToken = stream.Current();
            if (valueToken.type == TOKEN_RBRACE) {
                list.Add(item);
                return 0;
            }
            // A comma or a stray "=" as the value leaves the key alone.
            if (CValue* value = ValueOf(stream, valueToken, result, nesting); value != nullptr)
                item = new CPairValue(static_cast<CTokenValue*>(item), value);
        }
        list.Add(item);
        if (result != 0)
            return result;
    }
}

} // namespace

CKeptValue::~CKeptValue()
{
    Keep(nullptr);
}

int CKeptValue::Read(CTokenStream& stream)
{
    const CToken token = stream.Value();
    int result = 0;
    CValue* read = ValueOf(stream, token, result);
    if (read != nullptr)
        Keep(read);
    return result;
}

void CKeptValue::AddTo(CListValue& list, int keywordId) const
{
    if (value != nullptr)
        list.Add(MakePair(keywordId, value));
}

void CKeptValue::Keep(CValue* read)
{
    if (read != nullptr)
        read->Retain();
    if (value != nullptr)
        value->Release();
    value = read;
}
