/*
 * Makes output paths and writes a saved scenario to an open stream. SaveToStream goes through a
 * temporary file, since CGame::Save is given a path, and removes it whether or not saving and
 * copying worked.
 */
#include "ScenarioOutput.h"

#include "document/Game.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

bool CopyFileTo(const std::string& path, std::FILE* out)
{
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that did not open gives false, as does a short write.
    return in.good() || in.eof() ? std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() : false;
}

} // namespace

std::string AbsoluteUserPath(const std::string& path)
{
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    // If the path cannot be made absolute, it is used as typed.
    return error ? path : absolute.string();
}

std::string TemporaryPath(const std::string& name)
{
    return (fs::temp_directory_path() / ("scenario-tool-" + std::to_string(getpid()) + "-" + name)).string();
}

bool SaveToStream(CGame& game, std::FILE* out)
{
    const std::string temporary = TemporaryPath("saved.scn");
    const bool saved = game.Save(temporary) && CopyFileTo(temporary, out);
    std::remove(temporary.c_str());
    return saved && std::fflush(out) == 0;
}
