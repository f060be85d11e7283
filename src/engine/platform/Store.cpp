/*
 * Keeps all values in memory and notes the keys that changed, so that a commit hands only those to
 * the SaveFile. The functions of Store pass each call to the current world's StoreSystem, which
 * loads the save as it is constructed, commits in the Commit phase and once more as it is
 * destroyed.
 */
#include "engine/platform/Store.h"

#include "engine/platform/SaveFile.h"
#include "engine/scene/World.h"

namespace
{
class StoreSystem final : public System
{
public:
    StoreSystem()
    {
        if (const std::string& folder = World::Options().DataFolder; !folder.empty())
            m_File = SaveFile::Open(folder, m_Values);
        // A file that is given but not open met a full disk, which SaveFile has already logged.
        // Starting as failing avoids a second message.
        m_IsFailing = m_File && !m_File->IsOpen();
    }

    ~StoreSystem() override
    {
        Commit();
        // The backup is renewed only after the last commit went through, and not at all when
        // nothing was written.
        if (m_File && m_HasCommitted && !m_IsFailing)
            m_File->BackUp();
    }

    void Run(ePhase i_Phase) override
    {
        // While commits fail, only every 30th frame tries again. Store::Save and the destructor
        // still try at once.
        if (i_Phase == ePhase::Commit && (!m_IsFailing || Time::Frame() % FramesBetweenRetries == 0))
            Commit();
    }

    bool HasFile() const { return m_File != nullptr; }
    const StoreValues& Values() const { return m_Values; }

    template <class T>
    const T* Find(std::string_view i_Key) const
    {
        const auto entry = m_Values.find(i_Key);
        return entry == m_Values.end() ? nullptr : std::get_if<T>(&entry->second);
    }

    template <class T, class Value>
    void Set(std::string_view i_Key, Value i_Value)
    {
        // Setting the same value again marks nothing, so it costs no write.
        if (const T* present = Find<T>(i_Key); present && *present == i_Value)
            return;
        m_Values[std::string(i_Key)] = T(i_Value);
        m_Changed.emplace(i_Key);
    }

    void Delete(std::string_view i_Key)
    {
        if (const auto entry = m_Values.find(i_Key); entry != m_Values.end())
        {
            // The key is noted before the erase, since i_Key may point into the entry itself, as
            // it does from DeleteAll. A changed key with no value tells SaveFile to delete its
            // row.
            m_Changed.insert(entry->first);
            m_Values.erase(entry);
        }
    }

    /// Changes that could not be written are kept, and go with the next commit.
    void Commit()
    {
        if (m_Changed.empty())
            return;
        // With no file the changes count as committed, and m_Changed doesn't grow.
        if (m_File && !m_File->Commit(m_Values, m_Changed))
        {
            // Only the first failure in a row is logged.
            if (!std::exchange(m_IsFailing, true))
                m_File->LogFailure();
            return;
        }
        if (std::exchange(m_IsFailing, false))
            Log::Info("Progress is saved again in {}", World::Options().DataFolder);
        m_Changed.clear();
        m_HasCommitted = true;
    }

private:
    static constexpr int FramesBetweenRetries = 30;

    StoreValues m_Values;
    SaveFile::Keys m_Changed;
    std::unique_ptr<SaveFile> m_File;
    bool m_HasCommitted = false;
    bool m_IsFailing = false;
};

StoreSystem& Current()
{
    return World::Get<StoreSystem>();
}
}

namespace Store
{
bool Open()
{
    return Current().HasFile() || World::Options().DataFolder.empty();
}

int GetInt(std::string_view i_Key, int i_Default)
{
    const int* value = Current().Find<int>(i_Key);
    return value ? *value : i_Default;
}

std::string GetString(std::string_view i_Key, std::string_view i_Default)
{
    const std::string* value = Current().Find<std::string>(i_Key);
    return value ? *value : std::string(i_Default);
}

bool HasKey(std::string_view i_Key)
{
    return All().contains(i_Key);
}

const StoreValues& All()
{
    return Current().Values();
}

void SetInt(std::string_view i_Key, int i_Value)
{
    Current().Set<int>(i_Key, i_Value);
}

void SetString(std::string_view i_Key, std::string_view i_Value)
{
    Current().Set<std::string>(i_Key, i_Value);
}

void DeleteKey(std::string_view i_Key)
{
    Current().Delete(i_Key);
}

void DeleteAll()
{
    while (!All().empty())
        DeleteKey(All().begin()->first);
}

void Save()
{
    Current().Commit();
}
}
