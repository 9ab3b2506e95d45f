#include "data/CsvTape.h"

#include <bit>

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

CCsvTape::CAnswer CCsvTape::Take()
{
    return next < answers.size() ? answers[next++] : CAnswer{0, false};
}

bool CCsvTape::ReadInt(int& value)
{
    if (file != nullptr) {
        const bool ok = file->ReadInt(value);
        Put(ok, value);
        return ok;
    }
    const CAnswer answer = Take();
    if (answer.ok)
        value = answer.value;
    return answer.ok;
}

bool CCsvTape::ReadFloat(float& value)
{
    if (file != nullptr) {
        const bool ok = file->ReadFloat(value);
        Put(ok, std::bit_cast<std::int32_t>(value));
        return ok;
    }
    const CAnswer answer = Take();
    if (answer.ok)
        value = std::bit_cast<float>(answer.value);
    return answer.ok;
}

bool CCsvTape::ReadField(const char*& text)
{
    if (file != nullptr) {
        const bool ok = file->ReadField(field);
        Put(ok, static_cast<std::int32_t>(texts.size()));
        texts.append(field).push_back('\0');
        text = field;
        return ok;
    }
    const bool onTape = next < answers.size();
    const CAnswer answer = Take();
    text = onTape ? texts.data() + answer.value : "";
    return answer.ok;
}

bool CCsvTape::SkipLines(int n)
{
    if (file != nullptr) {
        const bool ok = file->SkipLines(n);
        Put(ok, 0);
        return ok;
    }
    return Take().ok;
}
