#include "document/ScenarioFile.h"

#include "base/CriticalError.h"
#include "base/DataPath.h"
#include "world/Country.h"
#include "world/CountryTable.h"
#include "world/Province.h"
#include "world/ProvinceTable.h"
#include "world/TradeCentre.h"
#include "world/TradeCentreList.h"
#include "script/BlockReader.h"
#include "script/DiagnosticSubject.h"
#include "document/CountryBlock.h"
#include "document/EventStore.h"
#include "document/GlobalData.h"
#include "script/IntValue.h"
#include "script/KeywordTable.h"
#include "script/ListValue.h"
#include "script/PairValue.h"
#include "document/ScenarioHeader.h"
#include "script/ScriptWriter.h"
#include "script/StringValue.h"
#include "script/TokenStream.h"

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace {

std::vector<std::string>& FilesBeingRead()
{
    static std::vector<std::string> files;
    return files;
}

std::string CanonicalPath(const char* path)
{
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(path, error);
    return error ? std::string(path) : canonical.string();
}

bool RequireBrace(CTokenStream& stream)
{
    if (stream.Value().type == TOKEN_LBRACE)
        return true;
    stream.ReportError("No left curly");
    return false;
}

void IncludeFile(const char* name)
{
    const std::string path = ResolveDataPath(name);
    CIncludeScope scope(path.c_str());
    if (!scope.Entered()) {
        CriticalError("Couldn't open file:%s\n", name);
        return;
    }
    CTokenStream included;
    included.Open(path.c_str(), "r", name); // its messages name it as the include does
    ParseFile(included);
    included.Close();
}

// Prints "keyword = value" at depth 0 and lets the pair go.
void WritePair(CScriptWriter& out, int keyword, CValue* value)
{
    CValueRef pair(MakePair(keyword, value));
    pair->Print(out, 0);
}

void WriteNewlines(CScriptWriter& out, int count)
{
    for (int i = 0; i < count; ++i)
        out.LineBreak(0);
}

// A centre the list refuses is reported. A second centre in a province that
// already is a seat hands its merchants to the first, so that none is lost;
// one without a province, or beyond a full list, goes with its merchants.
int ReadTradeCentre(CTokenStream& stream)
{
    CDiagnosticSubject about; // the centre's seat, once its block has named it
    auto centre = std::make_unique<CTradeCentre>();
    const int result = centre->Read(stream);
    if (centre->location != 0)
        about.About(CJumpTarget::TradeCentre(centre->location));
    CTradeCentreList& centres = TradeCentres();
    const CResult verdict = centres.CanAdd(*centre);
    if (verdict) {
        centres.Add(std::move(centre));
        return result;
    }
    std::string message = verdict.Message();
    if (CTradeCentre* seated = centres.SeatedAt(centre->location); seated != nullptr && centre->HasMerchants()) {
        seated->TakeMerchantsOf(*centre);
        message += "; its merchants join that centre";
    }
    stream.ReportError(message.c_str());
    return result;
}

// Reads the statement whose head was just read: 0 to go on, -1 at the end
// of the file. A refused statement is reported and answers 0; the caller
// passes over what it left of its value.
int DispatchTopLevelObject(CTokenStream& stream)
{
    CGlobalData& global = GlobalData();
    const CToken& value = stream.Value();
    switch (stream.Key().type) {
    case KW_country:
        return RequireBrace(stream) ? ReadCountryBlock(stream) : 0;
    case KW_province:
        return RequireBrace(stream) ? ReadProvinceBlock(stream) : 0;
    case KW_globaldata:
        return RequireBrace(stream) ? global.Read(stream) : 0;
    case KW_header:
        if (!RequireBrace(stream))
            return 0;
        global.header = std::make_unique<CScenarioHeader>();
        return global.header->Read(stream);
    case KW_cot:
        return RequireBrace(stream) ? ReadTradeCentre(stream) : 0;
    case KW_include:
        IncludeFile(value.text);
        return 0;
    case KW_event:
        if (global.eventStore != nullptr)
            global.eventStore->AddEvent(value.text);
        return 0;
    case KW_history: {
        CObjectList<CIdentifier> ignored;
        stream.ReadIdentifierList(7, global.eventStore != nullptr ? global.eventStore->history : ignored);
        return 0;
    }
    default:
        stream.ReportError("Illegal top level object");
        return 0;
    }
}

} // namespace

CIncludeScope::CIncludeScope(const char* resolvedPath)
{
    std::vector<std::string>& files = FilesBeingRead();
    const std::string path = CanonicalPath(resolvedPath);
    entered = static_cast<int>(files.size()) <= kMaxIncludeDepth;
    for (const std::string& open : files) {
        if (open == path)
            entered = false;
    }
    if (entered)
        files.push_back(path);
}

CIncludeScope::~CIncludeScope()
{
    if (entered)
        FilesBeingRead().pop_back();
}

int ParseFile(CTokenStream& stream)
{
    while (ReadTopLevelObject(stream) != -1) {
    }
    return 0;
}

int ReadTopLevelObject(CTokenStream& stream)
{
    const int head = stream.ReadStatement();
    if (head == -1)
        return -1;
    if (head == 0) {
        // A closing brace with no block open: reported, and reading goes on
        // after it.
        stream.Next();
        stream.ReportError("Illegal top level object");
        return 0;
    }
    // A key without "=" (head -2) is passed over with the token after it.
    if (head == 1 && DispatchTopLevelObject(stream) == -1)
        return -1;
    // Whatever the statement left unread of its value (a refused statement's
    // block, the rest of a province block without its province) is passed
    // over; the next statement is read from the top level again.
    return SkipToDepth(stream, 0);
}

void VisitScenarioStatements(const ScenarioStatementVisitor& visit)
{
    CGlobalData& global = GlobalData();
    // A scenario read without a header statement still saves one.
    CScenarioHeader fallbackHeader;
    const CScenarioHeader& header = global.header ? *global.header : fallbackHeader;

    visit(KW_header, header.ToTree(), 0);
    visit(KW_globaldata, global.ToTree(), 2);
    // Only provinces that differ from their database defaults are saved.
    for (int id = 0; id < kProvinceCount; ++id) {
        if (const CProvince& province = *GetProvince(id); province.IsModified())
            visit(KW_province, province.ToTree(), 2);
    }
    const CTradeCentreList& centres = TradeCentres();
    for (int i = 0; i < centres.Count(); ++i)
        visit(KW_cot, centres.At(i)->ToTree(), 2);
    int breaks = 3; // the countries' section opens with one more line
    for (int id = 0; id < kCountrySlotCount; ++id) {
        if (const CCountry* country = GetCountry(id)) {
            visit(KW_country, country->ToTree(), breaks);
            breaks = 2;
        }
    }
    auto* history = new CListValue;
    if (global.eventStore != nullptr) {
        for (const CIdentifier& entry : global.eventStore->history)
            history->Add(new CIntValue(entry.id));
    }
    visit(KW_history, history, breaks);
    if (global.eventStore != nullptr) {
        for (const std::string* name : global.eventStore->events)
            visit(KW_event, new CStringValue(name->c_str()), 0);
    }
}

void WriteScenario(CScriptWriter& out)
{
    VisitScenarioStatements([&out](int keyword, CValue* value, int lineBreaksBefore) {
        WriteNewlines(out, lineBreaksBefore);
        WritePair(out, keyword, value);
    });
}
