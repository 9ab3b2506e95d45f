#pragma once

#include "platform/HeadlessPlatform.h"

#include <string>

// A fresh directory under the system's temporary folder, removed with its
// contents when the object goes.
class CTempDir {
public:
    CTempDir();
    ~CTempDir();
    CTempDir(const CTempDir&) = delete;
    CTempDir& operator=(const CTempDir&) = delete;

    const std::string& Path() const { return path; }

    // Writes bytes to a file under the directory (creating folders on the
    // way) and answers its full path.
    std::string Write(const std::string& relativePath, const std::string& bytes) const;

private:
    std::string path;
};

// The whole content of a file; empty when it cannot be read.
std::string ReadWholeFile(const std::string& path);

// A golden comparison: text must equal the expected file's bytes. With the
// environment variable UPDATE_GOLDEN=1 the expected file is rewritten
// instead, as the other golden files are.
void ExpectGolden(const std::string& text, const std::string& expectedPath);

// A headless platform that prints nothing and is installed for the lifetime
// of the object: every box is recorded and answered as scripted.
class CRecordingPlatform : public CHeadlessPlatform {
public:
    CRecordingPlatform() : CHeadlessPlatform(nullptr), scope(*this) {}

    // The text of every box shown so far, in order.
    std::vector<std::string> Texts() const;

private:
    CPlatformScope scope;
};
