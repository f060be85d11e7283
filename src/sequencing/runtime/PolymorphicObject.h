#pragma once

#include "engine/core/Object.h"
#include "engine/core/TypeName.h"
#include "engine/core/math/Color.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Ravix::Commands
{
/// What editing tools show of an element of a list.
class IPolymorphicObject
{
public:
    virtual std::string Title() const = 0;
    virtual Color GetColor() const = 0;

protected:
    ~IPolymorphicObject() = default;
};

/// An element of an authored list whose entries differ in class; `T` is the base of its family.
template <class T>
class PolymorphicObject : public Authored, public Tracked, public IPolymorphicObject
{
public:
    explicit PolymorphicObject(bool i_IsExpanded = true) : m_IsExpanded(i_IsExpanded) {}

    static void Describe(Fields<PolymorphicObject>& i_Fields)
    {
        i_Fields.Add("m_IsExpanded", &PolymorphicObject::m_IsExpanded)
            .Add("m_Breakpoint", &PolymorphicObject::m_Breakpoint)
            .Add("m_IsEnabled", &PolymorphicObject::m_IsEnabled);
    }

    const std::type_info& BaseType() const { return typeid(T); }
    const std::type_info& FullType() const { return typeid(*this); }
    bool BreakPoint() const { return m_Breakpoint; }
    bool IsEnabled() const { return m_IsEnabled; }

    std::string Title() const override { return FullTypeName(FullType()); }
    Color GetColor() const override { return Color::White; }

private:
    bool m_IsExpanded;
    bool m_Breakpoint = false;
    bool m_IsEnabled = true;
};

class IPolymorphicObjectList
{
};

/// Such a list. Its entries may be empty.
template <class T>
class PolymorphicObjectObjectList : public Tracked, public IPolymorphicObjectList
{
public:
    using Entries = std::vector<std::shared_ptr<T>>;

    explicit PolymorphicObjectObjectList(Entries i_Entries = {}) : m_Entries(std::move(i_Entries)) {}

    Entries& AuthoredValue() { return m_Entries; }
    const Entries& All() const { return m_Entries; }
    int Length() const { return static_cast<int>(m_Entries.size()); }

    /// The index is clamped to the list.
    T* Get(int i_Index) const
    {
        return m_Entries.empty() ? nullptr : m_Entries[std::clamp(i_Index, 0, Length() - 1)].get();
    }

private:
    Entries m_Entries;
};
}
