/*
 * Holds an on/off flag and three optional settings for a trail, filled in through the fields that
 * Describe lists.
 */
#pragma once

#include "engine/render/material/Material.h"
#include "framework/helpers/Enabler.h"

namespace Ravix::Game::Helpers
{
/// What a strike changes about the trails of its hit boxes.
class TrailData
{
public:
    static void Describe(Fields<TrailData>& i_Fields)
    {
        // These strings are the keys under which the fields are described, so renaming a member
        // need not change its key.
        i_Fields.Add("m_IsActive", &TrailData::m_IsActive)
            .Add("m_Length", &TrailData::m_Length)
            .Add("m_Quads", &TrailData::m_Quads)
            .Add("m_Material", &TrailData::m_Material);
    }

    bool IsActive() const { return m_IsActive; }
    // Length, Quads and GetMaterial return the stored value without looking at its switch, so ask
    // the matching Has method first.
    bool HasLength() const { return m_Length.IsEnabled(); }
    float Length() const { return m_Length.Value(); }
    bool HasQuads() const { return m_Quads.IsEnabled(); }
    int Quads() const { return m_Quads.Value(); }
    bool HasMaterial() const { return m_Material.IsEnabled(); }
    Handle<Material> GetMaterial() const { return m_Material.Value(); }

private:
    bool m_IsActive = true;
    EnablerFloat m_Length;
    EnablerInt m_Quads;
    EnablerMaterial m_Material;
};
}
