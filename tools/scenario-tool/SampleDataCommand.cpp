#include "CommandLine.h"

#include "sampledata/SampleDataWriter.h"

#include <filesystem>
#include <system_error>

int RunMakeSampleDataCommand(CCommandContext& context)
{
    const CToolCommand* command = &ToolCommandNamed("make-sample-data");
    if (context.args.size() != 1 || context.args[0].empty() || context.args[0][0] == '-')
        return UsageError(context.err, command, "give exactly one output directory");
    // The scenarios are saved through the editor's writer, which takes a
    // relative name from the data directory: the folder is made absolute here.
    std::error_code error;
    const std::filesystem::path directory = std::filesystem::absolute(context.args[0], error);
    if (error) {
        std::fprintf(context.err, "make-sample-data: cannot use %s\n", context.args[0].c_str());
        return kExitFailure;
    }
    CSampleDataWriter writer(context.err);
    if (CResult written = writer.Write(directory.string()); !written) {
        std::fprintf(context.err, "make-sample-data: %s\n", written.Message().c_str());
        return kExitFailure;
    }
    return kExitOk;
}
