#pragma once

#include "engine/platform/Store.h"

#include <filesystem>
#include <memory>
#include <set>

struct sqlite3;

/// The store's database in a data folder, with its backup and the lock that keeps a second copy of the game out.
class SaveFile
{
public:
    using Keys = std::set<std::string, std::less<>>;

    /// Null after logging why not. A damaged database is moved aside and replaced by the backup.
    static std::unique_ptr<SaveFile> Open(const std::filesystem::path& i_Folder, StoreValues& o_Values);

    explicit SaveFile(std::filesystem::path i_Folder);
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;
    ~SaveFile();

    /// Writes all of the changed keys or none; one that has no value is deleted.
    bool Commit(const StoreValues& i_Values, const Keys& i_Changed);
    /// Replaces the backup with what has been committed.
    void BackUp() const;
    std::string LastError() const;

private:
    struct Closer
    {
        void operator()(sqlite3* i_Database) const;
    };

    bool lock();
    /// Gives SQLite's result code.
    int load(StoreValues& o_Values);
    void moveAside();
    bool restoreBackup() const;

    std::filesystem::path m_Folder;
    int m_LockFile = -1;
    std::unique_ptr<sqlite3, Closer> m_Database;
};
