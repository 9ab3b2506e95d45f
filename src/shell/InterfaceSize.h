#pragma once

#include <iterator>
#include <string>

class CSettings;

// The sizes View > Interface Size offers. The size is the window system's
// scale factor for the whole window, read from the settings before the
// window system starts, so a change takes effect at the next start.
struct CInterfaceSize {
    const char* label;
    const char* factor; // empty: follow the desktop
};

inline constexpr CInterfaceSize kInterfaceSizes[] = {
    {"Follow the Desktop", ""}, {"100%", "1"}, {"125%", "1.25"}, {"150%", "1.5"}, {"200%", "2"},
};
inline constexpr int kInterfaceSizeCount = static_cast<int>(std::size(kInterfaceSizes));
inline constexpr const char* kInterfaceSizeKey = "view/interfaceSize";

// The index of the chosen size; a setting that names none of them (edited
// by hand, or from another version) follows the desktop.
int ChosenInterfaceSize(const CSettings& settings);
void ChooseInterfaceSize(CSettings& settings, int index);
