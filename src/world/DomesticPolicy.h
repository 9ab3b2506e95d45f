#pragma once

#include "script/Date.h"

class CListValue;
class CTokenStream;

// A country's eight domestic policy sliders, each 0 to 10.
class CDomesticPolicy {
public:
    enum Slider : int {
        SLIDER_ARISTOCRACY = 0,
        SLIDER_CENTRALIZATION = 1,
        SLIDER_INNOVATIVE = 2,
        SLIDER_MERCANTILISM = 3,
        SLIDER_OFFENSIVE = 4,
        SLIDER_LAND = 5,
        SLIDER_QUALITY = 6,
        SLIDER_SERFDOM = 7,
    };
    static constexpr int kSliderCount = 8;
    static constexpr int kMinValue = 0;
    static constexpr int kMaxValue = 10;

    CDomesticPolicy() = default;
    CDomesticPolicy(const CDomesticPolicy&) = delete;
    CDomesticPolicy& operator=(const CDomesticPolicy&) = delete;

    // The block after "policy = {": each slider key takes its value held to
    // 0..10 (a value that is no number gives 0). An unknown key is reported
    // and passed over. 0 at the closing brace, -1 at the end of the file.
    int Read(CTokenStream& stream);
    // The eight sliders in slider order, then the date when the file gave
    // it.
    CListValue* ToTree() const;

    // 0 for an index outside the eight.
    int Slider(int index) const;
    // Stores the value held to 0..10; an index outside the eight changes
    // nothing.
    void SetSlider(int index, int value);

    // The keyword of a slider (its key in the file); 0 outside the eight.
    static int SliderKeyword(int index);

    CDate date;
    bool dateGiven = false; // only then is the date written

private:
    int sliders[kSliderCount] = {};
};
