#pragma once

#include "world/ProvinceIds.h"

#include <span>

class CCountry;
class CProvince;
class CTokenStream;

// The province records: one per id 0 to 1618, created once and kept until the
// program ends.

// Creates the records (ids and identifiers {4, id}) unless they exist, and
// lets FindObject answer province identifiers with them.
void CreateProvinceRecords();

// The record of an id 0..1618; null for any other id.
CProvince* GetProvince(int id);
// Every record, indexed by id (created first if they are not yet): for passes
// that look up many records.
std::span<CProvince> ProvinceRecords();

// Every record back to its reset scenario state with the database fields an
// empty database row gives (what opening a scenario starts from until the
// province database is read).
void ResetAllProvinces();

// Every existing record's scenario state back to none (CProvince::
// ClearScenarioState); records not created yet are left uncreated.
void ClearProvinceScenarioStates();

// Every province leaves its centre of trade (the list of centres is being
// replaced).
void ClearProvinceTradeLinks();

// Provinces owned or controlled by a country that is going away lose it.
void ForgetCountryInProvinces(const CCountry* country);
// The same for many countries at once, in one pass over the provinces.
void ForgetCountriesInProvinces(std::span<const CCountry* const> countries);

// The top-level "province = {" block: its first field must be the id, then
// the record of that id reads the rest. A block that does not start with an
// id ("id HAS to be first in province"), or whose id is not a number from 0
// to 1614 ("illegal province id"), is reported and passed over whole: its
// fields have no province to go to. 0 once the block's closing brace is
// consumed, -1 at the end of the file.
int ReadProvinceBlock(CTokenStream& stream);
