// The records in the settings file: a file that cannot be read is moved aside untouched and the
// game starts without records; values out of range are not trusted; keys of others stay; and
// two running copies that solve at the same time keep each other's solves.
#include "app/recordbook.h"
#include "config_folder.h"
#include "data/catalogue.h"
#include "data/compressedtext.h"
#include "platform/core/cp1252.h"
#include "platform/settings.h"
#include "record_print.h"
#include "tests/support/case_name.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct DamageCase {
    const char* name;
    QByteArray bytes; // empty: a folder stands where the file belongs
};

void PrintTo(const DamageCase& c, std::ostream* os)
{
    *os << c.name;
}

const DamageCase kDamage[] = {
    {"text of another program", "Dies ist keine Einstellungsdatei.\nZeile zwei\n"},
    {"section never closed", "[records\nBalken\\solved=3\n"},
    {"line without a value", "[records]\nBalken\\solved=3\nBalken\\bestMs\n"},
    {"binary bytes", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18)},
    {"a folder in its place", QByteArray()},
};

class DamagedFile : public ::testing::TestWithParam<DamageCase> {
protected:
    void SetUp() override
    {
        if (GetParam().bytes.isEmpty())
            ASSERT_TRUE(QDir().mkpath(m_config.file() + "/inside"));
        else
            m_config.write(GetParam().bytes);
    }

    ConfigFolder m_config;
};

} // namespace

TEST_P(DamagedFile, IsMovedAsideUntouchedAndTheRecordsStartEmpty)
{
    RecordBook book;
    EXPECT_EQ(book.find("Balken"), std::nullopt);

    const QString aside = m_config.file() + ".damaged";
    if (GetParam().bytes.isEmpty()) {
        EXPECT_TRUE(QFileInfo::exists(aside + "/inside"));
    } else {
        EXPECT_EQ(ConfigFolder::read(aside), GetParam().bytes);
    }

    // The new file takes the next solve, and the damaged one stays as it was.
    EXPECT_EQ(book.addSolve("Balken", 61000, true), (FigureRecord{1, 61000, true}));
    EXPECT_EQ(RecordBook().find("Balken"), (FigureRecord{1, 61000, true}));
    EXPECT_TRUE(QFileInfo(m_config.file()).isFile());
    if (!GetParam().bytes.isEmpty()) {
        EXPECT_EQ(ConfigFolder::read(aside), GetParam().bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedFile, ::testing::ValuesIn(kDamage), NameOfCase());

TEST(DamagedFileTwice, KeepsBothDamagedFiles)
{
    ConfigFolder config;
    config.write("erste kaputte Datei\n");
    openSettings();
    config.write("zweite kaputte Datei\n");
    openSettings();
    EXPECT_EQ(ConfigFolder::read(config.file() + ".damaged"), "erste kaputte Datei\n");
    EXPECT_EQ(ConfigFolder::read(config.file() + ".damaged-2"), "zweite kaputte Datei\n");
    EXPECT_FALSE(QFileInfo::exists(config.file()));
}

TEST(ForeignFile, ValuesOutOfRangeAreIgnoredAndOtherKeysStay)
{
    ConfigFolder config;
    const QByteArray foreign =
        "[General]\n"
        "statusLine=true\n"
        "[fremd]\n"
        "Farbe=blau\n"
        "[records]\n"
        "Gut\\solved=4\n"
        "Gut\\bestMs=95000\n"
        "Gut\\bestWithoutHelp=false\n"
        "Null\\solved=0\nNull\\bestMs=1000\nNull\\bestWithoutHelp=true\n"
        "Negativ\\solved=2\nNegativ\\bestMs=-1000\nNegativ\\bestWithoutHelp=true\n"
        "Riesig\\solved=2\nRiesig\\bestMs=99999999999999\nRiesig\\bestWithoutHelp=true\n"
        "Wort\\solved=zwei\nWort\\bestMs=1000\nWort\\bestWithoutHelp=true\n"
        "Liste\\solved=2, 3\nListe\\bestMs=1000\nListe\\bestWithoutHelp=true\n"
        "Halb\\solved=2\n";
    config.write(foreign);

    RecordBook book;
    EXPECT_EQ(book.find("Gut"), (FigureRecord{4, 95000, false}));
    for (const char* figure : {"Null", "Negativ", "Riesig", "Wort", "Liste", "Halb"})
        EXPECT_EQ(book.find(figure), std::nullopt) << figure;
    EXPECT_FALSE(QFileInfo::exists(config.file() + ".damaged")) << "a readable file is no damaged one";

    // A figure whose values were not trusted starts afresh; the rest of the file stays.
    EXPECT_EQ(book.addSolve("Riesig", 70000, true), (FigureRecord{1, 70000, true}));
    EXPECT_EQ(book.addSolve("Gut", 90000, true), (FigureRecord{5, 90000, true}));
    const auto settings = openSettings();
    EXPECT_EQ(settings->value("statusLine").toString(), "true");
    EXPECT_EQ(settings->value("fremd/Farbe").toString(), "blau");
}

TEST(RecordFile, EverySolveIsInTheFileAtOnce)
{
    ConfigFolder config;
    RecordBook book;
    book.addSolve("Rechteck 6 x 10", 133'000, true);
    // A book of its own reads the file, not the other book's memory.
    EXPECT_EQ(RecordBook().find("Rechteck 6 x 10"), (FigureRecord{1, 133'000, true}));
    book.addSolve("Rechteck 6 x 10", 140'000, false);
    EXPECT_EQ(RecordBook().find("Rechteck 6 x 10"), (FigureRecord{2, 133'000, true}));
    book.addSolve(QString::fromUtf8("Schach-König"), 80'000, false);
    EXPECT_EQ(RecordBook().find(QString::fromUtf8("Schach-König")), (FigureRecord{1, 80'000, false}));
}

namespace {

// Runs the other copies at once and waits for all; true when every one wrote all its solves.
bool runCopies(const ConfigFolder& config, const std::vector<QStringList>& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", config.home());
    std::vector<std::unique_ptr<QProcess>> copies;
    for (const QStringList& args : arguments) {
        auto copy = std::make_unique<QProcess>();
        copy->setProcessEnvironment(environment);
        copy->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        copy->start(QStringLiteral(RECORDS_WRITER), args);
        copies.push_back(std::move(copy));
    }
    bool allWrote = true;
    for (auto& copy : copies) {
        allWrote = copy->waitForFinished(60'000) && copy->exitStatus() == QProcess::NormalExit
                   && copy->exitCode() == 0 && allWrote;
    }
    return allWrote;
}

} // namespace

TEST(TwoCopies, SolvingAtTheSameTimeLoseNothing)
{
    ConfigFolder config;
    constexpr int Solves = 20;
    const QString n = QString::number(Solves);
    // Both solve the same figure and each one of its own, in turns, as fast as they can.
    ASSERT_TRUE(runCopies(
        config, {{"Balken", n, "50000", "Kreuz", n, "70000"}, {"Balken", n, "40000", "Herz", n, "90000"}}));
    RecordBook book;
    EXPECT_EQ(book.find("Balken"), (FigureRecord{2 * Solves, 40000, true}));
    EXPECT_EQ(book.find("Kreuz"), (FigureRecord{Solves, 70000, true}));
    EXPECT_EQ(book.find("Herz"), (FigureRecord{Solves, 90000, true}));
}

TEST(TwoCopies, ASolveOfTheOtherCopyIsSeenAtTheNextLook)
{
    ConfigFolder config;
    RecordBook book;
    book.addSolve("Balken", 50000, false);
    EXPECT_EQ(book.find("Balken"), (FigureRecord{1, 50000, false}));
    ASSERT_TRUE(runCopies(config, {{"Balken", "1", "45000"}}));
    EXPECT_EQ(book.find("Balken"), (FigureRecord{2, 45000, true}));
    // And this copy's next solve counts on from there.
    EXPECT_EQ(book.addSolve("Balken", 47000, true), (FigureRecord{3, 45000, true}));
}

TEST(RecordFile, LiesInTheUsersConfigurationFolder)
{
    ConfigFolder config;
    EXPECT_EQ(SettingsFilePath(), config.file());
}

TEST(RecordFile, WhereNothingCanBeWrittenTheRunsSolvesStillCount)
{
    ConfigFolder config;
    // A plain file where the configuration folder should be: nothing below it can be made.
    QFile blocker(config.home() + "/blocked");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, blocker.fileName());

    RecordBook book;
    EXPECT_EQ(book.find("Balken"), std::nullopt);
    EXPECT_EQ(book.addSolve("Balken", 50000, false), (FigureRecord{1, 50000, false}));
    EXPECT_EQ(book.addSolve("Balken", 40000, true), (FigureRecord{2, 40000, true}));
    EXPECT_EQ(book.find("Balken"), (FigureRecord{2, 40000, true}));
}

TEST(RecordFile, EveryFigureOfTheCatalogueKeepsARecordOfItsOwn)
{
    // Spaces, umlauts, digits and hyphens in the names must give 100 keys, none inside another.
    StringList catalogue;
    LoadCompressedText(catalogue, "pentx");
    StringList entries;
    FillFigureList(catalogue, entries);
    ASSERT_EQ(entries.count(), 100);

    ConfigFolder config;
    RecordBook book;
    for (int i = 0; i < entries.count(); ++i)
        book.addSolve(fromCp1252(figureName(entries.get(i))), 1000 + i, i % 2 == 0);
    RecordBook again;
    for (int i = 0; i < entries.count(); ++i) {
        const QString figure = fromCp1252(figureName(entries.get(i)));
        EXPECT_EQ(again.find(figure), (FigureRecord{1, 1000 + i, i % 2 == 0})) << figure.toStdString();
    }
}
