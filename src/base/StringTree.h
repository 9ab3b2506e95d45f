#pragma once

#include <string>
#include <vector>

// An unbalanced binary search tree of {key, text, id}, ordered by the
// case-insensitive comparison of AsciiCase.h. It is the keyword index and the
// text tables. A key equal to one already present shows the duplicate box and
// goes to the left, so lookups keep answering with the first entry.
class CStringTree {
public:
    CStringTree();
    virtual ~CStringTree() = default;

    void Insert(const char* key, const char* text, int id);

    // The id of the first node whose key equals key; -1 when there is none.
    int FindId(const char* key) const;

    // The text of that node; "UNKNOWN STRING WANTED\n" when there is none.
    const char* FindText(const char* key) const;

    // Walks by id instead of key (right when the node's id is smaller). It
    // answers correctly only on a tree whose keys and ids grow together.
    virtual const char* FindTextById(int id) const;

    bool IsEmpty() const { return !nodes[0].used; }

    static constexpr const char* kUnknownString = "UNKNOWN STRING WANTED\n";

private:
    struct Node {
        std::string key;
        std::string text;
        int left = -1;
        int right = -1;
        int id = 0;
        bool used = false;
    };

    int FindNode(const char* key) const;

    // Nodes live in one array and link by index: no recursion anywhere, so a
    // degenerate (sorted-insert) tree cannot exhaust the stack.
    std::vector<Node> nodes;
};
