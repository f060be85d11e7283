/*
 * Puts the saved progress through kills, damage, a full disk and folders that refuse writing, and
 * checks that it survives and that the log says what happened. Most tests set values through
 * Store, end the world, harm the files and restart. Kills are real: a forked child runs the game
 * and dies at a named step or by a signal, and the parent then opens what is left. A hook on the
 * save's steps and a replaced fsync show in which order things reach the disk.
 */
#include "engine/core/Files.h"
#include "engine/core/math/Random.h"
#include "engine/platform/SaveFile.h"

#include "support/Refusals.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace
{
// Set in the child after the fork, so the parent's own starts never stop.
std::string_view s_StopAt;

void StopThere(std::string_view i_Step)
{
    if (i_Step == s_StopAt)
        _exit(0);
}

// Null while no test looks; fsync then only passes the call on.
std::vector<std::string>* s_Seen = nullptr;

void Record(std::string_view i_Step)
{
    s_Seen->push_back(fmt::format("reached {}", i_Step));
}
}

/// Every sync that this program asks of the system, under the name that the file has at that moment, while a test
/// looks.
extern "C" int fsync(int i_File)
{
    if (s_Seen)
    {
        std::error_code error;
        // The link shows the name at this very moment, so a file synced before its rename appears
        // under its old name.
        const auto name = std::filesystem::read_symlink(fmt::format("/proc/self/fd/{}", i_File), error);
        s_Seen->push_back("synced " + name.string());
    }
    // This definition takes the place of the C library's, so the kernel has to be asked directly.
    // Calling fsync here would call itself.
    return static_cast<int>(syscall(SYS_fsync, i_File));
}

class SavedStore : public WorldTest
{
protected:
    SavedStore()
    {
        m_Options.DataFolder = TempFolder() + "/data";
        // The base has already set up a world, so a new start is needed for the folder to take
        // effect.
        Restart();
    }

    std::string File(const char* i_Name) const { return m_Options.DataFolder + "/" + i_Name; }

    /// A copy of the data folder as a kill would leave it now.
    std::string KeptByAKill()
    {
        // The save is still open while it is copied, so values held only in memory are not in the
        // copy. The counter gives each copy a folder of its own.
        const std::string copy = TempFolder() + fmt::format("/killed-{}", ++m_Kills);
        std::filesystem::copy(m_Options.DataFolder, copy, std::filesystem::copy_options::recursive);
        return copy;
    }

    /// Starts the game in a process of its own, which ends at the step as if killed. False if it never got there.
    bool KilledAt(std::string_view i_Step)
    {
        // The parent must let go of the save before the fork: an open SQLite connection may not be
        // carried into a child, and the child has to open the folder itself.
        EndWorld();
        const pid_t start = fork();
        if (start == 0)
        {
            s_StopAt = i_Step;
            SaveFile::OnStep = &StopThere;
            Restart();
            std::ignore = Store::Open();
            // Reached if the whole start went by without the step, which makes the result false.
            _exit(1);
        }
        int status = 0;
        waitpid(start, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    /// Runs frames that each set every key to the frame's number, and reports that number once the frame has ended.
    [[noreturn]] void WriteForEver(int i_Report)
    {
        Restart();
        // Counts on from the stored number, so the numbers keep rising from round to round.
        for (int number = Store::GetInt("Key0") + 1;; ++number)
        {
            for (int key = 0; key < 10; ++key)
                Store::SetInt(fmt::format("Key{}", key), number);
            // At 9000 characters the text is longer than two pages of 4096 bytes, so a frame
            // written only in part would show.
            Store::SetString("Text", fmt::format("{:>9000}", number));
            Step();
            // Reported after the step, so every number the parent reads belongs to a frame that
            // must survive.
            if (write(i_Report, &number, sizeof number) < 0)
                _exit(1);
        }
    }

    int m_Kills = 0;
};

TEST_F(SavedStore, KeepsValuesTheirKindsAndDeletionsAcrossARestart)
{
    // The length is given because the text holds a zero byte, at which it would otherwise end. The
    // quote and the SQL must come back as plain text.
    const std::string awkward("'); DROP TABLE prefs;--\0é", 26);
    Store::SetInt("Gone", 1);
    // Lets the value reach the save first, so the deletion has to remove a stored row. The values
    // set afterwards get no step, so the restart itself must write them.
    Step();
    Store::DeleteAll();
    Store::SetInt("Coin", INT_MIN);
    Store::SetString("Digits", "007");
    Store::SetString(awkward, awkward);
    Store::SetString("Empty", "");
    Restart();

    EXPECT_EQ(Store::All(), (StoreValues{{"Coin", INT_MIN}, {"Digits", "007"}, {awkward, awkward}, {"Empty", ""}}));
    // A value asked for as the wrong kind gives the default, even if its text looks like a number.
    EXPECT_EQ(Store::GetInt("Digits", 5), 5);
    EXPECT_EQ(Store::GetString("Coin", "none"), "none");
}

TEST_F(SavedStore, HoldsWholeFramesAndLosesNoneWhenTheGameIsKilled)
{
    // The fixed seed repeats the same series of delays in every run.
    RandomStream random(3);
    int finished = 0;
    for (int round = 0; round < 40; ++round)
    {
        EndWorld();
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0)
            WriteForEver(report[1]);
        // The parent's copy of the writing end must go, or the loop that empties the pipe would
        // never see its end.
        close(report[1]);

        // Most rounds strike among the commits, and the others while the save is opened and backed up.
        if (round % 4 != 0)
            EXPECT_GT(read(report[0], &finished, sizeof finished), 0);
        usleep(random.Range(0, 8000));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        // The writer is dead, but its last reports may still wait in the pipe. The newest one ends
        // up in finished.
        while (read(report[0], &finished, sizeof finished) > 0)
        {
        }
        close(report[0]);

        Restart();
        const int number = Store::GetInt("Key0");
        // The stored number may be ahead, since the kill can fall between the commit and the
        // report, but it may never be behind.
        ASSERT_GE(number, finished);
        for (int key = 1; key < 10; ++key)
            ASSERT_EQ(Store::GetInt(fmt::format("Key{}", key)), number);
        // Zero means that the kill came before the first commit, when the text hadn't been stored
        // either.
        ASSERT_EQ(Store::GetString("Text"), number == 0 ? "" : fmt::format("{:>9000}", number));
    }
    // A kill leaves a save that SQLite can recover, so no round may have taken it for damage.
    EXPECT_EQ(CountLogged("damaged"), 0);
}

TEST_F(SavedStore, FallsBackOnTheBackupAndKeepsTheDamagedFile)
{
    Store::SetInt("Coin", 900);
    EndWorld();
    const std::string whole = *Files::Read(File("save.db"));
    std::string scribbled = whole;
    // Overwrites the second 4096 bytes and leaves the header whole, so the damage only shows when
    // the content is read.
    std::fill(scribbled.begin() + 4096, scribbled.begin() + 8192, 'x');
    // SQLite reads this one, but can't write it once the backup has been made from it.
    std::string unknownEncoding = whole;
    // In an SQLite header these four bytes hold the text encoding, and only 1 to 3 are known. The
    // length is given because the zeros would end the text.
    unknownEncoding.replace(56, 4, std::string("\x05\0\0\0", 4));

    int round = 0;
    for (const std::string& damaged :
         {std::string("not a database at all"), scribbled, whole.substr(0, 5000), {}, unknownEncoding})
    {
        // One of the five is an empty file, which SQLite would take for a new database. It must
        // count as a loss and not as an empty save.
        ASSERT_TRUE(Files::Write(File("save.db"), damaged));
        Restart();
        EXPECT_EQ(Store::GetInt("Coin"), 900) << round;
        // The log runs on across restarts, so the count grows by one each round.
        EXPECT_EQ(CountLogged("from the last backup"), ++round);
        EndWorld();
    }
    // The scribbled file was the second to be moved aside. Each one gets the next number and none
    // replaces another.
    EXPECT_EQ(Files::Read(File("save.damaged-2.db")), scribbled);

    // With the backup gone as well, the store must still open, but empty.
    ASSERT_TRUE(Files::Write(File("save.db"), scribbled) && Files::Write(File("save.backup.db"), scribbled));
    Restart();
    EXPECT_TRUE(Store::Open());
    EXPECT_TRUE(Store::All().empty());
    EXPECT_EQ(CountLogged("starts anew"), 1);
}

TEST_F(SavedStore, AKillAtAnyStepOfTheRepairLeavesTheProgressForTheNextStart)
{
    Store::SetInt("Coin", 900);
    Store::SetInt("HighScoreLevel", 7);
    EndWorld();
    const std::string backup = *Files::Read(File("save.backup.db"));
    const std::string_view steps[] = {"moved aside", "backup copied", "backup restored", "backup written",
                                      "backup renewed"};
    const std::pair<const char*, std::string> harms[] = {
        {"missing", {}}, {"not a database", "not a database"}, {"cut short", backup.substr(0, 5000)}};
    int kills = 0;
    for (const auto& [harm, damaged] : harms)
        for (const std::string_view first : steps)
            for (const std::string_view second : steps)
            {
                SCOPED_TRACE(fmt::format("{}, killed at {} and then at {}", harm, first, second));
                // Every combination starts from the same state: the good backup, and a save that
                // is damaged or missing.
                std::filesystem::remove(File("save.db"));
                ASSERT_TRUE(Files::Write(File("save.backup.db"), backup));
                if (!damaged.empty())
                    ASSERT_TRUE(Files::Write(File("save.db"), damaged));

                EXPECT_TRUE(KilledAt(first));
                // The 25 pairs give 25 first kills. The second start reaches its step 5 + 5 + 2 +
                // 2 + 2 = 16 times, so each harm adds 41 and all three add 123.
                kills += 1 + KilledAt(second);
                Restart();
                EXPECT_EQ(Store::GetInt("Coin"), 900);
                EXPECT_EQ(Store::GetInt("HighScoreLevel"), 7);
                // Nor has the backup been renewed from a save made anew.
                EndWorld();
                // Takes away the repaired save, so that the values can only come from the backup.
                std::filesystem::remove(File("save.db"));
                Restart();
                ASSERT_EQ(Store::GetInt("Coin"), 900);
            }
    EXPECT_EQ(CountLogged("starts anew"), 0);
    // Every first start gets to each step; a second one, after a kill past the restore, has only the backup to renew.
    EXPECT_EQ(kills, 3 * (5 * 5 + 5 + 5 + 2 + 2 + 2));
}

TEST_F(SavedStore, ReadsAStoredIntegerBeyondAnIntsRangeAsTheNearestInt)
{
    Store::SetInt("Coin", 1);
    EndWorld();
    sqlite3* database = nullptr;
    // Writes to the table directly, because SetInt can't hold such numbers. The world has ended,
    // so the file is free.
    ASSERT_EQ(sqlite3_open(File("save.db").c_str(), &database), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(database,
                           "REPLACE INTO prefs VALUES ('Coin', 3000000000), ('Debt', -3000000000), "
                           "('Most', 2147483647), ('Least', -2147483648), ('Huge', 9223372036854775807)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(database);

    Restart();
    // 3000000000 must become 2147483647. Simply cut to 32 bits, it would turn into a debt of
    // -1294967296.
    EXPECT_EQ(
        Store::All(),
        (StoreValues{{"Coin", INT_MAX}, {"Debt", INT_MIN}, {"Most", INT_MAX}, {"Least", INT_MIN}, {"Huge", INT_MAX}}));
}

TEST_F(SavedStore, PlaysOnFromMemoryWhileTheDiskIsFullAndWritesAllOnceThereIsRoom)
{
    Store::SetInt("Coin", 900);
    EndWorld();
    for (const bool isFirstStart : {false, true})
    {
        SCOPED_TRACE(isFirstStart ? "on the first start" : "on a later start");
        if (isFirstStart)
            for (const char* file : {"save.db", "save.backup.db"})
                std::filesystem::remove(File(file));
        {
            // Room returns at the closing brace, while the game keeps running.
            const NoRoom full;
            Restart();
            EXPECT_TRUE(Store::Open());
            // A later start reads 900 and makes it 1000, while a first start has nothing and makes
            // it 100.
            Store::SetInt("Coin", Store::GetInt("Coin") + 100);
            Step(40);
            Store::SetString("Name", "Kim");
            Step(40);
        }
        const std::string cause = "can't be saved in " + File("save.db") +
                                  " for now: database or disk is full (File too large). The game keeps it, and tries "
                                  "again. Free some room on the disk.";
        // The 80 frames without room may bring the message only once.
        EXPECT_EQ(CountLogged(cause), 1);
        // No value changes here, so the game has to try again by itself.
        Step(30);
        EXPECT_EQ(CountLogged("Progress is saved again"), 1);
        Store::SetInt("LevelCount", 2);
        Step();

        const std::string folder = m_Options.DataFolder;
        // Copied while the game runs, so the check sees what is already on disk and not what an
        // orderly end would still write.
        m_Options.DataFolder = KeptByAKill();
        Restart();
        EXPECT_EQ(Store::All(), (StoreValues{{"Coin", isFirstStart ? 100 : 1000}, {"LevelCount", 2}, {"Name", "Kim"}}));
        m_Options.DataFolder = folder;
        // The counts above expect one message per round, so the next round needs an empty log.
        m_Log.clear();
    }
}

TEST_F(SavedStore, SaysWhyItCannotOpen)
{
    StoreValues values;
    // Takes the folder before the fixture's world has opened its store, so that the store is the
    // one refused.
    const auto otherCopy = SaveFile::Open(m_Options.DataFolder, values);
    EXPECT_FALSE(Store::Open());
    EXPECT_EQ(CountLogged("Another copy of the game"), 1);

    // Here save.db is a plain file, so no folder can be made inside it.
    m_Options.DataFolder = File("save.db/inside-a-file");
    Restart();
    EXPECT_FALSE(Store::Open());
    EXPECT_EQ(CountLogged("can't be saved in"), 1);
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(SavedStore, SyncsEachCopyBeforeItTakesItsNameAndTheFolderAfterwards)
{
    Store::SetInt("Coin", 900);
    EndWorld();
    ASSERT_TRUE(Files::Write(File("save.db"), "not a database"));
    // The links under /proc give paths with all symbolic links resolved, so the expected path
    // needs the same form.
    const std::string folder = std::filesystem::canonical(m_Options.DataFolder);
    std::vector<std::string> seen;
    // Both hooks are in place before the start that repairs the save, and are taken away before
    // the local list goes.
    s_Seen = &seen;
    SaveFile::OnStep = &Record;
    Restart();
    EXPECT_TRUE(Store::Open());
    SaveFile::OnStep = nullptr;
    s_Seen = nullptr;

    // Between a copy's last step and the rename, the copy is synced under its own name, and then the folder.
    const auto between = [&](std::string_view i_First, std::string_view i_Last) {
        const auto first = std::ranges::find(seen, fmt::format("reached {}", i_First));
        const auto last = std::ranges::find(seen, fmt::format("reached {}", i_Last));
        // Without this check, a first step that is missing or comes too late would give a range
        // that runs backwards.
        return first < last ? std::vector<std::string>(first + 1, last) : std::vector<std::string>{"not reached"};
    };
    // The copy is still called save.partial when it is synced, so its content is on disk before it
    // takes the final name. Syncing the folder afterwards makes the new name last.
    const std::vector<std::string> durable = {"synced " + folder + "/save.partial", "synced " + folder};
    EXPECT_EQ(between("backup copied", "backup restored"), durable);
    EXPECT_EQ(between("backup written", "backup renewed"), durable);
    EXPECT_EQ(Store::GetInt("Coin"), 900);
}

TEST_F(SavedStore, SetsAsideASaveThatIsAFolderAndContinuesFromTheBackup)
{
    Store::SetInt("Coin", 900);
    EndWorld();
    std::filesystem::remove(File("save.db"));
    // A folder with something in it can't be replaced by a plain rename of the backup, so it has
    // to be moved aside whole.
    std::filesystem::create_directories(File("save.db") + "/inside");
    Restart();
    EXPECT_TRUE(Store::Open());
    EXPECT_EQ(Store::GetInt("Coin"), 900);
    EXPECT_EQ(CountLogged(File("save.db") + " was damaged and has been moved aside as " + File("save.damaged-1.db") +
                          "; progress continues from the last backup"),
              1);
    EXPECT_TRUE(std::filesystem::is_directory(File("save.damaged-1.db") + "/inside"));
}

TEST_F(SavedStore, NamesTheFileTheSystemsReasonAndWhatToDoWhenItCantWrite)
{
    Store::SetInt("Coin", 900);
    EndWorld();
    const std::string writeThere = "Let the game write in that folder, or choose another one with --data-dir.";
    struct Case
    {
        const char* Harm;
        std::function<void()> Start;
        std::vector<std::string> Logged;
    };
    const Case cases[] = {
        {"a full disk",
         [&] {
             // The obstacle lasts only as long as this function, so the world is still running
             // when it is lifted.
             const NoRoom full;
             Restart();
             Store::SetInt("Coin", 1000);
             Step();
         },
         {"No backup of the save could be made as " + File("save.backup.db") +
              ": database or disk is full (File too large). Free some room on the disk. Until then the game keeps "
              "the one before, if any.",
          "Progress can't be saved in " + File("save.db") + " for now: database or disk is full (File too large)"}},
        {"a folder that can't be written",
         [&] {
             const ReadOnly folder(m_Options.DataFolder);
             Restart();
             EXPECT_FALSE(Store::Open());
         },
         {"Progress can't be saved in " + File("save.db") +
          ": attempt to write a readonly database (Permission denied). " + writeThere}},
        {"a new folder in a folder that can't be written",
         [&] {
             const ReadOnly folder(m_Options.DataFolder);
             // The path is built from the folder that has just been closed to writing, so the new
             // one can't be created.
             m_Options.DataFolder = File("new");
             Restart();
             EXPECT_FALSE(Store::Open());
             // Back to the parent folder, which the restart after the loop reads.
             m_Options.DataFolder = std::filesystem::path(m_Options.DataFolder).parent_path();
         },
         {"Progress can't be saved in " + File("new") + ": Permission denied. " + writeThere}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.Harm);
        m_Log.clear();
        each.Start();
        // Ends the world with the obstacle gone, which gives values still held in memory their
        // chance to be written.
        EndWorld();
        for (const std::string& text : each.Logged)
            EXPECT_EQ(CountLogged(text), 1) << text << "\n" << testing::PrintToString(m_Log);
        TakeErrors();
    }
    // What was played on the full disk was written once there was room.
    Restart();
    EXPECT_EQ(Store::GetInt("Coin"), 1000);
}
