#pragma once

#include <cstddef>

class CTokenStream;

// The root of the scenario objects: a 256-byte name and a reader. Objects
// that are read from a block override Read; the others read nothing and
// answer -2 (refused: the block reader passes over the rest of the value).
class CNamedObject {
public:
    static constexpr std::size_t kNameSize = 256;

    CNamedObject();
    explicit CNamedObject(const char* initialName);
    virtual ~CNamedObject();
    CNamedObject(const CNamedObject&) = delete;
    CNamedObject& operator=(const CNamedObject&) = delete;

    virtual int Read(CTokenStream& stream);

    // Copies the text, cut at 255 characters.
    void SetName(const char* text);

    char name[kNameSize];
};
