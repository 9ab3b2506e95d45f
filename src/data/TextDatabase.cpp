/*
 * Stores texts in a ternary search tree and looks them up by key. Load clears the tree, then reads
 * the file while Add only queues the entries; EndBuild sorts the queue, drops repeated keys and
 * passes the rest to Insert, middle ones first. Outside a build, Add inserts at once. Find and
 * Insert walk the tree by the same byte comparison, which must stay the same in both. The nodes
 * own the texts, and RemoveAll moves them to a retired list so that old pointers stay usable.
 */
#include "data/TextDatabase.h"

#include "data/CsvFile.h"
#include "base/AsciiCase.h"
#include "base/CriticalError.h"
#include "base/DataPath.h"
#include "base/StringTree.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

std::unique_ptr<char[]> CopyText(std::string_view text)
{
    auto copy = std::make_unique<char[]>(text.size() + 1);
    std::memcpy(copy.get(), text.data(), text.size());
    copy[text.size()] = '\0';
    return copy;
}

// The file writes a line break inside a text as backslash and n.
std::string ExpandLineBreaks(const char* text)
{
    std::string result;
    for (const char* p = text; *p != '\0'; ++p) {
        // p[1] is at worst the terminator, so a lone backslash at the end is copied as it is.
        if (p[0] == '\\' && p[1] == 'n') {
            result += "\r\n";
            ++p;
        } else {
            result += *p;
        }
    }
    return result;
}

} // namespace

CTextDatabase::~CTextDatabase()
{
    FreeNodes(root, nullptr);
}

const char* CTextDatabase::Find(const char* key) const
{
    if (key == nullptr || key[0] == '\0')
        return nullptr;
    const auto* p = reinterpret_cast<const unsigned char*>(key);
    const Node* node = root;
    while (node != nullptr) {
        const unsigned char kc = AsciiLower(*p);
        const unsigned char nc = AsciiLower(node->c);
        if (kc < nc) {
            node = node->lo;
        } else if (kc > nc) {
            node = node->hi;
        } else {
            // The node of the last byte may hold no text: with only CAT stored, CA ends on an
            // inner node and gives null.
            if (p[1] == '\0')
                return node->text.get();
            ++p;
            node = node->eq;
        }
    }
    return nullptr;
}

// Follows the links down and creates missing nodes on the way, holding the address of the link so
// that a new node is attached where the search ran out. The key must not be empty, because p[1] is
// read to find its end; Add turns such keys away.
void CTextDatabase::Insert(const char* key, std::unique_ptr<char[]> text)
{
    const auto* p = reinterpret_cast<const unsigned char*>(key);
    Node** link = &root;
    for (;;) {
        if (*link == nullptr) {
            *link = new Node;
            (*link)->c = *p;
        }
        Node* node = *link;
        const unsigned char kc = AsciiLower(*p);
        const unsigned char nc = AsciiLower(node->c);
        if (kc < nc) {
            link = &node->lo;
        } else if (kc > nc) {
            link = &node->hi;
        } else if (p[1] == '\0') {
            // Replacing frees the earlier text, so pointers that Find gave out for it become
            // invalid.
            node->text = std::move(text);
            ++entryCount;
            return;
        } else {
            ++p;
            link = &node->eq;
        }
    }
}

void CTextDatabase::BeginBuild()
{
    building = true;
}

void CTextDatabase::EndBuild()
{
    building = false;

    std::vector<PendingEntry*> sorted;
    sorted.reserve(static_cast<std::size_t>(pending.Count()));
    for (PendingEntry* entry : pending)
        sorted.push_back(entry);
    // Stable, so entries of the same key keep the order of their lines.
    std::stable_sort(sorted.begin(), sorted.end(), [](const PendingEntry* a, const PendingEntry* b) {
        return AsciiCompareNoCase(a->key.c_str(), b->key.c_str()) < 0;
    });

    // Middle-first insertion would let an earlier line of a repeated key
    // overwrite a later one; only the last line of each key takes part, the
    // earlier ones count as insertions that were replaced.
    std::vector<PendingEntry*> order;
    order.reserve(sorted.size());
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        if (i + 1 < sorted.size() &&
            AsciiCompareNoCase(sorted[i]->key.c_str(), sorted[i + 1]->key.c_str()) == 0) {
            ++entryCount;
            continue;
        }
        order.push_back(sorted[i]);
    }

    const std::size_t n = order.size();
    // Start and step shrink by about half in each pass, so middle entries go in before their
    // neighbours. With n = 7, start 3 and step 4 insert entry 3; start 1 and step 2 insert 1 and
    // 5; start 0 and step 1 insert 0, 2, 4 and 6.
    std::size_t step = (n + 1) / 2;
    std::size_t start = n / 2;
    while (step > 0) {
        for (std::size_t i = start; i < n; i += step) {
            if (!order[i]->inserted) {
                Insert(order[i]->key.c_str(), std::move(order[i]->text));
                order[i]->inserted = true;
            }
        }
        start /= 2;
        // Step 1 must fall to 0 here, as rounding up would keep it at 1 and the loop would not
        // end.
        step = step > 2 ? (step + 1) / 2 : step / 2;
    }
    // The passes can miss entry 0: with n = 4 they insert 2, then 1 and 3, and step reaches 0
    // before start 0 is used.
    for (PendingEntry* entry : order) {
        if (!entry->inserted) {
            Insert(entry->key.c_str(), std::move(entry->text));
            entry->inserted = true;
        }
    }
    // Done last, because sorted and order only point at entries that pending owns.
    pending.DeleteAll();
}

void CTextDatabase::FreeNodes(Node* node, std::vector<std::unique_ptr<char[]>>* keptTexts)
{
    // An explicit stack: the chains of lo and hi links can be long.
    std::vector<Node*> stack;
    if (node != nullptr)
        stack.push_back(node);
    while (!stack.empty()) {
        Node* current = stack.back();
        stack.pop_back();
        for (Node* child : {current->lo, current->eq, current->hi}) {
            if (child != nullptr)
                stack.push_back(child);
        }
        // Moving the pointer leaves the characters at the same address, which keeps earlier Find
        // results valid.
        if (keptTexts != nullptr && current->text)
            keptTexts->push_back(std::move(current->text));
        delete current;
    }
}

void CTextDatabase::RemoveAll()
{
    FreeNodes(root, &retiredTexts);
    root = nullptr;
    pending.DeleteAll();
    entryCount = 0;
}

void CTextDatabase::Clear()
{
    FreeNodes(root, nullptr);
    root = nullptr;
    pending.DeleteAll();
    retiredTexts.clear();
    entryCount = 0;
}

void CTextDatabase::ForEachText(const std::function<void(const char*)>& function) const
{
    // Each node is visited twice: once to lay out its subtrees in key order
    // (lo, own text, eq, hi), once to hand out its text.
    struct Step {
        const Node* node;
        bool expand;
    };
    std::vector<Step> stack;
    if (root != nullptr)
        stack.push_back({root, true});
    while (!stack.empty()) {
        const Step step = stack.back();
        stack.pop_back();
        if (!step.expand) {
            if (step.node->text)
                function(step.node->text.get());
            continue;
        }
        // Pushed in reverse, since the stack hands back the last one first. A node's own text
        // comes before eq, so CAT precedes CATS.
        if (step.node->hi != nullptr)
            stack.push_back({step.node->hi, true});
        if (step.node->eq != nullptr)
            stack.push_back({step.node->eq, true});
        stack.push_back({step.node, false});
        if (step.node->lo != nullptr)
            stack.push_back({step.node->lo, true});
    }
}

void CTextDatabase::Add(const char* key, std::string_view text)
{
    if (key == nullptr || key[0] == '\0')
        return;
    if (building) {
        auto* entry = new PendingEntry;
        entry->text = CopyText(text);
        entry->key = key;
        pending.Add(entry);
        return;
    }
    Insert(key, CopyText(text));
}

int CTextDatabase::Depth() const
{
    // Counts nodes, with eq links included: an empty tree gives 0, CAT alone gives 3.
    int deepest = 0;
    std::vector<std::pair<const Node*, int>> stack;
    if (root != nullptr)
        stack.emplace_back(root, 1);
    while (!stack.empty()) {
        const auto [node, depth] = stack.back();
        stack.pop_back();
        deepest = std::max(deepest, depth);
        for (const Node* child : {node->lo, node->eq, node->hi}) {
            if (child != nullptr)
                stack.emplace_back(child, depth + 1);
        }
    }
    return deepest;
}

bool CTextDatabase::Load(int column)
{
    // Cleared before the column is checked, so a bad column also leaves the database empty.
    Clear();
    if (column < 0 || column >= kColumnCount)
        return false;
    BeginBuild();

    CCsvFile csv(ResolveDataPath(kFileName).c_str());
    std::vector<char> key(kFieldSize);
    std::vector<char> other(kFieldSize);
    std::vector<char> chosen(kFieldSize);
    for (;;) {
        const bool more = csv.ReadField(key.data(), key.size());
        if (AsciiEqualNoCase(key.data(), "#EOF") || !more)
            break;
        if (key[0] != '#' && std::strlen(key.data()) >= 2) {
            for (const char* p = key.data(); *p != '\0'; ++p) {
                if (*p == ' ')
                    CriticalError("ERROR in language file, token '%s'\n", key.data());
            }
            // Without this, a line cut short by the end of the file could take over the text of
            // the line before.
            chosen[0] = '\0';
            for (int i = 0; i < kColumnCount; ++i) {
                std::vector<char>& target = i == column ? chosen : other;
                if (!csv.ReadField(target.data(), target.size()))
                    break;
            }
            Add(key.data(), ExpandLineBreaks(chosen.data()));
        }
        if (!csv.SkipLines(1))
            break;
    }
    // Each break out of the loop leads here; without this call the entries would stay pending and
    // Find would see none of them.
    EndBuild();
    return true;
}

CTextDatabase& TextDatabase()
{
    static CTextDatabase database;
    return database;
}

const char* Translate(const char* key)
{
    const char* text = TextDatabase().Find(key);
    return text != nullptr ? text : CStringTree::kUnknownString;
}
