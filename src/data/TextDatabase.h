#pragma once

#include "base/OwningList.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The game's text database: translations of the keys of game objects
// (country, province and religion names and the like) in one language,
// loaded from "config\text.csv". Keys are matched without regard to ASCII
// case.
//
// It is a ternary search tree. The file's keys arrive sorted, which would
// make a plain tree a long chain, so a load collects the entries between
// BeginBuild and EndBuild and then inserts the middle keys first.
class CTextDatabase {
public:
    CTextDatabase() = default;
    virtual ~CTextDatabase();
    CTextDatabase(const CTextDatabase&) = delete;
    CTextDatabase& operator=(const CTextDatabase&) = delete;

    // The text of key; null when there is none.
    virtual const char* Find(const char* key) const;

    // Between these two, Add only collects the entries.
    virtual void BeginBuild();
    virtual void EndBuild();

    // Forgets every key. The texts stay valid (pointers handed out by Find
    // keep working) until Clear or destruction frees them.
    virtual void RemoveAll();

    // Calls function with every text in key order.
    virtual void ForEachText(const std::function<void(const char*)>& function) const;

    // Stores a copy of text under key, replacing an earlier text of the same
    // key. An empty key cannot be stored and is ignored.
    virtual void Add(const char* key, std::string_view text);

    // Forgets every key and frees every text.
    virtual void Clear();

    // Loads "config\text.csv", taking the texts of one language column (0 to
    // 9). A file that cannot be opened leaves the database empty.
    bool Load(int column);

    // Insertions so far, replacements included.
    std::int32_t EntryCount() const { return entryCount; }
    bool IsBuilding() const { return building; }
    bool IsEmpty() const { return root == nullptr; }

    // The length of the longest path from the root, for checking the shape.
    int Depth() const;

    static constexpr const char* kFileName = "config\\text.csv";
    static constexpr int kColumnCount = 10;
    // Room for one field of the file.
    static constexpr std::size_t kFieldSize = 8192;

private:
    struct Node {
        std::unique_ptr<char[]> text; // null on inner nodes
        unsigned char c = 0;
        Node* lo = nullptr;
        Node* hi = nullptr;
        Node* eq = nullptr;
    };

    struct PendingEntry {
        std::unique_ptr<char[]> text;
        std::string key;
        bool inserted = false;
    };

    void Insert(const char* key, std::unique_ptr<char[]> text);
    // Frees every node below and including node; texts are moved to
    // keptTexts when it is not null, freed otherwise.
    static void FreeNodes(Node* node, std::vector<std::unique_ptr<char[]>>* keptTexts);

    Node* root = nullptr;
    bool building = false;
    std::int32_t entryCount = 0;
    COwningList<PendingEntry> pending;
    // Texts of keys forgotten by RemoveAll, kept alive until Clear.
    std::vector<std::unique_ptr<char[]>> retiredTexts;
};

// The one text database of the program.
CTextDatabase& TextDatabase();

// The text of key in the text database, or "UNKNOWN STRING WANTED\n"
// (CStringTree::kUnknownString, the answer of every text table for a key it
// does not know).
const char* Translate(const char* key);
