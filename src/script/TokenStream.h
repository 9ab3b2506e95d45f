#pragma once

#include "script/Identifier.h"
#include "base/ObjectList.h"
#include "script/ScriptLexer.h"
#include "script/Token.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

class CValue;

// The handle through which every script file is read or written. Reading
// gives classified tokens with one token of look-ahead and the statement head
// "key = value" on which all object readers are built; writing puts tokens out
// with the format's spacing.
class CTokenStream {
public:
    CTokenStream();
    ~CTokenStream();
    CTokenStream(const CTokenStream&) = delete;
    CTokenStream& operator=(const CTokenStream&) = delete;

    // Opens a file: "r" to read, "w" to write. When it cannot be opened the
    // box "Couldn't open file:<name>" is shown and the stream has no file: it
    // reads as an empty file and every write fails. Answers whether it opened.
    // sourceName is the file as the user or the including file named it, for
    // the place that ReportError's boxes carry (default: fileName).
    bool Open(const char* fileName, const char* mode, const char* sourceName = nullptr);
    // Opens a file for reading as Open does, but shows no box when it cannot
    // be opened: the caller reports that.
    bool OpenToRead(const char* fileName, const char* sourceName = nullptr);

    // Closes the file. False when a write or the close failed (only writing
    // can fail here).
    bool Close();

    bool HasFile() const;

    // The current token, reading one ahead if none is held; TOKEN_EOF at the
    // end of the file. Repeated calls answer the same token.
    const CToken& Peek()
    {
        if (lexer->peeked)
            return lexer->Token();
        return PeekRead();
    }

    // Takes the held token or reads the next one. False at the end of file.
    bool Next()
    {
        if (!lexer->peeked)
            return NextRead();
        lexer->peeked = false;
        if (!lexer->lastResult)
            return false;
        CountBraces(lexer->Token().type);
        return true;
    }

    // How many blocks the tokens taken so far in this file have opened and
    // not yet closed: each "{" taken adds one, each "}" taken removes one
    // (never below 0). Readers use it to pass over whatever a statement left
    // unread of its value.
    int Depth() const { return depth; }

    // The current token (after Next).
    const CToken& Current() const;

    // Reads "key = value": 1 when read (the value is the first token of the
    // value), 0 at a closing brace (not consumed), -1 at the end of the file,
    // -2 when the key is not followed by "=" (both tokens stay consumed).
    // Once the user has aborted the reading (CAbortScope), the file ends
    // here: -1, and every later read finds the end of the file.
    int ReadStatement();

    // The last statement head read. A head keeps its tokens while the block
    // it opens is read, so a reader may hold on to them across nested reads.
    const CToken& Key() const { return heads[lastHead].key; }
    const CToken& Equals() const { return heads[lastHead].equals; }
    const CToken& Value() const { return heads[lastHead].value; }

    // Shows "ERROR : (<message>) '<statement>' Line = <n> file = <name>" about
    // the statement the reading stands in: the head last read, or once a
    // block has closed the head that opened it ("cot = {" after the centre's
    // block), or a closing brace that closed no block ('}'). The statement is
    // quoted as "<key> <equals> <value>". The box also carries the source name
    // and the line where that statement began, with "<message> '<statement>'"
    // as its summary.
    void ReportError(const char* message);

    // Brace-list readers, called right after a head whose value is "{". They
    // read up to and including the closing brace, accept commas anywhere
    // between items, and answer 0, or -2 at the first token that is not an
    // item, a comma or the brace (left unread; this includes the end of file).
    int ReadIntList(CObjectList<int>& list);
    int ReadFloatList(CObjectList<float>& list);
    // A tag list: each string item becomes what tagToId answers for it (the
    // country tags belong to the data layer, which passes its lookup in).
    int ReadTagList(CObjectList<int>& list, int (*tagToId)(const char*));
    int ReadIdentifierList(std::uint16_t type, CObjectList<CIdentifier>& set);
    // Takes number tokens as floats into values, and the commas between
    // them, while there is room for the next (at most room); answers how
    // many it stored. The first token it does not take is left unread.
    int TakeFloats(float* values, int room);

    // Writing: the text of string, quote, line-end, indent and blank tokens as
    // they are, every other token's text followed by one blank. 0, or -2 when
    // the stream has no file or the write failed.
    int WriteToken(const CToken& token);
    // The same for a token given by its type and text, without building a
    // CToken (the writers of value trees use it).
    int WriteToken(int type, const char* text);
    // A token of a type whose text is fixed (punctuation, keywords, layout).
    int WriteToken(int type) { return WriteToken(type, CScriptLexer::TokenText(type)); }
    int WriteNumber(int number);
    int WriteTokenRepeated(const CToken& token, int count);

    // Prints a value tree at depth 0.
    int WriteValue(const CValue& tree);

    // The line count of the lexer (line ends consumed so far).
    int Line() const;
    const char* FileName() const;

private:
    bool OpenFile(const char* fileName, const char* mode, const char* sourceName);
    // Peek and Next with no token held: the held token is taken inline, a
    // new one read out of line.
    const CToken& PeekRead();
    bool NextRead();
    const CToken& PeekInline();
    const CToken& PeekByCharacter();
    bool NextInline();
    bool NextOtherwise();
    int StopReading();
    void CountBraces(int type)
    {
        if (type == TOKEN_LBRACE)
            ++depth;
        else if (type == TOKEN_RBRACE && depth > 0)
            --depth;
    }
    void NoteStrayBrace();
    // The head slot of the statements that stand `depth` blocks deep; very
    // deep blocks share the last one.
    static int HeadSlot(int depth) { return depth < kHeadSlots ? depth : kHeadSlots - 1; }
    static int WriteStringLines(std::FILE* file, const char* text);
    template <class Item, class IsItem, class Convert>
    int ReadList(CObjectList<Item>& list, IsItem isItem, Convert convert);

    // A statement head "key = value" and the line where it began.
    struct CStatementHead {
        CToken key;
        CToken equals;
        CToken value;
        int line = 0;
    };
    static constexpr int kHeadSlots = 16;

    std::unique_ptr<CScriptLexer> lexer;
    int depth = 0;
    std::string sourceName;
    // One head per block depth: the one a block's reader reports about is
    // still there when an inner block has closed, and braces nested inside
    // a list's value need none of their own.
    std::vector<CStatementHead> heads;
    int lastHead = 0;      // the slot of the head last read
    int lastHeadDepth = 0; // the depth it stood at
    CStatementHead strayBrace;
    bool atStrayBrace = false;
};
