#pragma once

#include "engine/core/Object.h"
#include "engine/core/data/TypeInfo.h"

#include <memory>
#include <vector>

/// Shared data, loaded from a file or made at run time, and owned by `Resources`. One that came from a file is never
/// written in play.
class Asset : public Object
{
public:
    /// The file's name up to its first dot, unless set.
    const std::string& Name() const override { return m_Name; }
    void SetName(std::string i_Name) { m_Name = std::move(i_Name); }

    /// What loads it: "models/Bat.glb", or "models/Bat.glb#Grip" for a part. Empty if it has no file of its own.
    std::string Path() const;

    /// Once its fields are loaded or copied, or when it is made by `Resources::Create`.
    virtual void OnCreated() {}

    /// Takes over a part, such as a mesh of a model. A reference to the file finds it by its class, or by "#name".
    template <class T>
    T* AddPart(std::unique_ptr<T> i_Part, std::string i_Name = {})
    {
        return static_cast<T*>(addPart(std::move(i_Part), std::move(i_Name)));
    }

    const std::vector<std::unique_ptr<Asset>>& Parts() const { return m_Parts; }

    /// Offers what a reference to this file may mean until one is taken; `i_Part` is what follows its '#'.
    virtual bool Offer(std::string_view i_Part, ReferenceTaker i_Take);

private:
    friend class Resources;

    Asset* addPart(std::unique_ptr<Asset> i_Part, std::string i_Name);

    std::string m_Name;
    std::string m_Path;
    const Asset* m_Whole = nullptr;
    std::vector<std::unique_ptr<Asset>> m_Parts;
};
