/*
 * Keeps the size in the settings as its factor text and finds its index by matching the table.
 */
#include "shell/InterfaceSize.h"

#include "platform/Settings.h"

int ChosenInterfaceSize(const CSettings& settings)
{
    const std::string factor = settings.Text(kInterfaceSizeKey);
    for (int i = 0; i < kInterfaceSizeCount; ++i) {
        if (factor == kInterfaceSizes[i].factor)
            return i;
    }
    return 0;
}

void ChooseInterfaceSize(CSettings& settings, int index)
{
    // An index outside the table changes nothing.
    if (index >= 0 && index < kInterfaceSizeCount)
        settings.SetText(kInterfaceSizeKey, kInterfaceSizes[index].factor);
}
