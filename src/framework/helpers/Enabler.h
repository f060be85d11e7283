/*
 * Pairs a value with an on/off flag, the flag living in a base that does not depend on the value's
 * type. Flag and value change independently, so readers must ask `IsEnabled` before they rely on
 * `Value`.
 */
#pragma once

#include "engine/core/data/Fields.h"

class Material;
class SceneObject;

namespace Ravix::Game::Helpers
{
class EnableValueCommon
{
public:
    explicit EnableValueCommon(bool i_IsEnabled = false) : m_IsEnabled(i_IsEnabled) {}

    bool IsEnabled() const { return m_IsEnabled; }
    void SetIsEnabled(bool i_IsEnabled) { m_IsEnabled = i_IsEnabled; }

protected:
    bool m_IsEnabled;
};

/// A value that counts only while it is enabled. In content, a bare value is an enabled one.
template <class T>
class EnablerValue : public EnableValueCommon
{
public:
    // Disabled, with the value of `T{}`.
    EnablerValue() = default;
    /// Disabled.
    explicit EnablerValue(T i_Value) : m_Value(std::move(i_Value)) {}
    EnablerValue(bool i_IsEnabled, T i_Value) : EnableValueCommon(i_IsEnabled), m_Value(std::move(i_Value)) {}

    static void Describe(Fields<EnablerValue>& i_Fields)
    {
        i_Fields.Add("m_IsEnabled", &EnablerValue::m_IsEnabled).Add("m_Value", &EnablerValue::m_Value);
    }

    // A bare 2.5 for an `EnablerFloat` gives an enabled 2.5; the flag is set here because the
    // shorthand has no place for it.
    void FromShorthand(const DataReader& i_Data)
    {
        m_IsEnabled = true;
        Codec<T>::Load(m_Value, i_Data);
    }

    const T& Value() const { return m_Value; }
    void SetValue(T i_Value) { m_Value = std::move(i_Value); }

private:
    T m_Value{};
};

using EnablerFloat = EnablerValue<float>;
using EnablerInt = EnablerValue<int>;
using EnablerVector3 = EnablerValue<Vector3>;
using EnablerMaterial = EnablerValue<Handle<Material>>;
using EnablerSceneObject = EnablerValue<Handle<SceneObject>>;
}
