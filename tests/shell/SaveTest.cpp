/*
 * Checks that the player's progress survives saving and loading through uiRms, byte for byte, and
 * also through kills, full disks, damaged files and misplaced ones. Progress is split between a
 * main file and a second one for the levels from index 3000 on, so many tests change a value in
 * each to prove that both come from the same save. A typical test saves in one runGame, alters the
 * files and checks in a further runGame what was loaded or logged; progress passes between runs
 * only through the data directory. Blueprint builds files without using the code under test.
 */
#include <gmock/gmock.h>
#include <sys/ptrace.h>
#include <sys/resource.h>

#include <csignal>
#include <set>

#include "engine/base/Files.h"
#include "shell/player/OwedCoins.h"
#include "shell/player/OwedProgress.h"
#include "shell/save/DataDirectoryLock.h"
#include "shell/save/uiRms.h"
#include "shell/tables/DataChallenge.h"
#include "shell/tables/DataTask.h"
#include "shell/tables/DataTaskDaily.h"
#include "shell/time/DataFestival.h"
#include "shell/time/DataWContest.h"
#include "shell/time/uiDataTime.h"
#include "tests/support/GameRun.h"
#include "tests/support/Mounts.h"

namespace fs = std::filesystem;
namespace files = engine::files;
using namespace test;
using namespace testing;

namespace {

using P = uiData;
using T = uiDataTime;
using D = DataTaskDaily;
using W = DataWContest;
using F = DataFestival;

// Length of the main file without the player's name, which, if there is one, follows as a
// four-byte length and its characters.
constexpr size_t kMainSize = 111559;
// The seventh int of the run that starts at 104699: 104699 + 6 * 4.
constexpr int kPlayerIdOffset = 104723;

fs::path mainFile() {
    return files::writablePath() / "pipwickd_db";
}

fs::path levelsFile() {
    return files::writablePath() / "pipwickd_v2_db";
}

// A file that cannot be read gives the same empty text as an empty file; holds() tells the two
// apart.
std::string bytesOf(const fs::path& file) {
    return files::read(file.native()).value_or("");
}

// A failed ASSERT leaves only this helper; the calling test goes on.
void writeFile(const fs::path& file, std::string_view bytes) {
    ASSERT_FALSE(files::replace(file, bytes));
}

// Lowest byte first, so 3640, or 0x0E38, becomes 38 0E 00 00. at() throws rather than write past
// the end.
void putInt(std::string& bytes, size_t offset, int value) {
    for (int i = 0; i < 4; ++i) bytes.at(offset + i) = static_cast<char>(static_cast<unsigned>(value) >> (8 * i));
}

// Sorted by name, which lets the tests compare with ElementsAre. Directories are listed too, but
// not what is in them.
std::set<std::string> savedNames() {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(files::writablePath())) names.insert(entry.path().filename());
    return names;
}

// The names of what is kept beside a save file.
std::vector<std::string> keptAside(const fs::path& file) {
    std::vector<std::string> kept;
    for (const std::string& name : savedNames()) {
        // The dot keeps the save file itself out of the list.
        if (name.starts_with(file.filename().native() + ".")) kept.push_back(name);
    }
    return kept;
}

// Some file in the data directory has exactly these bytes.
bool holds(std::string_view bytes) {
    const std::set<std::string> names = savedNames();
    return std::ranges::any_of(
        names, [&](const std::string& name) { return files::read((files::writablePath() / name).native()) == bytes; });
}

// The values that a field may hold.
struct Range {
    int lowest = INT_MIN;
    int highest = INT_MAX;
};
// Both ends are allowed values, so kStars has four: 0 to 3.
constexpr Range kStars = {0, 3}, kFlag = {0, 1}, kMark = {-1, 100}, kItems = {-1, 99};

// A file built from offsets alone. Every int holds its own offset, or, where its range is narrower, its place among
// the ints counted round that range, unless it is given a value.
struct Blueprint {
    std::string bytes;
    // Keyed by offset, so that a later put at the same place replaces the earlier expectation
    // along with the bytes.
    std::map<size_t, std::pair<const int*, int>> expected = {};

    void put(size_t offset, const int& field, int value) {
        putInt(bytes, offset, value);
        expected[offset] = {&field, value};
    }
    // Lays ints four bytes apart from offset on. In a narrow range place / 4 grows by one from int
    // to int, so neighbours still get different values and a field read one int too early or too
    // late shows up.
    void run(size_t offset, std::initializer_list<const int*> fields, Range range = {}) {
        for (const int* field : fields) {
            const auto place = static_cast<int64_t>(offset);
            // In 64 bits, since the full int range has 2^32 values.
            const int64_t values = int64_t{range.highest} - range.lowest + 1;
            // With kItems, which has 101 values, offset 98047 gives -1 + 24511 % 101 = 68; with
            // the full range it stays 98047.
            put(offset, *field, static_cast<int>(place <= range.highest ? place : range.lowest + place / 4 % values));
            offset += 4;
        }
    }
    void array(size_t offset, std::span<const int> fields, Range range = {}) {
        for (size_t i = 0; i < fields.size(); ++i) run(offset + 4 * i, {&fields[i]}, range);
    }
    // Both files store 3000 levels in this form: three arrays of 12000 bytes, then 20 bytes for
    // each level, 96000 bytes in all. The first level's index is 0 in the main file and 3000 in
    // the second.
    void levels(size_t offset, size_t first) {
        array(offset, std::span(P::mapInfo).subspan(first, 3000));
        array(offset + 12000, std::span(P::mapStar).subspan(first, 3000), kStars);
        array(offset + 24000, std::span(P::mapOpenAni).subspan(first, 3000), kFlag);
        for (size_t i = 0; i < 3000; ++i) array(offset + 36000 + 20 * i, P::mapControl[first + i], kMark);
    }
    // The ASSERT stops at the lowest offset that is wrong, as a single shift in the layout could
    // otherwise report thousands of fields.
    void expectLoaded() const {
        for (const auto& [offset, field] : expected) ASSERT_EQ(*field.first, field.second) << "at offset " << offset;
    }
};

// Describes a whole main file, name included. Values stay within the limits that loading enforces,
// since a clamped one would differ in memory and when written back. Bytes that no call sets, such
// as 104755 to 104766, stay zero, and a save must write them as zero.
Blueprint mainBlueprint() {
    Blueprint file{std::string(kMainSize, '\0')};
    putInt(file.bytes, 0, 10);
    // Offsets 4, 5 and 10 hold flags of one byte, the first left at zero here, which is why the
    // ints after them do not lie at multiples of four.
    file.bytes[5] = file.bytes[10] = 1;
    file.run(6, {&P::teachIndex});
    file.run(11, {&P::winCount, &P::curCoin, &P::curZuan});
    file.put(23, P::curMapID, 3640);
    file.levels(27, 0);
    // 500, 499 and 4 are the highest values that loading accepts for these three, so a limit set
    // one too low would fail here.
    file.put(96027, P::curUnlockCropNum, 500);
    file.put(96031, P::curBoxAtCropID, 499);
    file.put(96035, P::curBoxType, 4);
    file.run(96039, {&P::curBoxStarNum, &P::newBoxStarNum}, {0, 999});
    file.array(96047, P::cropsInfo, kFlag);
    file.array(98047, P::skillsNum, kItems);
    file.array(98107, P::powerUpsNum, kItems);
    // Replaces what the line above gave the first power-up, so that the lowest allowed value is
    // covered as well.
    file.put(98107, P::powerUpsNum[0], -1);
    file.run(98131, {&T::installDays, &T::lastLoginAllDays, &T::curdayLoginCount, &T::curdayWinCount,
                     &T::curdayFailCount, &T::rateShowAllCount, &T::curdayShowRateCount});
    file.run(98159, {&T::loginDays7}, {0, 7});
    file.run(98163, {&T::firstLoginAllDays, &T::last7AllDays});
    file.run(98171, {&T::loginDays28}, {0, 28});
    file.run(98175, {&T::last28AllDays});
    // Another value would load, but the save would put the current time, 10 * 3600, in its place
    // and the bytes would no longer match.
    file.put(98179, T::lastOnlineSecs, 36000);  // as a save at ten in the morning stamps it
    file.run(98183, {&T::onLineSecond}, {0, 3600});
    file.run(98187, {&T::onLineAccSecond}, {0, 86400});
    file.run(98191, {&T::onLineDragonSecond, &T::pickCount});
    file.put(98199, DataTask::curTaskID, 5);
    file.run(98203, {&DataTask::taskOnLineSecond}, {0, 86400});
    file.array(98207, DataTask::curTaskCount);
    file.array(98267, DataTask::taskMarkType, {0, 100});
    for (int slot = 0; slot < 3; ++slot) file.put(98327 + 4 * slot, DataTask::taskBox[slot], slot + 1);
    file.array(98339, DataChallenge::cMapInfo, {-1, 3});
    file.array(103139, DataChallenge::cCropInfo, kFlag);
    // A count stays below its number of videos. The third has 3, so its range is 0 to 2, and
    // offset 103547 gives 25886 % 3 = 2.
    for (int offer = 0; const int videos : {1, 2, 3, 1, 1}) {
        file.run(103539 + size_t{4} * offer, {&P::VideShowCount[offer]}, {0, videos - 1});
        ++offer;
    }
    file.run(103559, {&D::curTaskDailyShow}, kFlag);
    file.put(103563, D::curTaskType, 2);
    // Three blocks of 212 bytes with the same layout: two ints, two arrays in 88 bytes each, then
    // seven ints.
    for (int box = 0; const size_t start : {103567, 103779, 103991}) {
        file.run(start, {&D::taskActivePoints[box]});
        // Up to a day of seconds for the first box, up to a week for the other two.
        file.run(start + 4, {&D::taskOnLineSecond[box]}, {0, box == 0 ? 86400 : 604800});
        file.array(start + 8, D::curTaskCount[box]);
        file.array(start + 96, D::taskMarkType[box], {0, 100});
        // Numbers 1 to 21 without repeats: the last is 2 * 7 + 6 + 1 = 21, the highest that
        // loading accepts.
        for (int i = 0; i < 7; ++i) file.put(start + 184 + size_t{4} * i, D::taskBox[box][i], box * 7 + i + 1);
        ++box;
    }
    file.run(104359, {&T::curdayShowQuitFullAdCount});
    file.array(104363, P::achievementInfo);
    file.array(104443, P::achievementLvs);
    file.run(104523, {&P::birdFeather});
    file.put(104527, P::birdID, 7);
    file.array(104531, P::birdInfo, kFlag);
    file.run(104571, {&P::isShowHouse}, kFlag);
    file.put(104575, P::houseOpenIndex, 20);
    file.array(104579, P::houseInfo, kFlag);
    file.run(104699,
             {&T::inter_harvest_reward_count, &T::inter_shop_exit_count, &T::inter_setting_exit_count,
              &T::inter_golden_exit_count, &T::inter_achievement_exit_count, &T::inter_task_exit_count, &P::playerID});
    file.run(104727, {&W::isShowWeeklyControl}, kFlag);
    file.run(104731, {&W::weeklyTimes, &W::weekScore, &W::completeState, &W::WeeklyStateBase});
    file.run(104747, {&W::isShowWeeklyInfo}, {0, 2});
    file.run(104751, {&W::mapBtWeeklyShowState}, {0, 99});
    file.run(104767, {&P::privacyShowCount});
    file.put(104771, P::headID, 8);
    file.run(104775, {&P::theRstGlobal, &P::submitData});
    file.run(104783, {&P::submitNameState}, kFlag);
    file.run(104787, {&T::curdayFestivalWinCount});
    file.put(104791, F::curFMaxmapID, 449);
    file.run(104795, {&F::completeState, &F::festivalTimes, &F::FestivalStateBase});
    file.array(104807, F::mapStar, kStars);
    file.array(106607, F::mapControl, kMark);
    // The length 7 and the seven characters, with no closing zero. The count of 11 is needed
    // because the literal contains zero bytes.
    file.bytes += std::string("\x07\0\0\0Player5", 11);
    return file;
}

// Progress that lies partly in each file.
void saveProgress(int step) {
    P::curCoin = step;
    // Index 3000 is the first in the second file; the main file ends with 2999.
    P::mapInfo[3000] = step;
    uiRms::writeRMS();
}

// Loads the save anew, so both values must come from the files and from the same save.
void expectProgress(int step) {
    runGame([&] {
        EXPECT_EQ(P::curCoin, step);
        EXPECT_EQ(P::mapInfo[3000], step);
    });
}

// Completed means that the child finished before the chosen stop came, NotTraceable that it left
// with an error status.
enum class Ending { Killed, Completed, NotTraceable };

// Kills a run at its nth entry to, or return from, a system call of saveProgress(2).
Ending saveAndKillAt(int stop) {
    const pid_t child = fork();
    if (child == 0) {
        // Runs before tracing begins, so that its own system calls are not among the stops
        // counted.
        launchAt();
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(1);
        // Gives the parent a first stop from which to steer the child. With stop 0 the child is
        // killed here, before the save begins.
        raise(SIGSTOP);
        saveProgress(2);
        // A return instead of _exit would let the child carry on with the parent's tests.
        _exit(0);
    }
    int status = 0;
    // Ends once waitpid reports an exit or a death by signal instead of a stop.
    for (int seen = 0; waitpid(child, &status, 0) == child && WIFSTOPPED(status); ++seen) {
        if (seen < stop) {
            // The last argument, a signal number of zero, keeps the SIGSTOP from being delivered
            // when the child goes on.
            ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
        } else {
            kill(child, SIGKILL);
        }
    }
    if (WIFSIGNALED(status)) return Ending::Killed;
    return status == 0 ? Ending::Completed : Ending::NotTraceable;
}

// Checks reading and writing each against the blueprint, because a mistake made alike in both
// would pass a mere round trip.
TEST(Save, EveryFieldLiesAtItsOffsetAndIsWrittenBackTheSame) {
    launchAt();
    const Blueprint main = mainBlueprint();
    Blueprint levels{std::string(96000, '\0')};
    levels.levels(0, 3000);
    writeFile(mainFile(), main.bytes);
    writeFile(levelsFile(), levels.bytes);

    uiRms::readRMS();
    main.expectLoaded();
    levels.expectLoaded();
    EXPECT_FALSE(P::getMusic());
    EXPECT_TRUE(P::getSound() && P::firstRate);
    EXPECT_EQ(P::PlayerName, "Player5");

    // With the old files gone, the bytes compared below can only be what writeRMS has just
    // written.
    fs::remove(mainFile());
    fs::remove(levelsFile());
    uiRms::writeRMS();
    // Comparing inside EXPECT_TRUE keeps a failure from printing more than 100,000 bytes.
    EXPECT_TRUE(bytesOf(mainFile()) == main.bytes);
    EXPECT_TRUE(bytesOf(levelsFile()) == levels.bytes);
}

TEST(Save, ANewPlayerComesBackAsTheyStarted) {
    const auto expectNewPlayer = [] {
        EXPECT_EQ(P::getCoins(), 9999);
        EXPECT_EQ(P::getZuans(), 100);
        EXPECT_FALSE(P::checkMapIsLock(0));
        EXPECT_EQ(P::getLastOpenMapID(), 0);
        EXPECT_THAT(P::skillsNum, Each(-1));
        EXPECT_THAT(P::powerUpsNum, Each(-1));
        EXPECT_THAT(P::mapControl, Each(Each(-1)));
        uiRms::writeRMS();
    };
    // This run finds no files and the next one finds those that this one wrote; both must see the
    // same player.
    runGame(expectNewPlayer);
    EXPECT_EQ(fs::file_size(mainFile()), kMainSize);
    runGame(expectNewPlayer);
    EXPECT_THAT(savedNames(), ElementsAre("pipwickd_db", "pipwickd_v2_db"));
}

TEST(Save, WhatAShortFileLacksReadsAsZeroAndAMissingSecondFileAsNew) {
    // Version 99, two flags, teachIndex 5, a flag and winCount 9 make 4 + 2 + 4 + 1 + 4 = 15
    // bytes, so the file ends just where curCoin would begin.
    writeFile(mainFile(), std::string("\x63\0\0\0\x01\0\x05\0\0\0\x01\x09\0\0\0", 15));
    runGame([] {
        EXPECT_EQ(P::Version, 10);
        EXPECT_EQ(std::tuple(P::teachIndex, P::winCount, P::curCoin, P::curZuan), std::tuple(5, 9, 0, 0));
        EXPECT_TRUE(P::checkMapIsLock(0));
        // Index 2999 belongs to the short main file and reads as zero, while 3000 belongs to the
        // missing file and gets the -1 of a new player.
        EXPECT_THAT(P::mapControl[2999], Each(0));
        EXPECT_THAT(P::mapControl[3000], Each(-1));
    });
}

TEST(Save, TheNameNeverReachesPastTheFile) {
    // Stored length, stored characters, expected name. A length beyond the file stops at its end,
    // a negative one gives no name, and a zero byte ends the name early.
    const std::tuple<int, std::string, std::string> cases[] = {
        {INT_MAX, "Ann", "Ann"}, {-1, "Ann", ""}, {2, "Ann", "An"}, {4, std::string("A\0nn", 4), "A"}};
    for (const auto& [length, stored, name] : cases) {
        std::string bytes(kMainSize + 4, '\0');
        putInt(bytes, kPlayerIdOffset, 5);
        putInt(bytes, kMainSize, length);
        writeFile(mainFile(), bytes + stored);
        runGame([&expected = name] { EXPECT_EQ(P::PlayerName, expected); });
    }
}

TEST(Save, IndicesFromADamagedFileAreBroughtIntoRange) {
    // A lambda rather than a ready list, as the values must be collected inside the run that
    // loaded them.
    const auto indices = [] {
        return std::vector{
            P::curMapID,          P::curUnlockCropNum, P::curBoxAtCropID, P::curBoxType,  P::birdID,
            P::houseOpenIndex,    P::headID,           F::curFMaxmapID,   D::curTaskType, D::taskBox[2][6],
            DataTask::taskBox[2], DataTask::curTaskID};
    };
    // Each int becomes 0x7f7f7f7f and is brought down to its highest value. With 0x80 each is
    // negative and is brought up to its lowest, which is -1 for curTaskID and 0 for the others.
    writeFile(mainFile(), std::string(kMainSize, '\x7f'));
    runGame([&] { EXPECT_THAT(indices(), ElementsAre(5999, 500, 499, 4, 7, 20, 8, 449, 2, 21, 14, 14)); });
    writeFile(mainFile(), std::string(kMainSize, '\x80'));
    runGame([&] { EXPECT_THAT(indices(), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1)); });
}

// Moves the kill one stop further each time, until the save finishes before the stop is reached.
TEST(Save, KilledAtAnyPointItComesBackAllOldOrAllNew) {
    Ending ending = Ending::Killed;
    for (int stop = 0; ending == Ending::Killed && !HasFailure(); ++stop) {
        SCOPED_TRACE(stop);
        // Each turn starts from a whole save of 1, whatever the turn before left behind.
        runGame([] { saveProgress(1); });
        expectProgress(1);
        ending = saveAndKillAt(stop);
        if (ending == Ending::NotTraceable) GTEST_SKIP() << "processes cannot be traced here";
        runGame([] {
            EXPECT_THAT(P::curCoin, AnyOf(1, 2));
            // 1 beside 2 would mean a main file and levels from different saves.
            EXPECT_EQ(P::mapInfo[3000], P::curCoin);
        });
        EXPECT_THAT(savedNames(), ElementsAre("pipwickd_db", "pipwickd_v2_db"));  // nothing half-written is left
    }
    // The last turn ran to its end, so now only the new save will do.
    expectProgress(2);
}

TEST(Save, AFullDiskKeepsTheLastSaveAndSaysSo) {
    runGame([] { saveProgress(1); });
    runGame([] {
        // Going over the limit raises SIGXFSZ, which would end the process; once it is ignored,
        // the write fails with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        // The main file's 111559 bytes do not fit under this limit, though the 96000 of the second
        // do.
        const rlimit limit = {100'000, 100'000};
        setrlimit(RLIMIT_FSIZE, &limit);
        saveProgress(2);
        EXPECT_THAT(takeLog(), Contains(HasSubstr("could not be saved")));
    });
    EXPECT_THAT(savedNames(), ElementsAre("pipwickd_db", "pipwickd_v2_db"));
    expectProgress(1);

    // Room for the main file, but not for the second.
    fs::create_directory(levelsFile().native() + ".next.tmp");
    // The directory made above occupies a name that saving the second file needs. The main file
    // must not go ahead alone, so both values stay at 1.
    runGame([] { saveProgress(3); });
    expectProgress(1);
}

// A failure is told once, until a save succeeds, and nothing else about saving is.
void expectSaidOnce(std::string_view failure) {
    const std::vector<std::string> log = takeLog();
    const auto isAboutSaving = [](const std::string& line) { return line.find("save") != std::string::npos; };
    // Two saves have failed by now, and the message itself contains the word, so a count of 1
    // means that the second failure stayed silent.
    EXPECT_EQ(std::ranges::count_if(log, isAboutSaving), 1) << PrintToString(log);
    EXPECT_THAT(log, Contains(AllOf(HasSubstr("could not be saved"), HasSubstr(failure))));
}

TEST(Save, ADiskThatFillsUpKeepsTheLastSaveAndSaysSoOnce) {
    // While it writes, a save of both files needs room for them twice; the filler leaves too little.
    constexpr size_t kDisk = 512 << 10;
    // In blocks of 4096 bytes the files take 28 and 24, so two copies of both take 104. The disk's
    // 128 blocks less the filler's 25 leave 103.
    constexpr size_t kFiller = 100 << 10;
    const fs::path disk = files::writablePath() / "disk";
    fs::create_directory(disk);
    const Mount mount = Mount::tinyDisk(disk, kDisk);
    if (mount.error()) GTEST_SKIP() << "cannot mount: " << mount.error().message();
    // From here on mainFile(), levelsFile() and savedNames() refer to the small disk.
    ASSERT_FALSE(files::setWritablePath(disk));

    runGame([] { saveProgress(1); });
    writeFile(disk / "filler", std::string(kFiller, 'x'));
    runGame([] {
        saveProgress(2);
        saveProgress(3);
        expectSaidOnce("No space left on device");
    });
    EXPECT_THAT(savedNames(), ElementsAre("filler", "pipwickd_db", "pipwickd_v2_db"));
    expectProgress(1);

    // With the space free again, nothing that the failed saves did may stand in the way of the
    // next one.
    fs::remove(disk / "filler");
    runGame([] { saveProgress(4); });
    expectProgress(4);
}

TEST(Save, AFolderThatCannotBeWrittenKeepsItsSavesAndSaysSoOnce) {
    runGame([] { saveProgress(1); });
    const std::string main = bytesOf(mainFile());
    const std::string levels = bytesOf(levelsFile());
    const Mount readOnly = Mount::readOnly(files::writablePath());
    if (readOnly.error()) GTEST_SKIP() << "cannot mount: " << readOnly.error().message();

    runGame([] {
        saveProgress(2);
        saveProgress(3);
        expectSaidOnce("Read-only file system");
    });
    EXPECT_TRUE(bytesOf(mainFile()) == main);
    EXPECT_TRUE(bytesOf(levelsFile()) == levels);
    expectProgress(1);
}

TEST(Save, AFileThatCannotBeReadIsKeptAndNotOverwritten) {
    runGame([] { saveProgress(1); });
    const std::string levels = bytesOf(levelsFile());
    fs::remove(mainFile());
    // The name exists but cannot be opened. Were it taken for a missing file, a new player's save
    // would take its place.
    fs::create_symlink("/a/disk/that/is/not/mounted", mainFile());

    runGame([] { saveProgress(2); });
    EXPECT_THAT(keptAside(mainFile()), ElementsAre("pipwickd_db.unreadable-2026-03-02-100000"));
    // The link itself was moved, so it still points to where the progress lies.
    EXPECT_TRUE(fs::is_symlink(files::writablePath() / keptAside(mainFile()).at(0)));
    // The levels can be read, but they belong to the main file that cannot, so they are set aside
    // before the new save takes their name.
    EXPECT_THAT(keptAside(levelsFile()), ElementsAre("pipwickd_v2_db.unreadable-main-save-2026-03-02-100000"));
    EXPECT_TRUE(holds(levels));
    expectProgress(2);
}

// Files that lie where a save is staged, but that were never a whole save, as a kill of an older game, a copy by hand
// or a disk that lost its last writes leave them.
TEST(Save, StagedFilesThatAreNotKnownWholeLeaveTheSaveAsItWas) {
    runGame([] { saveProgress(2); });
    const std::string main = bytesOf(mainFile());
    const std::string levels = bytesOf(levelsFile());
    // One line for each file, beginning with its whole length. The case that uses them cuts the
    // main file to 100 bytes, so they cannot match.
    const std::string sums = fmt::format("{} 0\n{} 0\n", main.size(), levels.size());
    struct Staged {
        std::string_view what;
        std::string main, levels;
        std::optional<std::string> sums;
    };
    const Staged cases[] = {
        {"both empty", "", "", std::nullopt},
        {"the levels empty", main, "", std::nullopt},
        {"whole, without their sums", main, levels, std::nullopt},
        {"with sums that they do not match", main.substr(0, 100), levels, sums},
    };
    for (const Staged& staged : cases) {
        SCOPED_TRACE(staged.what);
        // The save in place says 1 and the staged files come from a save of 2, so taking over
        // their progress would show.
        runGame([] { saveProgress(1); });
        writeFile(mainFile().native() + ".next", staged.main);
        writeFile(levelsFile().native() + ".next", staged.levels);
        if (staged.sums) writeFile(mainFile().native() + ".next.sums", *staged.sums);

        runGame([] {
            EXPECT_EQ(P::curCoin, 1);
            EXPECT_EQ(P::mapInfo[3000], 1);
            EXPECT_THAT(takeLog(),
                        Contains(AllOf(HasSubstr("not been finished"), HasSubstr("the last whole save stays"),
                                       HasSubstr("unfinished-2026-03-02-100000"))));
        });
        EXPECT_TRUE(holds(staged.main) && holds(staged.levels));
        EXPECT_THAT(savedNames(), Not(Contains(EndsWith(".next"))));
        // Later cases stage some of the same bytes, and holds() would find the older copy.
        // savedNames() returns a set of its own, so removing files does not disturb the loop.
        for (const std::string& name : savedNames()) {
            if (name.find("unfinished") != std::string::npos) fs::remove(files::writablePath() / name);
        }
    }
}

// Removes directories with their contents too. Called between the cases of a test, so that a copy
// kept in one cannot satisfy holds() in the next.
void clearDataDirectory() {
    for (const std::string& name : savedNames()) fs::remove_all(files::writablePath() / name);
}

TEST(Save, FilesThatBelongToNoSaveBesideThemAreKeptAfterTheGameHasSaved) {
    struct Misplaced {
        std::string_view what;
        std::function<void()> change;
        // False where the change deletes the main file, whose bytes are then nowhere to be found.
        bool mainStays;
    };
    const Misplaced cases[] = {
        {"swapped",
         [] {
             // rename replaces an existing target, so the swap needs a third name.
             const fs::path swap = files::writablePath() / "swap";
             fs::rename(mainFile(), swap);
             fs::rename(levelsFile(), mainFile());
             fs::rename(swap, levelsFile());
         },
         true},
        {"levels without their main file", [] { fs::remove(mainFile()); }, false},
    };
    for (const Misplaced& misplaced : cases) {
        SCOPED_TRACE(misplaced.what);
        clearDataDirectory();
        runGame([] {
            // Marks the last level of the main file, so that the player has come as far as the
            // second file.
            P::mapInfo[2999] = 1;
            saveProgress(3);
        });
        const std::string main = bytesOf(mainFile());
        const std::string levels = bytesOf(levelsFile());
        misplaced.change();

        runGame([] { saveProgress(4); });
        // Save 4 has taken both names by now, so the old bytes must lie in a kept copy.
        EXPECT_TRUE(holds(levels));
        if (misplaced.mainStays) {
            EXPECT_TRUE(holds(main));
        }
        expectProgress(4);
    }
}

TEST(Save, DamageIsToldOnceInPlainWordsAndTheFileIsKeptAsItWas) {
    runGame([] { saveProgress(5); });
    const std::string main = bytesOf(mainFile());
    const std::string levels = bytesOf(levelsFile());
    struct Damage {
        std::string_view what;
        fs::path file;
        std::string bytes;
        std::string_view found;
    };
    std::vector<Damage> cases;
    // From nothing at all, through 1 to 3 bytes that end inside the version, to 559 bytes short of
    // the whole.
    for (const size_t size : {0, 1, 2, 3, 4, 36, 100, 50'000, 111'000}) {
        cases.push_back({"cut", mainFile(), main.substr(0, size), size == 0 ? "it is empty" : "it ends after"});
    }
    cases.push_back({"filled with 0xff", mainFile(), std::string(kMainSize, '\xff'), "could not be right"});
    cases.push_back({"grown", mainFile(), main + "more", "bytes long, where a save has 111559"});
    cases.push_back({"levels cut", levelsFile(), levels.substr(0, 12000), "ends after 12000 of its 96000 bytes"});

    for (const Damage& damage : cases) {
        SCOPED_TRACE(fmt::format("{}, {} bytes", damage.what, damage.bytes.size()));
        clearDataDirectory();
        writeFile(mainFile(), main);
        writeFile(levelsFile(), levels);
        writeFile(damage.file, damage.bytes);

        // Neither run saves, so the second finds the damaged file still in place and must tell of
        // it again without keeping another copy.
        for (int run = 0; run < 2; ++run) {
            runGame([&] {
                const std::vector<std::string> log = takeLog();
                const auto isDamage = [](const std::string& line) { return line.find("damaged") != std::string::npos; };
                EXPECT_EQ(std::ranges::count_if(log, isDamage), 1) << PrintToString(log);
                EXPECT_THAT(log, Contains(AllOf(HasSubstr(damage.file.string()), HasSubstr(damage.found),
                                                HasSubstr("The file as it was is kept as"))));
            });
        }
        EXPECT_EQ(keptAside(damage.file).size(), 1);  // not once each time the game starts
        EXPECT_TRUE(holds(damage.bytes));
        runGame([] { saveProgress(6); });
        // The save has replaced the damaged file, so only the kept copy can still have these
        // bytes.
        EXPECT_TRUE(holds(damage.bytes));
    }
}

TEST(Save, AMissingLevelsFileIsToldOfWhenThePlayerHadComeSoFar) {
    for (const bool farEnough : {false, true}) {
        runGame([&] {
            // The bool becomes 1 or 0 in the last level of the main file. Only with 1 must the
            // loss of the second file be told.
            P::mapInfo[2999] = farEnough;
            saveProgress(5);
        });
        fs::remove(levelsFile());
        runGame([&] {
            EXPECT_EQ(P::mapInfo[3000], 0);
            // Levels are counted from 1 in the message, so index 3000 is level 3001.
            const Matcher<std::string> told = AllOf(HasSubstr("levels from level 3001 on"), HasSubstr("missing"));
            if (farEnough) {
                EXPECT_THAT(takeLog(), Contains(told));
            } else {
                EXPECT_THAT(takeLog(), Not(Contains(told)));
            }
        });
    }
}

TEST(Save, ValuesOutOfRangeAreBroughtIntoItAsTheyAreRead) {
    struct OutOfRange {
        size_t offset;
        int value;
        const int& field;
        int loaded;
        std::string_view told;
    };
    // The offsets follow the layout in mainBlueprint: the stars start at 27 + 12000 = 12027, and
    // skillsNum[3] lies 12 bytes after 98047. Each value is brought to the nearer end of its
    // range, such as 100 to 99.
    const OutOfRange cases[] = {
        {15, -1, P::curCoin, 0, "coins"},
        {19, INT_MIN, P::curZuan, 0, "gems"},
        {12027, 4, P::mapStar[0], 3, "stars"},
        {96039, -1, P::curBoxStarNum, 0, "the star box"},
        {98047 + 4 * 3, 100, P::skillsNum[3], 99, "boosters"},
        {98107, -2, P::powerUpsNum[0], -1, "power-ups"},
        {103539, -1, P::VideShowCount[0], 0, "videos watched"},
        {103543, INT_MAX, P::VideShowCount[1], 1, "videos watched"},
        {104523, -45, P::birdFeather, 0, "feathers"},
        {104723, -7, P::playerID, 0, "your player number"},
    };
    for (const OutOfRange& range : cases) {
        SCOPED_TRACE(range.offset);
        std::string bytes(kMainSize, '\0');
        putInt(bytes, range.offset, range.value);
        writeFile(mainFile(), bytes);
        runGame([&] {
            EXPECT_EQ(range.field, range.loaded);
            EXPECT_THAT(takeLog(), Contains(AllOf(HasSubstr("could not be right"), HasSubstr(range.told))));
        });
    }
}

TEST(Save, ASaveThatIsALinkIsSavedThroughItAndStaysALink) {
    runGame([] { saveProgress(1); });
    const fs::path elsewhere = files::writablePath() / "elsewhere";
    fs::create_directory(elsewhere);
    fs::rename(mainFile(), elsewhere / "main");
    fs::rename(levelsFile(), elsewhere / "levels");
    // A relative target is resolved from the link's own directory; the other link is built from
    // the data directory's path.
    fs::create_symlink("elsewhere/main", mainFile());
    fs::create_symlink(elsewhere / "levels", levelsFile());

    runGame([] {
        saveProgress(2);  // both files change
        P::curCoin = 3;   // only the main file does
        uiRms::writeRMS();
    });
    EXPECT_TRUE(fs::is_symlink(mainFile()) && fs::is_symlink(levelsFile()));
    EXPECT_THAT(savedNames(), ElementsAre("elsewhere", "pipwickd_db", "pipwickd_v2_db"));
    std::set<std::string> targets;
    // Nothing staged may be left beside the targets either.
    for (const auto& entry : fs::directory_iterator(elsewhere)) targets.insert(entry.path().filename());
    EXPECT_THAT(targets, ElementsAre("levels", "main"));
    runGame([] {
        EXPECT_EQ(P::curCoin, 3);
        EXPECT_EQ(P::mapInfo[3000], 2);
    });
}

TEST(Save, SavingBeforeThePlayerIsLoadedLosesNothing) {
    runGame([] { saveProgress(1); });
    // No player has been loaded in this process, so writing what its memory holds would replace
    // the save of 1.
    inOwnProcess(uiRms::writeRMS);
    expectProgress(1);
}

TEST(Save, CoinsInFlightAreSavedAndPaidExactlyOnce) {
    const auto expectEarned = [](int coins) {
        EXPECT_EQ(P::getCoins(), 9999 + coins);
        EXPECT_EQ(D::getTaskCurCount(TaskBoxId::Daily, DailyTaskId::EarnCoins), coins);
    };
    runGame([&] {
        OwedCoins landing(30);
        {
            const OwedCoins cutShort(12);
            // Saved while 30 and 12 are both unpaid: the live coins stay at 9999, but the file
            // already counts all 42, as the second run shows.
            uiRms::writeRMS();
            EXPECT_EQ(P::getCoins(), 9999);
            landing.pay();
            landing.pay();
            EXPECT_EQ(P::getCoins(), 9999 + 30);
        }
        // The missing 12 were paid by the end of cutShort's scope.
        expectEarned(42);
        EXPECT_EQ(OwedCoins::total(), 0);
    });
    runGame([&] { expectEarned(42); });
}

// What a save writes while an animation has still to show it; the live values stay until it does.
TEST(Save, ProgressStillToBeShownIsSavedAndSetWhenItsDebtEnds) {
    runGame([] {
        OwedProgress showing;
        {
            OwedProgress cutShort;
            cutShort.owe(P::mapInfo[7], 1);
            showing.owe(P::mapStar[6], 3);
            // A second debt on the same field replaces the first, so 2 is saved and not 3.
            showing.owe(P::mapStar[6], 2);
            showing.owe(P::curUnlockCropNum, 2);
            // Ends this debt without setting the field, so the save has 0 and not 2.
            showing.settle(P::curUnlockCropNum);
            uiRms::writeRMS();
            EXPECT_TRUE(P::checkMapIsLock(7));
            EXPECT_EQ(P::getMapStar(6), 0);
        }
        // The end of cutShort has set its field, while showing is still alive and the stars stay
        // at 0.
        EXPECT_FALSE(P::checkMapIsLock(7));
        EXPECT_EQ(P::getMapStar(6), 0);
    });
    runGame([] {
        EXPECT_FALSE(P::checkMapIsLock(7));
        EXPECT_EQ(P::getMapStar(6), 2);
        EXPECT_EQ(P::curUnlockCropNum, 0);
    });
}

// A gift still to be added is saved as added to whatever the player has when the save is made, until it is paid.
TEST(Save, AChangeStillToBeMadeIsSavedOnWhatThePlayerHasThen) {
    const auto threeRainbows = [] { P::addSkillCount(SkillId::Rainbow, 3); };
    runGame([&] {
        P::skillsNum[SkillId::Rainbow] = 0;
        {
            OwedProgress cutShort;
            // The change is a function, applied to the value of the moment: the save makes 1 + 3 =
            // 4, and the end of the scope makes 2 + 3 = 5.
            cutShort.oweChange({P::skillsNum, P::powerUpsNum}, threeRainbows);
            OwedProgress settled;
            settled.oweChange({P::skillsNum, P::powerUpsNum}, threeRainbows);
            // A settled change adds nothing more; otherwise the save would hold 1 + 3 + 3 = 7.
            settled.settle(P::skillsNum[SkillId::Rainbow]);
            P::skillsNum[SkillId::Rainbow] = 1;
            uiRms::writeRMS();
            EXPECT_EQ(P::skillsNum[SkillId::Rainbow], 1);
            P::skillsNum[SkillId::Rainbow] = 2;
        }
        EXPECT_EQ(P::skillsNum[SkillId::Rainbow], 5);
    });
    runGame([] { EXPECT_EQ(P::skillsNum[SkillId::Rainbow], 4); });
}

TEST(DataDirectoryLock, LetsOneGameInAtATime) {
    {
        // The lock lasts as long as this object, and the block ends it before the directory is
        // asked for again.
        const DataDirectoryLock first(files::writablePath());
        EXPECT_EQ(first.refusal(), "");
        inOwnProcess(
            [] { EXPECT_THAT(DataDirectoryLock(files::writablePath()).refusal(), HasSubstr("already running")); });
    }
    EXPECT_EQ(DataDirectoryLock(files::writablePath()).refusal(), "");
    EXPECT_THAT(DataDirectoryLock(files::writablePath() / "absent").refusal(), HasSubstr("cannot be opened"));
}

}  // namespace
