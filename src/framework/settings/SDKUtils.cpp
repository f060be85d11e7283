/*
 * Provides helpers for opening the store page, editing one value in the Android manifest and
 * copying a folder tree. File locations are built from the world's ContentFolder option. Failures
 * are logged or end the call early, and the two copy counters keep adding up from one CopyFolder
 * call to the next.
 */
#include "framework/settings/SDKUtils.h"

#include "engine/core/text/Xml.h"
#include "engine/platform/Device.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace RavixSDK
{
std::string ConstantPaths::SCREENSHOTEDITORKEY()
{
    return World::Options().ContentFolder + "_SavePath";
}

void SDKUtils::OpenUrlStore(std::string_view i_GooglePlayId, std::string_view /*i_AppStoreId*/)
{
    // An empty id would make an address that names no app, so nothing is opened.
    if (i_GooglePlayId.empty())
        return Log::Error("Utils-OpenUrlStore GooglePlayId is Empty");
    const std::string address = fmt::format("market://details?id={0}", i_GooglePlayId);
    Device::OpenUrl(address);
    Log::Info("OpenStore: {}", address);
}

void SDKUtils::SaveAndroidManifestData(const std::string& i_Value, std::string_view i_NodeName,
                                       std::string_view /*i_AttributeName*/)
{
    constexpr std::string_view Android = "http://schemas.android.com/apk/res/android";
    // Drops "Assets" but keeps the slash after it, leaving "/Plugins/Android/AndroidManifest.xml"
    // to append to the content folder.
    const std::string_view belowContent = ConstantPaths::ANDROIDMANIFESTPATH.substr(std::string_view("Assets").size());
    const std::string file = World::Options().ContentFolder + std::string(belowContent);

    XmlDocument manifest;
    if (!manifest.Load(file))
        return;
    // The prefix must be bound before Select, since i_NodeName may use it: android:name='x'
    // becomes descendant::meta-data[@android:name='x'].
    manifest.BindPrefix("android", std::string(Android));
    XmlElement node = manifest.Select(fmt::format("descendant::meta-data[@{0}]", i_NodeName));
    // A missing value falls back to i_Value and so counts as equal. Only an existing, different
    // value leads to a write.
    if (node.Attribute("value", Android).value_or(i_Value) == i_Value)
        return;
    // A warning, not an error: an error in the log would fail the command that has just succeeded.
    if (node.SetAttribute("value", i_Value, Android) && manifest.Save(file))
        Log::Warning("AndroidManifest saved succesfully, Node: {}", i_NodeName);
}

void SDKUtils::CopyFolder(const std::string& i_SourceFolder, const std::string& i_DestFolder, bool i_Debug,
                          bool i_Overwrite)
{
    std::error_code error;
    // Listing comes before creating, so a source that can't be read leaves no empty destination
    // behind.
    std::vector<fs::path> entries(fs::directory_iterator(i_SourceFolder, error), {});
    // An existing destination returns false without an error: it is not counted, and copying goes
    // on into it.
    if (!error && fs::create_directories(i_DestFolder, error))
    {
        Log::Info("Creating Directory... {}", i_DestFolder);
        ++*CopiedFolders;
    }
    if (error)
        return Log::Error("Can't copy {} to {}: {}", i_SourceFolder, i_DestFolder, error.message());

    // Directory order is unspecified. Sorting, then a stable partition, gives files first and
    // folders after, each in path order.
    std::ranges::sort(entries);
    const auto folders = std::stable_partition(
        entries.begin(), entries.end(), [&](const fs::path& i_Path) { return !fs::is_directory(i_Path, error); });
    const auto options = i_Overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::skip_existing;
    for (auto entry = entries.begin(); entry != entries.end(); ++entry)
    {
        const std::string target = fs::path(i_DestFolder) / entry->filename();
        // From folders onwards every entry is a directory and is copied by recursion.
        if (entry >= folders)
            CopyFolder(*entry, target, i_Debug, i_Overwrite);
        else if (fs::copy_file(*entry, target, options, error))
        {
            Log::Info("Copying... {}", target);
            ++*CopiedFiles;
        }
        else if (error)
            Log::Error("Can't copy to {}: {}", target, error.message());
    }
}
}
