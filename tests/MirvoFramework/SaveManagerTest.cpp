/*
 * Saving is checked from the bottom up: first Base64 and date conversions in both directions, then
 * the manager that uses files. A saved value becomes a small JSON record with its key, stored as
 * plain or Base64 text in a file under saveData. The tests read and plant such files directly, so
 * they see what is on disk and not just what the manager reports.
 */
#include <sys/wait.h>
#include <unistd.h>

#include "MirvoFramework/services/SaveManager.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using namespace MirvoFramework;
using namespace std::chrono;

TEST(Base64Test, RoundTripsInBothAlphabetsAndRefusesOtherText) {
    // The two alphabets differ in two characters: + and / become - and _. Padding is kept in both.
    const struct {
        const char *text, *standard, *safe;
    } cases[] = {{"", "", ""},
                 {"a", "YQ==", "YQ=="},
                 {"è", "w6g=", "w6g="},
                 {"~~~", "fn5+", "fn5-"},
                 {"???abc", "Pz8/YWJj", "Pz8_YWJj"}};
    for (const auto& [text, standard, safe] : cases) {
        EXPECT_EQ(ToBase64(text), standard);
        EXPECT_EQ(ToBase64(text, true), safe);
        EXPECT_EQ(FromBase64(standard), text);
        EXPECT_EQ(FromBase64(safe, true), text);
    }
    // The first text belongs to the other alphabet; the rest have padding of the wrong length or
    // in the wrong place.
    for (const char* text : {"fn5-", "YQ=", "Y===", "Y=Q="}) EXPECT_FALSE(FromBase64(text)) << text;
}

TEST(DateTest, ReadsExactlyWhatItWrites) {
    const DateTime day = sys_days(March / 5 / 2024), moment = day + 7h + 8min + 9s;
    EXPECT_EQ(ToStringa(moment), "05/03/2024 07:08:09");
    EXPECT_EQ(ToStringa(moment, false), "05/03/2024");
    EXPECT_EQ(ToDateTime("05/03/2024 07:08:09"), moment);
    EXPECT_EQ(ToDateTime("05/03/2024"), day);
    // Refused in turn: no text, digits without leading zeros, a day that does not exist, hour 24,
    // and trailing text.
    for (const char* text : {"", "5/3/2024", "30/02/2024", "05/03/2024 24:00:00", "05/03/2024 x"}) {
        EXPECT_FALSE(ToDateTime(text)) << text;
    }
    EXPECT_EQ(JsonDateTime(sys_days(January / 1 / 2000)).value, 125911584000000000);
}

class SaveManagerTest : public EngineTest {
protected:
    std::filesystem::path folder = Folders::Current().user / "saveData";
};

TEST_F(SaveManagerTest, WritesOneRecordForEachKey) {
    const std::string record = R"({"chiave":"punti","valore":12})";
    EXPECT_EQ(SaveManager::Salva("punti", 12, false), record);
    EXPECT_EQ(SaveManager::Carica<int>("punti", false), 12);
    SaveManager::Salva("punti", 12);
    EXPECT_EQ(ReadFile(folder / "punti.dat"), ToBase64(record));
    EXPECT_EQ(SaveManager::Carica<int>("punti"), 12);
    // By default the key is taken as stored under an encoded file name, and there is no such file.
    // Passing false addresses punti.dat itself.
    EXPECT_FALSE(SaveManager::Cancella("punti"));
    EXPECT_TRUE(SaveManager::Cancella("punti", false));
    EXPECT_EQ(SaveManager::Carica<int>("punti"), 0);

    const DateTime day = sys_days(March / 5 / 2024);
    SaveManager::Salva("a", day, true, true);
    EXPECT_TRUE(exists(folder / "YQ==.dat"));
    EXPECT_EQ(DateTime(SaveManager::Carica<JsonDateTime>("a", true, true)), day);

    // Deleting everything removes the records but leaves subfolders.
    create_directory(folder / "kept");
    SaveManager::CancellaTutto();
    EXPECT_FALSE(SaveManager::Esiste("a"));
    EXPECT_TRUE(exists(folder / "kept"));
}

TEST_F(SaveManagerTest, RefusesKeysThatAreEmptyOrLeaveItsFolder) {
    // A readable record waits outside the folder, so a key that escaped would load 1 and not the
    // expected 0. The last key is built with an explicit length because a plain literal would end
    // at its zero byte.
    WriteFileAtomically(folder / "../outside.dat", ConvertiInStringa("outside", 1));
    for (const std::string& key :
         {std::string(), std::string("../outside"), std::string("a\0b", 3)}) {
        EXPECT_FALSE(SaveManager::Salva(key, 2));
        EXPECT_EQ(SaveManager::Carica<int>(key), 0);
        EXPECT_FALSE(SaveManager::Cancella(key, false));
    }
    EXPECT_TRUE(is_empty(folder));
    // With an encoded file name the same key is accepted, as its dots and slash no longer appear
    // in the path.
    EXPECT_TRUE(SaveManager::Salva("../outside", 2, true, true));
}

TEST_F(SaveManagerTest, ADamagedFileReadsAsTheDefaultAndIsLeftAlone) {
    SaveManager::Inizializza(TipoPercorsoSalvataggio::Manuale, Folders::Current().cache);
    // Three stages can fail: text that is not Base64, a record cut short, and a whole record whose
    // value is text where a number is asked for.
    for (const std::string& content : {std::string("{not base64"), ToBase64("{\"chiave\":"),
                                       ConvertiInStringa("k", std::string("text"))}) {
        const auto file = Folders::Current().cache / "saveData/k.dat";
        WriteFileAtomically(file, content);
        EXPECT_EQ(SaveManager::Carica<int>("k"), 0);
        EXPECT_EQ(ReadFile(file), content);
    }
    EXPECT_EQ(log.Count("Impossibile leggere <k>"), 3);
    EXPECT_EQ(log.Count("Caricato"), 0);
}

TEST_F(SaveManagerTest, WhatAKilledWriterLeftIsSweptAtStart) {
    // The child exits at once and is reaped, which yields the id of a process that no longer
    // exists. Without the wait it would linger as a zombie and its id would still be in use. The
    // draft's name carries that id, and initialising the manager removes the file.
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);
    const auto draft = Folders::Current().cache / "saveData" / fmt::format(".draft-{}", gone);
    WriteFileAtomically(draft, "half a record");
    SaveManager::Inizializza(TipoPercorsoSalvataggio::Manuale, Folders::Current().cache);
    EXPECT_FALSE(exists(draft));
}

}  // namespace
}  // namespace Testing
