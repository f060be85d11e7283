#include "engine/core/Files.h"
#include "engine/core/math/Random.h"
#include "engine/platform/SaveFile.h"

#include "support/WorldTest.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

class SavedStore : public WorldTest
{
protected:
    SavedStore()
    {
        m_Options.DataFolder = TempFolder() + "/data";
        Restart();
    }

    std::string File(const char* i_Name) const { return m_Options.DataFolder + "/" + i_Name; }

    /// Runs frames that each set every key to the frame's number, and reports that number once the frame has ended.
    [[noreturn]] void WriteForEver(int i_Report)
    {
        Restart();
        for (int number = Store::GetInt("Key0") + 1;; ++number)
        {
            for (int key = 0; key < 10; ++key)
                Store::SetInt(fmt::format("Key{}", key), number);
            Store::SetString("Text", fmt::format("{:>9000}", number));
            Step();
            if (write(i_Report, &number, sizeof number) < 0)
                _exit(1);
        }
    }
};

TEST_F(SavedStore, KeepsValuesTheirKindsAndDeletionsAcrossARestart)
{
    const std::string awkward("'); DROP TABLE prefs;--\0é", 26);
    Store::SetInt("Gone", 1);
    Step();
    Store::DeleteAll();
    Store::SetInt("Coin", INT_MIN);
    Store::SetString("Digits", "007");
    Store::SetString(awkward, awkward);
    Store::SetString("Empty", "");
    Restart();

    EXPECT_EQ(Store::All(), (StoreValues{{"Coin", INT_MIN}, {"Digits", "007"}, {awkward, awkward}, {"Empty", ""}}));
    EXPECT_EQ(Store::GetInt("Digits", 5), 5);
    EXPECT_EQ(Store::GetString("Coin", "none"), "none");
}

TEST_F(SavedStore, HoldsWholeFramesAndLosesNoneWhenTheGameIsKilled)
{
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
        close(report[1]);

        // Most rounds strike among the commits, and the others while the save is opened and backed up.
        if (round % 4 != 0)
            EXPECT_GT(read(report[0], &finished, sizeof finished), 0);
        usleep(random.Range(0, 8000));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        while (read(report[0], &finished, sizeof finished) > 0)
        {
        }
        close(report[0]);

        Restart();
        const int number = Store::GetInt("Key0");
        ASSERT_GE(number, finished);
        for (int key = 1; key < 10; ++key)
            ASSERT_EQ(Store::GetInt(fmt::format("Key{}", key)), number);
        ASSERT_EQ(Store::GetString("Text"), number == 0 ? "" : fmt::format("{:>9000}", number));
    }
    EXPECT_EQ(CountLogged("damaged"), 0);
}

TEST_F(SavedStore, FallsBackOnTheBackupAndKeepsTheDamagedFile)
{
    Store::SetInt("Coin", 900);
    EndWorld();
    const std::string whole = *Files::Read(File("save.db"));
    std::string scribbled = whole;
    std::fill(scribbled.begin() + 4096, scribbled.begin() + 8192, 'x');

    int round = 0;
    for (const std::string& damaged : {std::string("not a database at all"), scribbled, whole.substr(0, 5000), {}})
    {
        ASSERT_TRUE(Files::Write(File("save.db"), damaged));
        Restart();
        EXPECT_EQ(Store::GetInt("Coin"), 900) << round;
        EXPECT_EQ(CountLogged("from the last backup"), ++round);
        EndWorld();
    }
    EXPECT_EQ(Files::Read(File("save.damaged-2.db")), scribbled);

    ASSERT_TRUE(Files::Write(File("save.db"), scribbled) && Files::Write(File("save.backup.db"), scribbled));
    Restart();
    EXPECT_TRUE(Store::Open());
    EXPECT_TRUE(Store::All().empty());
    EXPECT_EQ(CountLogged("starts anew"), 1);
}

TEST_F(SavedStore, SaysWhyItCannotOpen)
{
    StoreValues values;
    const auto otherCopy = SaveFile::Open(m_Options.DataFolder, values);
    EXPECT_FALSE(Store::Open());
    EXPECT_EQ(CountLogged("Another copy of the game"), 1);

    m_Options.DataFolder = File("save.db/inside-a-file");
    Restart();
    EXPECT_FALSE(Store::Open());
    EXPECT_EQ(CountLogged("can't be saved in"), 1);
    EXPECT_EQ(TakeErrors().size(), 2u);
}
