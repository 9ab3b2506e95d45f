/*
 * Keeps a country's budget shares and agent counts within their limits. NormalizeShares hands out
 * a whole of 1 in a fixed priority; NormalizeBudget applies it to the live fields, while
 * SavedBudget applies it to copies as a saved file would give them back, so saving leaves the
 * country untouched. The Add methods pass their sums through ClampAgents, which holds them between
 * 0 and kMaxAgents.
 */
#include "world/Country.h"

#include "base/Numbers.h"

#include <algorithm>
#include <initializer_list>

namespace {

float ClampAgents(float value)
{
    return value >= CCountry::kMaxAgents ? CCountry::kMaxAgents : value < 0.0f ? 0.0f : value;
}

// Makes the shares add up to 1: naval first, then the others in the order
// given, each limited to what is left; the treasury takes the remainder.
void NormalizeShares(float& naval, std::initializer_list<float*> others, float& treasury)
{
    if (naval > 1.0f)
        naval = 1.0f;
    float left = 1.0f - naval;
    // With naval 0.5, land 0.4 and stability 0.3, land keeps its 0.4, stability is cut to the 0.1
    // left, and the later shares and the treasury get 0.
    for (float* share : others) {
        if (left < *share)
            *share = std::clamp(left, 0.0f, 1.0f);
        left -= *share;
    }
    treasury = std::clamp(left, 0.0f, 1.0f);
}

} // namespace

void CCountry::NormalizeBudget()
{
    NormalizeShares(navalPercentage, {&landPercentage, &stabilityPercentage, &tePercentage, &pePercentage},
                    treasuryPercentage);
}

CCountry::CBudgetShares CCountry::SavedBudget() const
{
    const auto readBack = [](float share) { return std::clamp(Fixed3ReadBack(share), 0.0f, 1.0f); };
    CBudgetShares saved{readBack(navalPercentage), readBack(landPercentage), readBack(tePercentage),
                        readBack(pePercentage),    readBack(stabilityPercentage), 0.0f};
    NormalizeShares(saved.naval, {&saved.land, &saved.stability, &saved.te, &saved.pe}, saved.treasury);
    return saved;
}

void CCountry::AddMissionaries(float amount)
{
    missionaries = ClampAgents(missionaries + amount);
}

void CCountry::AddMerchants(float amount)
{
    merchants = ClampAgents(merchants + amount);
}

void CCountry::AddColonists(float amount)
{
    colonists = ClampAgents(colonists + amount);
}

void CCountry::AddDiplomats(float amount)
{
    diplomats = ClampAgents(diplomats + amount);
}

float CCountry::GetInflation()
{
    // A negative value is corrected in the field itself, so asking for the inflation can change
    // the country.
    if (inflation < 0.0f)
        inflation = 0.0f;
    return inflation;
}
