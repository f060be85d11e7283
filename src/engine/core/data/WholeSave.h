#pragma once

#include "engine/core/data/TypeInfo.h"

/// For tools: a save that omits no default, and that meets every record on its way, however it is held.
class WholeSave
{
public:
    /// Sees a record, and the names of the fields that lead to it, each followed by a dot.
    using Visitor = FunctionRef<void(const TypeInfo&, void*, const std::string&)>;

    /// The member by which a saved record is told from a map.
    static constexpr std::string_view RecordMark = "$record";

    static Json Of(const TypeInfo& i_Type, const void* i_Object, ReferenceWriter i_References);
    static Json Of(const TypeInfo& i_Type, const void* i_Object, ReferenceWriter i_References, Visitor i_Visitor);

private:
    friend struct TypeInfo;

    explicit WholeSave(Visitor i_Visitor) : m_Visitor(i_Visitor) {}

    Json record(const TypeInfo& i_Type, const void* i_Object, ReferenceWriter i_References);

    /// The codecs all lead back to `TypeInfo::Save`, which hands over to this one.
    static inline WholeSave* s_Running = nullptr;

    Visitor m_Visitor;
    std::string m_Path;
};
