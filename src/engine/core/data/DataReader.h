#pragma once

#include "engine/core/FunctionRef.h"
#include "engine/core/Json.h"

#include <typeinfo>

class DataReader;
class Object;
struct Color;

/// Offered the candidates for a reference; takes the first that is of the right class, and then answers true.
using ReferenceTaker = FunctionRef<bool(Object&)>;

/// What a file being loaded knows of its surroundings.
class LoadContext
{
public:
    virtual const std::string& File() const = 0;
    /// Finds what the reader's value refers to, or reports why not.
    virtual void Resolve(const DataReader& i_Reference, const std::type_info& i_Wanted, ReferenceTaker i_Take) = 0;
    virtual const Color* NamedColor(std::string_view i_Name) = 0;

protected:
    ~LoadContext() = default;
};

/// A place in a file being loaded. It borrows the reader that it was made from.
class DataReader
{
public:
    DataReader(const Json& i_Value, LoadContext& i_Context, std::string_view i_Label = {})
        : m_Value(i_Value), m_Context(i_Context), m_Label(i_Label)
    {
    }

    const Json& Value() const { return m_Value; }
    LoadContext& Context() const { return m_Context; }

    DataReader Member(std::string_view i_Key) const;
    /// The item of an array, or the member of an object, at an index below `Value().Size()`.
    DataReader Item(size_t i_Index) const;

    /// Logs an error that names the file and this place in it.
    void Error(std::string_view i_Problem) const;
    /// Reports a value of the wrong form unless the condition holds; returns the condition.
    bool Expect(bool i_Condition, std::string_view i_Form) const;

private:
    std::string place() const;

    const Json& m_Value;
    LoadContext& m_Context;
    const DataReader* m_Parent = nullptr;
    std::string_view m_Label; ///< Empty for an item of an array.
    size_t m_Index = 0;
};
