/*
 * Checks how script values are shared, queried, changed and copied. A value starts with no holder;
 * lists and pairs count as holders of what they contain, and a value is destroyed when its last
 * holder lets go. Lists find and remove items by address, not by content. Copies differ by class:
 * a cloned pair gets a value of its own, while a cloned list shares its items with the original.
 */
#include "script/BoolValue.h"
#include "script/FloatValue.h"
#include "script/IdentifierValue.h"
#include "script/IntValue.h"
#include "script/KeywordTable.h"
#include "script/KeywordValue.h"
#include "script/ListValue.h"
#include "script/PairValue.h"
#include "script/StringValue.h"
#include "support/PrintValue.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// A list of n pairs "value = 1", "value = 2", ...
CListValue* PairList(int n)
{
    auto* list = new CListValue;
    for (int i = 1; i <= n; ++i)
        list->Add(MakePair(KW_value, new CIntValue(i)));
    return list;
}

// Counts destructions, to see when sharing lets a value go.
class CWatchedValue : public CIntValue {
public:
    CWatchedValue(int initial, int* destroyedCounter) : CIntValue(initial), destroyed(destroyedCounter) {}
    ~CWatchedValue() override { ++*destroyed; }
    int* destroyed;
};

TEST(ValueTree, SharedValuesLiveUntilTheirLastHolderLetsGo)
{
    int destroyed = 0;
    auto* shared = new CWatchedValue(7, &destroyed);
    auto* first = new CListValue;
    auto* second = new CListValue;
    first->Add(shared);
    second->Add(shared);
    EXPECT_EQ(shared->RefCount(), 2);

    // The new list has no holder, so this takes its count to 1 and back to 0, which destroys the
    // list and drops its hold on the shared value.
    first->Retain();
    first->Release(); // the first list goes, the shared value stays
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(shared->RefCount(), 1);

    second->Remove(shared); // by identity: lets go of it
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(second->Count(), 0);
    // Nothing ever held this list, so it is deleted directly and not through Release.
    delete second;
}

TEST(ValueTree, ListsRemoveAndFindTheVeryObject)
{
    CValueRef list(new CListValue);
    CListValue& items = *list->AsList();
    auto* five = new CIntValue(5);
    CIntValue otherFive(5);
    items.Add(five);
    items.Add(new CIntValue(6));
    EXPECT_TRUE(items.Contains(five));
    EXPECT_FALSE(items.Contains(&otherFive));
    items.Remove(&otherFive); // not an item: nothing changes
    EXPECT_EQ(items.Count(), 2);
    EXPECT_EQ(PrintValue(items), "{ 5 6 } ");
}

TEST(ValueTree, AbsorbMergesListsAndAddsOtherValues)
{
    // Declared before target, since the watched value adds to it when target is destroyed at the
    // end of the test.
    int destroyed = 0;
    CValueRef target(new CListValue);
    CListValue& list = *target->AsList();
    list.Add(MakePair(KW_tag, new CStringValue("ENG")));

    auto* sub = new CListValue;
    auto* watched = new CWatchedValue(3, &destroyed);
    sub->Add(MakePair(KW_gold, watched));
    sub->Add(MakePair(KW_stability, new CIntValue(1)));
    list.Absorb(sub); // sub is emptied and released; its items move over
    // An integer is no list, so it becomes a single item: 1 + 2 + 1 gives the count of 4 below.
    list.Absorb(new CIntValue(9));

    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(destroyed, 0);
    // The pair is the value's one holder; moving the pair between lists does not touch the value's
    // own count.
    EXPECT_EQ(watched->RefCount(), 1);
    EXPECT_EQ(PrintValue(list), "{ \r\n    tag = \"ENG\" \r\n    gold = 3 \r\n    stability = 1 \r\n    9 \r\n    } ");
}

TEST(ValueTree, PairSetValueKeepsTheObjectWhenItCanTakeTheContent)
{
    CValueRef pair(MakePair(KW_gold, new CFloatValue(1.0f)));
    CValue* before = pair->GetValue();
    // The new content is copied into the old object, so pointers taken from GetValue earlier stay
    // valid.
    pair->SetValue(new CFloatValue(2.5f));
    EXPECT_EQ(pair->GetValue(), before);
    EXPECT_EQ(pair->GetValue()->GetFloat(), 2.5f);

    pair->SetValue(new CIntValue(4)); // a float takes an int's content through GetFloat
    EXPECT_EQ(pair->GetValue(), before);
    // An integer answers GetFloat with 0.0f, so the pair now holds 0.0f and not 4.
    EXPECT_EQ(pair->GetValue()->GetFloat(), 0.0f);

    auto* list = new CListValue;
    list->Add(new CIntValue(1));
    CValueRef listPair(MakePair(KW_values, list));
    auto* replacement = new CListValue;
    listPair->SetValue(replacement); // lists take no content: the value is replaced
    EXPECT_EQ(listPair->GetValue(), replacement);

    CValueRef identifier(MakePair(KW_leader, new CIdentifierValue({4712, 1})));
    identifier->SetValue(new CIdentifierValue({4713, 2}));
    EXPECT_EQ(identifier->GetValue()->GetIdentifier(), (CIdentifier{4713, 2}));
}

TEST(ValueTree, QueriesAnswerByClass)
{
    CValueRef pair(MakePair(KW_name, new CStringValue("Paris")));
    EXPECT_EQ(pair->Type(), VALUE_PAIR);
    EXPECT_TRUE(pair->IsPair());
    EXPECT_FALSE(pair->IsData());
    EXPECT_EQ(pair->GetKeywordId(), KW_name);
    EXPECT_STREQ(pair->GetName(), "name");
    EXPECT_STREQ(pair->GetValue()->GetString(), "Paris");
    EXPECT_EQ(pair->AsKeyword()->GetKeywordId(), KW_name);

    CValueRef list(new CListValue);
    EXPECT_EQ(list->Type(), VALUE_LIST);
    EXPECT_TRUE(list->IsData());
    EXPECT_EQ(list->AsList(), list.get());
    EXPECT_EQ(list->AsPair(), nullptr);
    // A list answers GetValue with itself, so a caller can ask a bare list and a pair for their
    // value in the same way.
    EXPECT_EQ(list->GetValue(), list.get());
    EXPECT_FALSE(list->AssignFrom(*pair));

    CValueRef id(new CIdentifierValue({4712, 3}));
    EXPECT_EQ(id->Type(), VALUE_KEYWORD);
    EXPECT_EQ(id->GetKeywordId(), KW_id);
    EXPECT_TRUE(id->IsData());

    CValueRef number(new CIntValue(12));
    // Queries that do not fit the class answer with a neutral value; GetFloat gives 0.0f here
    // although the integer is 12.
    EXPECT_EQ(number->GetFloat(), 0.0f);
    EXPECT_STREQ(number->GetString(), "");
    EXPECT_STREQ(number->GetName(), "");
    EXPECT_TRUE(number->GetIdentifier().IsNull());
}

// The content of a value of each class that the test below makes.
std::string Content(CValue& value)
{
    // A list adds its count and goes on with its last item, so an empty list must not come here:
    // back() needs an item. Two pairs give "list 2 value " followed by the description of the
    // integer 2.
    if (CListValue* list = value.AsList())
        return "list " + std::to_string(list->Count()) + " " + Content(*list->Items().back());
    if (value.IsPair())
        return std::string(value.GetName()) + " " + Content(*value.GetValue());
    return std::to_string(value.Type()) + " " + std::to_string(value.GetInt()) + " " + value.GetString() + " " +
           std::to_string(value.GetIdentifier().id) + " " + std::to_string(value.GetKeywordId());
}

TEST(ValueTree, ValuesOfEverySizeKeepTheirContentWhileOthersComeAndGo)
{
    // Values of every class and size are made and let go in turns, so that
    // later ones take the memory of earlier ones; each must keep its own.
    std::vector<std::string> expected;
    // Each holder has its own allocation, so one value can be let go by resetting its slot while
    // the others keep their positions.
    std::vector<std::unique_ptr<CValueRef>> held;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 3000; ++i) {
            CValue* value = nullptr;
            switch (i % 6) {
            case 0: value = new CIntValue(i); break;
            case 1: value = new CStringValue(std::to_string(i).c_str()); break;
            case 2: value = new CIdentifierValue({4712, i}); break;
            case 3: value = MakePair(KW_gold, new CIntValue(i)); break;
            case 4: value = new CKeywordValue(KW_january + i % 12); break;
            // Here i = 5, 11, 17, 23 and 29 give lists of 1, 2, 3, 4 and 5 pairs, so the lists
            // vary in length and are not empty.
            default: value = PairList(i % 5 + 1); break;
            }
            held.push_back(std::make_unique<CValueRef>(value));
            expected.push_back(Content(*value));
        }
        // Every other value goes; the next round takes its memory.
        for (std::size_t i = 0; i < held.size(); i += 2)
            held[i].reset();
    }
    // Even positions are empty by now and must not be dereferenced. A round makes 3000 values, an
    // even number, so position and i agree in parity: the survivors are strings, pairs and lists.
    for (std::size_t i = 1; i < held.size(); i += 2)
        EXPECT_EQ(Content(**held[i]), expected[i]) << i;
}

TEST(ValueTree, ClonesCopyContentAndListsShareItems)
{
    CValueRef pair(MakePair(KW_gold, new CFloatValue(1.25f)));
    CValueRef pairCopy(pair->Clone());
    // The clone reports a type of its own, so a comparison with VALUE_PAIR alone does not match
    // it.
    EXPECT_EQ(pairCopy->Type(), VALUE_PAIR_CLONE);
    EXPECT_NE(pairCopy->GetValue(), pair->GetValue());
    EXPECT_EQ(PrintValue(*pairCopy), "gold = 1.250 ");

    auto* item = new CStringValue("x");
    CValueRef list(new CListValue);
    list->AsList()->Add(item);
    CValueRef listCopy(list->Clone());
    EXPECT_TRUE(listCopy->AsList()->Contains(item));
    // One hold comes from each list: cloning the list adds a holder to the item instead of making
    // a second item.
    EXPECT_EQ(item->RefCount(), 2);
}

} // namespace
