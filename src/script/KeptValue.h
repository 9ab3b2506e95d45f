#pragma once

class CListValue;
class CTokenStream;
class CValue;

// The value of a field that a reader accepts without giving it a meaning,
// kept as the file wrote it so that saving writes it back: a number, a text,
// a keyword or a whole block (items and "key = value" pairs, nested blocks
// included; commas between items are not kept). Empty until a file gives
// it.
class CKeptValue {
public:
    CKeptValue() = default;
    ~CKeptValue();
    CKeptValue(const CKeptValue&) = delete;
    CKeptValue& operator=(const CKeptValue&) = delete;

    // Takes the value of the statement head just read (its first token in
    // stream.Value()), a block up to and including its closing brace, and
    // replaces what was kept before. A value that is none of the above
    // (a stray brace or "=") keeps nothing. Answers as a field reader: 0, or
    // -1 when the file ended inside the block (what was read is kept).
    int Read(CTokenStream& stream);

    bool IsSet() const { return value != nullptr; }
    // "keyword = value" appended to the list when set; nothing otherwise.
    void AddTo(CListValue& list, int keywordId) const;

private:
    void Keep(CValue* read);

    CValue* value = nullptr;
};
