#include "framework/progress_file.h"

#include <regex>

#include "engine/log.h"
#include "framework_fixture.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr const char* kAsides[] = {"datag4.xml.as-read", "datag4.xml.as-read2",
                                   "datag4.xml.damaged", "datag4.xml.damaged2"};

struct ProgressFile : FrameworkTest {
    /// The shipped progress with 77 gold, and `more` before the end of its root.
    std::string progressWith(const std::string& more) const {
        std::string content = std::regex_replace(*files.asset("xml/datag4.xml"),
                                                 std::regex("Gold=\"30\""), "Gold=\"77\"");
        return content.insert(content.find("</main>"), more);
    }
    /// Starts with only `content` at the progress file's name.
    void lay(const std::string& content) {
        for (const char* aside : kAsides) files.setSaved(aside, std::nullopt);
        files.setSaved("datag4.xml", content);
        warnings.clear();
    }
    /// Every name that holds exactly `content`.
    std::vector<std::string> namesHolding(const std::string& content) const {
        std::vector<std::string> names;
        for (const char* name : {"datag4.xml", kAsides[0], kAsides[1], kAsides[2], kAsides[3]}) {
            if (files.saved(name) == content) names.emplace_back(name);
        }
        return names;
    }
};

// A failure or a kill at any change that the first start makes to the disk leaves the progress
// file as it was or saved with the player's progress, and the file as it was stays whole under one
// of the names; the next start then keeps the progress.
TEST_F(ProgressFile, IsOnDiskWithThePlayersProgressAtEveryStepOfItsFirstStart) {
    const struct {
        const char* what;
        std::string content;
        bool holds_progress;
    } cases[] = {
        {"unknown elements", progressWith("<Notes>a</Notes>"), true},
        {"far larger", progressWith(std::string(cProgressFile::kFarLarger, ' ') + "<Notes/>"),
         true},
        {"damaged", progressWith("<Notes"), false},
    };
    for (const auto& [what, content, holds_progress] : cases) {
        for (const bool refuses_names : {false, true}) {
            files.refuses_names = refuses_names;
            lay(content);
            files.changes = 0;
            loadProfile().fistrun();
            const long changes = files.changes;
            ASSERT_GT(changes, 0) << what;
            for (long change = 0; change <= changes; ++change) {
                for (const bool is_kill : {true, false}) {
                    SCOPED_TRACE(engine::concat(
                        what, refuses_names ? ", no second names" : "",
                        is_kill ? ", killed at change " : ", failing change ", change));
                    lay(content);
                    files.changes = 0;
                    (is_kill ? files.killed_at : files.failing_change) = change;
                    files.after_change = [&] {
                        const std::optional<std::string> now = files.saved("datag4.xml");
                        ASSERT_TRUE(now);
                        if (holds_progress && now != content) {
                            ASSERT_THAT(*now, HasSubstr("Gold=\"77\""));
                        }
                    };
                    loadProfile().fistrun();
                    files.after_change = nullptr;
                    files.killed_at = files.failing_change = -1;

                    EXPECT_THAT(namesHolding(content), Not(IsEmpty())) << "the file as it was";
                    EXPECT_EQ(loadProfile().Gold, holds_progress ? 77 : 30) << "the next start";
                    EXPECT_THAT(namesHolding(content), Not(IsEmpty()));
                    EXPECT_EQ(files.saved("datag4.xml.as-read2"), std::nullopt) << "kept once";
                    EXPECT_EQ(files.saved("datag4.xml.damaged2"), std::nullopt) << "kept once";
                }
            }
        }
    }
}

// Whatever stands at an aside name that is no plain file, a link to the progress file itself
// among them, is passed over: never taken for a copy, never read or written through.
TEST_F(ProgressFile, OnlyAPlainFileCountsAsAnAsideCopy) {
    const std::pair<std::string, const char*> cases[] = {
        {progressWith("<Notes/>"), "datag4.xml.as-read"},
        {progressWith(std::string(cProgressFile::kFarLarger, ' ')), "datag4.xml.as-read"},
        {progressWith("<Notes"), "datag4.xml.damaged"},
    };
    for (const auto& [content, aside] : cases) {
        SCOPED_TRACE(aside);
        lay(content);
        files.plantLinkOut(aside);
        cProfile& profile = loadProfile();
        profile.fistrun();
        profile.saveProgress();
        const std::string kept_as = aside + std::string("2");
        EXPECT_THAT(warnings, ElementsAre(HasSubstr(" as " + files.writableFolder() + kept_as)));
        EXPECT_EQ(files.saved(kept_as), content);
        EXPECT_TRUE(files.isLinkOut(aside));
        EXPECT_NE(files.saved("datag4.xml"), content) << "saved, once kept aside";
        files.setSaved(aside, std::nullopt);
    }

    // A link to the progress file itself reads as a copy of it, but is none.
    const std::string content = progressWith(std::string(cProgressFile::kFarLarger, ' '));
    lay(content);
    files.plantLink("datag4.xml.as-read", "datag4.xml");
    loadProfile();
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("kept as " + files.writableFolder() +
                                                "datag4.xml.as-read2")));
    EXPECT_EQ(files.saved("datag4.xml.as-read2"), content);
}

// However large, the file is not read beyond a bound: it is kept aside whole by a second name, or
// left as it is where it cannot be, and the game starts afresh.
TEST_F(ProgressFile, AFileBeyondWhatIsReadIsKeptAsideUnread) {
    const std::string content = progressWith(std::string(cProgressFile::kLargestRead, ' '));
    lay(content);
    cProfile& profile = loadProfile();
    EXPECT_TRUE(profile.fistrun());
    EXPECT_EQ(profile.Gold, 30);
    EXPECT_THAT(warnings, ElementsAre(AllOf(HasSubstr("datag4.xml: is too large to be read"),
                                            HasSubstr("keeping it as " + files.writableFolder() +
                                                      "datag4.xml.damaged"))));
    EXPECT_EQ(files.saved("datag4.xml.damaged")->size(), content.size());
    EXPECT_NE(files.saved("datag4.xml")->size(), content.size());

    // A copy of such a file is not made: a whole one takes no bounded time.
    lay(content);
    files.refuses_names = true;
    loadProfile().fistrun();
    EXPECT_THAT(warnings,
                ElementsAre(HasSubstr("cannot be set aside, so it cannot be saved over")));
    EXPECT_EQ(files.saved("datag4.xml")->size(), content.size());
    EXPECT_EQ(files.saved("datag4.xml.damaged"), std::nullopt);
}

// A start that finds the file kept aside already, as when it was closed before it saved, reads
// nothing of it: a name that is the file itself keeps it, and no content beyond what is read is
// ever compared, so that a sparse file of any size costs the start nothing.
TEST_F(ProgressFile, AnAsideNameThatIsTheFileItselfKeepsItUnread) {
    const std::string path = files.writableFolder() + "datag4.xml";
    const std::string content = progressWith(std::string(cProgressFile::kLargestRead, ' '));
    lay(content);
    ASSERT_TRUE(files.addName(*files.open(path).file, path, path + ".damaged"));
    files.bytes_read = 0;
    EXPECT_EQ(loadProfile().Gold, 30);
    EXPECT_THAT(warnings, IsEmpty());
    EXPECT_EQ(files.bytes_read, 0U);
    EXPECT_EQ(files.saved("datag4.xml.damaged2"), std::nullopt);

    // A copy of it of the same size is not compared, and the file gets a name of its own.
    lay(content);
    files.setSaved("datag4.xml.damaged", content);
    files.bytes_read = 0;
    loadProfile();
    EXPECT_EQ(files.bytes_read, 0U);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("keeping it as " + path + ".damaged2")));

    // Within the bound, a name that is the file is taken before any copy is compared.
    const std::string larger = progressWith(std::string(cProgressFile::kFarLarger, ' '));
    lay(larger);
    files.setSaved("datag4.xml.as-read", larger);
    ASSERT_TRUE(files.addName(*files.open(path).file, path, path + ".as-read2"));
    files.bytes_read = 0;
    EXPECT_EQ(loadProfile().Gold, 77);
    EXPECT_THAT(warnings, IsEmpty());
    EXPECT_LT(files.bytes_read, 2 * larger.size()) << "read once, and compared with nothing";
    files.setSaved("datag4.xml.as-read2", std::nullopt);
}

// The disk does what disks do while the file is read: its path is swapped, a read fails partway,
// a name is taken between the look and its making. What is kept aside is what was read, a file
// that fails partway cannot be read, not damaged, and nothing that appears is replaced.
TEST_F(ProgressFile, KeepsWhatItReadWhateverTheDiskDoesMeanwhile) {
    const std::string path = files.writableFolder() + "datag4.xml";
    const std::string content = progressWith("<Notes/>");
    lay(content);
    bool is_swapped = false;
    files.after_open = [&](const std::string& opened) {
        if (opened == path && !std::exchange(is_swapped, true)) {
            files.setSaved("datag4.xml", progressWith("<Other/>"));
        }
    };
    EXPECT_EQ(loadProfile().Gold, 77);
    files.after_open = nullptr;
    EXPECT_EQ(files.saved("datag4.xml.as-read"), content) << "the file that was read";

    lay(progressWith(std::string(100'000, ' ')));
    files.failReadsFrom("datag4.xml", 50'000);
    reading.piece = 1000;
    files.writes = 0;
    cProfile& profile = loadProfile();
    profile.saveProgress();
    EXPECT_EQ(profile.Gold, 30);
    EXPECT_THAT(warnings,
                ElementsAre(HasSubstr(
                    "datag4.xml: cannot be read; the game plays without saving over it")));
    EXPECT_EQ(files.writes, 0);
    EXPECT_EQ(files.saved("datag4.xml.damaged"), std::nullopt);
    files.failReadsFrom("datag4.xml", UINTMAX_MAX);

    lay(content);
    files.before_create = [&](const std::string& to) {
        if (to == path + ".as-read") files.setSaved("datag4.xml.as-read", "the player's own");
    };
    loadProfile().saveProgress();
    files.before_create = nullptr;
    EXPECT_EQ(files.saved("datag4.xml.as-read"), "the player's own");
    EXPECT_EQ(files.saved("datag4.xml"), content) << "not saved over, since it is not kept aside";
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("cannot be set aside")));
}

// As some editors label a file that holds nothing beyond ASCII: the label costs no progress, and a
// character of such an encoding is read as it means.
TEST_F(ProgressFile, IsReadInTheSingleByteEncodingThatItsDeclarationNames) {
    const std::string own = progressWith("");
    const struct {
        const char* encoding;
        const char* id;
        const char* read_as;
    } cases[] = {
        {"windows-1252", "caf\xe9 \x80", "caf\xc3\xa9 \xe2\x82\xac"},
        {"ISO-8859-15", "caf\xe9 \xa4", "caf\xc3\xa9 \xe2\x82\xac"},
        {"Windows-1252", "plain", "plain"},
        {"x-unknown", "plain", nullptr},
        {"windows-1252", "\x81", nullptr},
    };
    for (const auto& [encoding, id, read_as] : cases) {
        SCOPED_TRACE(engine::concat(encoding, ' ', id));
        std::string content = std::regex_replace(own, std::regex("UTF-8"), encoding);
        content = std::regex_replace(content, std::regex("UniqueId=\"\""),
                                     std::string("UniqueId=\"") + id + '"');
        lay(content);
        const cProfile& profile = loadProfile();
        if (read_as) {
            EXPECT_EQ(profile.Gold, 77);
            EXPECT_EQ(profile.UniqueId, read_as);
            EXPECT_THAT(warnings, IsEmpty());
        } else {
            EXPECT_EQ(profile.Gold, 30);
            EXPECT_THAT(warnings, ElementsAre(HasSubstr("is damaged")));
        }
    }
}

// Such as a file of another user, or one whose disk fails: the game plays, and leaves it alone.
TEST_F(ProgressFile, AFileThatCannotBeReadIsNotDamagedAndIsLeftAsItIs) {
    lay(progressWith(""));
    files.makeUnreadable("datag4.xml");
    files.writes = 0;
    cProfile& profile = loadProfile();
    profile.fistrun();
    profile.Gold = 5;
    profile.saveProgress();
    EXPECT_THAT(warnings,
                ElementsAre(HasSubstr(
                    "datag4.xml: cannot be read; the game plays without saving over it")));
    EXPECT_EQ(files.writes, 0);
    EXPECT_EQ(files.open(files.writableFolder() + "datag4.xml").state,
              engine::eFileState::Unreadable);
}

// One grammar for every size, read across pieces of any size: what the game never writes, such as
// a document type, makes the file damaged, and a fake document within one is never read.
TEST_F(ProgressFile, IsReadAlikeInPiecesOfAnySizeAndAsALargeFile) {
    const std::string own = progressWith("");
    std::string utf16 = "\xff\xfe";
    for (const char c : std::regex_replace(own, std::regex("UTF-8"), "UTF-16")) {
        utf16 += c;
        utf16 += '\0';
    }
    std::string with_nul = own;
    with_nul.insert(with_nul.find("<Worlds"), 1, '\0');
    const struct {
        const char* what;
        std::string content;
        int gold;
    } cases[] = {
        {"as the game writes it", own, 77},
        {"in UTF-16", utf16, 77},
        {"after a document type that holds a fake",
         "<!DOCTYPE main SYSTEM \"x><main><PlayerBonus Gold='999999'/></main>\">" +
             own.substr(own.find("<main>")),
         30},
        {"with a < in a value", std::regex_replace(own, std::regex("Gold=\"77\""), "Gold=\"<7\""),
         30},
        {"with a NUL byte", with_nul, 30},
        {"with a value twice",
         std::regex_replace(own, std::regex("Gold=\"77\""), "Gold=\"77\" Gold=\"1\""), 30},
    };
    for (const auto& [what, content, gold] : cases) {
        for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, engine::kFilePiece}) {
            for (const std::uintmax_t large : {cProgressFile::kFarLarger, std::uintmax_t{0}}) {
                SCOPED_TRACE(
                    engine::concat(what, " in pieces of ", piece, large ? "" : ", as large"));
                reading = {piece, large};
                lay(content);
                EXPECT_EQ(loadProfile().Gold, gold);
                const bool is_damaged = gold == 30;
                EXPECT_THAT(warnings,
                            is_damaged || !large
                                ? ElementsAre(HasSubstr(is_damaged ? "is damaged" : "kept as"))
                                : testing::Matcher<std::vector<std::string>>(IsEmpty()));
                if (is_damaged) {
                    EXPECT_EQ(files.saved("datag4.xml.damaged"), content);
                }
            }
        }
    }
}

TEST_F(ProgressFile, ASwitchIsSavedAsTheGameWritesIt) {
    std::string content = progressWith("");
    content = std::regex_replace(content, std::regex("PlayMusic=\"true\""), "PlayMusic=\"0\"");
    content = std::regex_replace(content, std::regex("PlaySound=\"true\""), "PlaySound=\"1\"");
    lay(content);
    const cProfile& profile = loadProfile();
    EXPECT_FALSE(profile.PlayMusic);
    EXPECT_TRUE(profile.PlaySound);
    EXPECT_THAT(*files.saved("datag4.xml"),
                AllOf(HasSubstr("PlayMusic=\"false\""), HasSubstr("PlaySound=\"true\"")));
    EXPECT_THAT(warnings, IsEmpty());
}

// The design values come from the same table as every other rule, which the tests take too.
TEST_F(ProgressFile, EveryValueOfTheShippedFileHasItsRule) {
    EXPECT_TRUE(cProgressFile::isDesignValue("need_open_world_3"));
    EXPECT_FALSE(cProgressFile::isDesignValue("Gold"));
    files.setAsset("xml/datag4.xml",
                   std::regex_replace(*files.asset("xml/datag4.xml"), std::regex("<PlayerBonus "),
                                      "<PlayerBonus Unruled=\"1\" "));
    lay(*files.asset("xml/datag4.xml"));
    loadProfile();
    EXPECT_THAT(warnings, Contains(HasSubstr("no rule for /main/PlayerBonus Unruled")));
}

}  // namespace
