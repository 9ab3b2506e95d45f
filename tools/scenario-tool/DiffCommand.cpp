/*
 * Compares two scenarios as the editor reads them. Both are opened one after the other in the same
 * started game and each is turned into a JSON tree, and DiffScenarios works on the two trees
 * alone. The differences are printed as lines or as one JSON array, and the exit status tells
 * same, different and trouble apart.
 */
#include "CommandLine.h"
#include "ScenarioDifference.h"
#include "ScenarioJson.h"
#include "StartedCore.h"

#include "base/MessageBox.h"
#include "platform/HeadlessPlatform.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

using Json = nlohmann::ordered_json;

namespace {

// As diff(1) answers.
constexpr int kExitSame = 0;
constexpr int kExitDifferent = 1;
// Same number as kExitUsage, so a wrong command line and an unreadable scenario both answer 2 and
// neither can be mistaken for "different".
constexpr int kExitTrouble = 2;

struct CDiffOptions {
    std::string dataDirectory = ".";
    // The first is the old side, the second the new one.
    std::vector<std::string> inputs;
    bool json = false;
};

// On false the usage error is already printed and exitCode is set; on true exitCode is left alone.
bool ParseDiffOptions(CCommandContext& context, CDiffOptions& options, int& exitCode)
{
    const std::vector<std::string>& args = context.args;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // A --data without a value after it falls through to the dash branch and is reported there
        // as incomplete.
        if (args[i] == "--data" && i + 1 < args.size()) {
            options.dataDirectory = args[++i];
        } else if (args[i] == "--json") {
            options.json = true;
        } else if (args[i].size() > 1 && args[i][0] == '-') {
            exitCode = UsageError(context.err, &ToolCommandNamed("diff"), "unknown or incomplete option " + args[i]);
            return false;
        } else {
            options.inputs.push_back(args[i]);
        }
    }
    if (options.inputs.size() != 2) {
        exitCode = UsageError(context.err, &ToolCommandNamed("diff"), "diff compares exactly two scenarios");
        return false;
    }
    return true;
}

std::optional<Json> ScenarioAsRead(CGame& game, const std::string& input, std::FILE* err)
{
    if (!game.OpenScenario(input)) {
        ReportCannotOpen(err, input);
        return std::nullopt;
    }
    // The tree stands on its own, so opening the next scenario in the same game does not disturb
    // it.
    return Json::parse(ScenarioToJson());
}

} // namespace

int RunDiffCommand(CCommandContext& context)
{
    CDiffOptions options;
    int exitCode = kExitOk;
    if (!ParseDiffOptions(context, options, exitCode))
        return exitCode;

    CHeadlessPlatform platform(context.err);
    CPlatformScope scope(platform);
    CStartedCore core(options.dataDirectory);
    const std::optional<Json> before = ScenarioAsRead(core.game, options.inputs[0], context.err);
    // Opened even when the first one failed, so that one run names both bad inputs.
    const std::optional<Json> after = ScenarioAsRead(core.game, options.inputs[1], context.err);
    if (!before || !after)
        return kExitTrouble;

    const std::vector<CScenarioDifference> differences = DiffScenarios(*before, *after);
    if (options.json) {
        // No differences still print an empty array, so the output is valid JSON either way.
        Json list = Json::array();
        for (const CScenarioDifference& difference : differences)
            list.push_back(difference.AsJson());
        std::fprintf(context.out, "%s\n", list.dump(1, '\t').c_str());
    } else {
        for (const CScenarioDifference& difference : differences)
            std::fprintf(context.out, "%s\n", difference.Line().c_str());
    }
    // Output may sit in the stream's buffer until now; a failed flush must not end as "same" or
    // "different".
    if (std::fflush(context.out) != 0)
        return kExitTrouble;
    return differences.empty() ? kExitSame : kExitDifferent;
}
