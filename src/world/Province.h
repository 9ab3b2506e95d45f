#pragma once

#include "world/NeighbourEntry.h"
#include "world/ProvinceIds.h"
#include "script/Date.h"
#include "script/Drawable.h"
#include "script/IdentifiedObject.h"

#include <bitset>
#include <memory>
#include <span>
#include <vector>

class CCity;
class CCountry;
class CLandscapeSprite;
class CListValue;
class CProvinceSite;
class CTokenStream;
class CTradeCentre;
class CTradingPost;

// One region of the world map. Every record gets its defaults from the
// province database; a scenario changes some of its fields, and the file
// stores only what differs from those defaults. Owner, controller and the
// settlements standing here are not part of the province block: they come
// from the countries, and SetOwner and SetController keep both sides in step.

class CProvince : public CDrawable, public CRegisteredObject {
public:
    static constexpr int kShadeLimit = 31;
    static constexpr int kResetShade = 15;
    static constexpr int kHalfBrightBit = 0x40;
    static constexpr int kLinkedProvinceCount = 3;

    CProvince();
    ~CProvince() override;

    // The fields of a province block after its id, up to and including the
    // closing brace: 0 there, -1 at the end of the file. A refused field (an
    // unexpected key, a value of the wrong kind) is reported and passed over
    // with its value, and reading goes on with the next field.
    int Read(CTokenStream& stream) override;

    // True when the block must be saved: some scenario field differs from
    // its default, or a flag, a nationalism date, a revolt risk or an
    // occupation is set.
    bool IsModified() const;
    // The block: id, then each field that differs, in the saved order.
    CListValue* ToTree() const;

    // The state a scenario gives the record, back to none: the looted,
    // winter, storm and whiteman flags, the looted, control and nationalism
    // dates (all of each date), the revolt risk, the countries that know it,
    // and the links to owner, controller, settlements and centre of trade
    // (the settlements themselves belong to their countries). CGame::Clear
    // runs it on every record.
    void ClearScenarioState();
    // What every load of the province database resets before it fills the
    // database fields: the scenario state, and the map's shade, visibility,
    // decorations and neighbour flags.
    void ResetScenarioState();
    // The database fields as a row with empty columns leaves them (the id and
    // the map's geometry are kept).
    void ClearDatabaseFields();
    // The database's city name; "#N/A" (in any case) stands for the name.
    void SetDatabaseCityName(const char* text);

    // Ownership, kept in step with the countries' province lists.
    void SetOwner(CCountry* country);
    void SetController(CCountry* country);
    // Takes the province from its owner and controller and destroys the
    // settlements standing here.
    void ClearOwnership();
    bool IsNationalProvinceOf(const CCountry* country) const;

    // Marks the province known to the country index (0..339; others are
    // ignored), and with it every linked province of open water.
    void MarkKnown(int countryIndex);
    // Clears the country's known flag on this province alone.
    void ClearKnown(int countryIndex);

    // Neighbour list: the loader allocates it, then sets each entry in order.
    void AllocateNeighbours(int count, int landCount);
    // Copies the entry to index i (ignored outside the list) and updates the
    // coastal, sea-next-to-land and strait flags.
    void SetNeighbour(int index, const NeighbourEntry& entry);
    // The whole list at once, as AllocateNeighbours and a SetNeighbour for
    // each entry in order would leave it.
    void SetNeighbours(std::span<const NeighbourEntry> entries, int landCount);
    // Adds an entry at the end of the land part of the list.
    void InsertLandNeighbour(const NeighbourEntry& entry);
    int NeighbourCount() const { return static_cast<int>(neighbours.size()); }

    // Settlements.
    void SetCity(CCity* newCity) { city = newCity; }
    void SetTradingPost(CTradingPost* post) { tradingPost = post; }
    CProvinceSite* GetSite() const;
    bool HasShipyard() const;
    bool HasBarrack() const;
    bool IsCapital() const;
    float TradingPostLevel() const;

    int GetReligion() const { return religion; }
    int GetGoods() const { return goods; }
    void SetGoods(int code) { goods = code; }
    bool IsWinter() const { return winter; }

    // Map display: the shade stays within 0..31, and the colour's half-bright
    // bit follows the full-bright flag.
    void SetShade(int value);
    void AddShade(int delta);
    void SetColour(int scale);
    void SetFullBright(bool value);

    int Draw(int layer) override;
    // Draws the landscape decorations onto the map view.
    void DrawDecorations();
    // Drops the decorations (spriteCount becomes 0).
    void ClearDecorations();
    // A decoration showing picture `number` of the province's terrain at the
    // world point (x, y).
    void AddDecoration(int x, int y, int number);
    // Takes the earlier decorations as this record's own when they are what
    // AddDecoration would make for each wanted (x, y, number) in order on
    // the current terrain, which spares loading their pictures again; false
    // leaves both as they were.
    bool TakeBackDecorations(std::vector<std::unique_ptr<CLandscapeSprite>>& earlier,
                             std::span<const int[3]> wanted);

    // Map display.
    int shade = kResetShade;
    int colour = 0;
    int spriteCount = 0;
    std::vector<std::unique_ptr<CLandscapeSprite>> sprites; // from the province database
    bool visible = false;
    bool fullBright = false;
    int boundingBox[4] = {0, 0, 0, 0}; // x1, y1, x2, y2

    // Database fields; the scenario may change those with a default.
    int id = 0;
    int goods = 0;
    int defaultGoods = 0;
    bool whiteman = false;
    int income = 0;
    int defaultIncome = 0;
    int religion = 0;
    int defaultReligion = 0;
    int manpower = 0;
    int defaultManpower = 0;
    int terrain = 0;
    int defaultTerrain = 0;
    int culture = 0;
    int defaultCulture = 0;
    int mine = 0;
    int defaultMine = 0;
    int natives = 0;
    int defaultNatives = 0;
    int revoltRisk = 0;
    int wilderness = 0;
    int negotiation = 0;
    float ferocity = 0.0f;
    float efficiency = 0.0f;
    int tolerance = 0;
    // Columns the database holds and nothing uses.
    int column6 = 0;
    int column7 = 0;
    int column8 = 0;
    int column9 = 0;
    int column10 = 0;
    bool column11 = false;
    bool column15 = false;
    bool column18 = false;
    int column19 = 0;
    int linkedProvinces[kLinkedProvinceCount] = {0, 0, 0};
    int continent = 0;
    int area = 0;
    int region = 0;
    char cityName[kNameSize];
    int portSeaZone = 0;
    int centre[2] = {0, 0};
    int armyPosition[2] = {0, 0};
    int armyPositionCopy[2] = {0, 0};
    int fleetPosition[2] = {0, 0};
    int portPosition[2] = {0, 0};

    // Neighbours: the first landNeighbourCount entries come before the first
    // neighbour of open water.
    std::vector<NeighbourEntry> neighbours;
    int landNeighbourCount = 0;
    bool hasStrait = false;
    bool coastal = false;
    bool seaNextToLand = false;

    // Scenario state.
    std::bitset<kCountryIndexCount> knownBy; // a bit each keeps the records small to walk
    CDate nationalism; // unset while its year is 0
    CDate control;
    bool looted = false;
    CDate lootedDate;
    bool winter = false;
    bool storm = false;
    CCountry* owner = nullptr;
    CCountry* controller = nullptr;
    CCity* city = nullptr;               // owned by a country
    CTradingPost* tradingPost = nullptr; // owned by a country
    CTradeCentre* centreOfTrade = nullptr;

private:
    int ReadField(CTokenStream& stream);
    // The coastal, sea-next-to-land and strait flags an entry of the list sets.
    void NoteNeighbour(const NeighbourEntry& entry);
    void NoteNeighbour(const NeighbourEntry& entry, const CProvince* other);
};
