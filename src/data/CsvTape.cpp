/*
 * Records a loader's reads: each one goes to the file, and its success and value are kept as one
 * answer. While file is set, the inline reads come here; StartReplay clears it, and the same calls
 * then take the answers in order.
 */
#include "data/CsvTape.h"

void CCsvTape::StartRecording(CCsvFile& csv)
{
    file = &csv;
    answers.clear();
    texts.clear();
}

void CCsvTape::StartReplay()
{
    file = nullptr;
    next = 0;
}

void CCsvTape::Put(bool ok, std::int32_t value)
{
    answers.push_back({value, ok});
}

bool CCsvTape::RecordInt(int& value)
{
    const bool ok = file->ReadInt(value);
    Put(ok, value);
    return ok;
}

bool CCsvTape::RecordFloat(float& value)
{
    const bool ok = file->ReadFloat(value);
    Put(ok, std::bit_cast<std::int32_t>(value));
    return ok;
}

bool CCsvTape::RecordField(const char*& text)
{
    const bool ok = file->ReadField(field);
    // Kept as an offset, since texts may move as it grows.
    Put(ok, static_cast<std::int32_t>(texts.size()));
    texts.append(field).push_back('\0');
    text = field;
    return ok;
}

bool CCsvTape::RecordSkip(int n)
{
    const bool ok = file->SkipLines(n);
    Put(ok, 0);
    return ok;
}

bool CCsvTape::RecordCode(Lookup lookup, int& code)
{
    const bool ok = file->ReadField(field);
    code = lookup(field);
    Put(ok, code);
    return ok;
}
