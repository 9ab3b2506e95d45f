#pragma once

#include "script/Identifier.h"

#include <cstddef>

// The generic values through which every object is saved: each object builds
// a tree of values (its ToTree), and the tree prints itself through the token
// stream with the fixed layout of the game's files.
//
// Values are shared by counting: a value starts at 0; each holder (a pair's
// key or value, a list's item) adds one, and letting go subtracts one and
// destroys the value once the count falls below 1. The root of a tree is held
// by nobody: hold it in a CValueRef (or delete it) once it has been printed.

class CScriptWriter;
class CTokenStream;
class CCollectionValue;
class CListValue;
class CKeywordValue;
class CPairValue;

// Type codes of the value classes.
enum ValueType : int {
    VALUE_PAIR = 0,
    VALUE_LIST = 2,
    VALUE_INT = 4,
    VALUE_FLOAT = 5,
    VALUE_BOOL = 6,
    VALUE_STRING = 7,
    VALUE_KEYWORD = 10, // keywords and identifiers
    VALUE_PAIR_CLONE = 13,
};

class CValue {
public:
    explicit CValue(int valueType) : type(valueType) {}
    virtual ~CValue() = default;
    CValue(const CValue&) = delete;
    CValue& operator=(const CValue&) = delete;

    // Values live in the small-block pool (see SmallBlockPool.h).
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size);

    int Type() const { return type; }
    int RefCount() const { return refCount; }
    void Retain() { ++refCount; }
    void Release()
    {
        if (--refCount < 1)
            delete this;
    }

    virtual int GetKeywordId() const { return 0; }
    virtual int GetInt() const { return 0; }
    virtual float GetFloat() const { return 0.0f; }
    virtual bool GetBool() const { return false; }
    virtual const char* GetString() const { return ""; }
    virtual CCollectionValue* AsCollection() { return nullptr; }
    virtual CListValue* AsList() { return nullptr; }
    virtual CKeywordValue* AsKeyword() { return nullptr; }
    virtual const char* GetName();
    virtual CIdentifier GetIdentifier() const { return {}; }
    virtual CValue* GetValue() { return this; }
    virtual int SetValue(CValue* value);
    // Takes the other value's content when the classes allow it.
    virtual bool AssignFrom(const CValue& other);
    virtual bool IsData() const { return false; }
    virtual bool IsPair() const { return false; }
    virtual CValue* AsData() { return nullptr; }
    virtual CPairValue* AsPair() { return nullptr; }
    // Writes the value's text at the depth.
    virtual void Print(CScriptWriter& out, int depth) const;
    // Writes the value's text at the depth to the stream: 0, or -2 at the
    // first failed write (nothing more is written then).
    int Print(CTokenStream& stream, int depth) const;
    // A new value with the same content (count 0).
    virtual CValue* Clone() const;
    virtual CValue* Resolve(int /*argument*/) { return this; }

protected:
    int type;
    int refCount = 0;
};

// Holds one value for the length of a scope (counts it once, releases it at
// the end): the usual way to own the root of a tree.
class CValueRef {
public:
    CValueRef() = default;
    explicit CValueRef(CValue* held) : value(held)
    {
        if (value != nullptr)
            value->Retain();
    }
    ~CValueRef()
    {
        if (value != nullptr)
            value->Release();
    }
    CValueRef(const CValueRef&) = delete;
    CValueRef& operator=(const CValueRef&) = delete;

    CValue* get() const { return value; }
    CValue* operator->() const { return value; }
    CValue& operator*() const { return *value; }

private:
    CValue* value = nullptr;
};

// Values that hold plain content (numbers, texts, keywords, lists).
class CDataValue : public CValue {
public:
    using CValue::CValue;
    bool IsData() const override { return true; }
    CValue* AsData() override { return this; }
};

class CCollectionValue : public CDataValue {
public:
    using CDataValue::CDataValue;
    CCollectionValue* AsCollection() override { return this; }
    virtual void Add(CValue* value) = 0;
    virtual int Count() const = 0;
    virtual void Remove(CValue* value) = 0;
    virtual bool Contains(const CValue* value) const = 0;
};
