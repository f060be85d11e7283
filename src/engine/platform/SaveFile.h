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

    /// Called after each step of the repair of a missing or damaged save and of the renewal of the backup, so that a
    /// test can end the process there as a kill would.
    static inline void (*OnStep)(std::string_view i_Step) = nullptr;

    /// Null after logging why not. A missing or damaged database is replaced by the backup, and a damaged one is kept
    /// aside. On a full disk the file is still given, with what could be read, and opens at a later commit.
    static std::unique_ptr<SaveFile> Open(const std::filesystem::path& i_Folder, StoreValues& o_Values);

    explicit SaveFile(std::filesystem::path i_Folder);
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;
    ~SaveFile();

    /// Writes all of the changed keys or none; one that has no value is deleted.
    bool Commit(const StoreValues& i_Values, const Keys& i_Changed);
    /// Replaces the backup with what has been committed.
    void BackUp() const;
    /// False while a full disk keeps it from being opened.
    bool IsOpen() const;
    /// Why the last commit failed.
    const std::string& LastError() const { return m_Error; }
    /// Whether that was for lack of room, which may pass.
    bool IsOutOfRoom() const { return m_IsOutOfRoom; }
    /// Says which file the last commit failed on, why, and what can be done: as a warning while the game keeps
    /// the progress for a later commit, or as an error.
    void LogFailure() const;

private:
    struct Closer
    {
        void operator()(sqlite3* i_Database) const;
    };

    bool lock();
    /// Opens the database, repairing it from the backup if need be. Gives SQLite's result code.
    int openDatabase(StoreValues& o_Values);
    int load(StoreValues& o_Values);
    int write(const StoreValues& i_Values, const Keys& i_Changed);
    /// Gives the name that it took.
    std::filesystem::path moveAside(const char* i_Name);
    /// The system's reason for a failure of the open database.
    int causeOf(int i_Result) const;
    int restoreBackup() const;
    /// Keeps the reason of a failure; true when there was one.
    bool fail(int i_Result);

    std::filesystem::path m_Folder;
    int m_LockFile = -1;
    std::unique_ptr<sqlite3, Closer> m_Database;
    std::string m_Error;
    int m_Cause = 0; ///< The system's errno behind m_Error, if known.
    bool m_IsOutOfRoom = false;
};
