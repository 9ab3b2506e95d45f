#pragma once

#include "base/DataPath.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>
#include <string>

// The game's tables have CR LF line ends; hand-made ones often LF. Readers
// must treat both alike, so table tests run once with each.
enum class LineEnds { Lf, CrLf };

// text with every "\n" written as the given line end.
inline std::string WithLineEnds(const std::string& text, LineEnds ends)
{
    if (ends == LineEnds::Lf)
        return text;
    std::string result;
    for (char c : text) {
        if (c == '\n')
            result += '\r';
        result += c;
    }
    return result;
}

inline std::string LineEndsName(const testing::TestParamInfo<LineEnds>& info)
{
    return info.param == LineEnds::Lf ? "LF" : "CRLF";
}

#define INSTANTIATE_FOR_BOTH_LINE_ENDS(Suite) \
    INSTANTIATE_TEST_SUITE_P(LineEnds, Suite, testing::Values(LineEnds::Lf, LineEnds::CrLf), LineEndsName)

// A temporary data directory, installed as the program's data directory for
// the object's lifetime, with files written in the parameter's line ends.
class CDataDirectoryFixture : public testing::TestWithParam<LineEnds> {
protected:
    void SetUp() override { SetDataDirectory(dir.Path()); }
    void TearDown() override { SetDataDirectory("."); }

    // Writes a table under the data directory (a name with slashes).
    std::string WriteTable(const std::string& relativePath, const std::string& text) const
    {
        return dir.Write(relativePath, WithLineEnds(text, GetParam()));
    }

    CTempDir dir;
};
