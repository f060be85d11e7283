#include "engine/platform/SaveFile.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>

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

    /// Gives SQLite's result code.
    int Run()
    {
        while (NextRow())
        {
        }
        return Result();
    }

    int Result() const { return m_Result == SQLITE_DONE || m_Result == SQLITE_ROW ? SQLITE_OK : m_Result; }

    std::string Text(int i_Column) const
    {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(m_Statement, i_Column));
        return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(m_Statement, i_Column))) : "";
    }

    /// An integer beyond an int's range, which only another program can have stored, reads as the nearest int.
    StoreValue Value(int i_Column) const
    {
        using Limits = std::numeric_limits<int>;
        if (sqlite3_column_type(m_Statement, i_Column) == SQLITE_INTEGER)
            return static_cast<int>(
                std::clamp<sqlite3_int64>(sqlite3_column_int64(m_Statement, i_Column), Limits::min(), Limits::max()));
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
    o_Values.clear();
    Statement rows(i_Database, "SELECT key, value FROM prefs");
    while (rows.NextRow())
        o_Values[rows.Text(0)] = rows.Value(1);
    return rows.Result();
}

/// Reads a database without writing anything beside it, which a full disk still allows.
void ReadUnchanged(const fs::path& i_File, StoreValues& o_Values)
{
    sqlite3* database = nullptr;
    if (sqlite3_open_v2(i_File.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_exec(database, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK)
        ReadAll(database, o_Values);
    sqlite3_close(database);
}

/// SQLite reads a file whose header names a text encoding other than its three, but once the backup has copied
/// it, the connection can write no more: such a header is damage. A file too short for a header is left to SQLite.
bool NamesAKnownEncoding(const fs::path& i_File)
{
    std::ifstream file(i_File, std::ios::binary);
    unsigned char header[60] = {};
    if (!file.read(reinterpret_cast<char*>(header), sizeof header))
        return true;
    const std::uint32_t encoding =
        std::uint32_t(header[56]) << 24 | std::uint32_t(header[57]) << 16 | std::uint32_t(header[58]) << 8 | header[59];
    return encoding <= 3;
}

/// A plain error here means that the table is missing or has other columns.
bool MeansDamage(int i_Result)
{
    return i_Result == SQLITE_CORRUPT || i_Result == SQLITE_NOTADB || i_Result == SQLITE_ERROR;
}

/// There may be room later.
bool MeansNoRoom(int i_Result)
{
    return (i_Result & 0xff) == SQLITE_FULL;
}

bool IsNoRoom(int i_Error)
{
    return i_Error == ENOSPC || i_Error == EDQUOT || i_Error == EFBIG;
}

/// A write that the system refused for lack of room reads as a full disk, which SQLite reports only for short writes.
int WithRoomKnown(int i_Result, sqlite3* i_Database)
{
    const bool isRefused = (i_Result & 0xff) == SQLITE_IOERR && IsNoRoom(sqlite3_system_errno(i_Database));
    return isRefused ? SQLITE_FULL : i_Result;
}

/// SQLite's words for a failure, and the system's when there are any.
std::string Describe(int i_Result, int i_Cause)
{
    return i_Cause ? fmt::format("{} ({})", sqlite3_errstr(i_Result), std::strerror(i_Cause))
                   : sqlite3_errstr(i_Result);
}

/// SQLite tells of a save or a folder that can't be written without the system's reason, which is found by trying
/// the folder. The save itself is not opened, since closing it would drop SQLite's locks on it.
int WhyUnwritable(const fs::path& i_Folder)
{
    if (struct stat save{}; stat((i_Folder / DatabaseName).c_str(), &save) == 0 && (save.st_mode & 0222) == 0)
        return EACCES;
    const fs::path probe = i_Folder / ScratchName;
    const int file = open(probe.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0)
        return errno;
    close(file);
    unlink(probe.c_str());
    return 0;
}

bool Exists(const fs::path& i_File)
{
    std::error_code error;
    return fs::exists(i_File, error);
}

/// A folder, say, where a database should be: damage that SQLite would report against the folder.
bool IsNoFile(const fs::path& i_File)
{
    std::error_code error;
    return Exists(i_File) && !fs::is_regular_file(i_File, error);
}

void Reached(std::string_view i_Step)
{
    if (SaveFile::OnStep)
        SaveFile::OnStep(i_Step);
}
}

std::unique_ptr<SaveFile> SaveFile::Open(const fs::path& i_Folder, StoreValues& o_Values)
{
    auto file = std::make_unique<SaveFile>(i_Folder);
    if (!file->lock())
        return nullptr;

    const int result = file->openDatabase(o_Values);
    if (!file->fail(result))
        file->BackUp();
    else
    {
        file->LogFailure();
        if (!MeansNoRoom(result))
            return nullptr;
    }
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
    const bool isOpening = !m_Database;
    if (StoreValues stored; isOpening && fail(openDatabase(stored)))
    {
        m_Database.reset();
        return false;
    }

    int result = write(i_Values, i_Changed);
    // A write-ahead log that has grown may be what fills the disk: moved into the database, it makes room.
    if (MeansNoRoom(result))
    {
        Statement(m_Database.get(), "PRAGMA wal_checkpoint(TRUNCATE)").Run();
        result = write(i_Values, i_Changed);
    }
    if (fail(result))
        return false;
    if (isOpening)
        BackUp();
    return true;
}

void SaveFile::BackUp() const
{
    if (!m_Database)
        return;
    const fs::path scratch = fs::absolute(m_Folder / ScratchName);
    const fs::path backup = m_Folder / BackupName;
    std::error_code error;
    fs::remove(scratch, error);
    const int result =
        WithRoomKnown(Statement(m_Database.get(), "VACUUM INTO ?").Bind(1, scratch.string()).Run(), m_Database.get());
    if (result == SQLITE_OK)
    {
        Reached("backup written");
        error = Files::RenameDurably(scratch, backup);
    }
    if (result == SQLITE_OK && !error)
        return Reached("backup renewed");

    const int cause = result == SQLITE_OK ? error.value() : causeOf(result);
    fs::remove(scratch, error);
    Log::Warning("No backup of the save could be made as {}: {}. {} Until then the game keeps the one before, if any.",
                 backup.string(), result == SQLITE_OK ? std::strerror(cause) : Describe(result, cause),
                 Files::WhatToDo(cause));
}

bool SaveFile::IsOpen() const
{
    return m_Database != nullptr;
}

void SaveFile::LogFailure() const
{
    const std::string file = (m_Folder / DatabaseName).string();
    if (m_IsOutOfRoom)
        Log::Warning("Progress can't be saved in {} for now: {}. The game keeps it, and tries again. {}", file, m_Error,
                     Files::WhatToDo(ENOSPC));
    else
        Log::Error("Progress can't be saved in {}: {}. {}", file, m_Error, Files::WhatToDo(m_Cause));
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
        // A folder that could not be made is the cause, rather than the file that then isn't there.
        const int cause = error ? error.value() : errno;
        Log::Error("Progress can't be saved in {}: {}. {}", (error ? m_Folder : m_Folder / LockName).string(),
                   std::strerror(cause), Files::WhatToDo(cause));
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

int SaveFile::openDatabase(StoreValues& o_Values)
{
    const fs::path path = m_Folder / DatabaseName;
    const bool isMissing = !Exists(path);
    // A save goes missing only between moving a damaged one aside and putting the backup in its place.
    int result = isMissing && Exists(m_Folder / BackupName) ? SQLITE_NOTFOUND
                 : IsNoFile(path)                           ? SQLITE_NOTADB
                                                            : load(o_Values);
    if (MeansNoRoom(result))
    {
        fail(result);
        m_Database.reset();
        ReadUnchanged(path, o_Values);
    }
    if (result != SQLITE_NOTFOUND && !MeansDamage(result))
        return result;

    // Each step leaves a folder from which the next start recovers: the damaged save is out of the way before a
    // whole copy of the backup takes its name.
    const fs::path aside = moveAside(DatabaseName);
    result = restoreBackup();
    if (result == SQLITE_OK)
        result = load(o_Values);
    if (MeansNoRoom(result))
    {
        fail(result);
        m_Database.reset();
        ReadUnchanged(m_Folder / BackupName, o_Values);
    }
    // Only a backup that is missing or damaged lets the progress start anew.
    if (result != SQLITE_OK && result != SQLITE_NOTFOUND && !MeansDamage(result))
        return result;
    const bool isRestored = result == SQLITE_OK;
    if (!isRestored)
    {
        // The backup is no good either. It is kept aside, so that a new save is never backed up over it.
        m_Database.reset();
        std::error_code error;
        for (const char* suffix : {"-shm", "-wal", ""})
            fs::remove(path.string() + suffix, error);
        moveAside(BackupName);
        result = load(o_Values);
    }
    Log::Warning("{} {}; {}", path.string(),
                 isMissing ? "was missing" : fmt::format("was damaged and has been moved aside as {}", aside.string()),
                 isRestored ? "progress continues from the last backup" : "with no good backup, progress starts anew");
    return result;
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
    // The lock file already keeps other copies out, and so the write-ahead log's index lives in memory instead of
    // in a file of its own, which leaves room for the save on a small disk.
    run("PRAGMA locking_mode = EXCLUSIVE");
    if (result == SQLITE_OK && !NamesAKnownEncoding(path))
        result = SQLITE_CORRUPT;
    if (result == SQLITE_OK)
        result = sqlite3_db_readonly(database, "main") == 1 ? SQLITE_READONLY : CheckIntegrity(database);
    // A commit then outlives the process without waiting for the disk, and stays whole even if the power fails.
    run("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 4; PRAGMA "
        "journal_size_limit = 0");
    if (isNew)
        run("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    sqlite3_busy_timeout(database, 0);
    return WithRoomKnown(result == SQLITE_OK ? ReadAll(database, o_Values) : result, database);
}

int SaveFile::write(const StoreValues& i_Values, const Keys& i_Changed)
{
    sqlite3* database = m_Database.get();
    if (!sqlite3_get_autocommit(database)) // A failed commit left its transaction open.
        Statement(database, "ROLLBACK").Run();

    int result = Statement(database, "BEGIN IMMEDIATE").Run();
    for (auto key = i_Changed.begin(); key != i_Changed.end() && result == SQLITE_OK; ++key)
    {
        const auto entry = i_Values.find(*key);
        result =
            entry == i_Values.end()
                ? Statement(database, "DELETE FROM prefs WHERE key = ?").Bind(1, *key).Run()
                : Statement(database, "REPLACE INTO prefs VALUES (?, ?)").Bind(1, *key).Bind(2, entry->second).Run();
    }
    return WithRoomKnown(result == SQLITE_OK ? Statement(database, "COMMIT").Run() : result, database);
}

fs::path SaveFile::moveAside(const char* i_Name)
{
    m_Database.reset();
    const fs::path path = m_Folder / i_Name;
    fs::path aside;
    for (int number = 1; aside.empty() || Exists(aside); ++number)
        aside = m_Folder / fmt::format("save.damaged-{}.db", number);

    std::error_code error;
    for (const char* suffix : {"-shm", "-wal", ""})
        fs::rename(path.string() + suffix, aside.string() + suffix, error);
    Reached("moved aside");
    return aside;
}

int SaveFile::causeOf(int i_Result) const
{
    // A write cut short is reported as a full disk with no system error kept, or with an older one.
    const int cause = sqlite3_system_errno(m_Database.get());
    return MeansNoRoom(i_Result) && !IsNoRoom(cause) ? ENOSPC : cause;
}

int SaveFile::restoreBackup() const
{
    std::error_code error;
    if (!Exists(m_Folder / BackupName))
        return SQLITE_NOTFOUND;
    if (IsNoFile(m_Folder / BackupName))
        return SQLITE_NOTADB;
    if (fs::copy_file(m_Folder / BackupName, m_Folder / ScratchName, fs::copy_options::overwrite_existing, error))
    {
        Reached("backup copied");
        error = Files::RenameDurably(m_Folder / ScratchName, m_Folder / DatabaseName);
    }
    if (error)
        return IsNoRoom(error.value()) ? SQLITE_FULL : SQLITE_CANTOPEN;
    Reached("backup restored");
    return SQLITE_OK;
}

bool SaveFile::fail(int i_Result)
{
    if (i_Result == SQLITE_OK)
        return false;
    m_IsOutOfRoom = MeansNoRoom(i_Result);
    // Without a database the reason was kept as it was closed.
    if (m_Database || m_Error.empty())
    {
        m_Cause = m_Database ? causeOf(i_Result) : 0;
        if (!m_Cause && !m_IsOutOfRoom && !MeansDamage(i_Result))
            m_Cause = WhyUnwritable(m_Folder);
        m_Error = Describe(i_Result, m_Cause);
    }
    return true;
}
