/*
 * Round-trips neighbour lists: they are built in memory, encoded by the map encoder, parsed by
 * CNeighbourTable and compared with what went in. One test follows them a stage further, into a
 * CMapProvinceTable, where the neighbours' terrain decides the leading counts. Damaged inputs are
 * made by cutting a good encoding or overwriting one of its four-byte slots, and a refused parse
 * must also empty a table that was filled before.
 */
#include "map/NeighbourTable.h"

#include "map/MapProvinceTable.h"
#include "mapencoder/MapTableEncoder.h"
#include "support/ResultAssertions.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using Lists = std::vector<std::vector<NeighbourEntry>>;

// Stores the lowest byte first, so 5 becomes 05 00 00 00. The four bytes must already exist,
// because the vector is not grown.
void PutLe32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

Lists SmallLists()
{
    Lists lists(kMapProvinceCount);
    // The lists hold 3 + 1 + 2 + 2 = 8 entries. Counted in entries, province 2 starts at 3,
    // provinces 3 to 7 at 4 and the last province at 6; the damaged tables below rely on these
    // starts.
    lists[1] = {{2, 0, 0}, {7, 1, 33}, {9, 0, 0}};
    lists[2] = {{1, 0, 5}};
    lists[7] = {{9, 0, 0}, {1, 1, 0}};
    lists[kLastMapProvince] = {{1613, 0, 0}, {1618, 0, 0}};
    return lists;
}

std::vector<std::uint8_t> Encode(const Lists& lists)
{
    std::vector<std::uint8_t> file;
    // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that returns
    // a value.
    EXPECT_TRUE(Succeeded(EncodeAdjacency(lists, file)));
    return file;
}

TEST(NeighbourTableTest, ReadsEveryProvincesEntriesInFileOrder)
{
    const Lists lists = SmallLists();
    CNeighbourTable table;
    ASSERT_TRUE(Succeeded(table.Parse(Encode(lists))));
    for (int p = 0; p <= kLastMapProvince; ++p) {
        const auto entries = table.EntriesOf(p);
        ASSERT_EQ(std::vector<NeighbourEntry>(entries.begin(), entries.end()), lists[static_cast<std::size_t>(p)])
            << p;
    }
    EXPECT_TRUE(table.EntriesOf(0).empty());
    EXPECT_TRUE(table.EntriesOf(kMapProvinceCount).empty());
}

TEST(NeighbourTableTest, HandsListsToTheRecordsWithLeadingCountsFromTerrain)
{
    CNeighbourTable table;
    ASSERT_TRUE(Succeeded(table.Parse(Encode(SmallLists()))));

    auto provinces = std::make_unique<CMapProvinceTable>();
    // Province 0 gets a list beforehand, so the zero count below shows that handing over replaces
    // old lists, even with empty ones.
    provinces->SetNeighbours(0, 1, std::vector<NeighbourEntry>{{5, 0, 0}});
    provinces->SetTerrain(9, 6);
    table.HandTo(*provinces);
    EXPECT_EQ(provinces->NeighbourCount(0), 0);
    EXPECT_EQ(provinces->NeighbourCount(1), 3);
    EXPECT_EQ(provinces->LeadingNeighbourCount(1), 2); // 9 is a lake
    EXPECT_EQ(provinces->LeadingNeighbourCount(2), 1);
    EXPECT_EQ(provinces->LeadingNeighbourCount(7), 0); // the lake comes first
    EXPECT_EQ(provinces->Neighbours(1)[1], (NeighbourEntry{7, 1, 33}));
    EXPECT_EQ(provinces->NeighbourId(7, 1), 1);
    EXPECT_EQ(provinces->NeighbourId(7, 2), -1);
    EXPECT_EQ(provinces->NeighbourCount(3), 0);

    // With terrain known later, handing the lists again recounts.
    provinces->SetTerrain(9, 0);
    table.HandTo(*provinces);
    EXPECT_EQ(provinces->LeadingNeighbourCount(1), 3);
    EXPECT_EQ(provinces->LeadingNeighbourCount(7), 2);
}

TEST(NeighbourTableTest, ANeighbourIdOutsideTheRecordsReadsAsZeroInItsPlace)
{
    Lists lists = SmallLists();
    // 4000000000 does not fit a signed 32-bit integer. Only the id turns into 0; the rest of the
    // entry and the order stay.
    lists[2] = {{1619, 0, 0}, {4000000000u, 1, 2}, {3, 0, 0}};
    CNeighbourTable table;
    ASSERT_TRUE(Succeeded(table.Parse(Encode(lists))));
    const auto entries = table.EntriesOf(2);
    EXPECT_EQ(std::vector<NeighbourEntry>(entries.begin(), entries.end()),
              (std::vector<NeighbourEntry>{{0, 0, 0}, {0, 1, 2}, {3, 0, 0}}));
}

TEST(NeighbourTableTest, RefusesTablesThatDoNotHoldWhatTheyAnnounce)
{
    const std::vector<std::uint8_t> good = Encode(SmallLists());
    const std::size_t entriesAt = CNeighbourTable::kStartBytes;
    const std::uint32_t count = 8;

    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* said;
    };
    std::vector<Case> cases;
    // The start table takes 1616 slots of four bytes, 6464 in all, one more than there are
    // provinces; this input is one byte short.
    cases.push_back({"the start table is cut", std::vector<std::uint8_t>(good.begin(), good.begin() + 6463), "6464"});
    cases.push_back({"the last entry is cut", std::vector<std::uint8_t>(good.begin(), good.end() - 1), "announces"});
    std::vector<std::uint8_t> bytes = good;
    PutLe32(bytes, 4 * kMapProvinceCount, 0xFFFFFFFF);
    cases.push_back({"a huge entry count", bytes, "announces"});
    bytes = good;
    PutLe32(bytes, 4 * 2, 5); // province 2 starts after province 3 does
    cases.push_back({"a start after the next one", bytes, "province 2"});
    bytes = good;
    PutLe32(bytes, 4 * 1, 9); // province 1 starts beyond every entry
    cases.push_back({"a start beyond the entries", bytes, "province 1"});
    bytes = good;
    // A province's list ends where the next one starts, so a bad start for province 1614 is
    // reported as the end of 1613.
    PutLe32(bytes, 4 * kLastMapProvince, count + 1);
    cases.push_back({"an end beyond the entries", bytes, "province 1613"});

    ASSERT_EQ(good.size(), entriesAt + count * CNeighbourTable::kEntryBytes);
    for (const Case& c : cases) {
        CNeighbourTable table;
        // Filled first, so that the empty list after the refusal proves the old entries were
        // dropped.
        ASSERT_TRUE(table.Parse(good));
        const CResult parsed = table.Parse(c.bytes);
        EXPECT_FALSE(parsed) << c.what;
        EXPECT_NE(parsed.Message().find(c.said), std::string::npos) << c.what << ": " << parsed.Message();
        EXPECT_TRUE(table.EntriesOf(1).empty()) << c.what;
    }
}

} // namespace
