#pragma once

#include "engine/scene/Component.h"

namespace RavixSDK
{
/// What the root of a template needs for `PoolManager` to pool its copies.
class IPoolableObject
{
public:
    virtual SceneObject* PoolSceneObject() const = 0;
    /// The instance id of the template whose pool owns the object.
    virtual int PoolID() const = 0;
    virtual void SetPoolID(int i_ID) = 0;

protected:
    ~IPoolableObject() = default;
};

class TPoolInstance : public Component, public IPoolableObject
{
public:
    SceneObject* PoolSceneObject() const override { return GetSceneObject(); }
    int PoolID() const override { return m_PoolID; }
    void SetPoolID(int i_ID) override { m_PoolID = i_ID; }

private:
    int m_PoolID = 0;
};

/// A pooled object that gives itself back a while after it appears.
class PoolInstance : public TPoolInstance
{
public:
    static void Describe(Fields<PoolInstance>& i_Fields);

    void OnEnabled() override;
    void OnDisabled() override { CancelCalls(); }

private:
    bool m_ReturnToPool = true;
    float m_ReturnToPoolDelay = 0.5f; ///< Seconds of game time.
};
}
