#include "engine/platform/SaveFile.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace fs = std::filesystem;

namespace
{
constexpr const char* DatabaseName = "save.db";
constexpr const char* BackupName = "save.backup.db";
constexpr const char* LockName = "save.lock";
/// Copies are made under this name and then renamed, so that a half-written one is never taken for whole.
constexpr const char* ScratchName = "save.partial";

class Statement
{
public:
    Statement(sqlite3* i_Database, const char* i_Sql)
        : m_Result(sqlite3_prepare_v2(i_Database, i_Sql, -1, &m_Statement, nullptr))
    {
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(m_Statement); }

    Statement& Bind(int i_Index, const StoreValue& i_Value)
    {
        if (const std::string* text = std::get_if<std::string>(&i_Value))
            sqlite3_bind_text(m_Statement, i_Index, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
        else
            sqlite3_bind_int(m_Statement, i_Index, std::get<int>(i_Value));
        return *this;
    }

    bool NextRow() { return m_Statement && (m_Result = sqlite3_step(m_Statement)) == SQLITE_ROW; }

    bool Run()
    {
        while (NextRow())
        {
        }
        return Result() == SQLITE_OK;
    }

    int Result() const { return m_Result == SQLITE_DONE || m_Result == SQLITE_ROW ? SQLITE_OK : m_Result; }

    std::string Text(int i_Column) const
    {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(m_Statement, i_Column));
        return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(m_Statement, i_Column))) : "";
    }

    StoreValue Value(int i_Column) const
    {
        if (sqlite3_column_type(m_Statement, i_Column) == SQLITE_INTEGER)
            return sqlite3_column_int(m_Statement, i_Column);
        return Text(i_Column);
    }

private:
    sqlite3_stmt* m_Statement = nullptr;
    int m_Result;
};

int CheckIntegrity(sqlite3* i_Database)
{
    Statement check(i_Database, "PRAGMA integrity_check(1)");
    return check.NextRow() && check.Text(0) != "ok" ? SQLITE_CORRUPT : check.Result();
}

int ReadAll(sqlite3* i_Database, StoreValues& o_Values)
{
    Statement rows(i_Database, "SELECT key, value FROM prefs");
    while (rows.NextRow())
        o_Values[rows.Text(0)] = rows.Value(1);
    return rows.Result();
}

/// A plain error here means that the table is missing or has other columns.
bool MeansDamage(int i_Result)
{
    return i_Result == SQLITE_CORRUPT || i_Result == SQLITE_NOTADB || i_Result == SQLITE_ERROR;
}

bool Exists(const fs::path& i_File)
{
    std::error_code error;
    return fs::exists(i_File, error);
}
}

std::unique_ptr<SaveFile> SaveFile::Open(const fs::path& i_Folder, StoreValues& o_Values)
{
    auto file = std::make_unique<SaveFile>(i_Folder);
    if (!file->lock())
        return nullptr;

    int result = file->load(o_Values);
    if (MeansDamage(result))
    {
        file->moveAside();
        const bool restored = file->restoreBackup() && !MeansDamage(result = file->load(o_Values));
        if (!restored)
        {
            file->moveAside();
            result = file->load(o_Values);
        }
        Log::Warning("{} was damaged and has been moved aside; {}", (i_Folder / DatabaseName).string(),
                     restored ? "progress continues from the last backup"
                              : "with no good backup, progress starts anew");
    }
    if (result != SQLITE_OK)
    {
        Log::Error("Progress can't be saved in {}: {}", i_Folder.string(), sqlite3_errstr(result));
        return nullptr;
    }
    file->BackUp();
    return file;
}

SaveFile::SaveFile(fs::path i_Folder) : m_Folder(std::move(i_Folder)) {}

SaveFile::~SaveFile()
{
    m_Database.reset();
    if (m_LockFile >= 0)
        close(m_LockFile);
}

bool SaveFile::Commit(const StoreValues& i_Values, const Keys& i_Changed)
{
    sqlite3* database = m_Database.get();
    if (!sqlite3_get_autocommit(database)) // A failed commit left its transaction open, and its error for LastError.
        Statement(database, "ROLLBACK").Run();

    const auto write = [&](const std::string& i_Key) {
        const auto entry = i_Values.find(i_Key);
        if (entry == i_Values.end())
            return Statement(database, "DELETE FROM prefs WHERE key = ?").Bind(1, i_Key).Run();
        return Statement(database, "REPLACE INTO prefs VALUES (?, ?)").Bind(1, i_Key).Bind(2, entry->second).Run();
    };
    return Statement(database, "BEGIN IMMEDIATE").Run() && std::all_of(i_Changed.begin(), i_Changed.end(), write) &&
           Statement(database, "COMMIT").Run();
}

void SaveFile::BackUp() const
{
    const fs::path scratch = fs::absolute(m_Folder / ScratchName);
    std::error_code error;
    fs::remove(scratch, error);
    const bool copied = Statement(m_Database.get(), "VACUUM INTO ?").Bind(1, scratch.string()).Run();
    if (copied)
        fs::rename(scratch, m_Folder / BackupName, error);
    if (!copied || error)
        Log::Warning("No backup of the save could be made in {}", m_Folder.string());
}

std::string SaveFile::LastError() const
{
    return sqlite3_errmsg(m_Database.get());
}

void SaveFile::Closer::operator()(sqlite3* i_Database) const
{
    sqlite3_close(i_Database);
}

bool SaveFile::lock()
{
    std::error_code error;
    fs::create_directories(m_Folder, error);
    m_LockFile = open((m_Folder / LockName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (m_LockFile < 0)
    {
        Log::Error("Progress can't be saved in {}: {}. Choose another folder with --data-dir.", m_Folder.string(),
                   std::strerror(errno));
        return false;
    }
    if (flock(m_LockFile, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
    {
        Log::Error("Another copy of the game is using {}. Close it, or choose another folder with --data-dir.",
                   m_Folder.string());
        return false;
    }
    return true;
}

int SaveFile::load(StoreValues& o_Values)
{
    o_Values.clear();
    const fs::path path = m_Folder / DatabaseName;
    // Once there is a backup the table has been made, so a file without it was cut short and is not a new save.
    const bool isNew = !Exists(path) || !Exists(m_Folder / BackupName);

    sqlite3* database = nullptr;
    int result = sqlite3_open(path.c_str(), &database);
    m_Database.reset(database);
    const auto run = [&](const char* i_Sql) {
        if (result == SQLITE_OK)
            result = sqlite3_exec(database, i_Sql, nullptr, nullptr, nullptr);
    };

    sqlite3_busy_timeout(database, 1000);
    if (result == SQLITE_OK)
        result = sqlite3_db_readonly(database, "main") == 1 ? SQLITE_READONLY : CheckIntegrity(database);
    // A commit then outlives the process without waiting for the disk, and stays whole even if the power fails.
    run("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    if (isNew)
        run("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    sqlite3_busy_timeout(database, 0);
    return result == SQLITE_OK ? ReadAll(database, o_Values) : result;
}

void SaveFile::moveAside()
{
    m_Database.reset();
    const fs::path path = m_Folder / DatabaseName;
    fs::path aside;
    for (int number = 1; aside.empty() || Exists(aside); ++number)
        aside = m_Folder / fmt::format("save.damaged-{}.db", number);

    std::error_code error;
    for (const char* suffix : {"-shm", "-wal", ""})
        fs::rename(path.string() + suffix, aside.string() + suffix, error);
}

bool SaveFile::restoreBackup() const
{
    std::error_code error;
    if (fs::copy_file(m_Folder / BackupName, m_Folder / ScratchName, fs::copy_options::overwrite_existing, error))
        fs::rename(m_Folder / ScratchName, m_Folder / DatabaseName, error);
    return !error;
}
