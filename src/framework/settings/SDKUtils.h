#pragma once

#include "engine/core/WorldLocal.h"

#include <string>
#include <string_view>

namespace RavixSDK
{
/// Places that editing tools use. "Assets" stands for the content folder.
namespace ConstantPaths
{
inline constexpr std::string_view ANDROIDMANIFESTPATH = "Assets/Plugins/Android/AndroidManifest.xml";
std::string SCREENSHOTEDITORKEY();
}

namespace SDKUtils
{
/// What `CopyFolder` has made so far.
inline WorldLocal<int> CopiedFiles;
inline WorldLocal<int> CopiedFolders;

void OpenUrlStore(std::string_view i_GooglePlayId, std::string_view i_AppStoreId);

/// Sets the value of the manifest's meta-data element that the attribute test `i_NodeName` picks, if it has one.
void SaveAndroidManifestData(const std::string& i_Value, std::string_view i_NodeName, std::string_view i_AttributeName);

void CopyFolder(const std::string& i_SourceFolder, const std::string& i_DestFolder, bool i_Debug, bool i_Overwrite);

inline std::string_view GetFuncName(std::string_view i_FuncName)
{
    return i_FuncName;
}
}
}
