#pragma once

#include "engine/core/data/WrapperCodec.h"
#include "sequencing/locations/Location.h"
#include "sequencing/runtime/Args.h"

namespace Ravix::GetProperty
{
using Commands::Args;

/// What a getter gives when it has nothing to give.
template <class T>
T ZeroValue()
{
    if constexpr (std::is_same_v<T, Quaternion>)
        return NoRotation;
    else
        return T{};
}

class IProperty
{
public:
    virtual std::string ToString() const = 0;

protected:
    ~IProperty() = default;
};

/// One way of getting a `T` from a run's self and target.
template <class T>
class TPropertyTypeGet : public Authored
{
public:
    /// The label that editing tools show.
    virtual std::string String() const = 0;
    virtual T Get(const Args& /*i_Args*/) const { return ZeroValue<T>(); }
};

/// Holds the source that a designer chose, or none, and is authored as that source.
template <class TType, class TValue>
class TPropertyGet : public IProperty
{
public:
    explicit TPropertyGet(std::shared_ptr<TType> i_Source) : m_Property(std::move(i_Source)) {}
    virtual ~TPropertyGet() = default;

    std::shared_ptr<TType>& AuthoredValue() { return m_Property; }
    std::string ToString() const override { return m_Property ? m_Property->String() : "(none)"; }

    virtual TValue Get(const Args& i_Args) const { return m_Property ? m_Property->Get(i_Args) : ZeroValue<TValue>(); }
    /// With one object as both self and target.
    TValue Get(Args::Party i_Object) const { return Get(Args(i_Object)); }

protected:
    std::shared_ptr<TType> m_Property;
};

/// Gives the source class `Source` its `Create`, which makes a getter that is preset to it.
template <class Source, class Getter>
class SourceOf : public Getter::SourceBase
{
public:
    template <class... Settings>
    static Getter Create(Settings&&... i_Settings)
    {
        return Getter(std::make_shared<Source>(std::forward<Settings>(i_Settings)...));
    }
};

/// The shorthands "Self" and "Target"; null for any other data.
template <class Base, class SelfSource, class TargetSource>
std::unique_ptr<Base> SideFromShorthand(const DataReader& i_Data)
{
    if (i_Data.Value().Text() == "Self")
        return std::make_unique<SelfSource>();
    return i_Data.Value().Text() == "Target" ? std::make_unique<TargetSource>() : nullptr;
}

/// The shorthand of a fixed value, which is a list of three numbers; null for any other data.
template <class Base, class FixedSource>
std::unique_ptr<Base> FixedFromShorthand(const DataReader& i_Data)
{
    if (!i_Data.Value().IsArray())
        return nullptr;
    Vector3 value;
    ReadValue(i_Data, value);
    return std::make_unique<FixedSource>(value);
}

/// "(1.5, 0, 2.25)".
std::string Label(const Vector3& i_Vector);
std::string Label(const Vector2& i_Vector);
}
