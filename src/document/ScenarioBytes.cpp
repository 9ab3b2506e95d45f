/*
 * Turns the open scenario into text in memory and back. Writing collects WriteScenario's output in
 * a CScriptWriter; reading puts the bytes into an anonymous memory file and hands its path to
 * CGame::RestoreScenario.
 */
#include "document/ScenarioBytes.h"

#include "base/MessageBox.h"
#include "document/Game.h"
#include "document/ScenarioFile.h"
#include "script/ScriptWriter.h"

#include <sys/mman.h>
#include <unistd.h>

namespace {

// An anonymous file in memory, reached by a path that the file-based reader
// can open like any other.
class CMemoryFile {
public:
    CMemoryFile() : descriptor(memfd_create("tarnowyn-scenario", MFD_CLOEXEC)) {}
    ~CMemoryFile()
    {
        if (descriptor >= 0)
            close(descriptor);
    }
    CMemoryFile(const CMemoryFile&) = delete;
    CMemoryFile& operator=(const CMemoryFile&) = delete;

    bool IsOpen() const { return descriptor >= 0; }
    std::string Path() const { return "/proc/self/fd/" + std::to_string(descriptor); }

    bool Fill(const std::string& bytes) const
    {
        // pwrite may take fewer bytes than offered, so each round goes on from done: of 100 bytes
        // with 40 taken, the next call offers 60 at offset 40. Empty input succeeds at once.
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t put = pwrite(descriptor, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
            if (put <= 0)
                return false;
            done += static_cast<std::size_t>(put);
        }
        return true;
    }

private:
    int descriptor;
};

} // namespace

std::optional<std::string> WriteScenarioBytes()
{
    CScriptWriter out;
    WriteScenario(out);
    return out.TakeText();
}

CResult ReadScenarioBytes(CGame& game, const std::string& bytes)
{
    CMemoryFile file;
    if (!file.IsOpen() || !file.Fill(bytes))
        return CResult::Failure("No memory file for the scenario's bytes\n");
    // Taken before the restore, which is given the memory file's path, and put back once it
    // succeeds.
    const std::string name = game.FileName();
    CResult read = CResult::Ok();
    {
        const CQuietBoxes quiet;
        read = game.RestoreScenario(file.Path());
    }
    if (read)
        game.SetFileName(name);
    return read;
}
