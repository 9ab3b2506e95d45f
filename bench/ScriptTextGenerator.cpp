/*
 * Builds two kinds of made-up script text in memory: country blocks with cities and a leader, and
 * province blocks. Both functions work alike: an engine seeded with a constant supplies the
 * numbers, snprintf formats a piece into a stack buffer, and pieces are appended until the text
 * reaches the requested size. Size is tested only between blocks, so the last block is whole and
 * the text may run slightly over.
 */
#include "ScriptTextGenerator.h"

#include <cstdio>
#include <random>

std::string GenerateScriptText(std::size_t approximateBytes)
{
    static const char* const kTags[] = {"ENG", "FRA", "HAB", "SPA", "POR", "TUR", "RUS", "SWE"};
    std::mt19937 engine(1419);
    // The engine's result type may be wider than unsigned int; the cast makes each value match %u
    // in the variadic snprintf calls.
    auto random = [&engine] { return static_cast<unsigned>(engine()); };
    std::string text;
    // The margin covers the overshoot: a block is six pieces of at most 255 characters, 1530 in
    // all, so appending never reallocates.
    text.reserve(approximateBytes + 4096);
    char line[256];
    for (int block = 0; text.size() < approximateBytes; ++block) {
        const char* tag = kTags[block % 8];
        std::snprintf(line, sizeof line,
                      "# country block %d\r\ncountry = {\r\n\ttag = %s\r\n\ttreasury = %u.%03u\r\n"
                      "\townedprovinces = { %u %u %u %u %u %u }\r\n",
                      block, tag, random() % 1000, random() % 1000, random() % 1614, random() % 1614,
                      random() % 1614, random() % 1614, random() % 1614, random() % 1614);
        text += line;
        for (int city = 0; city < 4; ++city) {
            std::snprintf(line, sizeof line,
                          "\tcity = { name = \"City %u\" location = %u population = %u datePurchased = "
                          "{ year = %u month = march day = %u } }\r\n",
                          random() % 100000, random() % 1614, random() % 200000, 1419 + random() % 400,
                          random() % 30);
            text += line;
        }
        // The second closing brace ends the country block that the first piece opened; the city
        // pieces are balanced on their own.
        std::snprintf(line, sizeof line,
                      "\tleader = { id = { type = 4712 id = %u } name = \"General %u\" rank = %u "
                      "manuever = %u fire = %u shock = %u siege = %u }\r\n}\r\n",
                      random() % 100000, random() % 1000, random() % 6, random() % 6, random() % 6,
                      random() % 6, random() % 6);
        text += line;
    }
    return text;
}

std::string GenerateProvinceText(std::size_t approximateBytes)
{
    std::mt19937 engine(1614);
    auto random = [&engine] { return static_cast<unsigned>(engine()); };
    std::string text;
    text.reserve(approximateBytes + 4096);
    char block[1024];
    // Ids wrap after 1614: 1613 % 1614 + 1 is 1614, and 1614 % 1614 + 1 is 1.
    for (unsigned id = 1; text.size() < approximateBytes; id = id % 1614 + 1) {
        std::snprintf(block, sizeof block,
                      "province = {\r\n\tid = %u\r\n\tincome = %u\r\n\ttax = %u\r\n\twhiteman = yes\r\n"
                      "\tculture = scandinavian\r\n\treligion = catholic\r\n\tlooted = { year = %u month = may day = %u }\r\n"
                      "\tcity = {\r\n\t\tname = \"Town %u\"\r\n\t\tlocation = %u\r\n\t\tpopulation = %u.%03u\r\n"
                      "\t\tfortress = { level = %u }\r\n\t\tshipyard = yes\r\n\t\tbarrack = no\r\n"
                      "\t\tdatePurchased = { year = %u month = march day = %u }\r\n\t\t}\r\n\t}\r\n\r\n",
                      id, random() % 12, random() % 9, 1419 + random() % 400, random() % 30, random() % 100000, id,
                      random() % 200000, random() % 1000, random() % 7, 1419 + random() % 400, random() % 30);
        text += block;
    }
    return text;
}
