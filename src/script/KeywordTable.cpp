/*
 * Holds the script language's keyword list and the lookups built on it, in both directions. One
 * table feeds everything: the folded hash is computed from it at compile time, the string tree is
 * filled from it at the first request, and KeywordWord indexes it directly by id. Going from text
 * to id, KeywordId copies the word into a padded buffer and asks the hash; going from id to text,
 * the row's own literal is returned. A keyword is therefore added or changed in the table alone,
 * provided its row keeps the id order.
 */
#include "script/KeywordTable.h"

#include "base/AsciiCase.h"
#include "base/StringTree.h"
#include "script/FoldedKeywordHash.h"

#include <bit>
#include <cstdint>
#include <cstring>

// The rows stand in ascending id order without gaps, and row 0 belongs to kFirstKeywordId, because
// KeywordWord computes the row from the id. A new keyword needs its row at the place its id gives
// it, and kKeywordCount has to grow with it, since surplus rows don't compile. Words must be
// non-empty, as the hash marks a free slot by length 0, and ids must fit the 16 bits a slot keeps.
// Two words that differ in case alone would share one hash key, and lookups would then find just
// the earlier row. The longest word here, gim_prod_facility_result, has 24 letters, which fill
// exactly three eight-byte chunks.
constexpr CKeywordEntry CKeywordTable[kKeywordCount] = {
    {KW_MIL, "MIL"}, {KW_DIP, "DIP"}, {KW_ADM, "ADM"}, {KW_oMIL, "oMIL"}, {KW_oDIP, "oDIP"},
    {KW_oADM, "oADM"}, {KW_inf, "inf"}, {KW_cav, "cav"}, {KW_art, "art"}, {KW_infantry, "infantry"},
    {KW_cavalry, "cavalry"}, {KW_artillery, "artillery"}, {KW_history, "history"},
    {KW_technology, "technology"}, {KW_name, "name"}, {KW_list, "list"}, {KW_religion, "religion"},
    {KW_values, "values"}, {KW_country, "country"}, {KW_unit, "unit"}, {KW_landunit, "landunit"},
    {KW_navalunit, "navalunit"}, {KW_city, "city"}, {KW_level, "level"}, {KW_core, "core"},
    {KW_discovered, "discovered"}, {KW_monopoly, "monopoly"}, {KW_location, "location"},
    {KW_dateCompleted, "dateCompleted"}, {KW_datePurchased, "datePurchased"},
    {KW_owningCountry, "owningCountry"}, {KW_controllingCountry, "controllingCountry"},
    {KW_province_revoltrisk, "province_revoltrisk"}, {KW_gold, "gold"},
    {KW_dateupgraded, "dateupgraded"}, {KW_globaldata, "globaldata"}, {KW_data, "data"},
    {KW_year, "year"}, {KW_month, "month"}, {KW_day, "day"}, {KW_date, "date"},
    {KW_january, "january"}, {KW_february, "february"}, {KW_march, "march"}, {KW_april, "april"},
    {KW_may, "may"}, {KW_june, "june"}, {KW_july, "july"}, {KW_august, "august"},
    {KW_september, "september"}, {KW_october, "october"}, {KW_november, "november"},
    {KW_december, "december"}, {KW_tag, "tag"}, {KW_control, "control"}, {KW_warships, "warships"},
    {KW_galleys, "galleys"}, {KW_transports, "transports"}, {KW_stability, "stability"},
    {KW_colonists, "colonists"}, {KW_merchants, "merchants"}, {KW_manufactory, "manufactory"},
    {KW_mine, "mine"}, {KW_major, "major"}, {KW_tradingpost, "tradingpost"}, {KW_yes, "yes"},
    {KW_no, "no"}, {KW_monarch, "monarch"}, {KW_wakemonarch, "wakemonarch"},
    {KW_sleepmonarch, "sleepmonarch"}, {KW_wakeleader, "wakeleader"},
    {KW_sleepleader, "sleepleader"}, {KW_deathdate, "deathdate"},
    {KW_controlledprovinces, "controlledprovinces"}, {KW_knownprovinces, "knownprovinces"},
    {KW_ownedprovinces, "ownedprovinces"}, {KW_nationalprovinces, "nationalprovinces"},
    {KW_treasury, "treasury"}, {KW_capital, "capital"}, {KW_leader, "leader"}, {KW_rank, "rank"},
    {KW_manuever, "manuever"}, {KW_negotiation, "negotiation"}, {KW_fire, "fire"},
    {KW_shock, "shock"}, {KW_siege, "siege"}, {KW_expirydate, "expirydate"},
    {KW_diplomacy, "diplomacy"}, {KW_diplomats, "diplomats"}, {KW_relation, "relation"},
    {KW_war, "war"}, {KW_atwar, "atwar"}, {KW_casusbelli, "casusbelli"},
    {KW_permanent, "permanent"}, {KW_temporary, "temporary"}, {KW_alliance, "alliance"},
    {KW_against, "against"}, {KW_action, "action"}, {KW_dynasticalliance, "dynasticalliance"},
    {KW_militaryalliance, "militaryalliance"}, {KW_vassalization, "vassalization"},
    {KW_annexation, "annexation"}, {KW_iamvassal, "iamvassal"}, {KW_type, "type"},
    {KW_loan, "loan"}, {KW_interest, "interest"}, {KW_amount, "amount"}, {KW_latin, "latin"},
    {KW_exotic, "exotic"}, {KW_china, "china"}, {KW_offset, "offset"}, {KW_land, "land"},
    {KW_naval, "naval"}, {KW_trade, "trade"}, {KW_infra, "infra"}, {KW_value, "value"},
    {KW_group, "group"}, {KW_te, "te"}, {KW_pe, "pe"}, {KW_research, "research"},
    {KW_landthresholds, "landthresholds"}, {KW_navalthresholds, "navalthresholds"},
    {KW_startdate, "startdate"}, {KW_enddate, "enddate"}, {KW_refusetrade, "refusetrade"},
    {KW_bank, "bank"}, {KW_stock, "stock"}, {KW_cancelledloans, "cancelledloans"},
    {KW_increase, "increase"}, {KW_colonialnation, "colonialnation"},
    {KW_colonialattempts, "colonialattempts"}, {KW_conquistador, "conquistador"},
    {KW_explorer, "explorer"}, {KW_general, "general"}, {KW_admiral, "admiral"},
    {KW_privateer, "privateer"}, {KW_traders, "traders"}, {KW_tweakable, "tweakable"},
    {KW_tiv, "tiv"}, {KW_fortress, "fortress"}, {KW_coastal, "coastal"},
    {KW_gim_merchant, "gim_merchant"}, {KW_basevalue, "basevalue"}, {KW_monarchadm, "monarchadm"},
    {KW_nations, "nations"}, {KW_rtp, "rtp"}, {KW_mti, "mti"}, {KW_tradelevel, "tradelevel"},
    {KW_gim_alliance, "gim_alliance"}, {KW_monarchdip, "monarchdip"}, {KW_canceled, "canceled"},
    {KW_running, "running"}, {KW_nation, "nation"}, {KW_gim_efficiency, "gim_efficiency"},
    {KW_gim_prod_facility, "gim_prod_facility"},
    {KW_gim_prod_facility_result, "gim_prod_facility_result"}, {KW_perfect, "perfect"},
    {KW_success, "success"}, {KW_failure, "failure"}, {KW_mpi, "mpi"}, {KW_gim_tech, "gim_tech"},
    {KW_monarchmil, "monarchmil"}, {KW_manuf, "manuf"}, {KW_delay, "delay"},
    {KW_gim_tech_result, "gim_tech_result"}, {KW_citylimit, "citylimit"}, {KW_colony, "colony"},
    {KW_buildingtime, "buildingtime"}, {KW_carrack, "carrack"}, {KW_galleon, "galleon"},
    {KW_battery, "battery"}, {KW_vaisseau, "vaisseau"}, {KW_triple, "triple"},
    {KW_galley, "galley"}, {KW_transport, "transport"}, {KW_mercenaries, "mercenaries"},
    {KW_terrain_cost, "terrain_cost"}, {KW_clear, "clear"}, {KW_marsh, "marsh"},
    {KW_forest, "forest"}, {KW_mountain, "mountain"}, {KW_desert, "desert"}, {KW_sea, "sea"},
    {KW_terrain_cost_mod, "terrain_cost_mod"}, {KW_river, "river"}, {KW_load, "load"},
    {KW_unload, "unload"}, {KW_undiscovered, "undiscovered"}, {KW_winter, "winter"},
    {KW_storm, "storm"}, {KW_land_attrition, "land_attrition"}, {KW_food, "food"},
    {KW_terrain, "terrain"}, {KW_weather, "weather"}, {KW_poor, "poor"}, {KW_moonsoon, "moonsoon"},
    {KW_climate, "climate"}, {KW_tropical, "tropical"}, {KW_arctic, "arctic"},
    {KW_looted, "looted"}, {KW_leader_man, "leader_man"}, {KW_distance, "distance"},
    {KW_lastbankruptcy, "lastbankruptcy"}, {KW_lastpeace, "lastpeace"},
    {KW_extendedloans, "extendedloans"}, {KW_monarchtable, "monarchtable"},
    {KW_leadertable, "leadertable"}, {KW_cot, "cot"}, {KW_merchant, "merchant"},
    {KW_participant, "participant"}, {KW_breakvassal, "breakvassal"}, {KW_vassal, "vassal"},
    {KW_desc, "desc"}, {KW_picture, "picture"}, {KW_selectable, "selectable"},
    {KW_selectablenations, "selectablenations"}, {KW_header, "header"}, {KW_special, "special"},
    {KW_remark, "remark"}, {KW_category, "category"}, {KW_movement, "movement"}, {KW_port, "port"},
    {KW_attackers, "attackers"}, {KW_defenders, "defenders"}, {KW_attackerscore, "attackerscore"},
    {KW_defenderscore, "defenderscore"}, {KW_reformed, "reformed"},
    {KW_counterreform, "counterreform"}, {KW_catholic, "catholic"}, {KW_protestant, "protestant"},
    {KW_orthodox, "orthodox"}, {KW_muslim, "muslim"}, {KW_sunni, "sunni"}, {KW_shiite, "shiite"},
    {KW_pagan, "pagan"}, {KW_confucianism, "confucianism"}, {KW_buddhism, "buddhism"},
    {KW_hinduism, "hinduism"}, {KW_sprite, "sprite"}, {KW_bitmap, "bitmap"}, {KW_origin, "origin"},
    {KW_frames, "frames"}, {KW_speed, "speed"}, {KW_x, "x"}, {KW_y, "y"}, {KW_owned, "owned"},
    {KW_continent, "continent"}, {KW_exists, "exists"}, {KW_static, "static"},
    {KW_status, "status"}, {KW_palette, "palette"}, {KW_inflation, "inflation"},
    {KW_manpower, "manpower"}, {KW_peace, "peace"}, {KW_from, "from"}, {KW_to, "to"},
    {KW_numberofcolonies, "numberofcolonies"}, {KW_provinces, "provinces"},
    {KW_newowners, "newowners"}, {KW_cash, "cash"}, {KW_demanding, "demanding"},
    {KW_seperatefrom, "seperatefrom"}, {KW_seperateto, "seperateto"}, {KW_isbetter, "isbetter"},
    {KW_scheduled, "scheduled"}, {KW_background, "background"}, {KW_shortcut, "shortcut"},
    {KW_upper, "upper"}, {KW_lower, "lower"}, {KW_position, "position"}, {KW_lighted, "lighted"},
    {KW_press, "press"}, {KW_hold, "hold"}, {KW_up, "up"}, {KW_shadow, "shadow"},
    {KW_victorycondition, "victorycondition"}, {KW_vpvalue, "vpvalue"}, {KW_penvalue, "penvalue"},
    {KW_vpdesc, "vpdesc"}, {KW_vpcondition, "vpcondition"}, {KW_scenariotactics, "scenariotactics"},
    {KW_countrytactics, "countrytactics"}, {KW_modifiers, "modifiers"}, {KW_morale, "morale"},
    {KW_populationgrowth, "populationgrowth"}, {KW_historicalleader, "historicalleader"},
    {KW_historicalmonarch, "historicalmonarch"}, {KW_navalpercentage, "navalpercentage"},
    {KW_landpercentage, "landpercentage"}, {KW_tepercentage, "tepercentage"},
    {KW_pepercentage, "pepercentage"}, {KW_stabilitypercentage, "stabilitypercentage"},
    {KW_treasurypercentage, "treasurypercentage"}, {KW_ledger, "ledger"}, {KW_opinion, "opinion"},
    {KW_income, "income"}, {KW_military, "military"}, {KW_economy, "economy"},
    {KW_lastmonthincome, "lastmonthincome"}, {KW_lastmonthexpense, "lastmonthexpense"},
    {KW_lastyearincome, "lastyearincome"}, {KW_lastyearexpense, "lastyearexpense"},
    {KW_expense, "expense"}, {KW_thismonthincome, "thismonthincome"},
    {KW_thismonthexpense, "thismonthexpense"}, {KW_province, "province"},
    {KW_construction, "construction"}, {KW_flags, "flags"}, {KW_vp, "vp"}, {KW_basevp, "basevp"},
    {KW_discoveries, "discoveries"}, {KW_america, "america"}, {KW_asia, "asia"},
    {KW_quebec, "quebec"}, {KW_greatlake, "greatlake"}, {KW_capehorn, "capehorn"},
    {KW_goodhope, "goodhope"}, {KW_hudsonbay, "hudsonbay"}, {KW_alaska, "alaska"},
    {KW_panama, "panama"}, {KW_inlandchina, "inlandchina"}, {KW_amazones, "amazones"},
    {KW_northam, "northam"}, {KW_india, "india"}, {KW_kamtchatska, "kamtchatska"},
    {KW_california, "california"}, {KW_pacific, "pacific"}, {KW_australia, "australia"},
    {KW_beuraucracy, "beuraucracy"}, {KW_dynamism, "dynamism"}, {KW_emperor, "emperor"},
    {KW_shipyard, "shipyard"}, {KW_barrack, "barrack"}, {KW_bailiff, "bailiff"},
    {KW_cityrights, "cityrights"}, {KW_courthouse, "courthouse"},
    {KW_establishments, "establishments"}, {KW_colonyamerica, "colonyamerica"},
    {KW_colonyafrica, "colonyafrica"}, {KW_colonysiberia, "colonysiberia"},
    {KW_colonyoceania, "colonyoceania"}, {KW_tpindia, "tpindia"}, {KW_tpchina, "tpchina"},
    {KW_tpjapan, "tpjapan"}, {KW_changedreligion, "changedreligion"}, {KW_event, "event"},
    {KW_sleepevent, "sleepevent"}, {KW_ai, "ai"}, {KW_same, "same"}, {KW_neighbour, "neighbour"},
    {KW_enemies, "enemies"}, {KW_natives, "natives"}, {KW_empty, "empty"},
    {KW_importance, "importance"}, {KW_area, "area"}, {KW_region, "region"},
    {KW_exploration, "exploration"}, {KW_budget, "budget"}, {KW_activemissions, "activemissions"},
    {KW_archivedmissions, "archivedmissions"}, {KW_archivedgameevents, "archivedgameevents"},
    {KW_generic, "generic"}, {KW_population, "population"}, {KW_attrition, "attrition"},
    {KW_revolt, "revolt"}, {KW_whiteman, "whiteman"}, {KW_tutorial, "tutorial"},
    {KW_diplomaticdates, "diplomaticdates"}, {KW_combatlosses, "combatlosses"},
    {KW_attritionlosses, "attritionlosses"}, {KW_disbandlosses, "disbandlosses"},
    {KW_minimum, "minimum"}, {KW_extra, "extra"}, {KW_conquerable, "conquerable"},
    {KW_annexable, "annexable"}, {KW_vassalable, "vassalable"}, {KW_luxury, "luxury"},
    {KW_weapons, "weapons"}, {KW_navalequipment, "navalequipment"}, {KW_refinery, "refinery"},
    {KW_goods, "goods"}, {KW_transparency, "transparency"}, {KW_opacity, "opacity"},
    {KW_colonycost, "colonycost"}, {KW_tpcost, "tpcost"},
    {KW_merchantplacementcost, "merchantplacementcost"}, {KW_fortresscost, "fortresscost"},
    {KW_unitcost, "unitcost"}, {KW_manufacturycost, "manufacturycost"},
    {KW_efficiencymod, "efficiencymod"}, {KW_taxincomemod, "taxincomemod"},
    {KW_inflationmod, "inflationmod"}, {KW_revoltmod, "revoltmod"},
    {KW_landmaintenance, "landmaintenance"}, {KW_navalmaintenance, "navalmaintenance"},
    {KW_countrydifficulty, "countrydifficulty"}, {KW_countryeconomy, "countryeconomy"},
    {KW_countrymilitary, "countrymilitary"}, {KW_countrydiplomacy, "countrydiplomacy"},
    {KW_startyear, "startyear"}, {KW_endyear, "endyear"}, {KW_development, "development"},
    {KW_patrol, "patrol"}, {KW_add_countryculture, "add_countryculture"}, {KW_loansize, "loansize"},
    {KW_remove_countryculture, "remove_countryculture"}, {KW_provinceculture, "provinceculture"},
    {KW_eyr, "eyr"}, {KW_wealth, "wealth"}, {KW_landtech, "landtech"}, {KW_navaltech, "navaltech"},
    {KW_army, "army"}, {KW_navy, "navy"}, {KW_size, "size"}, {KW_source, "source"},
    {KW_destination, "destination"}, {KW_mecenat, "mecenat"}, {KW_expansion, "expansion"},
    {KW_interface, "interface"}, {KW_mouse, "mouse"}, {KW_mapmode, "mapmode"}, {KW_map, "map"},
    {KW_zoom, "zoom"}, {KW_state, "state"}, {KW_units, "units"}, {KW_cover, "cover"},
    {KW_assault, "assault"}, {KW_combat, "combat"}, {KW_movetime, "movetime"},
    {KW_siege_p, "siege_p"}, {KW_siege_d, "siege_d"}, {KW_siege_breaches, "siege_breaches"},
    {KW_retreat, "retreat"}, {KW_wardates, "wardates"}, {KW_event2start, "event2start"},
    {KW_missiontype, "missiontype"}, {KW_missionarea, "missionarea"},
    {KW_missionalliance, "missionalliance"}, {KW_missionareaname, "missionareaname"},
    {KW_missionname, "missionname"}, {KW_missionpercentage, "missionpercentage"},
    {KW_missiondescription, "missiondescription"}, {KW_numcities, "numcities"},
    {KW_numcolonies, "numcolonies"}, {KW_numtradingposts, "numtradingposts"},
    {KW_numgold, "numgold"}, {KW_missioncountry, "missioncountry"},
    {KW_missiontactics, "missiontactics"}, {KW_playername, "playername"},
    {KW_optionfile, "optionfile"}, {KW_gametype, "gametype"}, {KW_mod, "mod"}, {KW_saved, "saved"},
    {KW_option, "option"}, {KW_optionmode, "optionmode"}, {KW_culture, "culture"},
    {KW_policy, "policy"}, {KW_aristocracy, "aristocracy"}, {KW_centralization, "centralization"},
    {KW_innovative, "innovative"}, {KW_mercantilism, "mercantilism"}, {KW_offensive, "offensive"},
    {KW_quality, "quality"}, {KW_serfdom, "serfdom"}, {KW_set_ai_aggresive, "set_ai_aggresive"},
    {KW_set_difficulty, "set_difficulty"}, {KW_set_gamespeed, "set_gamespeed"},
    {KW_set_fow, "set_fow"}, {KW_set_rand_events, "set_rand_events"},
    {KW_set_hist_events, "set_hist_events"}, {KW_set_conq_capital, "set_conq_capital"},
    {KW_set_missions, "set_missions"}, {KW_set_basevp, "set_basevp"},
    {KW_tutorialfile, "tutorialfile"}, {KW_group1, "group1"}, {KW_group2, "group2"},
    {KW_group3, "group3"}, {KW_group4, "group4"}, {KW_group5, "group5"}, {KW_group6, "group6"},
    {KW_group7, "group7"}, {KW_group8, "group8"}, {KW_group9, "group9"}, {KW_group0, "group0"},
    {KW_include, "include"}, {KW_mission, "mission"}, {KW_dutch, "dutch"},
    {KW_progress, "progress"}, {KW_minister, "minister"}, {KW_wilderness, "wilderness"},
    {KW_tax, "tax"}, {KW_ferocity, "ferocity"}, {KW_efficiency, "efficiency"},
    {KW_tolerance, "tolerance"}, {KW_max, "max"}, {KW_nationalism, "nationalism"},
    {KW_badboy, "badboy"}, {KW_addcore, "addcore"}, {KW_removecore, "removecore"},
    {KW_access, "access"}, {KW_warned, "warned"}, {KW_guaranteed, "guaranteed"},
    {KW_religiousrevolt, "religiousrevolt"}, {KW_colonialrevolt, "colonialrevolt"},
    {KW_heretic, "heretic"}, {KW_conversion, "conversion"},
    {KW_provincereligion, "provincereligion"}, {KW_domestic, "domestic"},
    {KW_revoltrisk, "revoltrisk"}, {KW_revoltriskdate, "revoltriskdate"}, {KW_dynastic, "dynastic"},
    {KW_breakdynastic, "breakdynastic"}, {KW_inherit, "inherit"}, {KW_missionaries, "missionaries"},
    {KW_gainmanufactory, "gainmanufactory"}, {KW_losemanufactory, "losemanufactory"},
    {KW_gainbuilding, "gainbuilding"}, {KW_losebuilding, "losebuilding"},
    {KW_desertion, "desertion"}, {KW_provincetax, "provincetax"},
    {KW_provincemanpower, "provincemanpower"}, {KW_flag, "flag"}, {KW_trigger, "trigger"},
    {KW_and, "and"}, {KW_or, "or"}, {KW_not, "not"}, {KW_dormant, "dormant"}, {KW_which, "which"},
    {KW_free, "free"}, {KW_action_a, "action_a"}, {KW_action_b, "action_b"},
    {KW_action_c, "action_c"}, {KW_action_d, "action_d"}, {KW_command, "command"},
    {KW_style, "style"}, {KW_random, "random"}, {KW_conquer, "conquer"}, {KW_garrison, "garrison"},
    {KW_enemy, "enemy"}, {KW_supply, "supply"}, {KW_owner, "owner"}, {KW_notsupply, "notsupply"},
    {KW_base, "base"}, {KW_strategic, "strategic"}, {KW_secedeprovince, "secedeprovince"},
    {KW_id, "id"},
};

// The definition has to follow the table, because the constructor reads the rows during constant
// evaluation. The extern declaration in the header gives it external linkage; a constexpr variable
// without one would be local to this file, and the inline lookup used elsewhere would not link.
// Words with equal length and equal first eight letters start at the same slot: colonialnation and
// colonialrevolt both have 14 letters and begin with "colonial", so the later row moves on to the
// next free slot, and a lookup tells them apart by the second chunk, "nation" against "revolt".
constexpr CFoldedKeywordHash kFoldedKeywords;

// Gives the tree form of the keyword list, for callers that need a CStringTree rather than a
// single id. The reference stays valid until static objects are destroyed at exit, and every call
// gives the same tree. KeywordId doesn't go through it, so looking up a word never causes the tree
// to be built.
const CStringTree& KeywordIndex()
{
    // The lambda runs once, at the first call; the language makes other threads that arrive
    // meanwhile wait until it has finished. Filling a local tree inside it lets index itself be
    // const, so nothing can add words to it later.
    static const CStringTree index = [] {
        // Rows go in by table order, each with its word passed for the first two arguments and its
        // id for the third, so the tree knows the same words and ids as the hash.
        CStringTree tree;
        for (const CKeywordEntry& entry : CKeywordTable)
            tree.Insert(entry.word, entry.word, entry.id);
        return tree;
    }();
    return index;
}

// Lets a program pay for building the tree at a moment of its choosing instead of at the first
// lookup that needs it. Calling it again changes nothing, and leaving it out breaks nothing,
// because KeywordIndex builds the tree on demand and the hash is ready before any code runs.
void RegisterKeywords()
{
    // The returned reference is dropped on purpose; the call matters for its effect on the static
    // inside.
    KeywordIndex();
}

// For words that end in a zero byte. The pointer must not be null, since strlen reads through it
// at once. An empty string has length 0 and gives -1, the same answer as for a word that is no
// keyword.
int KeywordId(const char* word)
{
    // The length leaves out the terminator: "year" is passed on with 4.
    return KeywordId(word, static_cast<int>(std::strlen(word)));
}

// For words inside a larger text: exactly length bytes are read, so word needs neither a
// terminator nor readable bytes after it. That is the difference from KeywordIdInPaddedText, which
// loads eight bytes at a time from the caller's memory and needs the full padded size to be
// readable. The price is one small copy for each call. Case doesn't matter: "YEAR", "Year" and
// "year" all give KW_year.
int KeywordId(const char* word, int length)
{
    // Has to come before the copy: a longer word would run past the end of padded, and a negative
    // length would become a huge size once cast. The upper limit is the one Find applies,
    // kMaxLength being kPaddedKeywordText - 1, so no word that Find could match is turned away
    // here.
    if (length <= 0 || length >= kPaddedKeywordText)
        return -1;
    // Find loads whole chunks, so even a three-letter word causes eight bytes to be read. Zeroing
    // the buffer gives those extra bytes a defined value; the mask in Find then clears whatever
    // lies beyond length, so they don't affect the result.
    char padded[kPaddedKeywordText] = {};
    // The cast can't change the value, because length is at least 1 by now.
    std::memcpy(padded, word, static_cast<std::size_t>(length));
    // For "Tax" with length 3, folding turns 'T' (0x54) into 't' (0x74), the mask keeps the three
    // letters, and the slot with length 3 and the chunk "tax" answers KW_tax. Reaching an empty
    // slot first means the word is unknown and gives -1.
    return kFoldedKeywords.Find(padded, length);
}



// The reverse of KeywordId, used to get the text of an id. The word comes back in the table's
// spelling, so KW_dateCompleted gives "dateCompleted" with its capital, although lookups ignore
// case. The pointer leads to a string literal: it stays valid for the whole run and must not be
// freed. Ids outside the keyword range give null, so a caller that can hold other token types has
// to test the result before using it as text.
const char* KeywordWord(int id)
{
    // The table is kept in id order, so the entry of an id is found directly.
    if (id < kFirstKeywordId || id > kLastKeywordId)
        return nullptr;
    // The range test above keeps the index from being negative or past the row of kLastKeywordId.
    // An id of kFirstKeywordId + 2 reads row 2, which holds "ADM".
    const CKeywordEntry& entry = CKeywordTable[id - kFirstKeywordId];
    // Comparing the ids catches a row that is out of place: if two rows were swapped, their ids
    // would give null rather than each other's word. Text lookups would still work then, because
    // the hash stores the id from the row itself and doesn't depend on the order.
    return entry.id == id ? entry.word : nullptr;
}
