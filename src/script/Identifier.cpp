#include "script/Identifier.h"

#include "base/Numbers.h"
#include "script/BlockReader.h"
#include "script/KeywordTable.h"

int ReadIdentifier(CTokenStream& stream, CIdentifier& identifier)
{
    const int result = ReadBlock(stream, [&identifier](CTokenStream& s) {
        switch (s.Key().type) {
        case KW_type:
            identifier.type = static_cast<std::uint16_t>(SaturatingAtoi(s.Value().text));
            return 0;
        case KW_id:
            identifier.id = SaturatingAtoi(s.Value().text);
            return 0;
        default:
            return -2;
        }
    });
    // A withdrawn mark in a file is no reference: registering it would leave
    // an entry that nothing could ever remove.
    if (identifier.type == kWithdrawnIdentifierType)
        identifier = CIdentifier{};
    return result;
}
