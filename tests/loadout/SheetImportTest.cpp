/*
 * Imports CSV sheets from a small local server and checks what reaches the configurations and the
 * next fight. An import runs against a private copy of the content, is saved there and is read
 * back after a restart, so the checks see what was written rather than what was left in memory.
 * The failure cases call the import directly and expect an error and unchanged values.
 */
#include "devtools/editing/ContentEdit.h"
#include "engine/core/Files.h"
#include "fighters/character/TCharacter.h"
#include "fighters/combat/Combat.h"
#include "fighters/combat/combo/ComboTree.h"
#include "fighters/combat/strike/Strike.h"
#include "fighters/combat/weapon/StrikeWeapon.h"
#include "framework/settings/GameConfig.h"
#include "loadout/configs/FightCardVariableEditor.h"
#include "loadout/configs/SkinVariableEditor.h"
#include "loadout/configs/WeaponVariableEditor.h"
#include "loadout/managers/FightCardShopManager.h"
#include "loadout/sheets/SheetImportUtils.h"
#include "match/CharacterManager.h"
#include "support/SavedGameTest.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <netinet/in.h>
#include <thread>
#include <unistd.h>

using namespace Ravix::Game;
using namespace testing;
using Utils::SheetImportUtils;

namespace
{
/// Answers one request on the loopback address.
class SheetServer
{
public:
    SheetServer(std::string_view i_Status, std::string_view i_Body)
    {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof(address);
        auto* general = reinterpret_cast<sockaddr*>(&address);
        // The address names no port, so the system picks a free one, and getsockname writes it
        // back for the URL below.
        EXPECT_TRUE(bind(m_Socket, general, size) == 0 && listen(m_Socket, 1) == 0 &&
                    getsockname(m_Socket, general, &size) == 0);
        // Keeps a proxy set in the environment from being asked for the loopback address.
        setenv("no_proxy", "127.0.0.1", 1);
        SheetImportUtils::SetBaseUrl(fmt::format("http://127.0.0.1:{}/d", ntohs(address.sin_port)));
        // The socket already listens, so a request that arrives before accept waits in the queue.
        // std::thread keeps its own copy of the answer, which is what the reference in answer()
        // refers to.
        m_Thread =
            std::thread(&SheetServer::answer, this,
                        fmt::format("HTTP/1.0 {}\r\nContent-Length: {}\r\n\r\n{}", i_Status, i_Body.size(), i_Body));
    }

    ~SheetServer()
    {
        // Joins the thread before its socket is closed; destroying a thread that is still joinable
        // would end the program.
        Request();
        close(m_Socket);
    }

    /// Ends the serving.
    const std::string& Request()
    {
        // Wakes an accept that is still waiting when no request ever came. The join then makes it
        // sound to read m_Request, which the thread writes, and a second call finds nothing left
        // to join.
        shutdown(m_Socket, SHUT_RDWR);
        if (m_Thread.joinable())
            m_Thread.join();
        return m_Request;
    }

private:
    void answer(const std::string& i_Answer)
    {
        const int client = accept(m_Socket, nullptr, nullptr);
        // Reads byte by byte up to the blank line that ends the headers, or until the connection
        // ends or fails.
        for (char each; !m_Request.ends_with("\r\n\r\n") && recv(client, &each, 1, 0) == 1;)
            m_Request += each;
        // MSG_NOSIGNAL turns a connection the client has already dropped into an error code
        // instead of a signal that would end the tests.
        send(client, i_Answer.data(), i_Answer.size(), MSG_NOSIGNAL);
        close(client);
    }

    int m_Socket = socket(AF_INET, SOCK_STREAM, 0);
    std::thread m_Thread;
    std::string m_Request;
};

class SheetImportTest : public SavedGameTest
{
protected:
    SheetImportTest()
    {
        // A whole copy, since imports write to it.
        m_Options.ContentFolder = TempFolder() + "/copy";
        std::filesystem::copy(Files::DefaultContentFolder(), m_Options.ContentFolder,
                              std::filesystem::copy_options::recursive);
        Restart();
    }

    static auto& Settings() { return RavixSDK::GameConfig::Instance()->GamePlay; }

    /// Imports, saves, and starts the game anew.
    template <class Section>
    void Import(Handle<Section> i_Section, std::string_view i_Csv)
    {
        i_Section->SetSheetID("sheet");
        // Opened before the import and saved after it, so the changes made in between are written
        // to the content copy that Restart then loads.
        const ContentEdit edit;
        const SheetServer server("200 OK", i_Csv);
        i_Section->ImportData();
        edit.Save();
        Restart();
    }

    static std::vector<float> SuperDamage(std::string_view i_Weapon)
    {
        std::vector<float> damage;
        for (const auto& step : Settings().Weapons->GetConfig(i_Weapon)->Weapon->GetComboTree()->Combos())
            damage.push_back(step.GetStrike()->Damage());
        return damage;
    }
};
}

TEST_F(SheetImportTest, RowsAreReadByTheirLayouts)
{
    const auto weapons = SheetImportUtils::parseWeaponCSV(
        "header\r\nAxe,Rare,10, +5 ,3x,-2,35,3,10,,30,40,,60\r\n\r\nClub,,,,,,2.5,,,,,,\r\n1,2,3,4,5,6,7,8,9,10,11,12");
    ASSERT_EQ(weapons.size(), 2u);
    // Numbers may carry spaces and a plus sign, but "3x" becomes 0. The stamina of 5 stands before
    // the health of 10, unlike in the sheet, and empty damage cells are left out of the list.
    EXPECT_THAT(weapons[0], FieldsAre("Axe", "Rare", 5, 10, 0, -2, 3, ElementsAre(10, 30, 40), 60, 35.0f));
    EXPECT_THAT(weapons[1], FieldsAre("Club", "", 0, 0, 0, 0, 0, IsEmpty(), 0, std::nullopt));
    EXPECT_EQ(CountLogged("Skipping line 5 — not enough columns: 1,2,"), 1);

    // 99999999999 does not fit an int and becomes 0, while the rest of the row is kept.
    EXPECT_THAT(SheetImportUtils::parseSkinCSV("h\nShort,Good,1\nTall,Epic,120,99999999999"),
                ElementsAre(FieldsAre("Tall", "Epic", 0, 120)));
    EXPECT_THAT(SheetImportUtils::parseFightCardCSV("h\nShort,Good,1,2,Ads,3\nJab,Good,1,2,Ads,3,"),
                ElementsAre(FieldsAre("Jab", "Good", 1, 2, "Ads", 3)));
}

TEST_F(SheetImportTest, WeaponsAndSkinsKeepWhatWasImported)
{
    // Read before the import, which restarts the world.
    const float recovery = Settings().Weapons->GetConfig("Staff")->Recovery();
    const std::vector<float> staff = SuperDamage("Staff");
    Import(Settings().Weapons, "h\nBat,Rare,10,5,3,2,35,5,10,20,30,40,50,60\nStaff,Rare,0,0,0,0,2.5,3,77,,,,,0\n"
                               "Unknown,Rare,1,1,1,1,1,1,1,1,1,1,1,1");
    const Helpers::StatsData bat = Settings().Weapons->GetStats("Bat");
    EXPECT_THAT((std::array{bat.Health, bat.Stamina, bat.Damage, bat.CoolDown}), ElementsAre(10, 5, 60, 2.9f));
    // The sheet gives five damages for the Bat, but its combo has three steps, so 40 and 50 go
    // unused. The Staff has one value, which replaces the first step and leaves the others as they
    // were.
    EXPECT_THAT(SuperDamage("Bat"), ElementsAre(10, 20, 30));
    EXPECT_THAT(SuperDamage("Staff"), ElementsAre(77, staff[1], staff[2]));
    // The sheet's 2.5 is not a whole number and so counts as no recovery at all.
    EXPECT_EQ(Settings().Weapons->GetConfig("Staff")->Recovery(), recovery);
    EXPECT_EQ(CountLogged("the combo count is"), 2);

    Import(Settings().Skins, "h\nNinja,Epic,321,123");
    EXPECT_EQ(Settings().Skins->GetStats("Ninja").Health, 321);
    EXPECT_EQ(Settings().Skins->GetStats("Ninja").Stamina, 123);
}

TEST_F(SheetImportTest, TheNextFightUsesWhatWasImported)
{
    std::string cards = "h\n";
    // All cards get the same damage, so it does not matter which one lands the first blow.
    for (const std::string& name : Settings().FightCards->GetCardNames())
        cards += name + ",Good,37,1,Unlocked,0,\n";
    Import(Settings().FightCards, cards);
    Import(Settings().Skins, "h\nRookie,Good,300,100");
    Import(Settings().Weapons, "h\nGauntlet,Good,21,0,0,0,10,0,,,,,,0");

    StartGame({{"HighScoreLevel", 4}});
    // The Rookie's 300 and the Gauntlet's 21 add up to 321.
    ASSERT_TRUE(Play("tap Stage 1\nuntil tappable Attack Button\nexpect fighters.0.health 321"));
    const auto opponentsHealth = [] {
        return Managers::CharacterManager::Instance()->AllCharacters().back()->GetCombat()->GetHealth().CurrentHealth();
    };
    const float whole = opponentsHealth();
    // Stops at the first loss of health, so the difference is that of a single blow.
    for (int tries = 0; tries < 100 && opponentsHealth() == whole; ++tries)
        ASSERT_TRUE(Play("tap Attack Button\nwait 0.1"));
    EXPECT_EQ(whole - opponentsHealth(), 37.0f);
}

TEST_F(SheetImportTest, ACardImportStopsAtABadRowAndKeepsThoseBefore)
{
    Import(Settings().FightCards,
           "h\nKick_ST_002,3,41,7, Level ,9,\nKick_ST_003,epic,1,1,Ads,1,\nKick_ST_004,Good,99,1,Ads,1,");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("stopped at Kick_ST_003")));
    const auto* card = Shops::FightCards::FightCardShopManager::Instance()->GetCard("Kick_ST_002");
    EXPECT_EQ(card->ItemRarity, Enums::eItemRarity::Mythic);
    EXPECT_EQ(card->UnlockMethod, Enums::eUnlockMethod::Level);
    EXPECT_EQ(card->RequiredLevel, 9);
    EXPECT_EQ(card->GetConfig()->Damage(), 41);
    EXPECT_NE(Settings().FightCards->GetConfig("Kick_ST_004")->Damage(), 99);
}

TEST_F(SheetImportTest, AFailedDownloadChangesNothing)
{
    const std::string row = "h\nNinja,Epic,321,123\n";
    const auto expectFailure = [this](std::string_view i_Error) {
        Settings().Skins->ImportData();
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr(i_Error)));
        EXPECT_NE(Settings().Skins->GetStats("Ninja").Health, 321);
    };
    expectFailure("No Sheet ID");

    // Holds characters with a meaning in URLs. They must arrive escaped, or the ID could change
    // the path or add a parameter of its own.
    Settings().Skins->SetSheetID("../a b&c");
    // The first and last bodies hold a valid row, so health would become 321 if the status or the
    // size were ignored. 5 << 20 adds 5242880 line breaks.
    const std::string cases[][3] = {
        {"404 Not Found", row, "Download error: "},
        {"200 OK", "", "CSV content is empty."},
        {"200 OK", row + std::string(5 << 20, '\n'), "too large"},
    };
    for (const auto& [status, body, error] : cases)
    {
        SheetServer server(status, body);
        // Must come before Request, which ends the serving.
        expectFailure(error);
        EXPECT_THAT(server.Request(),
                    StartsWith("GET /d/%2E%2E%2Fa%20b%26c/export?format=csv&id=%2E%2E%2Fa%20b%26c&gid=0 "));
    }
    expectFailure("Download error: "); // The last server is gone.

    Settings().Skins->SetSheetID("sheet");
    // A valid sheet lies just where the file URL leads, so the import would succeed if that scheme
    // were followed.
    ASSERT_TRUE(Files::Write(TempFolder() + "/sheet/export", row));
    SheetImportUtils::SetBaseUrl("file://" + TempFolder());
    expectFailure("Download error: ");
}
