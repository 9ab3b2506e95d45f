#include "CommandLine.h"

#include "sampledata/SampleDataWriter.h"

int RunMakeSampleDataCommand(CCommandContext& context)
{
    const CToolCommand* command = nullptr;
    for (const CToolCommand& candidate : ToolCommands()) {
        if (std::string(candidate.name) == "make-sample-data")
            command = &candidate;
    }
    if (context.args.size() != 1 || context.args[0].empty() || context.args[0][0] == '-')
        return UsageError(context.err, command, "give exactly one output directory");
    CSampleDataWriter writer(context.err);
    if (CResult written = writer.Write(context.args[0]); !written) {
        std::fprintf(context.err, "make-sample-data: %s\n", written.Message().c_str());
        return kExitFailure;
    }
    return kExitOk;
}
