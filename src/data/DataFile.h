#pragma once

#include <cstddef>
#include <cstdio>

// A thin reader of binary data files (map tables, pictures): a position, the
// file's size measured at opening, and the text of the last error. Any error
// marks the reader failed; later reads then fail at once, so a loader may read
// on and check once at the end. Messages go to the debug trace only, never to
// the user.
class CDataFile {
public:
    CDataFile() = default;
    explicit CDataFile(const char* path);
    virtual ~CDataFile();
    CDataFile(const CDataFile&) = delete;
    CDataFile& operator=(const CDataFile&) = delete;

    // Closes any open file, then opens path (a real path) for reading. The
    // name is kept cut at 99 characters.
    bool Open(const char* path);

    // Reads exactly n bytes; false (and failed) when fewer arrive.
    bool Read(void* buffer, std::size_t n);
    bool ReadItems(void* buffer, std::size_t itemSize, std::size_t count);

    bool Seek(int offset);
    bool SeekRelative(int offset);
    bool SeekToEnd();

    // The place in the file; -1 when failed.
    int Tell();

    // True when path can be opened for reading.
    static bool FileExists(const char* path);

    int Position() const { return position; }
    int Size() const { return size; }
    bool Failed() const { return failed; }
    const char* Message() const { return message; }
    const char* Name() const { return name; }

private:
    void Close();
    // Records a failure: the formatted message (cut at 199 characters) goes to
    // the trace and into message.
    void Fail(const char* format, ...) __attribute__((format(printf, 2, 3)));
    bool SeekTo(long offset, int origin, long long newPosition);

    int position = 0;
    char name[100] = {};
    std::FILE* file = nullptr;
    char message[200] = {};
    int size = 0;
    bool failed = true;
};
