/*
 * Finds and places entries by walking from node 0 along the child indices until a node matches or
 * the path ends. Insert and FindNode take the same turns for a key, so a lookup passes the place
 * where Insert left it. FindId and FindText only turn FindNode's index, or its -1, into their own
 * answer.
 */
#include "base/StringTree.h"

#include "base/AsciiCase.h"
#include "base/CriticalError.h"

// Node 0 exists from the start, unused, so the loops and IsEmpty can read it without a size check.
CStringTree::CStringTree() : nodes(1) {}

void CStringTree::Insert(const char* key, const char* text, int id)
{
    int index = 0;
    while (nodes[index].used) {
        const int order = AsciiCompareNoCase(key, nodes[index].key.c_str());
        if (order == 0)
            CriticalError(" Duplicate string in text database %s", key);
        const bool goLeft = order <= 0;
        int child = goLeft ? nodes[index].left : nodes[index].right;
        if (child < 0) {
            child = static_cast<int>(nodes.size());
            // Growing the array may move its nodes, so the link is written through nodes[index]
            // afterwards, not through a reference taken before.
            nodes.emplace_back();
            (goLeft ? nodes[index].left : nodes[index].right) = child;
        }
        index = child;
    }
    Node& node = nodes[index];
    node.key = key;
    node.text = text;
    node.id = id;
    node.used = true;
}

int CStringTree::FindNode(const char* key) const
{
    int index = 0;
    while (index >= 0 && nodes[index].used) {
        const int order = AsciiCompareNoCase(key, nodes[index].key.c_str());
        if (order == 0)
            return index;
        index = order < 0 ? nodes[index].left : nodes[index].right;
    }
    return -1;
}

int CStringTree::FindId(const char* key) const
{
    const int index = FindNode(key);
    return index < 0 ? -1 : nodes[index].id;
}

const char* CStringTree::FindText(const char* key) const
{
    const int index = FindNode(key);
    // Points into the node's own string, so a later Insert can invalidate it.
    return index < 0 ? kUnknownString : nodes[index].text.c_str();
}

const char* CStringTree::FindTextById(int id) const
{
    int index = 0;
    while (index >= 0 && nodes[index].used) {
        if (nodes[index].id == id)
            return nodes[index].text.c_str();
        index = nodes[index].id < id ? nodes[index].right : nodes[index].left;
    }
    return kUnknownString;
}
