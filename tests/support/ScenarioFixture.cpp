/*
 * Starts the editor core on the fixture data and shuts it down again, passing scenario text
 * through real files on the way in and out.
 */
#include "support/ScenarioFixture.h"

#include "base/DataPath.h"
#include "shell/Startup.h"

#include <stdexcept>

CScenarioFixture::CScenarioFixture()
{
    SetDataDirectory(TARNOWYN_TEST_DATA_DIR);
    LoadStartupData();
    // Startup must stay silent, or its boxes would mix with those a test looks for later.
    if (!platform.Shown().empty())
        throw std::runtime_error("the fixture data directory shows boxes: " + platform.Texts()[0]);
}

CScenarioFixture::~CScenarioFixture()
{
    // The scenario is cleared before the startup data, the reverse of the loading order.
    game.Clear();
    ReleaseStartupData();
    SetDataDirectory(".");
}

std::string CScenarioFixture::OpenText(const std::string& text, const std::string& fileName)
{
    const std::string path = dir.Write(fileName, text);
    OpenFile(path);
    return path;
}

void CScenarioFixture::OpenFile(const std::string& path)
{
    static_cast<void>(game.OpenScenario(path)); // tests look at the state it leaves
}

std::string CScenarioFixture::SaveToText(const std::string& fileName)
{
    const std::string path = dir.Path() + "/" + fileName;
    if (!game.Save(path))
        throw std::runtime_error("saving failed");
    return ReadWholeFile(path);
}
