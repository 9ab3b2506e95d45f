/*
 * Converts scenarios to JSON and back, each way in two forms. By default a scenario passes through
 * a started game, so the result is the editor's reading of it; with --raw only the statements
 * themselves are translated and no game is started. For from-json the bytes are first read onto a
 * CJsonTape, which both forms share, and the default form then goes through a temporary scenario
 * file that is opened and saved again. Output is written only after the conversion has succeeded.
 */
#include "CommandLine.h"
#include "CodePage1252.h"
#include "JsonPrinter.h"
#include "JsonScriptText.h"
#include "JsonTape.h"
#include "ScenarioJson.h"
#include "ScenarioOutput.h"
#include "StartedCore.h"

#include "base/AtomicFile.h"
#include "base/MessageBox.h"
#include "platform/HeadlessPlatform.h"
#include "script/ListValue.h"
#include "script/PlainValueReader.h"
#include "script/TokenStream.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

using Json = nlohmann::ordered_json;

namespace {

struct CJsonOptions {
    std::string dataDirectory = ".";
    std::string input;
    std::string output; // empty or "-": standard output
    bool raw = false;   // the file's own value tree, not the editor's reading
};

// [--data DIR] IN [-o OUT]; false after printing the usage error.
bool ParseJsonOptions(CCommandContext& context, const char* commandName, CJsonOptions& options, int& exitCode)
{
    const CToolCommand& command = ToolCommandNamed(commandName);
    // Always false, so that "return fail(...)" prints the usage error, sets exitCode and ends the
    // parsing in one statement.
    const auto fail = [&](const std::string& problem) {
        exitCode = UsageError(context.err, &command, problem);
        return false;
    };
    const std::vector<std::string>& args = context.args;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // The next argument is taken as the value whatever it looks like, which is how "-o -"
        // selects standard output. An option at the end without its value reaches the dash branch
        // and is reported as incomplete.
        const bool hasValue = i + 1 < args.size();
        if (arg == "--data" && hasValue)
            options.dataDirectory = args[++i];
        else if (arg == "-o" && hasValue)
            options.output = args[++i];
        else if (arg == "--raw")
            options.raw = true;
        else if (arg.size() > 1 && arg[0] == '-') // "-" alone is standard input
            return fail("unknown or incomplete option " + arg);
        else if (!options.input.empty())
            return fail("more than one input file");
        else
            options.input = arg;
    }
    // An empty argument leaves input empty and so counts as no input file too.
    if (options.input.empty())
        return fail("no input file");
    return true;
}

bool ToStandardOutput(const CJsonOptions& options)
{
    return options.output.empty() || options.output == "-";
}

// Written whole through a temporary file, so that a failure leaves the old one.
bool WriteOutput(const CJsonOptions& options, const std::string& text, std::FILE* out)
{
    // The flush is part of the test because fwrite may only have filled the buffer; a full disk
    // can show up as late as here.
    if (ToStandardOutput(options))
        return std::fwrite(text.data(), 1, text.size(), out) == text.size() && std::fflush(out) == 0;
    CAtomicFile file(AbsoluteUserPath(options.output));
    // The chain stops at the first failure, so Commit runs only once the whole text has been
    // written.
    return file.IsReady() && file.Write(text) && file.Commit();
}

// Opened at the end to learn the size, then read in one go. A file that does not open gives an
// empty string.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    // tellg answers -1 on failure; the lower bound of 0 keeps that from becoming a huge size after
    // the cast.
    std::string bytes(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Cut to what was really read, in case the file got shorter after its size was taken.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// A pipe has no size to ask for, so the input is gathered in blocks until fread delivers nothing
// more.
std::string ReadStandardInput()
{
    std::string bytes;
    char buffer[64 * 1024];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, stdin)) > 0;)
        bytes.append(buffer, got);
    return bytes;
}

// Where the tape's reader refused the text, in the JSON library's form:
// for the few texts the library takes and the reader does not (the tape's
// tests list them).
std::string ReaderRefusal(const std::string& bytes, const CJsonTape& tape)
{
    const std::string_view before = std::string_view(bytes).substr(0, tape.RefusedAt());
    const std::size_t line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    // Without a line feed rfind answers npos, the largest value of its type, and adding 1 wraps
    // round to 0.
    const std::size_t lineStart = before.rfind('\n') + 1; // 0 on the first line
    return "parse error at line " + std::to_string(line) + ", column " +
           std::to_string(before.size() - lineStart + 1) + ": " + tape.Refusal();
}

// The JSON library's own words for a syntax error, without its exception's
// name: "parse error at line 3, column 7: syntax error while parsing value
// ...". Asked only once the tape has refused the text.
std::string SyntaxError(const std::string& bytes, const CJsonTape& tape)
{
    try {
        const Json parsed = Json::parse(bytes); // only its exception is wanted
    } catch (const Json::parse_error& failure) {
        const std::string what = failure.what();
        // The exception's name stands in square brackets in front of the message. If that form is
        // not found, the whole text is used.
        const std::size_t named = what.find("] ");
        return named == std::string::npos ? what : what.substr(named + 2);
    }
    // Reached when the library raised no parse error, so only the tape can say what it refused.
    return ReaderRefusal(bytes, tape);
}

// The tape of the JSON text, or the message that refuses it.
CResult ReadJson(const std::string& bytes, CJsonTape& tape)
{
    // Only Read leaves through a success; the other outcomes end in the common syntax message
    // below, unless the text is merely nested too deep.
    switch (tape.Read(bytes)) {
    case CJsonTape::Outcome::Read: return CResult::Ok();
    case CJsonTape::Outcome::NotJson: break;
    case CJsonTape::Outcome::TooDeep:
        // The tape gives up at the depth limit and has not judged what follows. The library checks
        // the whole text: if it is valid, depth is the only complaint, otherwise the syntax error
        // is reported.
        if (Json::accept(bytes))
            return CResult::Failure("arrays and objects nest more than " + std::to_string(CJsonTape::kMostNesting) +
                                    " deep");
        break;
    }
    return CResult::Failure("not valid JSON: " + SyntaxError(bytes, tape));
}

// Returns the failure status so that callers can report and leave in one statement.
int ReportFailure(std::FILE* err, const std::string& message)
{
    std::fprintf(err, "scenario-tool: %s\n", message.c_str());
    return kExitFailure;
}

// The file's statements as a plain value tree, printed as written.
int RawToJson(CCommandContext& context, const CJsonOptions& options)
{
    // Reads the tokens straight from the file, with neither platform nor game, which is why --data
    // has no effect here.
    CTokenStream stream;
    if (!IsReadableFile(options.input) || !stream.OpenToRead(options.input.c_str())) {
        ReportCannotOpen(context.err, options.input);
        return kExitFailure;
    }
    CValueRef statements(ReadPlainStatements(stream));
    std::string text;
    // Room set aside in advance to save repeated growing; larger texts still fit.
    text.reserve(4 * 1024 * 1024);
    CJsonPrinter(text, CJsonPrinter::Words::AsWritten).Value(*statements, 0);
    text += '\n';
    if (!WriteOutput(options, text, context.out))
        return ReportFailure(context.err, "cannot write " + options.output);
    return kExitOk;
}

// The statements of the JSON as script text, written as they are.
int RawFromJson(CCommandContext& context, const CJsonOptions& options, const CJsonTape& tape)
{
    // A lone number or string is valid JSON but holds no statements, so the outermost value has to
    // be an object or an array.
    const CJsonTape::Kind kind = tape[0].kind;
    if (kind != CJsonTape::Kind::Object && kind != CJsonTape::Kind::Array)
        return ReportFailure(context.err, options.input + ": $: a file is a block of statements, an object or an " +
                                              "array, not " + CJsonTape::TypeName(kind));
    std::string text;
    text.reserve(tape.Size() * 4);
    // The text is completed in memory first; when a statement is refused, the output has not been
    // touched.
    if (CResult written = CJsonScriptText(tape, text, CJsonScriptText::Words::AsWritten).Statements(0, CJsonPath());
        !written)
        return ReportFailure(context.err, options.input + ": " + written.Message());
    if (!WriteOutput(options, text, context.out))
        return ReportFailure(context.err, "cannot write " + options.output);
    return kExitOk;
}

} // namespace

int RunToJsonCommand(CCommandContext& context)
{
    CJsonOptions options;
    int exitCode = kExitOk;
    if (!ParseJsonOptions(context, "to-json", options, exitCode))
        return exitCode;
    // Has to come before the game is started, so that --raw works without a data directory.
    if (options.raw)
        return RawToJson(context, options);

    // The order matters: the scope is built on the platform, and the game starts inside both. They
    // are taken down in reverse.
    CHeadlessPlatform platform(context.err);
    CPlatformScope scope(platform);
    CStartedCore core(options.dataDirectory);
    if (!core.game.OpenScenario(options.input)) {
        ReportCannotOpen(context.err, options.input);
        return kExitFailure;
    }
    const std::string text = ScenarioToJson();
    if (!WriteOutput(options, text, context.out))
        return ReportFailure(context.err, "cannot write " + options.output);
    return kExitOk;
}

int RunFromJsonCommand(CCommandContext& context)
{
    CJsonOptions options;
    int exitCode = kExitOk;
    if (!ParseJsonOptions(context, "from-json", options, exitCode))
        return exitCode;
    // Standard input has no path to check, so the test for a readable file applies to named files
    // only.
    const bool fromStandardInput = options.input == "-";
    if (!fromStandardInput && !IsReadableFile(options.input)) {
        ReportCannotOpen(context.err, options.input);
        return kExitFailure;
    }
    const std::string bytes = fromStandardInput ? ReadStandardInput() : ReadFile(options.input);
    CJsonTape tape;
    if (CResult read = ReadJson(bytes, tape); !read)
        return ReportFailure(context.err, options.input + ": " + read.Message());
    if (options.raw)
        return RawFromJson(context, options, tape);
    std::string scenarioText;
    // Converted before the data directory is loaded, so a mistake in the JSON is reported without
    // starting the game.
    if (CResult converted = ScenarioTextFromJson(tape, scenarioText); !converted)
        return ReportFailure(context.err, options.input + ": " + converted.Message());

    // The text goes through the reader and the writer as a file does.
    const std::string temporary = TemporaryPath("from-json.scn");
    // The file object lives only as long as this if statement, so it is gone before OpenScenario
    // reads the path.
    if (CAtomicFile file(temporary); !file.IsReady() || !file.Write(scenarioText) || !file.Commit())
        return ReportFailure(context.err, "cannot write " + temporary);
    CHeadlessPlatform platform(context.err);
    CPlatformScope scope(platform);
    CStartedCore core(options.dataDirectory);
    // Kept in a variable instead of returning at once, because the temporary file must be removed
    // on failure as well.
    const bool opened = static_cast<bool>(core.game.OpenScenario(temporary));
    bool saved = false;
    if (opened && ToStandardOutput(options))
        saved = SaveToStream(core.game, context.out);
    else if (opened)
        saved = core.game.Save(AbsoluteUserPath(options.output));
    // Comes after the save and on both outcomes; an early return added above would leave the file
    // behind.
    std::remove(temporary.c_str());
    return saved ? kExitOk : kExitFailure;
}
