#pragma once

#include <cstddef>

class CTokenStream;

// The root of the scenario objects: a 256-byte name and a reader. Objects
// that are read from a block override Read; the others answer -2 (an error
// that stops the file).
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
