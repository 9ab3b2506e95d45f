// Opens the input as File > Open does, on a small data directory with an
// include file beside the scenario, saves it, opens the saved file and saves
// again. Reading must never crash, hang or touch memory it does not own, and
// the second save must give the first one's bytes: whatever a scenario file
// holds, what the editor writes reads back to the same file. One statement
// is the exception: a province's `max` sets its default natives from the file
// and is never written, so the first save may hold a natives value that
// only restates the database's; such a file must be stable from its second
// save on. And the saved file shows no message that the input did not:
// whatever the editor writes, it reads back without a complaint of its own.

#include "FuzzSupport.h"

#include "base/DataPath.h"
#include "document/Game.h"
#include "platform/HeadlessPlatform.h"
#include "shell/Startup.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// What every input may include as "Scenarios\\Fuzz Include.inc" (a seed does).
constexpr const char* kIncludeText = "province = { id = 3 income = 4 }\r\n"
                                     "header = { name = \"Included\" }\r\n";

struct CFuzzWorld {
    fs::path directory;
    CHeadlessPlatform platform{nullptr};
};

CFuzzWorld& World()
{
    static CFuzzWorld* world = [] {
        auto* made = new CFuzzWorld;
        made->directory = fs::temp_directory_path() / ("scenario-fuzz-" + std::to_string(getpid()));
        fs::remove_all(made->directory);
        fs::copy(TARNOWYN_FUZZ_DATA_DIR, made->directory, fs::copy_options::recursive);
        fs::create_directories(made->directory / "Scenarios");
        std::ofstream(made->directory / "Scenarios" / "Fuzz Include.inc", std::ios::binary) << kIncludeText;
        // Every box is answered with Ignore: reading goes on and nothing exits.
        made->platform.SetFallbackAnswer(BoxAnswer::Ignore);
        SetPlatform(&made->platform);
        SetDataDirectory(made->directory.string());
        LoadStartupData();
        return made;
    }();
    return *world;
}

std::string Contents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Opens `name` into a cleared document, as the editor's File > Open does,
// and saves it to `saved`.
std::string OpenAndSave(CGame& game, const fs::path& name, const fs::path& saved)
{
    FUZZ_CHECK(game.OpenScenario(name.string()));
    FUZZ_CHECK(game.Save(saved.string()));
    return Contents(saved);
}

// A message without the statement it quotes: the saved file writes a value
// in its own form ("-1" read, "-1.000" written), and the complaint is the same.
std::string WithoutQuote(std::string message)
{
    const std::size_t first = message.find('\'');
    const std::size_t last = message.rfind('\'');
    if (first != std::string::npos && last > first)
        message.erase(first, last - first + 1);
    return message;
}

// What the boxes shown since the last call said, without the file and line
// they name (the saved file has its own), and forgets them.
std::vector<std::string> TakeMessages(CHeadlessPlatform& platform)
{
    std::vector<std::string> messages;
    for (const CHeadlessPlatform::CShownBox& shown : platform.Shown())
        messages.push_back(WithoutQuote(shown.box.message.empty() ? shown.box.text : shown.box.message));
    platform.ClearShown();
    std::sort(messages.begin(), messages.end());
    return messages;
}

bool EachIsAmong(const std::vector<std::string>& messages, const std::vector<std::string>& known)
{
    return std::all_of(messages.begin(), messages.end(), [&known](const std::string& message) {
        return std::binary_search(known.begin(), known.end(), message);
    });
}

// Whether the input may hold the keyword `max` (in any case).
bool MayHoldMax(const std::uint8_t* data, std::size_t size)
{
    for (std::size_t i = 0; i + 3 <= size; ++i) {
        if ((data[i] | 0x20) == 'm' && (data[i + 1] | 0x20) == 'a' && (data[i + 2] | 0x20) == 'x')
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CFuzzWorld& world = World();
    const fs::path input = world.directory / "Scenarios" / "input.scn";
    std::ofstream(input, std::ios::binary).write(reinterpret_cast<const char*>(data),
                                                  static_cast<std::streamsize>(size));
    CGame game;
    world.platform.ClearShown();
    std::string first = OpenAndSave(game, input, world.directory / "first.scn");
    const std::vector<std::string> inputMessages = TakeMessages(world.platform);
    std::string second = OpenAndSave(game, world.directory / "first.scn", world.directory / "second.scn");
    FUZZ_CHECK(EachIsAmong(TakeMessages(world.platform), inputMessages));
    if (first != second && MayHoldMax(data, size)) {
        first = second;
        second = OpenAndSave(game, world.directory / "second.scn", world.directory / "third.scn");
    }
    FUZZ_CHECK(first == second);
    world.platform.ClearShown();
    return 0;
}
