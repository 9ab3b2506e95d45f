/*
 * Holds one CSV handle in a function-local static.
 */
#include "data/TaxStabilityFile.h"

#include "data/CsvFile.h"
#include "base/DataPath.h"

#include <memory>

namespace {

std::unique_ptr<CCsvFile>& Handle()
{
    static std::unique_ptr<CCsvFile> handle;
    return handle;
}

} // namespace

void OpenTaxStabilityFile()
{
    // Closes the old file first; the assignment alone would open the new one before destroying the
    // old.
    Handle().reset();
    Handle() = std::make_unique<CCsvFile>(ResolveDataPath(kTaxStabilityFileName).c_str());
}

void CloseTaxStabilityFile()
{
    Handle().reset();
}

bool IsTaxStabilityFileOpen()
{
    return Handle() != nullptr && Handle()->IsOpen();
}
