/*
 * Gives tests throwaway directories, whole-file reads, golden comparisons and the texts of
 * recorded boxes. Files are written and read in binary mode, so the bytes compared are the bytes
 * stored, line ends included.
 */
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

CTempDir::CTempDir()
{
    std::string pattern = (fs::temp_directory_path() / "tarnowyn-test-XXXXXX").string();
    // mkdtemp overwrites the X characters in place, so it needs a writable, null-terminated copy
    // of the pattern.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) == nullptr)
        throw std::runtime_error("mkdtemp failed");
    path = buffer.data();
}

CTempDir::~CTempDir()
{
    std::error_code error;
    // Owner rights are put back on the directory first, since removal would fail if a test had
    // taken them away. Both calls report through error instead of throwing, as a destructor must
    // not throw.
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, error);
    fs::remove_all(path, error);
}

std::string CTempDir::Write(const std::string& relativePath, const std::string& bytes) const
{
    const fs::path full = fs::path(path) / relativePath;
    fs::create_directories(full.parent_path());
    std::ofstream out(full, std::ios::binary);
    out << bytes;
    return full.string();
}

std::string ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

std::vector<std::string> CRecordingPlatform::Texts() const
{
    std::vector<std::string> texts;
    for (const CShownBox& entry : Shown())
        texts.push_back(entry.box.text);
    return texts;
}

void ExpectGolden(const std::string& text, const std::string& expectedPath)
{
    const char* update = std::getenv("UPDATE_GOLDEN");
    if (update != nullptr && std::string(update) == "1") {
        std::ofstream(expectedPath, std::ios::binary) << text;
        return;
    }
    EXPECT_EQ(text, ReadWholeFile(expectedPath));
}
