#pragma once

#include <cstdlib>
#include <string>

namespace RavixSDK
{
/// A section of `GameSettings`. Its hooks are for editing tools; the running game never calls them.
class TGameSettingsEditor
{
public:
    virtual ~TGameSettingsEditor() = default;

    virtual void Load() {}
    virtual void Save() {}
    virtual void OnInspectorGUI() {}

protected:
    /// Secrets are not authored fields: they come from the environment, so that no content file ever holds one.
    static std::string secret(const char* i_Variable)
    {
        const char* value = std::getenv(i_Variable);
        return value ? value : "";
    }
};
}
