#pragma once

// The province records' defaults, from "db\province.csv": one header line,
// then line i fills record i (0..1614). After the rows it rebuilds the
// neighbour lists from the adjacency table (terrain is known only now) and
// adds the nine straits. It lives with the map because it runs the map's
// neighbour loader and area lookups.
class ProvinceDatabase {
public:
    static constexpr const char* kFileName = "db\\province.csv";

    // Resets every record's scenario state and fills its database fields.
    // A file whose bytes are those of the last load is not parsed again: the
    // answers its rows got then are replayed through the same row reading,
    // or, while no debug trace is listening and the bounding boxes are those
    // of the last load, the records take what the rows gave them then.
    // False when the file is missing or has fewer than 1615 rows (the editor
    // cannot work without them); the records then keep their reset state.
    static bool Load();

    // The religion code of a column-4 word (without regard to case); 7 for a
    // word that names none.
    static int ReligionFromWord(const char* word);
};
